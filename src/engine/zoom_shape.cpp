/*
 * Works out from a level's rows what the art of one zoom view must hold: the labels of its zoom
 * clip, spot picture and inner clip, and the named clips inside them. zoomShape starts with the
 * closed look, adds what the scene kind implies, then the needs of the puzzles that name this
 * zoom, and last the row's own parts. It reads the level and returns a new result, so calls do not
 * affect each other. The labels used per kind must match those the engine's scene handlers drive,
 * so a change to a kind touches both.
 */
#include "engine/zoom_shape.h"

#include <algorithm>

namespace vm {

namespace {

using In = ZoomPart::In;

std::string itemClip(int item) { return "obj" + std::to_string(item) + "_0"; }

void addUnique(std::vector<std::string>& labels, const std::string& l) {
    if (std::find(labels.begin(), labels.end(), l) == labels.end()) labels.push_back(l);
}

// The pieces of a puzzle row: `prefix`1..`prefix`N on the arming label, each with `frames`.
void pieces(std::vector<ZoomPart>& parts, const char* prefix, int n, const std::string& label, int frames) {
    for (int i = 1; i <= n; ++i) parts.push_back({In::Inner, prefix + std::to_string(i), label, 0, frames});
}

// An empty list gives 0, which as a frame count means that any number will do.
int largest(const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void puzzleParts(const PuzzleRows& p, int zoom, std::vector<ZoomPart>& parts) {
    for (const PressSequenceRow& r : p.pressSequences)
        if (r.zoom == zoom) pieces(parts, "c", r.pieces, r.armLabel, r.markFrom ? 2 : 0);
    for (const CyclingDialRow& r : p.dials)
        if (r.zoom == zoom)
            pieces(parts, "c", r.dials, r.armLabel, r.form == CyclingDialRow::Form::A ? r.wrapFrame : largest(r.targets));
    for (const NeighbourSwapRow& r : p.swaps)
        if (r.zoom == zoom)
            pieces(parts, "m", r.tiles, r.armLabel, std::max({r.tiles, largest(r.startFrames), largest(r.answerFrames)}));
    for (const OrderedClickRow& r : p.orderedClicks)
        if (r.zoom == zoom) pieces(parts, "c", r.buttons, r.armLabel, 2);
    for (const MazeRow& r : p.mazes) {
        if (r.zoom != zoom) continue;
        for (const char* name : {"BoxMc", "BoxMc/ObjectMc", "BoxMc/ObjectMc/hit", "BoxMc/box", "BoxMc/HitMc/hit"})
            parts.push_back({In::Inner, name, r.armLabel, 0, 0});
        parts.push_back({In::Inner, "BoxMc/HitMc", r.armLabel, 0, 2});
        for (int k = 1; k <= 4; ++k) parts.push_back({In::Inner, "BoxMc/r" + std::to_string(k), r.armLabel, 0, 2});
    }
}

// The arming and finish labels of the zoom's puzzles, which the inner clip must carry.
std::vector<std::string> puzzleLabels(const PuzzleRows& p, int zoom) {
    std::vector<std::string> out;
    // Works for any row type with `zoom`, `armLabel` and `finishLabel`, so a new puzzle kind needs
    // just one more call below.
    auto add = [&](const auto& rows) {
        for (const auto& r : rows)
            if (r.zoom == zoom) {
                addUnique(out, r.armLabel);
                addUnique(out, r.finishLabel);
            }
    };
    add(p.pressSequences);
    add(p.dials);
    add(p.swaps);
    add(p.mazes);
    add(p.orderedClicks);
    return out;
}

}  // namespace

// Zero or a negative count gives an empty list.
std::vector<std::string> labelRange(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back("a" + std::to_string(i));
    return out;
}

ZoomShape zoomShape(const LevelData& level, const ZoomRow& row) {
    ZoomShape s;
    s.zoom = row.zoom;
    s.zoomLabels = {"a1", "a2"};
    const ClosedLook& look = row.look;
    // The hidden item is asked for on the first state's label alone: spotShows(17, 12) puts
    // obj12_0 on "a2". Without states it lies on "a1".
    const std::string lookLabel = look.states.empty() ? "a1" : look.states.front().label;
    if (look.on == ClosedLook::On::ZoomClip) {
        for (const LookState& st : look.states) addUnique(s.zoomLabels, st.label);
        if (look.hidesItem) s.parts.push_back({In::ZoomClip, itemClip(look.hidesItem), lookLabel, 0, 0});
    } else if (look.on == ClosedLook::On::SpotPicture) {
        s.spotPicture = true;
        s.spotLabels = {"a1"};
        for (const LookState& st : look.states) addUnique(s.spotLabels, st.label);
        // The order is by text, so "a10" comes before "a2".
        std::sort(s.spotLabels.begin(), s.spotLabels.end());
        if (look.hidesItem) s.parts.push_back({In::SpotPicture, itemClip(look.hidesItem), lookLabel, 0, 0});
    }
    s.innerLabels = labelRange(row.kind == SceneKind::Own ? row.innerLabels : kindLabels(row.kind));

    auto inner = [&](std::string name, std::string label, int labels = 0) {
        s.parts.push_back({In::Inner, std::move(name), std::move(label), labels, 0});
    };
    // The label passed in must be the one whose handler makes the offer, "a3" for Use and "a4" for
    // the sub-view kinds.
    auto offer = [&](const char* label) {
        if (row.offers) inner(itemClip(row.offers), label);
    };
    switch (row.kind) {
        case SceneKind::Use:
            inner("hitMc", "a1");
            offer("a3");
            break;
        case SceneKind::Lock:
            offer("a3");
            break;
        case SceneKind::SubView:
            inner("clickmc", "a1");
            offer("a4");
            break;
        case SceneKind::SubViewDrop:
            inner("clickmc", "a1");
            inner("hitMc", "a2");
            offer("a4");
            break;
        case SceneKind::Switch:
            inner("hitMc", "a1");
            inner("clickmc", "a3");
            break;
        case SceneKind::Lens:
        case SceneKind::Reveal:
            inner("hitMc", "a1");
            break;
        case SceneKind::OpenPickup:
            // There is no scene to wait for, so the item is not tied to a label.
            offer("");
            break;
        case SceneKind::Door:
            inner("hitMc", "a1");
            s.parts.push_back({In::SpotPicture, "door", lookLabel, 4, 0});
            break;
        case SceneKind::LookOnly:
        case SceneKind::SelfReveal:
        case SceneKind::Own:
            break;
    }
    puzzleParts(level.puzzles, row.zoom, s.parts);
    // A puzzle may use labels beyond the kind's own: a Lock has "a1" to "a3", and a finish label
    // "a5" is added after them, without "a4".
    for (const std::string& l : puzzleLabels(level.puzzles, row.zoom)) addUnique(s.innerLabels, l);
    s.parts.insert(s.parts.end(), row.parts.begin(), row.parts.end());
    return s;
}

}  // namespace vm
