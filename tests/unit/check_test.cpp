// The level checker on a small broken level: an item needed in two places (its one use rule, and
// the lock that spends it), a reward behind its own lock, and a lock whose two clues are read one
// at a time. The checker must find the dead end and print the path into it.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/check/explore.h"
#include "engine/use_rules.h"

namespace vm::test {
namespace {

Json L(std::initializer_list<Json> entries) { return numbered(entries); }
Json zoomRule(int flag, int zoom) { return oneTargetRule(RuleKind::ZoomSpot, flag, zoom); }

//   item  where               use
//   1     lying in the room   zoom 1 (flag 1), which gives item 2; also spent by zoom 3's lock
//   2     zoom 1              the door, zoom 2 (flag 5)
//   3     zoom 4's lock       zoom 5 (flag 4), which is the lock's own precondition
// Zoom 3's lock needs the looks of zooms 6 (flag 8) and 7 (flag 9).
LevelData brokenLevel() {
    LevelData d{.level = 9, .items = 3, .zooms = 7, .hits = 9};
    d.pieces.assign(4, 1);
    setRoomsInARow(d, 1);
    d.GME_IN_WIN_ARR = L({});
    d.OBJECT_PROC_ARR = Json::array({"", zoomRule(1, 1), zoomRule(5, 2), zoomRule(4, 5)});
    using K = SceneKind;
    d.zoomRows = {
        {.zoom = 1, .kind = K::Use, .flag = 1, .offers = 2},
        {.zoom = 2, .kind = K::Door},
        {.zoom = 3, .kind = K::Lock, .flag = 2},
        {.zoom = 4, .kind = K::Lock, .flag = 3, .offers = 3},
        {.zoom = 5, .kind = K::Use, .flag = 4},
        {.zoom = 6, .kind = K::LookOnly, .flag = 8},
        {.zoom = 7, .kind = K::LookOnly, .flag = 9},
    };
    d.door = {.zoom = 2, .itemFlag = 5, .openedFlag = 6, .completeFlag = 7};
    PressSequenceRow spends{.zoom = 3, .pieces = 2, .answer = {1, 2}, .preconditions = {8, 9}, .resultFlag = 2, .spentItem = 1};
    PressSequenceRow ownLock{.zoom = 4, .pieces = 2, .answer = {2, 1}, .preconditions = {4}, .resultFlag = 3};
    d.puzzles.pressSequences = {spends, ownLock};
    auto hitRef = [](int h) { return std::vector<FlagRef>{hitFlagRef(h)}; };
    d.zoomDone = {{}, {takenFlag(2)}, hitRef(5), hitRef(2), {takenFlag(3)}, hitRef(4), hitRef(8), hitRef(9)};
    d.rooms = {{}, {1, 7, {1}, true}};
    return d;
}

TEST(Checker, FindsTheDeadEndAndPrintsThePathIntoIt) {
    const LevelData d = brokenLevel();
    const check::LevelModel model(d);
    ASSERT_TRUE(model.problems().empty());
    const check::Report r = check::explore(model);
    EXPECT_TRUE(r.finishable);
    EXPECT_GT(r.deadStates, 0);
    EXPECT_FALSE(r.ok());
    // The shortest way in: item 1 picked up, both clues read, then the lock that spends it.
    ASSERT_FALSE(r.deadEnd.empty());
    EXPECT_EQ(check::describe(r.deadEnd.back()), "solve the puzzle of zoom 3");
    bool took = false;
    for (const check::Action& a : r.deadEnd) took = took || check::describe(a) == "take item 1 from room 1";
    EXPECT_TRUE(took);
    std::ostringstream out;
    check::print(out, r);
    const std::string text = out.str();
    EXPECT_NE(text.find("DEAD END: "), std::string::npos) << text;
    std::cout << text;
    EXPECT_NE(text.find(". solve the puzzle of zoom 3\n"), std::string::npos) << text;
    // The reward behind its own lock is never reached.
    EXPECT_EQ(r.neverTaken, std::vector<int>({3}));
    EXPECT_EQ(r.neverSet, std::vector<int>({3, 4}));
    EXPECT_EQ(r.neverDone, std::vector<int>({4, 5}));
    // Zoom 3's lock, with one clue read and the other not.
    ASSERT_EQ(r.clueWarnings.size(), 1u);
    EXPECT_EQ(r.clueWarnings[0].zoom, 3);
    EXPECT_EQ(r.clueWarnings[0].path.size(), 1u);  // one look opened
    EXPECT_EQ(r.clueWarnings[0].missing.size(), 1u);
}

TEST(Checker, ALevelWithoutTheTrapHasNoDeadEnd) {
    LevelData d = brokenLevel();
    d.puzzles.pressSequences[0].spentItem = 0;  // the lock no longer takes item 1
    const check::Report r = check::explore(check::LevelModel(d));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.deadStates, 0);
    EXPECT_TRUE(r.deadEnd.empty());
    // The door's lock opens, the view closes itself and the door opens: one action.
    EXPECT_EQ(check::describe(r.shortestFinish.back()), "use item 2 on zoom 2 (flag 5)");
}

// Rows the model cannot take are reported, and the level is then not proved.
TEST(Checker, RowsItCannotModelAreProblems) {
    struct Case {
        const char* what;
        void (*change)(LevelData&);
        const char* problem;
    } cases[] = {
        {"piece placement", [](LevelData& d) { d.OBJECT_PROC_ARR[1] = L({1, 2, 1, 1, 1, L({1}), L({"p"}), L({1}), L({"a1"}), 2}); },
         "the use rule of item 1 is of a kind the checker does not model"},
        {"an undescribed script", [](LevelData& d) { d.zoomRows[4].kind = SceneKind::Own; },
         "zoom 5 has a script of its own the level does not describe"},
        {"too many flags", [](LevelData& d) { d.hits = 64; }, "more than 63 hit flags"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData d = brokenLevel();
        c.change(d);
        const check::LevelModel model(d);
        ASSERT_EQ(model.problems().size(), 1u);
        EXPECT_EQ(model.problems()[0], c.problem);
        EXPECT_FALSE(check::explore(model).ok());
    }
}

}  // namespace
}  // namespace vm::test
