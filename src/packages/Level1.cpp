#include "packages/Level1.h"

#include "engine/use_rules.h"


namespace vm {

namespace {

FlagRef taken(int n) { return takenFlag(n); }
FlagRef hitFlag(int h) { return hitFlagRef(h); }

using K = SceneKind;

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

// The zoom views, one row each: a use scene waits for the item that sets `flag` and then offers
// its item; lock and sub-view scenes wait for their puzzle's result flag.
std::vector<ZoomRow> zoomRows() {
    auto use = [](int z, int flag, int offers = 0) {
        return ZoomRow{.zoom = z, .kind = K::Use, .flag = flag, .offers = offers, .look = spotShows(flag, offers)};
    };
    auto lockScene = [](int z, int result, int offers = 0) {
        return ZoomRow{.zoom = z, .kind = K::Lock, .flag = result, .offers = offers, .look = spotShows(result, offers)};
    };
    auto subView = [](int z, int result, int offers = 0) {
        return ZoomRow{.zoom = z, .kind = K::SubView, .flag = result, .offers = offers, .look = spotShows(result, offers)};
    };
    auto lens = [](int z, int lensFlag, int clue, int item) {
        return ZoomRow{.zoom = z, .kind = K::Lens, .flag = lensFlag, .sets = clue, .lensItem = item, .look = noLook()};
    };
    // A switch scene: `flag` uncovers the switch, which sets `sets`; the spot shows `states`.
    auto switchScene = [](int z, int flag, int sets, bool returns, std::vector<LookState> states) {
        return ZoomRow{.zoom = z,
                       .kind = K::Switch,
                       .flag = flag,
                       .sets = sets,
                       .returnsToSwitch = returns,
                       .look = {.states = std::move(states)}};
    };
    return {
        use(1, 17, 12),
        {.zoom = 2, .kind = K::LookOnly, .flag = 38, .look = noLook()},
        use(3, 11, 7),
        lockScene(4, 40, 22),
        subView(5, 4, 3),
        subView(6, 26),
        lens(7, 30, 31, 18),
        switchScene(8, 36, 37, true, {{"a1", hitFlag(39)}, {"a2", hitFlag(36)}}),
        use(9, 35, 21),
        {.zoom = 10, .kind = K::Door, .look = spotShows(41)},
        use(11, 1),
        subView(12, 33, 19),
        switchScene(13, 24, 25, true, {{"a3", hitFlag(26)}, {"a2", hitFlag(24)}}),
        lens(14, 20, 21, 13),
        switchScene(15, 5, 6, false, {{"a3", hitFlag(7)}, {"a2", hitFlag(5)}}),
        lockScene(16, 27, 16),
        use(17, 14, 10),
        {.zoom = 18, .kind = K::OpenPickup, .offers = 1, .look = {.states = {{"a2", taken(1)}}}},
        use(19, 34, 20),
        subView(20, 16, 11),
        subView(21, 7, 4),
        lockScene(22, 39),
        use(23, 3),
        subView(24, 22, 14),
        use(25, 13, 9),
        use(26, 18),
        use(27, 29, 18),
        subView(28, 2, 2),
        subView(29, 9, 5),
        use(30, 10, 6),
        {.zoom = 31, .kind = K::SubViewDrop, .flag = 28, .offers = 17, .look = spotShows(28, 17)},
        lockScene(32, 32),
        lockScene(33, 19, 13),
        use(34, 12, 8),
        use(35, 23, 15),
    };
}

PuzzleRows puzzleRows() {
    PuzzleRows p;
    p.pressSequences = {
        lock(4, 3, {1, 2, 3}, {39}, "a1", false, 40, 0, 600, "a2"),
        lock(6, 2, {1, 1, 1, 2, 2}, {25}, "a2", true, 26, 0, 300, "a3"),
        lock(16, 4, {1, 2, 3}, {26}, "a1", false, 27, 0, 600, "a2"),
        lock(21, 6, {1, 2, 3}, {6}, "a2", false, 7, 0, 300, "a3"),
        lock(22, 3, {1, 2, 3}, {37, 38}, "a1", false, 39, 0, 600, "a2"),
        lock(24, 2, {1, 1, 1, 2, 2}, {21}, "a2", true, 22, 13, 300, "a3"),
        lock(28, 5, {1, 2}, {1}, "a2", false, 2, 0, 300, "a3"),
        lock(32, 6, {1, 2, 3}, {31}, "a1", false, 32, 18, 600, "a2"),
        lock(33, 4, {1, 2, 3}, {18}, "a1", false, 19, 0, 600, "a2"),
    };
    // Zoom 33's lock glows stronger.
    PressSequenceRow& z33 = p.pressSequences.back();
    z33.rightGlow.strength = z33.wrongGlow.strength = 3;
    z33.rightGlow.quality = z33.wrongGlow.quality = 3;
    p.dials = {dial(12, {6, 10, 3}, 11, 32, 33, 0, 600), dial(20, {8, 4, 6}, 9, 15, 16, 10, 300),
               dial(29, {3, 7, 4}, 10, 8, 9, 4, 300)};
    NeighbourSwapRow s;
    s.zoom = 5, s.tiles = 6;
    s.startFrames = {5, 6, 4, 2, 3, 1};
    s.neighbours = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5}, {2, 4, 6}, {3, 5}};
    s.answerFrames = {1, 2, 3, 4, 5, 6};
    s.preconditions = {3};
    s.armLabel = "a2";
    s.resultFlag = 4, s.finishDelayMs = 700, s.finishLabel = "a3";
    // The selected tile shines with a wide bright ring: a one-pixel glow is lost on the tiles' edges.
    s.glow = {0x31EF00, 1, 10, 10, 6, 2, false, false};
    p.swaps = {s};
    return p;
}

}  // namespace

const LevelData& level1Data() {
    static const LevelData d = [] {
        LevelData d{.level = 1, .storeName = "Vellmora_01", .items = 22, .zooms = 35, .hits = 43};
        d.pieces.assign(23, 1);
        setRoomsInARow(d, 4);
        setExaminedItems(d, {{.item = 4}, {.item = 10}});
        // The use rules, item by item: the rule kind, the flag the drop sets, the zoom view and the
        // label its inner clip shows.
        using R = RuleKind;
        d.OBJECT_PROC_ARR = Json::array({
            "",
            oneTargetRule(R::ZoomSpot, 1, 11, "a1"),   // 1
            oneTargetRule(R::ZoomSpot, 3, 23, "a1"),   // 2
            oneTargetRule(R::ZoomSpot, 5, 15, "a1"),   // 3
            noUseRule(),                               // 4: examined (window page 1)
            oneTargetRule(R::ZoomSpot, 10, 30, "a1"),  // 5
            oneTargetRule(R::ZoomSpot, 11, 3, "a1"),   // 6
            oneTargetRule(R::ZoomSpot, 12, 34, "a1"),  // 7
            oneTargetRule(R::ZoomSpot, 13, 25, "a1"),  // 8
            oneTargetRule(R::ZoomSpot, 14, 17, "a1"),  // 9
            noUseRule(),                               // 10: examined (window page 2)
            oneTargetRule(R::ZoomSpot, 17, 1, "a1"),   // 11
            oneTargetRule(R::ZoomSpot, 18, 26, "a1"),  // 12
            oneTargetRule(R::Lens, 20, 14, "a1"),      // 13: lens
            oneTargetRule(R::ZoomSpot, 23, 35, "a1"),  // 14
            oneTargetRule(R::ZoomSpot, 24, 13, "a1"),  // 15
            oneTargetRule(R::ZoomSpot, 28, 31, "a2"),  // 16
            oneTargetRule(R::ZoomSpot, 29, 27, "a1"),  // 17
            oneTargetRule(R::Lens, 30, 7, "a1"),       // 18: lens
            oneTargetRule(R::ZoomSpot, 34, 19, "a1"),  // 19
            oneTargetRule(R::ZoomSpot, 35, 9, "a1"),   // 20
            oneTargetRule(R::ZoomSpot, 36, 8, "a1"),   // 21
            oneTargetRule(R::ZoomSpot, 41, 10, "a1"),  // 22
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
        d.zoomRows = zoomRows();
        // Item 22 opens the door's lock (41); the view closes itself (42); the door opens (43).
        d.door = {.zoom = 10, .itemFlag = 41, .openedFlag = 42, .completeFlag = 43};
        // Examining item 4 sets flag 8; examining item 10 sets flag 15 and changes its picture.
        d.pages = {{.frame = 1, .setsOnOpen = 8}, {.frame = 2, .setsOnOpen = 15, .changesLooks = true}};
        d.puzzles = puzzleRows();
        return d;
    }();
    return d;
}

Level1::Level1(Runtime& rt, Clip levelClip) : LevelEngine(rt, levelClip, level1Data()) {}

}  // namespace vm
