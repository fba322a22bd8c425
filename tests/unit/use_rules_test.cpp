// The use rules' layouts: the typed builders write the rows as they are stored (the worked rows
// of the tables and the engine fixture's rows of every kind), and the same layouts read them back.
#include <gtest/gtest.h>

#include "engine/use_rules.h"
#include "level_fixture.h"

namespace vm::test {
namespace {

// One case shared by the first two tests: a row made by a builder next to the literal row it must
// equal. To cover a new row, add an entry to builtRows() and both tests pick it up.
struct Built {
    const char* name;
    Json built;
    Json stored;  // as the tables hold it
    // What layoutOf() must report for the stored row when called without its second argument; for
    // the dual row that is DualZoom.
    RuleKind kind;
};

// Pairs each builder call with its expected row. Most expected rows come from the fixture by
// index, so reordering OBJECT_PROC_ARR breaks these pairs; the last two are spelled out by hand.
// Designated initializers must follow the declaration order of the target's fields.
std::vector<Built> builtRows() {
    using K = RuleKind;
    const Json& fx = fixtureLevelData().OBJECT_PROC_ARR;
    return {
        {"zoom spot", useRule(K::ZoomSpot, {{.flag = 1, .place = 2, .label = "a1"}}), fx[1], K::ZoomSpot},
        {"zoom spot, two targets",
         useRule(K::ZoomSpot, {{.flag = 2, .place = 3, .label = "a1"}, {.flag = 3, .place = 4, .label = "a1"}}), fx[2],
         K::ZoomSpot},
        {"lens", useRule(K::Lens, {{.flag = 4, .place = 5, .label = "a1"}}), fx[3], K::Lens},
        {"window spot", useRule(K::WindowSpot, {{.flag = 5, .place = 2, .label = "a1"}}), fx[5], K::WindowSpot},
        {"room spot", useRule(K::RoomSpot, {{.flag = 6, .place = 9, .label = "a1", .roomFrame = 2}}), fx[7], K::RoomSpot},
        {"piece placement",
         useRule(K::PiecePlacement,
                 {{.flag = 7, .place = 6, .label = "a1", .prefix = "p"}, {.flag = 8, .place = 6, .label = "a1", .prefix = "p"}}, 9),
         fx[8], K::PiecePlacement},
        {"sub-clip", useRule(K::SubClip, {{.flag = 10, .place = 6, .label = "a1", .subLabel = "a1"}}), fx[9], K::SubClip},
        {"gated sub-clip", useRule(K::GatedSubClip, {{.flag = 11, .place = 6, .label = "a1", .subLabel = "a1"}}), fx[10],
         K::GatedSubClip},
        {"set piece", useRule(K::SetPiece, {{.flag = 12, .place = 6, .label = "a1", .doneFlag = 13}}, 0, {12}), fx[11],
         K::SetPiece},
        {"dual spot", dualRule({{.flag = 14, .place = 2, .label = "a1"}}, {{.flag = 15, .place = 4, .label = "a1"}}), fx[12],
         K::DualZoom},
        {"window lens", useRule(K::WindowLens, {{.flag = 16, .place = 2, .label = "a1"}}), fx[13], K::WindowLens},
        // Worked rows of the tables: a gated sub-clip and a room spot as the levels write them.
        {"gated sub-clip, level 2 item 11", useRule(K::GatedSubClip, {{.flag = 18, .place = 16, .label = "a1", .subLabel = "a1"}}),
         numbered({1, 1, 2, 1, 1, 2, numbered({18}), numbered({16}), numbered({"a1"}), numbered({"a1"}), 1}), K::GatedSubClip},
        {"room spot, level 3 item 5", useRule(K::RoomSpot, {{.flag = 42, .place = 33, .label = "a1", .roomFrame = 3}}),
         numbered({1, 1, 1, 2, numbered({42}), numbered({33}), numbered({"a1"}), numbered({3})}), K::RoomSpot},
    };
}

TEST(UseRules, BuildersWriteTheRowsAsTheyAreStored) {
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names every row
    // that differs.
    for (const Built& b : builtRows()) EXPECT_EQ(b.built, b.stored) << b.name;
    // Slot 4 holds the row without a rule. It has no kind to expect, so it is checked here and not
    // in builtRows().
    EXPECT_EQ(noUseRule(), fixtureLevelData().OBJECT_PROC_ARR[4]);
}

TEST(UseRules, EveryStoredRowIsReadBackByItsLayout) {
    for (const Built& b : builtRows()) {
        // The checks below print no row name themselves; the trace adds it to each failure.
        SCOPED_TRACE(b.name);
        const RuleLayout* l = layoutOf(b.stored);
        // Stops the test before a null layout is dereferenced.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->kind, b.kind);
        RuleRow r{b.stored, *l};
        // With zero targets the loop below would compare nothing and still pass.
        ASSERT_GE(r.targets(), 1);
        // The built row is read through the layout found for the stored one, so both are read at
        // the same positions.
        RuleRow again{b.built, *l};
        // Targets count from 1, so the bound is inclusive.
        for (int i = 1; i <= r.targets(); ++i) {
            EXPECT_EQ(r.target(i).flag, again.target(i).flag);
            EXPECT_EQ(r.target(i).place, again.target(i).place);
            EXPECT_EQ(r.target(i).label, again.target(i).label);
        }
    }
    // The second target of a two-target row.
    const Json& two = fixtureLevelData().OBJECT_PROC_ARR[2];
    // This row is also in builtRows(), so the loop above has already asserted that it has a
    // layout.
    RuleRow r{two, *layoutOf(two)};
    EXPECT_EQ(r.targets(), 2);
    EXPECT_EQ(r.target(2).flag, 3);
    EXPECT_EQ(r.target(2).place, 4);
    // list() returns the whole flag column in target order. The extra parentheses keep the macro
    // from splitting the braces at the comma.
    EXPECT_EQ(r.list(r.layout.flags), (std::vector<int>{2, 3}));
}

TEST(UseRules, RowsThatFitNoRuleAndTheTwoHalvesOfTheDualRule) {
    // A row that matches no layout gives null, so callers must test the result before using it.
    EXPECT_EQ(layoutOf(noUseRule()), nullptr);
    EXPECT_EQ(layoutOf(numbered({1, 3, 3, 3, numbered({1}), numbered({2}), numbered({"a1"})})), nullptr);
    EXPECT_EQ(layoutOf(numbered({6, 1, 1})), nullptr);
    EXPECT_EQ(layoutOf(numbered({2, 2, 1, numbered({1}), numbered({2}), numbered({"a1"})})), nullptr);
    const Json& dual = fixtureLevelData().OBJECT_PROC_ARR[12];
    // The second argument picks which half of the same dual row is described: false the zoom, true
    // the window.
    EXPECT_EQ(layoutOf(dual, false)->kind, RuleKind::DualZoom);
    EXPECT_EQ(layoutOf(dual, true)->kind, RuleKind::DualWindow);
    // The window half reads the first list given to dualRule(): flag 14, not 15.
    EXPECT_EQ((RuleRow{dual, *layoutOf(dual, true)}).target(1).flag, 14);
}

}  // namespace
}  // namespace vm::test
