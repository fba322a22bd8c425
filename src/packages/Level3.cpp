#include "packages/Level3.h"

#include "engine/use_rules.h"

namespace vm {

namespace {

FlagRef taken(int n) { return takenFlag(n); }
FlagRef hitFlag(int h) { return hitFlagRef(h); }

using K = SceneKind;

// Every dial lock of the level: form B, armed at "a2", opening at "a3" 100 ms after the last dial.
CyclingDialRow dials(int zoom, std::vector<int> targets, int pre, int result, int spent = 0) {
    CyclingDialRow r;
    r.zoom = zoom, r.dials = int(targets.size()), r.targets = std::move(targets);
    r.form = CyclingDialRow::Form::B;
    r.preconditions = {pre};
    r.armLabel = "a2";
    r.resultFlag = result, r.spentItem = spent, r.finishDelayMs = 100, r.finishLabel = "a3";
    return r;
}

OrderedClickRow clicks(int zoom, int buttons, std::vector<int> order, int pre, int result, int reward) {
    OrderedClickRow r;
    r.zoom = zoom, r.buttons = buttons, r.order = std::move(order);
    r.preconditions = {pre};
    r.resultFlag = result, r.rewardItem = reward;
    return r;
}

PuzzleRows puzzleRows() {
    PuzzleRows p;
    p.dials = {
        dials(1, {1, 3, 2}, 27, 1),
        dials(3, {4, 7, 2}, 25, 5),
        dials(5, {2, 2, 2, 1, 1, 1, 1, 1}, 40, 7),
        dials(7, {6, 2, 4}, 29, 9),
        dials(13, {3, 2, 4, 1}, 15, 19),
        dials(15, {1, 3, 2}, 38, 21),
        dials(19, {1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1}, 4, 26),
        dials(24, {5, 3, 10}, 14, 31),
        dials(26, {1, 2, 1, 2, 1, 2}, 45, 34, 10),
        dials(27, {6, 3}, 33, 35),
        dials(29, {4, 2}, 13, 38),
        dials(30, {5, 2, 3}, 6, 39),
    };
    p.orderedClicks = {
        clicks(8, 3, {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3}, 8, 10, 5),
        clicks(14, 4, {4, 2, 1, 3}, 35, 20, 7),
    };
    // Zoom view 18's three tiles lie on its close-up (no sub-view); every tile neighbours both
    // others. Solved, the close-up plays on at once.
    NeighbourSwapRow s;
    s.zoom = 18, s.tiles = 3;
    s.startFrames = {1, 3, 2};
    s.neighbours = {{2, 3}, {1, 3}, {2, 1}};
    s.answerFrames = {3, 2, 1};
    s.armLabel = "a3";
    s.glow = OrderedClickRow::kPress;
    s.resultFlag = 25;
    s.finishLabel = "a4";
    s.finishAtOnce = true;
    s.unlockBeforeCheck = true;
    s.checkOnRejectedTap = true;
    s.leavesDownClip = true;
    s.fieldNames = NeighbourSwapRow::FieldNames::Clip;  // Z_18_CLIP_temp, ..., Z18_FIN_ARR
    p.swaps = {s};
    return p;
}

// The zoom views, one row each. Closed, a zoom view shows its own "a3" once its key flag is set
// (with the picture of the item it yields, until that is taken).
std::vector<ZoomRow> zoomRows() {
    auto use = [](int z, int trigger, int offers = 0) {
        return ZoomRow{.zoom = z, .kind = K::Use, .flag = trigger, .offers = offers, .look = clipShows(trigger, offers)};
    };
    auto dialLock = [](int z, int result, int offers = 0) {
        return ZoomRow{.zoom = z, .kind = K::SubView, .flag = result, .offers = offers, .look = clipShows(result, offers)};
    };
    auto clickLock = [](int z, int result, int offers) {
        return ZoomRow{.zoom = z, .kind = K::Lock, .flag = result, .offers = offers, .look = clipShows(result, offers)};
    };
    auto reveal = [](int z, int trigger, int clue) {
        return ZoomRow{.zoom = z, .kind = K::Reveal, .flag = trigger, .sets = clue, .look = clipShows(trigger)};
    };
    using In = ZoomPart::In;
    return {
        dialLock(1, 1, 1),
        reveal(2, 2, 4),
        dialLock(3, 5, 2),
        use(4, 6),
        dialLock(5, 7, 3),
        use(6, 8),
        dialLock(7, 9, 4),
        clickLock(8, 10, 5),
        reveal(9, 11, 13),
        use(10, 14),
        use(11, 15),
        {.zoom = 12, .kind = K::Door, .look = spotShows(17)},
        dialLock(13, 19, 6),
        clickLock(14, 20, 7),
        dialLock(15, 21, 8),
        use(16, 22, 9),
        use(17, 23, 10),
        // Item 17 uncovers the tiles (24); swapped into order, they reveal the clue (25).
        {.zoom = 18,
         .kind = K::Own,
         .flag = 24,
         .sets = 25,
         .look = {ClosedLook::On::ZoomClip, {{"a3", hitFlag(25)}, {"a4", hitFlag(24)}}},
         .innerLabels = 5,
         .parts = {{In::Inner, "hitMc", "a1"}}},
        dialLock(19, 26, 11),
        use(20, 27),
        use(21, 28, 12),
        use(22, 29),
        use(23, 30, 13),
        dialLock(24, 31, 14),
        {.zoom = 25, .kind = K::SelfReveal, .flag = 33, .look = clipShows(33)},
        dialLock(26, 34, 15),
        dialLock(27, 35),
        // A tap opens the compartment (36), item 3 goes in (37) and item 16 comes out.
        {.zoom = 28,
         .kind = K::Own,
         .flag = 36,
         .offers = 16,
         .sets = 37,
         .look = {ClosedLook::On::ZoomClip, {{"a3", hitFlag(37)}, {"a4", hitFlag(36)}}, 16},
         .innerLabels = 5,
         .parts = {{In::Inner, "clickmc", "a1"}, {In::Inner, "hitMc", "a3"}, {In::Inner, "obj16_0", "a5"}}},
        dialLock(29, 38),
        dialLock(30, 39, 17),
        use(31, 40),
        use(32, 41, 18),
        // Spot 33 in room 2 is no zoom view: item 5 dropped on it plays it on to "a4".
        {.zoom = 33,
         .kind = K::Own,
         .look = {ClosedLook::On::ZoomClip, {{"a4", hitFlag(42)}, {"a3", FlagRef{}}}},
         .parts = {{In::ZoomClip, "hitMc", "a1"}}},
    };
}

// What the scripts of zoom views 18 and 28 and spot 33 do, for the level checker (its
// differential test plays them against the scripts below).
void ownScenes(int zoom, bool open, bool, const SceneFlags& f, SceneMoment& m) {
    switch (zoom) {
        case 18:  // item 17 uncovers the tiles at "a1"; swapped into order at "a3" they show the clue
            if (!open) return;
            if (!f.hit(24)) m.drops.push_back({"a1"});
            else if (!f.hit(25)) m.puzzleArmed = true;
            return;
        case 28:  // a tap opens the compartment, item 3 goes in at "a3", item 16 comes out
            if (!open) return;
            if (!f.hit(36)) m.tapSets.push_back(36);
            else if (!f.hit(37)) m.drops.push_back({"a3"});
            else m.offers.push_back(16);
            return;
        case 33:  // the wall lamp: item 5 lights it at "a1"; then zoom view 25 opens once more
            if (open) return;
            if (!f.hit(42)) {
                m.drops.push_back({"a1"});
            } else if (!f.hit(43)) {
                m.sets.push_back(43);
                m.undoesDone = 25;
            }
            return;
        default: return;
    }
}

}  // namespace

const LevelData& level3Data() {
    static const LevelData d = [] {
        // Hit flags 3, 12, 32 and 46 to 50 are never used.
        LevelData d{.level = 3, .storeName = "Vellmora_03", .items = 20, .zooms = 32, .hits = 50};
        d.pieces.assign(21, 1);
        setRoomsInARow(d, 3);
        // Items 14 and 10 are examined; taking item 19 out of item 14's page empties it.
        setExaminedItems(d, {{.item = 14, .emptiedBy = 19}, {.item = 10}});
        // The use rules, item by item: the rule kind, the flag the drop sets, the zoom view (or
        // room spot) and the label its clip shows.
        using R = RuleKind;
        d.OBJECT_PROC_ARR = Json::array({
            "",
            oneTargetRule(R::ZoomSpot, 28, 21, "a1"),  // 1
            oneTargetRule(R::ZoomSpot, 30, 23, "a1"),  // 2
            oneTargetRule(R::ZoomSpot, 37, 28, "a3"),  // 3
            oneTargetRule(R::ZoomSpot, 23, 17, "a1"),  // 4
            // 5: the room spot 33 of room 2, which the room clip shows on its frame 3
            useRule(R::RoomSpot, {{.flag = 42, .place = 33, .label = "a1", .roomFrame = 3}}),
            oneTargetRule(R::ZoomSpot, 16, 12, "a1"),  // 6
            oneTargetRule(R::ZoomSpot, 22, 16, "a1"),  // 7
            oneTargetRule(R::ZoomSpot, 40, 31, "a1"),  // 8
            oneTargetRule(R::ZoomSpot, 14, 10, "a1"),  // 9
            noUseRule(),                               // 10: examined (window page 2)
            oneTargetRule(R::ZoomSpot, 41, 32, "a1"),  // 11
            oneTargetRule(R::ZoomSpot, 15, 11, "a1"),  // 12
            oneTargetRule(R::ZoomSpot, 11, 9, "a1"),   // 13
            noUseRule(),                               // 14: examined (window page 1)
            oneTargetRule(R::ZoomSpot, 8, 6, "a1"),    // 15
            oneTargetRule(R::ZoomSpot, 29, 22, "a1"),  // 16
            oneTargetRule(R::ZoomSpot, 24, 18, "a1"),  // 17
            oneTargetRule(R::ZoomSpot, 27, 20, "a1"),  // 18
            oneTargetRule(R::ZoomSpot, 2, 2, "a1"),    // 19
            oneTargetRule(R::ZoomSpot, 6, 4, "a1"),    // 20
        });
        // Zoom z is done when its flag is 1. The zoom views that yield no item are done on the
        // result of the lock their own event unlocks.
        d.zoomDone = {{},
                      {taken(1)},   {hitFlag(26)}, {taken(2)},   {hitFlag(39)}, {taken(3)},   {hitFlag(10)},
                      {taken(4)},   {taken(5)},    {hitFlag(38)}, {hitFlag(31)}, {hitFlag(19)}, {hitFlag(16)},
                      {taken(6)},   {taken(7)},    {taken(8)},    {taken(9)},    {taken(10)},  {hitFlag(5)},
                      {taken(11)},  {hitFlag(1)},  {taken(12)},   {hitFlag(9)},  {taken(13)},  {taken(14)},
                      {hitFlag(35)}, {taken(15)},  {hitFlag(20)}, {taken(16)},   {hitFlag(21)}, {taken(17)},
                      {hitFlag(7)}, {taken(18)}};
        d.startDone = {25};  // opened by spot 33
        d.rooms = {{}, {1, 12}, {13, 25, {}, false, {33}}, {26, 32, {20}, false}};
        d.storesConstantTables = false;
        d.zoomRows = zoomRows();
        // Item 6 opens the street door's lock (16); the view closes itself (17), which wires the
        // door in the room; the door opens (18).
        d.door = {.zoom = 12, .itemFlag = 16, .openedFlag = 17, .completeFlag = 18, .wireFlag = 17};
        // Item 14's page opens on a tap of its seal (44) and holds item 19; reading item 10's page
        // is the clue of zoom view 26's lock (45).
        d.pages = {{.frame = 1, .content = WindowPageRow::Content::Switch, .flag = 44, .offers = 19},
                   {.frame = 2, .content = WindowPageRow::Content::Mark, .flag = 45}};
        d.puzzles = puzzleRows();
        d.ownScenes = ownScenes;
        return d;
    }();
    return d;
}

Level3::Level3(Runtime& rt, Clip levelClip) : LevelEngine(rt, levelClip, level3Data()) {
    ownScript(18, [this](Clip m) { Z_18_FUN(m); });
    ownScript(28, [this](Clip m) { Z_28_FUN(m); });
    ownScript(33, [this](Clip m) { Z_33_FUN(m); });
}

// The closed spot of zoom views 18 and 28: "a3" after the second event (the taken item hidden),
// "a4" after the first, else "a1".
void Level3::closedStates(const ZoomRow& z, Clip m) {
    onFrame(m, "a1", [this, &z, m]() mutable {
        m.gotoAndStop("a1");
        closedLook(z, m);
    });
    onFrame(m, "a3", [this, &z, m]() mutable {
        m.stop();
        if (z.offers && taken(z.offers)) m.find("obj" + std::to_string(z.offers) + "_0").setVisible(false);
    });
}

// Zoom view 18: item 17 uncovers three tiles; swapped into their order, they show the clue.
void Level3::Z_18_FUN(Clip m) {
    const ZoomRow& z = *data().zoomRow(18);
    closedStates(z, m);
    onFrame(m, "a2", [this, m]() mutable {
        m.gotoAndStop("a2");
        Clip inner = m.child("m18_1");
        onFrame(inner, "a1", [this, inner]() mutable { hit(24) ? inner.gotoAndStop("a3") : inner.stop(); });
        onFrame(inner, "a2", [this] { DisabledFunc(); });
        onFrame(inner, "a3", [this, inner]() mutable {
            if (hit(25)) return inner.gotoAndStop("a5");
            EnabledFunc();
            inner.stop();
            puzzles().arm(18, inner);
        });
        onFrame(inner, "a4", [this] {
            DisabledFunc();
            setHit(25);
        });
        onFrame(inner, "a5", [this, inner]() mutable {
            inner.stop();
            EnabledFunc();
        });
    });
}

// Zoom view 28: a tap opens the compartment, item 3 goes in and item 16 comes out.
void Level3::Z_28_FUN(Clip m) {
    const ZoomRow& z = *data().zoomRow(28);
    closedStates(z, m);
    onFrame(m, "a2", [this, m]() mutable {
        m.gotoAndStop("a2");
        Clip inner = m.child("m28_1");
        Clip click = inner.child("clickmc");
        onFrame(inner, "a1", [this, inner, click]() mutable {
            if (hit(36)) return inner.gotoAndStop("a3");
            inner.stop();
            clickable(click, "Z_28_CLIP_CLICK", [this, inner, click]() mutable {
                setHit(36);
                inert(click, "Z_28_CLIP_CLICK");
                inner.gotoAndPlay("a2");
            });
        });
        onFrame(inner, "a2", [this] { DisabledFunc(); });
        onFrame(inner, "a3", [this, inner]() mutable {
            if (hit(37)) return inner.gotoAndStop("a5");
            EnabledFunc();
            inner.stop();
        });
        onFrame(inner, "a4", [this] { DisabledFunc(); });
        onFrame(inner, "a5", [this, inner]() mutable {
            inner.stop();
            EnabledFunc();
            offer(inner, 16);
        });
    });
}

// Spot 33, the wall lamp of room 2: item 5 lights it, and once it has played, zoom view 25 opens
// for the first time.
void Level3::Z_33_FUN(Clip m) {
    onFrame(m, "a1", [this, m]() mutable { hit(42) ? m.gotoAndStop("a4") : m.stop(); });
    onFrame(m, "a2", [this] { DisabledFunc(); });
    onFrame(m, "a3", [this] { EnabledFunc(); });
    onFrame(m, "a4", [this, m]() mutable {
        m.stop();
        if (hit(43)) return;
        after(120, [this] {
            setHit(43);
            COMPLETE_ARR[25] = 0;
            const RoomDef& r = data().rooms[2];
            ZOOM_CALL_FUN(roomClip(2), r.firstZoom, r.lastZoom);
        });
    });
}

}  // namespace vm
