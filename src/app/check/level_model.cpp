/*
 * Turns level data into a state machine that a search can walk. Construction reads the use rules
 * and puzzle rows into flat lists, and notes as problems whatever it can't represent. For a given
 * state, a moment describes what the open view, a closed zoom or the window page does and accepts;
 * actions are derived from these moments, and apply carries one out on a copy. Each application
 * ends by settling, which repeats the automatic effects until nothing changes. The moves built on
 * top join an opening with the action that follows it when the opening alone has no effect.
 */
#include "app/check/level_model.h"

#include <algorithm>

namespace vm::check {

namespace {

// ---------------------------------------------------------------- reading the use rules

int num(const Json& row, int k) {
    // Gives -1 for a missing or non-numeric entry, so a malformed row fails the selector tests
    // instead of throwing.
    return row.is_array() && k < int(row.size()) && row[size_t(k)].is_number() ? row[size_t(k)].get<int>() : -1;
}
const Json& list(const Json& row, int k) {
    // Static, because a reference to it is returned and must outlive the call.
    static const Json empty = Json::array();
    return row.is_array() && k < int(row.size()) && row[size_t(k)].is_array() ? row[size_t(k)] : empty;
}
int entryNum(const Json& l, int i) { return i < int(l.size()) && l[size_t(i)].is_number() ? l[size_t(i)].get<int>() : -1; }
std::string entryText(const Json& l, int i) {
    if (i >= int(l.size())) return {};
    if (l[size_t(i)].is_string()) return l[size_t(i)].get<std::string>();
    // Labels may be stored as numbers; they become text so that they can be compared with the clip
    // labels of a moment.
    if (l[size_t(i)].is_number()) return std::to_string(l[size_t(i)].get<int>());
    return {};
}
// Entry 0 of a list holds no target, so loops run from 1 up to and including this count. A list of
// three entries has two targets.
int targetsOf(const Json& l) { return l.empty() ? 0 : int(l.size()) - 1; }
bool selectors(const Json& row, std::initializer_list<std::pair<int, int>> want) {
    for (auto [k, v] : want)
        if (num(row, k) != v) return false;
    return true;
}

// Lets level-specific scene code read a state through the flag interface. It keeps only a
// reference, so the state must outlive it.
class StateFlags : public SceneFlags {
public:
    explicit StateFlags(const State& s) : s_(s) {}
    bool hit(int h) const override { return s_.hit(h); }
    bool taken(int n) const override { return s_.isTaken(n); }

private:
    const State& s_;
};

// Ignores 0 and numbers beyond the word. Callers can therefore pass an unset field, such as a row
// without a flag to set, and nothing happens.
void setBit(uint64_t& bits, int i) {
    if (i > 0 && i < 64) bits |= uint64_t(1) << i;
}
void clearBit(uint64_t& bits, int i) {
    if (i > 0 && i < 64) bits &= ~(uint64_t(1) << i);
}
// The same rule for the 32-bit words, where 31 is the highest usable number.
void setBit(uint32_t& bits, int i) {
    if (i > 0 && i < 32) bits |= uint32_t(1) << i;
}
void clearBit(uint32_t& bits, int i) {
    if (i > 0 && i < 32) bits &= ~(uint32_t(1) << i);
}

// The moment of a row of one of the engine's scene kinds (zoom_scenes.cpp, exit_door.cpp).
SceneMoment kindMoment(const LevelData& d, const ZoomRow& z, const State& s, bool open,
                       const std::function<bool(int)>& allTargetsSet) {
    SceneMoment m;
    const bool flag = s.hit(z.flag);
    auto end = [&] {
        if (z.offers) m.offers.push_back(z.offers);
    };
    // Of these scene kinds only the door acts while closed: once it has been opened and its wire
    // flag is set, or its item flag where the row has no wire flag, it sets the complete flag. The
    // last test keeps it from asking for that again.
    if (!open) {
        const DoorRow& door = d.door;
        if (z.kind == SceneKind::Door && s.hit(door.wireFlag ? door.wireFlag : door.itemFlag) && s.hit(door.openedFlag) &&
            !s.hit(door.completeFlag))
            m.sets.push_back(door.completeFlag);
        return m;
    }
    switch (z.kind) {
        case SceneKind::Use:
            if (!flag) {
                m.drops.push_back({"a1"});
                break;
            }
            end();
            // A shared item stays with the player until all its targets are set. Until then its
            // tile, hidden by the drop, is shown again for the next target.
            if (z.sharedItem) {
                if (allTargetsSet(z.sharedItem)) m.leavesPanel.push_back(z.sharedItem);
                else m.showsTile.push_back(z.sharedItem);
            }
            break;
        case SceneKind::Lock:
            if (flag) end();
            else m.puzzleArmed = true;
            break;
        case SceneKind::SubView:
        case SceneKind::SubViewDrop:
            if (flag) {
                end();
            } else if (s.sub) {
                m.inSubView = true;
                if (z.kind == SceneKind::SubView) m.puzzleArmed = true;
                else m.drops.push_back({"a2"});
            } else {
                m.tapEntersSubView = true;
            }
            break;
        case SceneKind::Switch:
            if (flag) m.tapSets.push_back(z.sets);
            else m.drops.push_back({"a1"});
            break;
        // The drop sets the flag and hides the tile. On the next round the scene sets its own
        // result, clears the flag and brings the tile back, so the row ends up ready for another
        // drop.
        case SceneKind::Lens:
            if (flag) {
                m.sets.push_back(z.sets);
                m.clears.push_back(z.flag);
                m.showsTile.push_back(z.lensItem);
            } else {
                m.drops.push_back({"a1"});
            }
            break;
        case SceneKind::LookOnly:
        case SceneKind::SelfReveal: m.sets.push_back(z.flag); break;
        case SceneKind::OpenPickup: end(); break;
        case SceneKind::Door: {
            const DoorRow& door = d.door;
            if (!s.hit(door.itemFlag)) {
                m.drops.push_back({"a1"});
            } else if (!s.hit(door.openedFlag)) {
                // Opening the door closes the view in the same round; the closed branch above can
                // then complete it in a later one. With the item flag set, one settle can thus go
                // through opened, closed and complete.
                m.sets.push_back(door.openedFlag);
                m.closesView = true;
            }
            break;
        }
        case SceneKind::Reveal:
            if (flag) m.sets.push_back(z.sets);
            else m.drops.push_back({"a1"});
            break;
        // Handled in moment, which calls the level's own scene code before it gets here.
        case SceneKind::Own: break;
    }
    return m;
}

}  // namespace

// Words one action for a report. Take and Drop use page 0 and zoom 0 to mean that the action
// happened elsewhere, so the order of these tests picks the place named.
std::string describe(const Action& a) {
    using K = Action::Kind;
    auto n = [](int v) { return std::to_string(v); };
    switch (a.kind) {
        case K::Walk: return "walk to room " + n(a.room);
        case K::Open: return "open zoom " + n(a.zoom);
        case K::Down: return "press Down";
        case K::EnterSubView: return "tap into zoom " + n(a.zoom) + "'s close-up";
        case K::Tap: return "tap the switch of zoom " + n(a.zoom);
        case K::Solve: return "solve the puzzle of zoom " + n(a.zoom);
        case K::Take:
            return "take item " + n(a.item) +
                   (a.page ? " from page " + n(a.page) : a.zoom ? " from zoom " + n(a.zoom) : " from room " + n(a.room));
        case K::Drop:
            return "use item " + n(a.item) + " on " +
                   (a.page ? "page " + n(a.page) : (a.onSpot ? "spot " : "zoom ") + n(a.zoom)) + " (flag " + n(a.flag) + ")";
        case K::Examine: return "examine item " + n(a.item) + " (page " + n(a.page) + ")";
        case K::TapPage: return "tap page " + n(a.page);
        case K::CloseWindow: return "close the window";
    }
    return "?";
}

// Reads the level once and collects problems instead of stopping, so a report can list them all.
// The limits follow from the bit words in a state: with bit 0 unused, 64 bits hold the numbers 1
// to 63 and 32 bits hold 1 to 31.
LevelModel::LevelModel(const LevelData& data) : d_(data) {
    if (d_.hits >= 64) problems_.push_back("more than 63 hit flags");
    if (d_.items >= 32) problems_.push_back("more than 31 items");
    if (d_.zooms >= 64) problems_.push_back("more than 63 zoom views");
    for (int n = 1; n < int(d_.pieces.size()); ++n)
        if (d_.pieces[size_t(n)] > 1) problems_.push_back("item " + std::to_string(n) + " comes in pieces");
    // Room 0 means that no room has the zoom. If two rooms claim the same zoom, the later one
    // wins.
    roomOfZoom_.assign(64, 0);
    for (int r = 1; r < int(d_.rooms.size()); ++r) {
        const RoomDef& room = d_.rooms[size_t(r)];
        for (int z = std::max(1, room.firstZoom); z <= room.lastZoom && z < 64; ++z) roomOfZoom_[size_t(z)] = r;
        for (int z : room.spots)
            if (z > 0 && z < 64) roomOfZoom_[size_t(z)] = r;
    }
    for (const ZoomRow& z : d_.zoomRows)
        if (z.kind == SceneKind::Own && !d_.ownScenes)
            problems_.push_back("zoom " + std::to_string(z.zoom) + " has a script of its own the level does not describe");
    readRules();
    readPuzzles();
}

// Turns each item's rule row into use targets. The numbers at the front of a row select its kind,
// and the kind decides which columns hold the flags, places and labels. A row that fits no known
// kind adds no targets and is noted as a problem.
void LevelModel::readRules() {
    const Json& rules = d_.OBJECT_PROC_ARR;
    for (int n = 1; rules.is_array() && n < int(rules.size()); ++n) {
        const Json& row = rules[size_t(n)];
        // A row without any selector means the item has no use rule, which is not a problem.
        if (!row.is_array() || row.size() <= 1) continue;
        // The three lists run in parallel: entry i of each gives the flag, the zoom and the clip
        // label of one target. An item leaves on the drop only if the rule allows it and there is
        // a single target; with two, it must stay for the other.
        auto zoomTargets = [&](int flags, int zooms, int labels, bool once, bool leaves, bool own = false) {
            const Json &f = list(row, flags), &z = list(row, zooms), &l = list(row, labels);
            for (int i = 1; i <= targetsOf(z); ++i)
                targets_.push_back({UseTarget::Where::Zoom, n, entryNum(z, i), 0, entryText(l, i), own, entryNum(f, i), once,
                                    leaves && targetsOf(z) == 1, false});
        };
        // The same layout for window pages. The last field marks these targets as needing the
        // window open, while zoom and room targets need it closed.
        auto pageTargets = [&](int flags, int frames, int labels, bool once, bool leaves) {
            const Json &f = list(row, flags), &p = list(row, frames), &l = list(row, labels);
            for (int i = 1; i <= targetsOf(p); ++i)
                targets_.push_back({UseTarget::Where::Page, n, entryNum(p, i), 0, entryText(l, i), false, entryNum(f, i), once,
                                    leaves && targetsOf(p) == 1, true});
        };
        bool known = true;
        switch (num(row, 1)) {
            case 1:
                if (selectors(row, {{2, 1}, {3, 1}, {4, 1}})) {
                    zoomTargets(5, 6, 7, true, true);
                } else if (selectors(row, {{2, 1}, {3, 1}, {4, 2}})) {
                    // Spots are used straight from the room. The frame column counts one higher
                    // than the room number, as in neighbour, so frame 4 gives room 3.
                    const Json &f = list(row, 5), &spots = list(row, 6), &l = list(row, 7), &frames = list(row, 8);
                    for (int i = 1; i <= targetsOf(spots); ++i)
                        targets_.push_back({UseTarget::Where::RoomSpot, n, entryNum(spots, i), entryNum(frames, i) - 1,
                                            entryText(l, i), false, entryNum(f, i), true, targetsOf(spots) == 1, false});
                } else if (selectors(row, {{2, 1}, {3, 2}, {4, 1}, {5, 1}, {11, 1}}) && (num(row, 6) == 1 || num(row, 6) == 2)) {
                    // The final argument makes these targets match only a clip that names this
                    // very item.
                    zoomTargets(7, 8, 9, true, true, true);
                } else {
                    known = false;  // piece placement and set pieces
                }
                break;
            case 2:
                if (selectors(row, {{2, 1}, {3, 1}})) pageTargets(4, 5, 6, true, true);
                else known = false;
                break;
            case 3:
                if (selectors(row, {{2, 1}, {3, 1}})) {
                    // This kind can have targets in zoom views and on pages at once. Neither lets
                    // the item leave on the drop, since both pass false for leaves.
                    if (num(row, 4) == 1) zoomTargets(8, 9, 10, true, false);
                    pageTargets(5, 6, 7, true, false);
                } else {
                    known = false;
                }
                break;
            case 4:
                // Not limited to one use: canDrop accepts the item again even while the target's
                // flag is set.
                if (selectors(row, {{2, 1}, {3, 1}, {4, 1}})) zoomTargets(5, 6, 7, false, false);
                else known = false;
                break;
            case 5:
                if (selectors(row, {{2, 1}, {3, 1}})) pageTargets(4, 5, 6, false, false);
                else known = false;
                break;
            default: known = false;
        }
        if (!known) problems_.push_back("the use rule of item " + std::to_string(n) + " is of a kind the checker does not model");
    }
}

// Brings the puzzle kinds to one shape. The order of these loops matters, because puzzleOf takes
// the first entry for a zoom. Kinds that spend nothing get item 0.
void LevelModel::readPuzzles() {
    const PuzzleRows& p = d_.puzzles;
    for (const auto& r : p.pressSequences) puzzles_.push_back({r.zoom, r.preconditions, r.resultFlag, r.spentItem, "press sequence"});
    for (const auto& r : p.dials) puzzles_.push_back({r.zoom, r.preconditions, r.resultFlag, r.spentItem, "dials"});
    for (const auto& r : p.swaps) puzzles_.push_back({r.zoom, r.preconditions, r.resultFlag, 0, "tile swap"});
    for (const auto& r : p.mazes) puzzles_.push_back({r.zoom, r.preconditions, r.resultFlag, 0, "maze"});
    for (const auto& r : p.orderedClicks) puzzles_.push_back({r.zoom, r.preconditions, r.resultFlag, 0, "ordered clicks"});
}

const PuzzleFacts* LevelModel::puzzleOf(int zoom) const {
    // The set arms the first of the kinds, in this order, that has a row for the zoom.
    for (const PuzzleFacts& p : puzzles_)
        if (p.zoom == zoom) return &p;
    return nullptr;
}

int LevelModel::roomOf(int zoom) const { return zoom > 0 && zoom < 64 ? roomOfZoom_[size_t(zoom)] : 0; }

// Finds the window page that shows an item, or 0 if there is none. An item with a page is examined
// and never dropped, as canDrop turns it down.
int LevelModel::pageOfItem(int item) const {
    const Json& w = d_.GME_IN_WIN_ARR;
    for (int f = 1; w.is_array() && f < int(w.size()); ++f)
        if (entryNum(w, f) == item) return f;
    return 0;
}

// Gives the room a walk button leads to, or 0 if the button is off or its label names no room. For
// room 2 it reads frame 3; a label of a5 there leads to room 5, if the level has one.
int LevelModel::neighbour(int room, int button) const {
    const int frame = room + 1;
    const Json& b = d_.GME_BTNARR;
    const Json& l = d_.GME_LBLARR;
    if (!b.is_array() || frame >= int(b.size()) || num(b[size_t(frame)], button) != 1) return 0;
    if (!l.is_array() || frame >= int(l.size())) return 0;
    const std::string label = entryText(l[size_t(frame)], button);
    if (label.size() < 2 || label[0] != 'a') return 0;
    int r = std::atoi(label.c_str() + 1);
    return r >= 1 && r < int(d_.rooms.size()) ? r : 0;
}

// Describes what a zoom does in this state, open or closed, without changing anything. A zoom
// without a row gives an empty moment, so callers may pass any number in a room's range.
SceneMoment LevelModel::moment(const State& s, int z, bool open) const {
    const ZoomRow* row = d_.zoomRow(z);
    if (!row) return {};
    if (row->kind == SceneKind::Own) {
        SceneMoment m;
        if (d_.ownScenes) d_.ownScenes(z, open, s.sub != 0, StateFlags(s), m);
        return m;
    }
    auto allSet = [&](int item) {
        // Starts false so that an item with no targets doesn't count as finished.
        bool all = false;
        for (const UseTarget& t : targets_)
            if (t.item == item) {
                if (!s.hit(t.flag)) return false;
                all = true;
            }
        return all;
    };
    return kindMoment(d_, *row, s, open, allSet);
}

SceneMoment LevelModel::pageMoment(const State& s) const {
    SceneMoment m;
    // If several rows share the frame, the last one is used.
    const WindowPageRow* page = nullptr;
    for (const WindowPageRow& p : d_.pages)
        if (p.frame == s.page) page = &p;
    if (!page) return m;
    if (page->setsOnOpen) m.sets.push_back(page->setsOnOpen);
    using C = WindowPageRow::Content;
    const bool flag = s.hit(page->flag);
    switch (page->content) {
        case C::None: break;
        case C::Mark:
            // The mark is set just by showing the page, and the page still accepts a drop.
            m.sets.push_back(page->flag);
            m.drops.push_back({"a1"});
            break;
        case C::Use:
        case C::Switch:
            if (flag) {
                if (page->offers) m.offers.push_back(page->offers);
            } else if (page->content == C::Use) {
                m.drops.push_back({"a1"});
            } else {
                m.tapSets.push_back(page->flag);
            }
            break;
    }
    return m;
}

// Applies the automatic part of a moment; drops, taps and offers are left to the player's actions.
// Sets come before clears, so a flag named in both ends up clear.
void LevelModel::effects(State& s, const SceneMoment& m) const {
    for (int h : m.sets) setBit(s.hits, h);
    for (int h : m.clears) clearBit(s.hits, h);
    for (int n : m.leavesPanel) {
        clearBit(s.held, n);
        clearBit(s.hidden, n);
    }
    for (int n : m.showsTile) clearBit(s.hidden, n);
    if (m.undoesDone) {
        clearBit(s.done, m.undoesDone);
        // The done rules run again at once, so a mark just removed returns if its flags still meet
        // the rule.
        arm(s, roomOf(m.undoesDone));
    }
}

// ZOOM_CALL_FUN: the done rule of every zoom view in the room's range.
void LevelModel::arm(State& s, int room) const {
    if (room < 1 || room >= int(d_.rooms.size())) return;
    const RoomDef& r = d_.rooms[size_t(room)];
    // Marks are only ever added here, and a zoom with an empty rule gets none. Since this runs
    // only at the start, on a walk, when a view closes and when a mark is undone, a flag set
    // inside a view doesn't mark the zoom done until the view closes.
    for (int z = std::max(1, r.firstZoom); z <= r.lastZoom && z < 64; ++z) {
        if (z >= int(d_.zoomDone.size()) || d_.zoomDone[size_t(z)].empty()) continue;
        bool all = true;
        for (const FlagRef& f : d_.zoomDone[size_t(z)])
            all = all && (f.kind == FlagRef::Taken ? s.isTaken(f.number) : s.hit(f.number));
        if (all) setBit(s.done, z);
    }
}

void LevelModel::closeView(State& s) const {
    s.view = 0;
    s.sub = 0;
    // Must follow the close, as this is when flags set inside the view turn into done marks.
    arm(s, s.room);
}

// Lets the scenes run until they rest: what a scene does by itself once the flags call for it.
void LevelModel::settle(State& s) const {
    // Effects can enable one another, so rounds repeat until one leaves the state as it was. The
    // limit ends the loop even if scenes keep undoing each other.
    for (int round = 0; round < 32; ++round) {
        const State before = s;
        if (d_.ownScenes) {
            SceneMoment m;
            // Zoom 0 asks the level's own code for effects that depend on no single zoom.
            d_.ownScenes(0, false, false, StateFlags(s), m);
            effects(s, m);
        }
        if (s.page) effects(s, pageMoment(s));
        if (s.view) {
            SceneMoment m = moment(s, s.view, true);
            effects(s, m);
            // The close-up is kept only if the scene still reports it, so a drop or solution that
            // ends it also resets sub.
            s.sub = m.inSubView ? 1 : 0;
            if (m.closesView) closeView(s);
        } else if (s.room >= 1 && s.room < int(d_.rooms.size())) {
            const RoomDef& r = d_.rooms[size_t(s.room)];
            // With no view open, the closed zooms and spots of the current room run in turn, and
            // each sees the changes made by those before it.
            for (int z = std::max(1, r.firstZoom); z <= r.lastZoom; ++z) effects(s, moment(s, z, false));
            for (int z : r.spots) effects(s, moment(s, z, false));
        }
        if (s == before) return;
    }
}

// Builds the state of a new game. The fixed done marks come first, then those earned by room 1,
// and settling runs last so that the search begins from a resting state.
State LevelModel::start() const {
    State s;
    for (int z : d_.startDone) setBit(s.done, z);
    s.room = 1;
    arm(s, 1);
    settle(s);
    return s;
}

// Lists the clips that accept an item at the target's place, or nothing if the player isn't there.
// It keeps canDrop from matching a label in some other view, room or page.
std::vector<SceneMoment::Drop> LevelModel::dropsAt(const State& s, const UseTarget& t) const {
    switch (t.where) {
        case UseTarget::Where::Zoom: return s.view == t.place ? moment(s, t.place, true).drops : std::vector<SceneMoment::Drop>{};
        case UseTarget::Where::RoomSpot: return s.view == 0 && s.room == t.room ? moment(s, t.place, false).drops : std::vector<SceneMoment::Drop>{};
        case UseTarget::Where::Page: return s.page == t.place ? pageMoment(s).drops : std::vector<SceneMoment::Drop>{};
    }
    return {};
}

// The item must be held, visible and without a page of its own, and the window must be open or
// closed as the target needs. Then a clip with the target's label has to accept it: an own clip
// must name the item, while for other targets item 0 accepts any.
bool LevelModel::canDrop(const State& s, const UseTarget& t) const {
    if (!s.isHeld(t.item) || (s.hidden >> t.item & 1) || pageOfItem(t.item)) return false;
    if ((s.page != 0) != t.windowOpen) return false;
    if (t.onceOnly && s.hit(t.flag)) return false;
    for (const SceneMoment::Drop& d : dropsAt(s, t))
        if (d.label == t.label && (t.ownClip ? d.item == t.item : d.item == 0 || d.item == t.item)) return true;
    return false;
}

// Lists what the player can do in a resting state, with the results left to apply. An open window
// hides the view and the room behind it, and an open view hides the room, so each layer returns
// before the next one is listed.
void LevelModel::actions(const State& s, std::vector<Action>& out) const {
    using K = Action::Kind;
    // The window: examining, its page's content, closing.
    for (int n = 1; n <= d_.items; ++n) {
        int f = pageOfItem(n);
        if (f && s.isHeld(n) && s.page == 0) out.push_back({.kind = K::Examine, .item = n, .page = f});
    }
    if (s.page) {
        SceneMoment m = pageMoment(s);
        if (!m.tapSets.empty()) out.push_back({.kind = K::TapPage, .page = s.page});
        for (int n : m.offers)
            if (!s.isTaken(n)) out.push_back({.kind = K::Take, .item = n, .page = s.page});
        out.push_back({.kind = K::CloseWindow});
    }
    for (const UseTarget& t : targets_)
        if (canDrop(s, t))
            out.push_back({.kind = K::Drop, .room = s.room, .zoom = t.where == UseTarget::Where::Page ? 0 : t.place, .item = t.item,
                           .page = t.where == UseTarget::Where::Page ? t.place : 0, .flag = t.flag,
                           .onSpot = t.where == UseTarget::Where::RoomSpot});
    if (s.page) return;
    if (s.view) {
        SceneMoment m = moment(s, s.view, true);
        out.push_back({.kind = K::Down});
        if (m.tapEntersSubView) out.push_back({.kind = K::EnterSubView, .zoom = s.view});
        if (!m.tapSets.empty()) out.push_back({.kind = K::Tap, .zoom = s.view});
        if (m.puzzleArmed)
            if (const PuzzleFacts* p = puzzleOf(s.view)) {
                bool ready = true;
                // All preconditions must hold before the puzzle can be solved; an armed puzzle
                // alone isn't enough.
                for (int h : p->preconditions) ready = ready && s.hit(h);
                if (ready) out.push_back({.kind = K::Solve, .zoom = s.view});
            }
        for (int n : m.offers)
            if (!s.isTaken(n)) out.push_back({.kind = K::Take, .zoom = s.view, .item = n});
        return;
    }
    for (int b = 1; b <= 2; ++b)
        if (int r = neighbour(s.room, b)) out.push_back({.kind = K::Walk, .room = r});
    if (s.room < 1 || s.room >= int(d_.rooms.size())) return;
    const RoomDef& r = d_.rooms[size_t(s.room)];
    for (int z = std::max(1, r.firstZoom); z <= r.lastZoom; ++z)
        if (!s.isDone(z) && d_.zoomRow(z)) out.push_back({.kind = K::Open, .zoom = z});
    for (int n : r.pickups)
        if (!s.isTaken(n)) out.push_back({.kind = K::Take, .room = s.room, .item = n});
    auto closedOffers = [&](int z) {
        // Taken without opening the view, so zoom stays 0 and the path text names the room.
        for (int n : moment(s, z, false).offers)
            if (!s.isTaken(n)) out.push_back({.kind = K::Take, .room = s.room, .zoom = 0, .item = n});
    };
    for (int z = std::max(1, r.firstZoom); z <= r.lastZoom; ++z) closedOffers(z);
    for (int z : r.spots) closedOffers(z);
}

// Works on a copy and settles it before returning, so the result is again a resting state. It
// doesn't check that the action is allowed; callers pass actions listed for that same state.
State LevelModel::apply(const State& from, const Action& a) const {
    using K = Action::Kind;
    State s = from;
    switch (a.kind) {
        case K::Walk:
            s.room = uint8_t(a.room);
            arm(s, s.room);
            break;
        case K::Open:
            s.view = uint8_t(a.zoom);
            s.sub = 0;
            break;
        case K::Down:
            // In a close-up the first press only steps back to the view, and a second one closes
            // it.
            if (s.sub) s.sub = 0;
            else closeView(s);
            break;
        case K::EnterSubView: s.sub = 1; break;
        case K::Tap:
            for (int h : moment(s, s.view, true).tapSets) setBit(s.hits, h);
            break;
        case K::TapPage:
            for (int h : pageMoment(s).tapSets) setBit(s.hits, h);
            break;
        case K::Solve:
            if (const PuzzleFacts* p = puzzleOf(a.zoom)) {
                setBit(s.hits, p->resultFlag);
                if (p->spentItem) {
                    clearBit(s.held, p->spentItem);
                    clearBit(s.hidden, p->spentItem);
                }
            }
            break;
        case K::Take: {
            // Taken is never undone, while held ends when the item leaves. The bit is set before
            // the page check below, so that the item just taken counts there.
            setBit(s.taken, a.item);
            setBit(s.held, a.item);
            // IN_WIN_OBJ_FUN: an examined item leaves once everything its page holds is taken.
            const Json& obj = d_.GME_IN_WIN_OBJ_ARR;
            if (s.page && obj.is_array() && s.page < int(obj.size())) {
                const Json& e = obj[size_t(s.page)];
                if (e.is_array() && e.size() >= 2 && e[0].is_array() && e[1].is_array()) {
                    size_t count = 0, total = e[0].size();
                    for (size_t i = 0; i < total && i < e[1].size(); ++i)
                        if (e[0][i].is_number() && e[0][i].get<int>() == 0 && e[1][i].is_number())
                            count += s.isTaken(e[1][i].get<int>());
                    // The examined item leaves only when every entry of its page is an item entry
                    // already taken. With two entries and one taken, count is 1 and total is 2, so
                    // it stays.
                    if (count != 0 && count == total) {
                        int examined = entryNum(d_.GME_IN_WIN_ARR, s.page);
                        clearBit(s.held, examined);
                        clearBit(s.hidden, examined);
                    }
                }
            }
            break;
        }
        case K::Drop: {
            setBit(s.hits, a.flag);
            bool leaves = false;
            for (const UseTarget& t : targets_)
                if (t.item == a.item && t.flag == a.flag) leaves = t.leaves;
            // An item that stays has its tile hidden, which blocks further drops until a scene
            // shows it again or removes it for good.
            if (leaves) clearBit(s.held, a.item);
            else setBit(s.hidden, a.item);
            break;
        }
        case K::Examine: s.page = uint8_t(a.page); break;
        case K::CloseWindow: s.page = 0; break;
    }
    settle(s);
    return s;
}

// Builds the search's steps from the single actions, leaving out those that change nothing, so the
// graph gets no loop from idle ones.
void LevelModel::moves(const State& s, std::vector<Move>& out) const {
    std::vector<Action> first, second;
    actions(s, first);
    for (const Action& a : first) {
        State t = apply(s, a);
        if (a.kind == Action::Kind::Open) {
            // A copy of the old state with just the view opened. If it equals the result, opening
            // triggered no scene, and the bare opening need not become a state of its own.
            State bare = s;
            bare.view = t.view;
            bare.sub = t.sub;
            if (t == bare) {
                // Opening alone changes nothing: what can be done in the view is the move.
                second.clear();
                actions(t, second);
                for (const Action& b : second)
                    if (b.kind != Action::Kind::Down && b.kind != Action::Kind::Examine)
                        out.push_back({a, b, true, apply(t, b)});
                continue;
            }
        }
        if (t == s) continue;
        out.push_back({a, {}, false, t});
    }
}

}  // namespace vm::check
