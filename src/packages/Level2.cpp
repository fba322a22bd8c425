#include "packages/Level2.h"

#include <tuple>

#include "engine/use_rules.h"

namespace vm {

namespace {

// A flower-box pot: the item dropped on zoom view `zoom`'s hit area while it is shown and the
// item's own sub-clip s_<n> shows "a1" sets `flag`.
Json potRule(int flag, int zoom) {
    return useRule(RuleKind::GatedSubClip, {{.flag = flag, .place = zoom, .label = "a1", .subLabel = "a1"}});
}

FlagRef taken(int n) { return takenFlag(n); }
FlagRef hitFlag(int h) { return hitFlagRef(h); }

using K = SceneKind;
using In = ZoomPart::In;

// The zoom views, one row each: a use scene waits for the item that sets `flag` and then offers
// its item; a sub-view scene waits for its puzzle's result flag. Zoom views 6, 8 and 16 run
// scripts of their own (Level2::Z_6_FUN, Z_8_FUN, Z_16_FUN); their rows tell the art their parts.
std::vector<ZoomRow> zoomRows() {
    auto use = [](int z, int flag, int offers = 0) {
        return ZoomRow{.zoom = z, .kind = K::Use, .flag = flag, .offers = offers, .look = spotShows(flag, offers)};
    };
    auto subView = [](int z, int result, int offers) {
        return ZoomRow{.zoom = z, .kind = K::SubView, .flag = result, .offers = offers, .look = spotShows(result, offers)};
    };
    // Item 10 opens two zoom views: each end scene shows its tile again, or lets it go once both
    // have been used.
    auto oiled = [](int z, int flag, int offers) {
        return ZoomRow{.zoom = z, .kind = K::Use, .flag = flag, .offers = offers, .sharedItem = 10, .look = spotShows(flag, offers)};
    };
    return {
        use(1, 3, 3),
        oiled(2, 16, 13),
        use(3, 27),
        subView(4, 1, 1),
        subView(5, 30, 21),
        // The fountain: item 5 at "a2", the maze at "a4", item 6 at "a6"; item 7 then lies on the
        // spot picture's "a3".
        {.zoom = 6,
         .kind = K::Own,
         .look = {.states = {{"a3", hitFlag(9)}, {"a2", hitFlag(8)}}, .hidesItem = 7},
         .innerLabels = 8,
         .parts = {{In::SpotPicture, "hit1", "a1", 2},
                   {In::SpotPicture, "obj7_0", "a3"},
                   {In::Inner, "hit1", "a1", 2},
                   {In::Inner, "clickmc", "a1"},
                   {In::Inner, "hitMc", "a2"},
                   {In::Inner, "hitMc", "a6"}}},
        use(7, 2, 2),
        // The grate: item 21 at "a2", the rose's tiles at "a4", item 22 at "a6".
        {.zoom = 8,
         .kind = K::Own,
         .look = {.states = {{"a2", hitFlag(32)}}, .hidesItem = 22},
         .innerLabels = 6,
         .parts = {{In::SpotPicture, "hit1", "a1", 2},
                   {In::SpotPicture, "obj22_0", "a2"},
                   {In::Inner, "hit1", "a1", 2},
                   {In::Inner, "clickmc", "a1"},
                   {In::Inner, "hitMc", "a2"},
                   {In::Inner, "obj22_0", "a6"}}},
        use(9, 23, 16),
        use(10, 4, 4),
        subView(11, 28, 20),
        use(12, 22, 15),
        subView(13, 15, 10),
        use(14, 25, 18),
        subView(15, 12, 8),
        // The flower box: no spot picture; two sub-clips behind one hit area, each taking an item
        // and growing a reward (obj12_0, obj14_0 on the sub-clips' own "a3").
        {.zoom = 16,
         .kind = K::Own,
         .look = noLook(),
         .innerLabels = 1,
         .parts = {{In::ZoomClip, "obj12_0", "a1"},
                   {In::ZoomClip, "obj14_0", "a1"},
                   {In::Inner, "hitMc", "a1"},
                   {In::Inner, "s_11", "a1", 3},
                   {In::Inner, "s_13", "a1", 3}}},
        use(17, 29),
        oiled(18, 17, 11),
        subView(19, 6, 5),
        use(20, 11),
        use(21, 26, 19),
        use(22, 13, 9),
        {.zoom = 23, .kind = K::Door, .look = spotShows(33)},
    };
}

PuzzleRows puzzleRows() {
    using Feedback = PressSequenceRow::Feedback;
    PuzzleRows p;
    p.pressSequences = {
        {.zoom = 4, .pieces = 5, .answer = {1, 2, 3, 4, 5}, .armLabel = "a2", .resultFlag = 1, .finishDelayMs = 600, .finishLabel = "a3"},
        {.zoom = 19,
         .pieces = 2,
         .answer = {2, 1, 2, 1, 2, 1, 2, 1, 2, 1},
         .preconditions = {5},
         .armLabel = "a2",
         .feedback = Feedback::Blink,
         .resultFlag = 6,
         .spentItem = 4,
         .finishDelayMs = 600,
         .finishLabel = "a3"},
        // Zoom 13's lock glows with a tighter blur and marks its right pots from the second on.
        {.zoom = 13,
         .pieces = 12,
         .answer = {1, 2, 3, 4, 5, 6, 7, 8, 9},
         .preconditions = {14},
         .armLabel = "a2",
         .feedback = Feedback::Blink,
         .resultFlag = 15,
         .spentItem = 9,
         .finishDelayMs = 600,
         .finishLabel = "a3",
         .rightGlow = {0x00FF00, 1, 20, 20, 2, 2, true, false},
         .wrongGlow = {0xFF0000, 1, 20, 20, 2, 2, true, false},
         .markFrom = 2},
    };
    p.dials = {
        {.zoom = 5, .dials = 3, .targets = {5, 6, 7}, .wrapFrame = 8, .preconditions = {29}, .resultFlag = 30, .finishDelayMs = 300, .finishLabel = "a3"},
        {.zoom = 15, .dials = 3, .targets = {3, 1, 2}, .wrapFrame = 4, .preconditions = {11}, .resultFlag = 12, .finishDelayMs = 300, .finishLabel = "a3"},
    };
    p.swaps = {
        // A row of three panels on the painted chest.
        {.zoom = 11,
         .tiles = 3,
         .startFrames = {2, 3, 1},
         .neighbours = {{2}, {1, 3}, {2}},
         .answerFrames = {1, 2, 3},
         .preconditions = {27},
         .armLabel = "a2",
         .glow = {0x31EF00, 8, 7, 7, 7, 3, false, false},
         .resultFlag = 28,
         .finishDelayMs = 700,
         .finishLabel = "a3"},
        // A ring of eight tiles round the rose's boss.
        {.zoom = 8,
         .tiles = 8,
         .startFrames = {4, 8, 7, 5, 1, 3, 2, 6},
         .neighbours = {{2, 8}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {1, 7}},
         .answerFrames = {1, 2, 3, 4, 5, 6, 7, 8},
         .armLabel = "a4",
         .glow = {0x99FF00, 8, 7, 7, 7, 3, false, false},
         .resultFlag = 32,
         .finishDelayMs = 900,
         .finishLabel = "a5"},
    };
    p.mazes = {{.zoom = 6, .resultFlag = 8}};
    return p;
}

// What the scripts of zoom views 6, 8 and 16 and arrangeExtra do, for the level checker (its
// differential test plays them against the scripts below).
void ownScenes(int zoom, bool open, bool inSubView, const SceneFlags& f, SceneMoment& m) {
    switch (zoom) {
        case 0:  // arrangeExtra: a flower's reward taken opens the box to the other pot
            if (f.taken(12) && !f.hit(20)) m.sets.push_back(20);
            if (f.taken(14) && !f.hit(21)) m.sets.push_back(21);
            return;
        case 6:  // the fountain: item 5 at "a2", the maze at "a4", item 6 at "a6"
            if (!open) {
                if (f.hit(9)) m.offers.push_back(7);  // item 7 on the spot picture's "a3"
            } else if (f.hit(9)) {
                if (!f.hit(10)) m.sets.push_back(10), m.closesView = true;
            } else if (f.hit(8)) {
                m.drops.push_back({"a6"});
            } else if (!inSubView) {
                m.tapEntersSubView = true;
            } else {
                m.inSubView = true;
                if (f.hit(7)) m.puzzleArmed = true;
                else m.drops.push_back({"a2"});
            }
            return;
        case 8:  // the grate: item 21 at "a2", the rose's tiles at "a4", item 22 at "a6"
            if (!open) return;
            if (f.hit(32)) {
                m.offers.push_back(22);
            } else if (!inSubView) {
                m.tapEntersSubView = true;
            } else {
                m.inSubView = true;
                if (f.hit(31)) m.puzzleArmed = true;
                else m.drops.push_back({"a2"});
            }
            return;
        case 16: {
            // The flower box: one hit area, shut while a pot grows a reward not yet taken. (The
            // script opens it again when the view is opened anew with the first pot grown and its
            // reward still there; the checker does without that way round.)
            if (!open) return;
            const bool area = !(f.hit(18) && !f.hit(20)) && !(f.hit(19) && !f.hit(21));
            for (auto [item, placed, reward] : {std::tuple{11, 18, 12}, {13, 19, 14}}) {
                if (f.hit(placed)) m.offers.push_back(reward);
                else if (area) m.drops.push_back({"a1", item});
            }
            return;
        }
        default: return;
    }
}

}  // namespace

const LevelData& level2Data() {
    static const LevelData d = [] {
        LevelData d{.level = 2, .storeName = "Vellmora_02", .items = 22, .zooms = 23, .hits = 35};
        d.pieces.assign(23, 1);
        setRoomsInARow(d, 4);
        // Items 4, 9 and 16 are examined; taking item 17 out of item 16's page empties it.
        setExaminedItems(d, {{.item = 4}, {.item = 9}, {.item = 16, .emptiedBy = 17}});
        // The use rules, item by item: the rule kind, the flag the drop sets, the zoom view (or
        // window page) and the label its inner clip shows.
        using R = RuleKind;
        d.OBJECT_PROC_ARR = Json::array({
            "",
            oneTargetRule(R::ZoomSpot, 2, 7, "a1"),    // 1
            oneTargetRule(R::ZoomSpot, 3, 1, "a1"),    // 2
            oneTargetRule(R::ZoomSpot, 4, 10, "a1"),   // 3
            noUseRule(),                               // 4: examined (window page 1)
            oneTargetRule(R::ZoomSpot, 7, 6, "a2"),    // 5
            oneTargetRule(R::ZoomSpot, 9, 6, "a6"),    // 6
            oneTargetRule(R::ZoomSpot, 11, 20, "a1"),  // 7
            oneTargetRule(R::ZoomSpot, 13, 22, "a1"),  // 8
            noUseRule(),                               // 9: examined (window page 2)
            useRule(R::ZoomSpot, {{.flag = 16, .place = 2, .label = "a1"}, {.flag = 17, .place = 18, .label = "a1"}}),  // 10
            potRule(18, 16),                           // 11
            oneTargetRule(R::ZoomSpot, 22, 12, "a1"),  // 12
            potRule(19, 16),                           // 13
            oneTargetRule(R::ZoomSpot, 23, 9, "a1"),   // 14
            oneTargetRule(R::WindowSpot, 24, 3, "a1"), // 15: onto window page 3
            noUseRule(),                               // 16: examined (window page 3)
            oneTargetRule(R::ZoomSpot, 25, 14, "a1"),  // 17
            oneTargetRule(R::ZoomSpot, 26, 21, "a1"),  // 18
            oneTargetRule(R::ZoomSpot, 27, 3, "a1"),   // 19
            oneTargetRule(R::ZoomSpot, 29, 17, "a1"),  // 20
            oneTargetRule(R::ZoomSpot, 31, 8, "a2"),   // 21
            oneTargetRule(R::ZoomSpot, 33, 23, "a1"),  // 22
        });
        // Zoom z is done when all of its flags are 1. Zooms 3, 17 and 20 wait for the puzzle their
        // own event unlocks.
        d.zoomDone = {{},
                      {taken(3)},   {taken(13)},  {hitFlag(28)}, {taken(1)},   {taken(21)},  {hitFlag(9)},
                      {taken(2)},   {taken(22)},  {taken(16)},   {taken(4)},   {taken(20)},  {taken(15)},
                      {taken(10)},  {taken(18)},  {taken(8)},    {taken(12), taken(14)},     {hitFlag(30)},
                      {taken(11)},  {taken(5)},   {hitFlag(12)}, {taken(19)},  {taken(9)},   {hitFlag(33)}};
        RoomDef room1{1, 5, {6}, true};  // item 6 lies openly in the first room
        d.rooms = {{}, room1, {6, 11}, {12, 16}, {17, 23}};
        d.changedLooks = {{5, 4}, {14, 9}, {24, 16}};  // the examined items' changed pictures
        d.zoomRows = zoomRows();
        // Item 22 opens the door's lock (33); the view closes itself (34); the door opens (35).
        d.door = {.zoom = 23, .itemFlag = 33, .openedFlag = 34, .completeFlag = 35};
        // Examining item 4 sets flag 5; item 9's page unfolds at a tap (14); item 15 cut open on
        // item 16's page (24) gives item 17. Each changes its item's picture.
        d.pages = {{.frame = 1, .setsOnOpen = 5, .changesLooks = true},
                   {.frame = 2, .content = WindowPageRow::Content::Switch, .flag = 14, .changesLooks = true},
                   {.frame = 3, .content = WindowPageRow::Content::Use, .flag = 24, .offers = 17, .changesLooks = true}};
        d.puzzles = puzzleRows();
        d.ownScenes = ownScenes;
        return d;
    }();
    return d;
}


// ---------------------------------------------------------------- the level's own scripts

Level2::Level2(Runtime& rt, Clip levelClip) : LevelEngine(rt, levelClip, level2Data()) {
    ownScript(6, [this](Clip m) { Z_6_FUN(m); });
    ownScript(8, [this](Clip m) { Z_8_FUN(m); });
    ownScript(16, [this](Clip m) { Z_16_FUN(m); });
}

namespace {
Clip innerClip(Clip m, int z) { return m.child("m" + std::to_string(z) + "_1"); }
Clip spotPicture(Clip m, int z) { return m.child("m" + std::to_string(z) + "_2"); }
const char* marker(bool placed) { return placed ? "a2" : "a1"; }
}  // namespace

// Zoom view 6, the fountain: item 5 goes in at "a2", the maze is solved at "a4", item 6 goes in
// at "a6", and the view closes by itself once, leaving item 7 on the spot picture.
void Level2::Z_6_FUN(Clip m) {
    onFrame(m, "a1", [this, m] { Z_6_CLIP_FUN_1(m); });
    onFrame(m, "a2", [this, m] { Z_6_CLIP_FUN_2(m); });
}

void Level2::Z_6_CLIP_FUN_1(Clip m) {
    m.gotoAndStop("a1");
    Clip spot = spotPicture(m, 6);
    if (hit(9)) {
        spot.gotoAndStop("a3");
        if (taken(7)) {
            spot.find("obj7_0").setVisible(false);
        } else {
            EnabledFunc();  // after the view has closed itself; item 7 is picked up in the room
            offer(spot, 7);
        }
    } else if (hit(8)) {
        spot.gotoAndStop("a2");
    } else {
        spot.gotoAndStop("a1");
        spot.child("hit1").gotoAndStop(marker(hit(7)));
    }
}

void Level2::Z_6_CLIP_FUN_2(Clip m) {
    m.gotoAndStop("a2");
    Clip inner = innerClip(m, 6);
    auto to = [inner](const char* label) mutable { inner.gotoAndStop(label); };
    subViewEntry(inner, 7, 8);
    onFrame(inner, "a2", [inner]() mutable { inner.stop(); });
    onFrame(inner, "a3", [this] { DisabledFunc(); });
    onFrame(inner, "a4", [this, inner, to]() mutable {
        if (hit(8)) return to("a6");
        EnabledFunc();
        inner.stop();
        puzzles().arm(6, inner);  // the maze takes touches 100 ms later
    });
    onFrame(inner, "a5", [this] { DisabledFunc(); });
    onFrame(inner, "a6", [this, inner, to]() mutable {
        if (hit(9)) return to("a8");
        EnabledFunc();
        inner.stop();
    });
    onFrame(inner, "a7", [this] { DisabledFunc(); });
    onFrame(inner, "a8", [this, inner]() mutable {
        inner.stop();
        if (hit(9) && !hit(10))
            after(200, [this] {
                setHit(10);
                DOWN_SET_FUN();
            });
    });
}

// The first view of zoom views 6 and 8: the sub-view is entered by a tap on clickmc, at "a2" for
// its item (flag `placed`), at "a4" for its puzzle once the item is in, at "a6" once the puzzle
// is solved (flag `solved`); the marker hit1 shows whether the item is in.
void Level2::subViewEntry(Clip inner, int placed, int solved) {
    Clip click = inner.child("clickmc");
    auto to = [inner](const char* label) mutable { inner.gotoAndStop(label); };
    onFrame(inner, "a1", [this, inner, click, to, placed, solved]() mutable {
        if (hit(solved)) return to("a6");
        inner.stop();
        clickable(click, "Z_CLIP_CLICK", [this, inner, click, to, placed, solved]() mutable {
            inert(click, "Z_CLIP_CLICK");
            setDownClip(inner);
            to(hit(solved) ? "a6" : hit(placed) ? "a4" : "a2");
        });
        inner.child("hit1").gotoAndStop(marker(hit(placed)));
    });
}

// Zoom view 8, the grate: item 21 prises it off at "a2", and the rose's tiles are swapped at "a4".
void Level2::Z_8_FUN(Clip m) {
    onFrame(m, "a1", [this, m] { Z_8_CLIP_FUN_1(m); });
    onFrame(m, "a2", [this, m] { Z_8_CLIP_FUN_2(m); });
}

void Level2::Z_8_CLIP_FUN_1(Clip m) {
    m.gotoAndStop("a1");
    Clip spot = spotPicture(m, 8);
    if (hit(32)) {
        spot.gotoAndStop("a2");
        if (taken(22)) spot.find("obj22_0").setVisible(false);
    } else {
        spot.gotoAndStop("a1");
        spot.child("hit1").gotoAndStop(marker(hit(31)));
    }
}

void Level2::Z_8_CLIP_FUN_2(Clip m) {
    m.gotoAndStop("a2");
    Clip inner = innerClip(m, 8);
    auto to = [inner](const char* label) mutable { inner.gotoAndStop(label); };
    subViewEntry(inner, 31, 32);
    onFrame(inner, "a2", [this, inner, to]() mutable { hit(31) ? to("a4") : inner.stop(); });
    onFrame(inner, "a3", [this] { DisabledFunc(); });
    onFrame(inner, "a4", [this, inner, to]() mutable {
        if (hit(32)) return to("a6");
        EnabledFunc();
        inner.stop();
        puzzles().arm(8, inner);  // MoveFunZ_8
    });
    onFrame(inner, "a5", [this] { DisabledFunc(); });
    onFrame(inner, "a6", [this, inner]() mutable {
        EnabledFunc();
        inner.stop();
        offer(inner, 22);
    });
}

// Zoom view 16, the flower box: items 11 and 13 each go into their own pot behind the one hit
// area, which is hidden while a pot grows and shown again once its reward has been taken.
void Level2::Z_16_FUN(Clip m) {
    onFrame(m, "a1", [this, m]() mutable {
        m.gotoAndStop("a1");
        m.child("obj12_0").setVisible(hit(18) && !taken(12));
        m.child("obj14_0").setVisible(hit(19) && !taken(14));
    });
    onFrame(m, "a2", [this, m]() mutable {
        m.gotoAndStop("a2");
        Clip inner = innerClip(m, 16);
        Z_16_CLIP_SUB_FUN(inner, inner.child("s_11"), 18, 20, 12, true);
        Z_16_CLIP_SUB_FUN(inner, inner.child("s_13"), 19, 21, 14, false);
    });
}

// The labels of one pot: "a1" empty (the item goes in while the hit area shows), "a2" growing,
// "a3" grown with its reward.
void Level2::Z_16_CLIP_SUB_FUN(Clip inner, Clip pot, int placed, int rewardTaken, int reward, bool first) {
    Clip area = inner.child("hitMc");
    onFrame(pot, "a1", [this, pot, area, placed, first]() mutable {
        if (hit(placed)) return pot.gotoAndStop("a3");
        if (!first && !hit(20) && !hit(21)) area.setVisible(true);
        pot.stop();
    });
    onFrame(pot, "a2", [this] { DisabledFunc(); });
    onFrame(pot, "a3", [this, pot, area, rewardTaken, reward]() mutable {
        pot.stop();
        if (!hit(rewardTaken)) area.setVisible(false);
        EnabledFunc();
        offer(pot, reward);
    });
}

// Taking a flower's reward shows the flower box's hit area again for the other pot.
void Level2::arrangeExtra() {
    for (auto [item, flag] : {std::pair{12, 20}, {14, 21}}) {
        if (!taken(item) || hit(flag)) continue;
        setHit(flag);
        Clip m = roomClip(3).child("m16");
        m.gotoAndStop("a2");
        innerClip(m, 16).child("hitMc").setVisible(true);
    }
}

}  // namespace vm
