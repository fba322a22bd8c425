#include "packages/Level1.h"

#include "packages/MainClass.h"

namespace vm {

namespace {

Json L(std::initializer_list<Json> entries) { return numbered(entries); }

// A one-target row of the zoom spot rule (kind 1) or the lens rule (kind 4).
Json spotRule(int kind, int hitFlag, int zoom, const char* label) {
    return L({kind, 1, 1, 1, L({hitFlag}), L({zoom}), L({label})});
}

FlagRef taken(int n) { return {FlagRef::Taken, n}; }
FlagRef hitFlag(int h) { return {FlagRef::Hit, h}; }

using S = Level1Zoom::Scene;

// The press-sequence locks: zoom, pieces, answer, preconditions, arming label, feedback, result,
// spent item, finish delay, finish label.
PressSequenceRow lock(int zoom, int pieces, std::vector<int> answer, std::vector<int> pre, const char* arm,
                      bool blink, int result, int spent, double delay, const char* finish) {
    PressSequenceRow r;
    r.zoom = zoom, r.pieces = pieces, r.answer = std::move(answer), r.preconditions = std::move(pre);
    r.armLabel = arm;
    r.feedback = blink ? PressSequenceRow::Feedback::Blink : PressSequenceRow::Feedback::Steady;
    r.resultFlag = result, r.spentItem = spent, r.finishDelayMs = delay, r.finishLabel = finish;
    return r;
}

// The cycling-dial locks (form A): zoom, dials, targets, wrap frame, precondition, result, spent
// item, finish delay.
CyclingDialRow dial(int zoom, std::vector<int> targets, int wrap, int pre, int result, int spent, double delay) {
    CyclingDialRow r;
    r.zoom = zoom, r.dials = int(targets.size()), r.targets = std::move(targets), r.wrapFrame = wrap;
    r.preconditions = {pre};
    r.armLabel = "a2";
    r.resultFlag = result, r.spentItem = spent, r.finishDelayMs = delay, r.finishLabel = "a3";
    return r;
}

}  // namespace

const LevelData& level1Data() {
    static const LevelData d = [] {
        LevelData d;
        d.level = 1;
        d.storeName = "Vellmora_01";
        d.items = 22;
        d.zooms = 35;
        d.hits = 43;
        d.pieces.assign(23, 1);
        // Rooms in a row: Right leads on, Left back; Up is never shown.
        d.GME_BTNARR = Json::array({"", "", L({1, 0, 0, 0}), L({1, 1, 0, 0}), L({1, 1, 0, 0}), L({0, 1, 0, 0})});
        d.GME_LBLARR = Json::array(
            {"", "", L({"a2", 0, 0, 0}), L({"a3", "a1", 0, 0}), L({"a4", "a2", 0, 0}), L({0, "a3", 0, 0})});
        d.GME_IN_WIN_ARR = L({4, 10});
        d.GME_IN_WIN_OBJ_ARR = L({Json::array({Json::array({1}), Json::array({0})}),
                                  Json::array({Json::array({1}), Json::array({0})})});
        d.OBJECT_PROC_ARR = Json::array({
            "",
            spotRule(1, 1, 11, "a1"),   // 1
            spotRule(1, 3, 23, "a1"),   // 2
            spotRule(1, 5, 15, "a1"),   // 3
            L({}),                      // 4: examined (window page 1)
            spotRule(1, 10, 30, "a1"),  // 5
            spotRule(1, 11, 3, "a1"),   // 6
            spotRule(1, 12, 34, "a1"),  // 7
            spotRule(1, 13, 25, "a1"),  // 8
            spotRule(1, 14, 17, "a1"),  // 9
            L({}),                      // 10: examined (window page 2)
            spotRule(1, 17, 1, "a1"),   // 11
            spotRule(1, 18, 26, "a1"),  // 12
            spotRule(4, 20, 14, "a1"),  // 13: lens
            spotRule(1, 23, 35, "a1"),  // 14
            spotRule(1, 24, 13, "a1"),  // 15
            spotRule(1, 28, 31, "a2"),  // 16
            spotRule(1, 29, 27, "a1"),  // 17
            spotRule(4, 30, 7, "a1"),   // 18: lens
            spotRule(1, 34, 19, "a1"),  // 19
            spotRule(1, 35, 9, "a1"),   // 20
            spotRule(1, 36, 8, "a1"),   // 21
            spotRule(1, 41, 10, "a1"),  // 22
        });
        // Zoom z is done when its flag is 1.
        d.zoomDone = {{},
                      {taken(12)},  {hitFlag(39)}, {taken(7)},   {taken(22)},  {taken(3)},   {hitFlag(27)},
                      {hitFlag(32)}, {hitFlag(39)}, {taken(21)},  {hitFlag(41)}, {hitFlag(2)},  {taken(19)},
                      {hitFlag(26)}, {hitFlag(22)}, {hitFlag(7)},  {taken(16)},  {taken(10)},  {taken(1)},
                      {taken(20)},  {taken(11)},  {taken(4)},   {hitFlag(40)}, {hitFlag(4)},  {taken(14)},
                      {taken(9)},   {hitFlag(19)}, {taken(18)},  {taken(2)},   {taken(5)},   {taken(6)},
                      {taken(17)},  {hitFlag(33)}, {taken(13)},  {taken(8)},   {taken(15)}};
        d.rooms = {{}, {1, 9}, {10, 17}, {18, 26}, {27, 35}};
        d.changedLooks = {{15, 10}};  // item 10 once examined
        return d;
    }();
    return d;
}

const std::vector<Level1Zoom>& level1Zooms() {
    //  zoom  scene            flag offer sets item back  spot look {a2Flag, a3Flag, notFlag, a2Taken, hideItem, none}
    static const std::vector<Level1Zoom> rows = {
        {},
        {1, S::Use, 17, 12, 0, 0, false, {17, 0, 0, 0, 12}},
        {2, S::LookOnly, 0, 0, 38, 0, false, {.none = true}},
        {3, S::Use, 11, 7, 0, 0, false, {11, 0, 0, 0, 7}},
        {4, S::Lock, 40, 22, 0, 0, false, {40, 0, 0, 0, 22}},
        {5, S::SubView, 4, 3, 0, 0, false, {4, 0, 0, 0, 3}},
        {6, S::SubView, 26, 0, 0, 0, false, {26}},
        {7, S::Lens, 30, 0, 31, 18, false, {.none = true}},
        {8, S::Switch, 36, 0, 37, 0, true, {36, 0, 39}},
        {9, S::Use, 35, 21, 0, 0, false, {35, 0, 0, 0, 21}},
        {10, S::Door, 41, 0, 0, 0, false, {41}},
        {11, S::Use, 1, 0, 0, 0, false, {1}},
        {12, S::SubView, 33, 19, 0, 0, false, {33, 0, 0, 0, 19}},
        {13, S::Switch, 24, 0, 25, 0, true, {24, 26}},
        {14, S::Lens, 20, 0, 21, 13, false, {.none = true}},
        {15, S::Switch, 5, 0, 6, 0, false, {5, 7}},
        {16, S::Lock, 27, 16, 0, 0, false, {27, 0, 0, 0, 16}},
        {17, S::Use, 14, 10, 0, 0, false, {14, 0, 0, 0, 10}},
        {18, S::OpenPickup, 0, 1, 0, 0, false, {0, 0, 0, 1}},
        {19, S::Use, 34, 20, 0, 0, false, {34, 0, 0, 0, 20}},
        {20, S::SubView, 16, 11, 0, 0, false, {16, 0, 0, 0, 11}},
        {21, S::SubView, 7, 4, 0, 0, false, {7, 0, 0, 0, 4}},
        {22, S::Lock, 39, 0, 0, 0, false, {39}},
        {23, S::Use, 3, 0, 0, 0, false, {3}},
        {24, S::SubView, 22, 14, 0, 0, false, {22, 0, 0, 0, 14}},
        {25, S::Use, 13, 9, 0, 0, false, {13, 0, 0, 0, 9}},
        {26, S::Use, 18, 0, 0, 0, false, {18}},
        {27, S::Use, 29, 18, 0, 0, false, {29, 0, 0, 0, 18}},
        {28, S::SubView, 2, 2, 0, 0, false, {2, 0, 0, 0, 2}},
        {29, S::SubView, 9, 5, 0, 0, false, {9, 0, 0, 0, 5}},
        {30, S::Use, 10, 6, 0, 0, false, {10, 0, 0, 0, 6}},
        {31, S::SubViewDrop, 28, 17, 0, 0, false, {28, 0, 0, 0, 17}},
        {32, S::Lock, 32, 0, 0, 0, false, {32}},
        {33, S::Lock, 19, 13, 0, 0, false, {19, 0, 0, 0, 13}},
        {34, S::Use, 12, 8, 0, 0, false, {12, 0, 0, 0, 8}},
        {35, S::Use, 23, 15, 0, 0, false, {23, 0, 0, 0, 15}},
    };
    return rows;
}

Level1::Level1(Runtime& rt, Clip levelClip) : LevelEngine(rt, levelClip, level1Data()) {
    PuzzleHost& host = *this;
    for (auto& row : {
             lock(4, 3, {1, 2, 3}, {39}, "a1", false, 40, 0, 600, "a2"),
             lock(6, 2, {1, 1, 1, 2, 2}, {25}, "a2", true, 26, 0, 300, "a3"),
             lock(16, 4, {1, 2, 3}, {26}, "a1", false, 27, 0, 600, "a2"),
             lock(21, 6, {1, 2, 3}, {6}, "a2", false, 7, 0, 300, "a3"),
             lock(22, 3, {1, 2, 3}, {37, 38}, "a1", false, 39, 0, 600, "a2"),
             lock(24, 2, {1, 1, 1, 2, 2}, {21}, "a2", true, 22, 13, 300, "a3"),
             lock(28, 5, {1, 2}, {1}, "a2", false, 2, 0, 300, "a3"),
             lock(32, 6, {1, 2, 3}, {31}, "a1", false, 32, 18, 600, "a2"),
             lock(33, 4, {1, 2, 3}, {18}, "a1", false, 19, 0, 600, "a2"),
         }) {
        auto l = std::make_unique<PressSequence>(host, row);
        locks_.push_back(std::move(l));
    }
    // Zoom 33's lock glows stronger.
    locks_.back()->Z_Ansglow.strength = locks_.back()->Z_Frmglow.strength = 3;
    locks_.back()->Z_Ansglow.quality = locks_.back()->Z_Frmglow.quality = 3;
    for (auto& row : {dial(12, {6, 10, 3}, 11, 32, 33, 0, 600), dial(20, {8, 4, 6}, 9, 15, 16, 10, 300),
                      dial(29, {3, 7, 4}, 10, 8, 9, 4, 300)})
        dials_.push_back(std::make_unique<CyclingDial>(host, row));
    NeighbourSwapRow s;
    s.zoom = 5, s.tiles = 6;
    s.startFrames = {5, 6, 4, 2, 3, 1};
    s.neighbours = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5}, {2, 4, 6}, {3, 5}};
    s.answerFrames = {1, 2, 3, 4, 5, 6};
    s.preconditions = {3};
    s.armLabel = "a2";
    s.resultFlag = 4, s.finishDelayMs = 700, s.finishLabel = "a3";
    swap_ = std::make_unique<NeighbourSwap>(host, s);
}

// ---------------------------------------------------------------- wiring

void Level1::ZOOM_SHOTS_FUN(int room) {
    const RoomDef& r = data().rooms[size_t(room)];
    for (int z = r.firstZoom; z <= r.lastZoom; ++z) Z_FUN(level1Zooms()[size_t(z)]);
    ObjectTakenOuterFun();
}

void Level1::Z_FUN(const Level1Zoom& z) {
    Clip m = currentRoom().child("m" + std::to_string(z.zoom));
    Z_CLIP[size_t(z.zoom)] = m;
    onFrame(m, "a1", [this, &z] { Z_CLIP_FUN_1(z); });
    onFrame(m, "a2", [this, &z] { Z_CLIP_FUN_2(z); });
}

// The closed spot, drawn from the flags.
void Level1::Z_CLIP_FUN_1(const Level1Zoom& z) {
    Clip m = Z_CLIP[size_t(z.zoom)];
    m.gotoAndStop("a1");
    if (z.scene == S::Door) {
        door(m.child("m10_2"));
        return;
    }
    const SpotLook& look = z.look;
    if (look.none) return;
    Clip spot = m.child("m" + std::to_string(z.zoom) + "_2");
    const char* label = "a1";
    if ((look.a2Flag && hit(look.a2Flag) && !(look.notFlag && hit(look.notFlag))) ||
        (look.a2Taken && taken(look.a2Taken)))
        label = "a2";
    if (look.a3Flag && hit(look.a3Flag)) label = "a3";
    spot.gotoAndStop(label);
    if (look.hideItem && taken(look.hideItem))
        spot.find("obj" + std::to_string(look.hideItem) + "_0").setVisible(false);
}

// The open close-up: the scene the flags call for.
void Level1::Z_CLIP_FUN_2(const Level1Zoom& z) {
    Clip m = Z_CLIP[size_t(z.zoom)];
    m.gotoAndStop("a2");
    Clip inner = m.child("m" + std::to_string(z.zoom) + "_1");
    switch (z.scene) {
        case S::LookOnly:
            setHit(z.sets);  // opening it is the clue
            return;
        case S::OpenPickup:
            offer(inner, z.offer);
            return;
        default:
            scene(z, inner);
    }
}

void Level1::offer(Clip inner, int item) {
    if (item) SINGLE_OBJECT_PROC_FUN(inner, {item});
}

void Level1::armPuzzle(int zoom, Clip inner) {
    for (auto& l : locks_)
        if (l->row().zoom == zoom) return l->arm(inner);
    for (auto& d : dials_)
        if (d->row().zoom == zoom) return d->arm(inner);
    if (swap_->row().zoom == zoom) swap_->MoveFunZ(inner);
}

// The handlers of the inner clip's labels, by scene pattern.
void Level1::scene(const Level1Zoom& z, Clip inner) {
    const int flag = z.flag;
    auto to = [inner](const char* label) mutable { inner.gotoAndStop(label); };
    auto lockIn = [this] { DisabledFunc(); };
    auto endScene = [this, inner, &z]() mutable {
        inner.stop();
        EnabledFunc();
        offer(inner, z.offer);
    };
    switch (z.scene) {
        case S::Use:
            onFrame(inner, "a1", [this, flag, inner, to]() mutable { hit(flag) ? to("a3") : inner.stop(); });
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", endScene);
            break;
        case S::Lock:
            onFrame(inner, "a1", [this, flag, inner, to, &z]() mutable {
                if (hit(flag)) return to("a3");
                inner.stop();
                armPuzzle(z.zoom, inner);
            });
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", endScene);
            break;
        case S::SubView:
        case S::SubViewDrop: {
            Clip click = inner.child("clickmc");
            onFrame(inner, "a1", [this, flag, inner, to, click]() mutable {
                if (hit(flag)) return to("a4");
                inner.stop();
                clickable(click, "Z_CLIP_CLICK", [this, inner, click]() mutable {
                    inert(click, "Z_CLIP_CLICK");
                    setDownClip(inner);
                    inner.gotoAndStop("a2");
                });
            });
            onFrame(inner, "a2", [this, flag, inner, to, &z]() mutable {
                if (hit(flag)) return to("a4");
                inner.stop();
                if (z.scene == S::SubView) armPuzzle(z.zoom, inner);
            });
            onFrame(inner, "a3", [this, &z] {
                DisabledFunc();
                if (z.scene == S::SubViewDrop) clearDownClip();
            });
            onFrame(inner, "a4", endScene);
            break;
        }
        case S::Switch: {
            Clip click = inner.child("clickmc");
            onFrame(inner, "a1", [this, flag, inner, to]() mutable { hit(flag) ? to("a3") : inner.stop(); });
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", [this, inner, click]() mutable {
                EnabledFunc();
                inner.stop();
                clickable(click, "Z_CLIP_CLICK", [this, inner, click]() mutable {
                    DisabledFunc();
                    inert(click, "Z_CLIP_CLICK");
                    inner.gotoAndPlay("a4");
                });
            });
            onFrame(inner, "a4", [this, &z] {
                DisabledFunc();
                setHit(z.sets);
            });
            onFrame(inner, "a5", [this, inner, to, &z]() mutable {
                if (z.back) return to("a3");
                inner.stop();
                EnabledFunc();
            });
            break;
        }
        case S::Lens:
            onFrame(inner, "a1", [this, flag, inner, to]() mutable { hit(flag) ? to("a3") : inner.stop(); });
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", [this, inner, to, &z]() mutable {
                inner.stop();
                setHit(z.sets);
                setHit(z.flag, 0);
                EnabledFunc();
                tile(z.item).setVisible(true);
                to("a1");
            });
            break;
        case S::Door:
            // The exit door's lock: item 22 unlocks it, and the zoom view closes by itself.
            onFrame(inner, "a1", [this, inner, to]() mutable { hit(41) ? to("a3") : inner.stop(); });
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", [this, inner]() mutable {
                DisabledFunc();
                inner.stop();
                if (hit(41) && !hit(42))
                    after(120, [this] {
                        setHit(42);
                        DOWN_SET_FUN();
                    });
            });
            break;
        default:
            break;
    }
}

// The door in room 2 once its lock is open: it swings open, and the level ends.
void Level1::door(Clip spot) {
    if (!hit(41)) {
        spot.gotoAndStop("a1");
        return;
    }
    spot.gotoAndStop("a2");
    Clip d = spot.child("door");
    onFrame(d, "a1", [this, d]() mutable {
        d.stop();  // with the lock open but the view not yet closed, the door waits
        if (hit(43))
            d.gotoAndStop("a4");
        else if (hit(42))
            d.gotoAndPlay("a2");
    });
    onFrame(d, "a2", [this] {
        setHit(43);
        DisabledFunc();
        hud("RightBtn").setVisible(false);
        hud("LeftBtn").setVisible(false);
        if (MainClass* s = shell()) s->LevelCompletbg = true;
    });
    onFrame(d, "a3", [this, d]() mutable {
        d.stop();
        MainClass* s = shell();
        if (!s) return;
        s->ADSCLIP.setVisible(true);
        s->ADSCLIP.gotoAndStop("a2");
        s->ADS_SUBCLIP.gotoAndPlay("a2");
    });
    onFrame(d, "a4", [this, d]() mutable {
        d.stop();
        EnabledFunc();
        REMOVE_LIST();
        levelClip().gotoAndStop("FinalPage");
    });
}

void Level1::IN_WIN_FUN(int frame) {
    if (frame == 1) {
        GME_IW_CLIP.gotoAndStop("a1");
        setHit(8);
    } else if (frame == 2) {
        GME_IW_CLIP.gotoAndStop("a2");
        setHit(15);
        ObjectTakenOuterFun();
    }
}

std::optional<std::string> Level1::inspectField(std::string_view name) const {
    if (auto v = LevelEngine::inspectField(name)) return v;
    for (auto& l : locks_)
        if (auto v = l->field(name)) return v;
    for (auto& d : dials_)
        if (auto v = d->field(name)) return v;
    return swap_->field(name);
}

}  // namespace vm
