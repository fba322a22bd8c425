// Dragging an item out of the panel and the use rules that decide what a drop does.
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

namespace {
constexpr Point kParkAfterDrag{1000, 0};
constexpr double kTrail = 0.8;  // the drag image closes this share of the gap every frame

// Field k of a use-rule row, as a number (or -1), a target list (or an empty list), or a text.
int num(const Json& row, int k) {
    return row.is_array() && k < int(row.size()) && row[size_t(k)].is_number() ? row[size_t(k)].get<int>() : -1;
}
const Json& list(const Json& row, int k) {
    static const Json empty = Json::array();
    return row.is_array() && k < int(row.size()) && row[size_t(k)].is_array() ? row[size_t(k)] : empty;
}
int entryNum(const Json& l, int i) {
    return i < int(l.size()) && l[size_t(i)].is_number() ? l[size_t(i)].get<int>() : -1;
}
std::string entryText(const Json& l, int i) {
    if (i >= int(l.size())) return {};
    if (l[size_t(i)].is_string()) return l[size_t(i)].get<std::string>();
    if (l[size_t(i)].is_number()) return std::to_string(l[size_t(i)].get<int>());
    return {};
}
int targetsOf(const Json& l) { return l.empty() ? 0 : int(l.size()) - 1; }
bool selectors(const Json& row, std::initializer_list<std::pair<int, int>> want) {
    for (auto [k, v] : want)
        if (num(row, k) != v) return false;
    return true;
}
}  // namespace

// ---------------------------------------------------------------- press, follow, release

void LevelEngine::PAN_DOWN_FUN(Clip tileClip) {
    int n = int(tileClip.var("num"));
    GME_DRAG_CLIP = tileClip;
    GME_IN_WIN_PRESSED = false;
    GME_IN_WIN_NUM = 0;
    LevelShell* s = shell();
    bool homeUp = s && s->HOME_PRESSED;

    // An examinable item opens the inspection window instead of starting a drag.
    if (!homeUp && GME_IN_WIN_ARR.is_array()) {
        for (int f = 1; f < int(GME_IN_WIN_ARR.size()); ++f) {
            if (entryNum(GME_IN_WIN_ARR, f) != n) continue;
            if (windowEmpty() || GME_IW_CLIP.currentFrame() == f) {
                GME_IN_WIN_PRESSED = true;
                GME_IN_WIN_NUM = f;
            }
            break;
        }
    }
    if (GME_IN_WIN_PRESSED) {
        GME_IW_CLIP.gotoAndStop(GME_IN_WIN_NUM);
        hud(names::CloseBtn).setVisible(true);
        return;
    }
    const Json& row = n >= 1 && n < int(OBJECT_PROC_ARR.size()) ? OBJECT_PROC_ARR[size_t(n)] : Json();
    if (!row.is_array() || row.size() <= 1 || homeUp) return;
    PAN_PRESSED = true;
    Point touch = level_.stageToLocal(rt_.stage().pointer());
    GME_CAL_CLIP.gotoAndStop(n);
    GME_CAL_CLIP.setPos(touch.x, touch.y);
    int pieces = n < int(data_.pieces.size()) ? data_.pieces[size_t(n)] : 1;
    if (pieces <= 1 || SameCount == 1) tileClip.setVisible(false);
    rt_.stage().addEnterFrame(level_, "PAN_ENTER_FUN", [this] { PAN_ENTER_FUN(); }, life_.token());
    // The release is heard on the stage: a finger lifted over the banner, which is drawn above the
    // level, ends the drag as well.
    rt_.stage().addListener(PointerType::Release, "PAN_UP_FUN", [this](const PointerEvent&) { PAN_UP_FUN(); },
                            life_.token());
}

void LevelEngine::PAN_ENTER_FUN() {
    if (!PAN_PRESSED) return;
    Point touch = level_.stageToLocal(rt_.stage().pointer());
    double x = GME_CAL_CLIP.x(), y = GME_CAL_CLIP.y();
    x += (touch.x - x) * kTrail;
    y += (touch.y - y) * kTrail;
    GME_CAL_CLIP.setPos(x, y);
    // The image only closes in on the finger, so it never reaches the edge while the finger is
    // on the screen; a finger on the stage's outermost pixel (or beyond) counts as at the edge.
    Point finger = rt_.stage().pointer();
    bool fingerAtEdge =
        finger.x < 1 || finger.x >= Stage::kWidth - 1 || finger.y < 1 || finger.y >= Stage::kHeight - 1;
    if (fingerAtEdge || x >= 800 || x <= 0 || y >= 480 || y <= 0) {
        // At the stage's edge: the drag is cancelled; the handlers stay until the release.
        PAN_PRESSED = false;
        GME_CAL_CLIP.gotoAndStop(1);
        GME_CAL_CLIP.setPos(kParkAfterDrag.x, kParkAfterDrag.y);
        GME_DRAG_CLIP.setVisible(true);
    }
}

void LevelEngine::PAN_UP_FUN() {
    PAN_PRESSED = false;
    int n = int(GME_DRAG_CLIP.var("num"));
    const Json& row = n >= 1 && n < int(OBJECT_PROC_ARR.size()) ? OBJECT_PROC_ARR[size_t(n)] : Json();
    const std::vector<int> flagsBefore = HIT_ID_ARR;
    switch (num(row, 1)) {
        case 1:
            MC_HIT_FUN();
            break;
        case 2:
            IW_HIT_FUN();
            break;
        case 3:
            MC_INN_HIT_FUN();
            break;
        case 4:
            LENCE_HIT_FUN();
            break;
        case 5:
            LENCE_INWIND_HIT_FUN();
            break;
        default:
            showDraggedTile();  // no rule of that kind: the tile comes back
            break;
    }
    if (HIT_ID_ARR != flagsBefore) playSound("Use");  // the item did something where it was let go
    GME_CAL_CLIP.gotoAndStop(1);
    GME_CAL_CLIP.setPos(kParkAfterDrag.x, kParkAfterDrag.y);
    rt_.stage().removeEnterFrame(level_, "PAN_ENTER_FUN");
    rt_.stage().removeListener(PointerType::Release, "PAN_UP_FUN");
}

// ---------------------------------------------------------------- matching helpers

bool LevelEngine::zoomOpenIs(int zoom) const {
    return GME_TOPCOUNT == zoom && GME_CLIP.displayed() && GME_CLIP.currentFrame() == 2;
}

bool LevelEngine::windowEmpty() const { return GME_IW_CLIP.withinLabel("empty"); }

bool LevelEngine::dropHits(const Clip& target) const { return boundsOverlap(GME_CAL_CLIP, target.child(names::hitMc)); }

void LevelEngine::showDraggedTile() { GME_DRAG_CLIP.setVisible(true); }

void LevelEngine::leavesPanel(int item) {
    GME_DRAG_CLIP.setVisible(true);
    OBJECT_SPLICE_FUN(item);
}

// Tries the zoom targets of a row with the zoom spot rule's conditions; on a hit returns true and
// the target's number.
bool LevelEngine::tryZoomTargets(const Json& row, int flagsField, int zoomsField, int labelsField, bool testFlag,
                                 int& target) {
    const Json &flags = list(row, flagsField), &zooms = list(row, zoomsField), &labels = list(row, labelsField);
    for (int i = 1; i <= targetsOf(zooms); ++i) {
        int zoom = entryNum(zooms, i);
        if (!zoomOpenIs(zoom)) continue;
        Clip inner = GME_CLIP.child("m" + std::to_string(zoom) + "_1");
        if (inner.currentLabel() != entryText(labels, i)) continue;
        if (!dropHits(inner)) continue;
        if (!windowEmpty()) continue;
        if (testFlag && hit(entryNum(flags, i))) continue;
        target = i;
        return true;
    }
    return false;
}

bool LevelEngine::tryWindowTargets(const Json& row, int flagsField, int framesField, int labelsField, bool testFlag,
                                   int& target) {
    const Json &flags = list(row, flagsField), &frames = list(row, framesField), &labels = list(row, labelsField);
    for (int i = 1; i <= targetsOf(frames); ++i) {
        int frame = entryNum(frames, i);
        if (GME_IW_CLIP.currentFrame() != frame) continue;
        Clip content = GME_IW_CLIP.child("in_" + std::to_string(frame));
        if (content.currentLabel() != entryText(labels, i)) continue;
        if (!dropHits(content)) continue;
        if (windowEmpty()) continue;
        if (testFlag && hit(entryNum(flags, i))) continue;
        target = i;
        return true;
    }
    return false;
}

namespace {
// Plays a clip on from the frame after the one it shows.
void playOn(Clip c) { c.gotoAndPlay(c.currentFrame() + 1); }
}  // namespace

// ---------------------------------------------------------------- the rule handlers

std::vector<int> LevelEngine::useTargetFlags(int item) const {
    std::vector<int> flags;
    const Json& row = item >= 1 && item < int(OBJECT_PROC_ARR.size()) ? OBJECT_PROC_ARR[size_t(item)] : Json();
    int field = 0;
    switch (num(row, 1)) {
        case 1:
            field = selectors(row, {{2, 2}}) ? 6 : selectors(row, {{3, 2}}) ? 7 : 5;
            break;
        case 2:
        case 5:
            field = 4;
            break;
        case 3:
            field = 8;
            break;
        case 4:
            field = 5;
            break;
        default:
            return flags;
    }
    const Json& l = list(row, field);
    for (int i = 1; i <= targetsOf(l); ++i) flags.push_back(entryNum(l, i));
    return flags;
}

void LevelEngine::MC_HIT_FUN() {
    int n = int(GME_DRAG_CLIP.var("num"));
    const Json& row = OBJECT_PROC_ARR[size_t(n)];
    int i = 0;
    auto innerOf = [&](int zoomsField) {
        return GME_CLIP.child("m" + std::to_string(entryNum(list(row, zoomsField), i)) + "_1");
    };
    auto oneTarget = [&](int field) { return targetsOf(list(row, field)) == 1; };

    if (selectors(row, {{2, 1}, {3, 1}, {4, 1}})) {  // zoom spot rule
        if (tryZoomTargets(row, 5, 6, 7, true, i)) {
            setHit(entryNum(list(row, 5), i));
            DisabledFunc();
            playOn(innerOf(6));
            if (oneTarget(6)) leavesPanel(n);
            return;
        }
    } else if (selectors(row, {{2, 1}, {3, 1}, {4, 2}})) {  // room spot rule
        const Json &flags = list(row, 5), &spots = list(row, 6), &labels = list(row, 7), &frames = list(row, 8);
        for (i = 1; i <= targetsOf(spots); ++i) {
            int frame = entryNum(frames, i);
            if (level_.currentFrame() != frame) continue;
            if (GME_TOPCOUNT != 0) continue;
            Clip spot = roomClip(frame - 1).child("m" + std::to_string(entryNum(spots, i)));
            if (spot.currentLabel() != entryText(labels, i)) continue;
            if (!dropHits(spot)) continue;
            if (!windowEmpty()) continue;
            if (hit(entryNum(flags, i))) continue;
            setHit(entryNum(flags, i));
            DisabledFunc();
            playOn(spot);
            if (oneTarget(6)) leavesPanel(n);
            return;
        }
    } else if (selectors(row, {{2, 2}, {3, 1}, {4, 1}, {5, 1}})) {  // piece placement rule
        if (tryZoomTargets(row, 6, 8, 9, true, i)) {
            setHit(entryNum(list(row, 6), i));
            --SameCount;
            SAME_HIT_ARR = true;
            Clip inner = innerOf(8);
            inner.child(entryText(list(row, 7), i) + std::to_string(i)).setVisible(true);
            const Json& places = list(row, 6);
            bool all = true;
            for (int p = 1; p <= targetsOf(places); ++p) all = all && hit(entryNum(places, p));
            if (all) {
                setHit(num(row, 10));
                DisabledFunc();
                playOn(inner);
                showDraggedTile();
            }
            if (SameCount == 0) {
                SAME_HIT_ARR = false;
                GME_DRAG_CLIP.setVar("count", 0);
                leavesPanel(n);
            } else {
                GME_DRAG_CLIP.child(names::stxt).setText(std::to_string(SameCount));
            }
            return;
        }
    } else if (selectors(row, {{2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {11, 1}}) ||
               selectors(row, {{2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 2}, {11, 1}})) {
        // sub-clip rule, and the gated sub-clip rule that also needs the hit area to be shown
        bool gated = num(row, 6) == 2;
        const Json &flags = list(row, 7), &zooms = list(row, 8), &labels = list(row, 9), &subLabels = list(row, 10);
        for (i = 1; i <= targetsOf(zooms); ++i) {
            int zoom = entryNum(zooms, i);
            if (!zoomOpenIs(zoom)) continue;
            Clip inner = GME_CLIP.child("m" + std::to_string(zoom) + "_1");
            if (inner.currentLabel() != entryText(labels, i)) continue;
            Clip own = inner.child("s_" + std::to_string(n));
            if (own.currentLabel() != entryText(subLabels, i)) continue;
            if (gated && !inner.child(names::hitMc).visible()) continue;
            if (!dropHits(inner)) continue;
            if (!windowEmpty()) continue;
            if (hit(entryNum(flags, i))) continue;
            setHit(entryNum(flags, i));
            if (gated) inner.child(names::hitMc).setVisible(false);
            DisabledFunc();
            playOn(own);
            if (oneTarget(8)) leavesPanel(n);
            return;
        }
    } else if (selectors(row, {{2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 2}, {12, 1}})) {  // set piece rule
        if (tryZoomTargets(row, 7, 8, 9, true, i)) {
            setHit(entryNum(list(row, 7), i));
            Clip inner = innerOf(8);
            inner.child("s_" + std::to_string(n)).setVisible(true);
            if (oneTarget(8)) leavesPanel(n);
            const Json& set = list(row, 11);
            bool complete = targetsOf(set) > 0;
            for (int p = 1; p <= targetsOf(set); ++p) complete = complete && hit(entryNum(set, p));
            if (complete) {
                setHit(entryNum(list(row, 10), i));
                DisabledFunc();
                playOn(inner);
            }
            return;
        }
    }
    showDraggedTile();  // no target fired, or a kind-1 row that matches no variant
}

void LevelEngine::IW_HIT_FUN() {
    int n = int(GME_DRAG_CLIP.var("num"));
    const Json& row = OBJECT_PROC_ARR[size_t(n)];
    int i = 0;
    if (selectors(row, {{2, 1}, {3, 1}}) && tryWindowTargets(row, 4, 5, 6, true, i)) {
        setHit(entryNum(list(row, 4), i));
        DisabledFunc();
        playOn(GME_IW_CLIP.child("in_" + std::to_string(entryNum(list(row, 5), i))));
        if (targetsOf(list(row, 5)) == 1) leavesPanel(n);
        return;
    }
    showDraggedTile();
}

void LevelEngine::MC_INN_HIT_FUN() {
    int n = int(GME_DRAG_CLIP.var("num"));
    const Json& row = OBJECT_PROC_ARR[size_t(n)];
    int i = 0;
    if (windowEmpty()) {
        if (selectors(row, {{2, 1}, {3, 1}, {4, 1}}) && tryZoomTargets(row, 8, 9, 10, true, i)) {
            setHit(entryNum(list(row, 8), i));
            DisabledFunc();
            playOn(GME_CLIP.child("m" + std::to_string(entryNum(list(row, 9), i)) + "_1"));
            return;
        }
    } else if (selectors(row, {{2, 1}, {3, 1}}) && tryWindowTargets(row, 5, 6, 7, true, i)) {
        setHit(entryNum(list(row, 5), i));
        DisabledFunc();
        playOn(GME_IW_CLIP.child("in_" + std::to_string(entryNum(list(row, 6), i))));
        return;
    }
    showDraggedTile();
}

void LevelEngine::LENCE_HIT_FUN() {
    int n = int(GME_DRAG_CLIP.var("num"));
    const Json& row = OBJECT_PROC_ARR[size_t(n)];
    int i = 0;
    if (selectors(row, {{2, 1}, {3, 1}, {4, 1}}) && tryZoomTargets(row, 5, 6, 7, false, i)) {
        setHit(entryNum(list(row, 5), i));
        DisabledFunc();
        playOn(GME_CLIP.child("m" + std::to_string(entryNum(list(row, 6), i)) + "_1"));
        return;
    }
    showDraggedTile();
}

void LevelEngine::LENCE_INWIND_HIT_FUN() {
    int n = int(GME_DRAG_CLIP.var("num"));
    const Json& row = OBJECT_PROC_ARR[size_t(n)];
    int i = 0;
    if (selectors(row, {{2, 1}, {3, 1}}) && tryWindowTargets(row, 4, 5, 6, false, i)) {
        setHit(entryNum(list(row, 4), i));
        DisabledFunc();
        playOn(GME_IW_CLIP.child("in_" + std::to_string(entryNum(list(row, 5), i))));
        return;
    }
    showDraggedTile();
}

}  // namespace vm
