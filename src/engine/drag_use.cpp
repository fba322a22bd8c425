// Dragging an item out of the panel and the use rules that decide what a drop does.
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"
#include "engine/use_rules.h"

#include <algorithm>

namespace vm {

namespace {
constexpr Point kParkAfterDrag{1000, 0};
constexpr double kTrail = 0.8;  // the drag image closes this share of the gap every frame

// Field k of a table row as a number, or -1.
int num(const Json& row, int k) {
    return row.is_array() && k < int(row.size()) && row[size_t(k)].is_number() ? row[size_t(k)].get<int>() : -1;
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
            if (num(GME_IN_WIN_ARR, f) != n) continue;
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
    const Json& row = useRuleOf(n);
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
    const Json& row = useRuleOf(n);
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

// ---------------------------------------------------------------- matching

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

const Json& LevelEngine::useRuleOf(int item) const {
    static const Json none = noUseRule();
    return item >= 1 && item < int(OBJECT_PROC_ARR.size()) ? OBJECT_PROC_ARR[size_t(item)] : none;
}

std::vector<int> LevelEngine::useTargetFlags(int item) const {
    const Json& row = useRuleOf(item);
    const RuleLayout* l = layoutOf(row);
    return l ? RuleRow{row, *l}.list(l->flags) : std::vector<int>{};
}

// The clip that target i of the rule plays on when the dragged item n is let go there, tested in
// the rule's order of conditions; an empty clip when the target does not take it.
Clip LevelEngine::takingTarget(const RuleRow& r, int i, int n) const {
    const RuleLayout& l = r.layout;
    const RuleTarget t = r.target(i);
    Clip target;
    switch (l.on) {
        case RuleLayout::On::Zoom: {
            if (!zoomOpenIs(t.place)) return {};
            target = GME_CLIP.child("m" + std::to_string(t.place) + "_1");
            if (target.currentLabel() != t.label) return {};
            if (l.subLabels && target.child("s_" + std::to_string(n)).currentLabel() != t.subLabel) return {};
            if (l.kind == RuleKind::GatedSubClip && !target.child(names::hitMc).visible()) return {};
            if (!dropHits(target) || !windowEmpty()) return {};
            break;
        }
        case RuleLayout::On::RoomSpot:
            if (level_.currentFrame() != t.roomFrame || GME_TOPCOUNT != 0) return {};
            target = roomClip(t.roomFrame - 1).child("m" + std::to_string(t.place));
            if (target.currentLabel() != t.label || !dropHits(target) || !windowEmpty()) return {};
            break;
        case RuleLayout::On::Window:
            if (GME_IW_CLIP.currentFrame() != t.place) return {};
            target = GME_IW_CLIP.child("in_" + std::to_string(t.place));
            if (target.currentLabel() != t.label || !dropHits(target) || windowEmpty()) return {};
            break;
    }
    if (l.testsFlag && hit(t.flag)) return {};
    return target;
}

namespace {
// Plays a clip on from the frame after the one it shows.
void playOn(Clip c) { c.gotoAndPlay(c.currentFrame() + 1); }
}  // namespace

// The effects of a hit on target i: the flag, and the clip that plays on under the input lock.
void LevelEngine::hitTarget(const RuleRow& r, int i, int n, Clip target) {
    const RuleLayout& l = r.layout;
    const RuleTarget t = r.target(i);
    const bool leaves = l.leavesWhenOneTarget && r.targets() == 1;
    setHit(t.flag);
    switch (l.kind) {
        case RuleKind::PiecePlacement: {
            --SameCount;
            SAME_HIT_ARR = true;
            target.child(t.prefix + std::to_string(i)).setVisible(true);
            const std::vector<int> places = r.list(l.flags);
            if (std::all_of(places.begin(), places.end(), [this](int h) { return hit(h); })) {
                setHit(r.number(l.doneFlag));
                DisabledFunc();
                playOn(target);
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
        case RuleKind::SetPiece: {
            target.child("s_" + std::to_string(n)).setVisible(true);
            if (leaves) leavesPanel(n);
            const std::vector<int> set = r.list(l.setFlags);
            if (!set.empty() && std::all_of(set.begin(), set.end(), [this](int h) { return hit(h); })) {
                setHit(t.doneFlag);
                DisabledFunc();
                playOn(target);
            }
            return;
        }
        case RuleKind::SubClip:
        case RuleKind::GatedSubClip:
            if (l.kind == RuleKind::GatedSubClip) target.child(names::hitMc).setVisible(false);
            target = target.child("s_" + std::to_string(n));  // the item's own sub-clip plays on
            break;
        default:
            break;
    }
    DisabledFunc();
    playOn(target);
    if (leaves) leavesPanel(n);
}

// The one matcher behind every rule handler: the targets of the row are tried in order, and the
// first that takes the item fires; when none does (or the row fits no rule), the tile comes back.
void LevelEngine::useDraggedItem() {
    const int n = int(GME_DRAG_CLIP.var("num"));
    const Json& row = useRuleOf(n);
    if (const RuleLayout* l = layoutOf(row, !windowEmpty())) {
        const RuleRow r{row, *l};
        for (int i = 1; i <= r.targets(); ++i)
            if (Clip target = takingTarget(r, i, n); target.displayed()) return hitTarget(r, i, n, target);
    }
    showDraggedTile();
}

// ---------------------------------------------------------------- the rule handlers, by kind

void LevelEngine::MC_HIT_FUN() { useDraggedItem(); }
void LevelEngine::IW_HIT_FUN() { useDraggedItem(); }
void LevelEngine::MC_INN_HIT_FUN() { useDraggedItem(); }
void LevelEngine::LENCE_HIT_FUN() { useDraggedItem(); }
void LevelEngine::LENCE_INWIND_HIT_FUN() { useDraggedItem(); }

}  // namespace vm
