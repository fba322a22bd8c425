// The invariants every level's tables keep: parallel target lists of one length, and every hit
// flag, zoom view, item and window page a table names exists in that level; the rooms' zoom
// ranges cover the level's zoom views once each.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "file_bytes.h"
#include "packages/Level1.h"
#include "packages/Level2.h"
#include "packages/Level3.h"

namespace vm::test {
namespace {

struct Counts {
    int zoomSpot = 0, gatedSubClip = 0, windowSpot = 0, lens = 0, none = 0;
};

// The selectors of Part-named rule kinds, by the fields that tell them apart.
Counts countKinds(const LevelData& d) {
    Counts c;
    for (size_t n = 1; n < d.OBJECT_PROC_ARR.size(); ++n) {
        const Json& r = d.OBJECT_PROC_ARR[n];
        if (r.size() <= 1) ++c.none;
        else if (r[1] == 1 && r[3] == 1 && r[4] == 1) ++c.zoomSpot;
        else if (r[1] == 1 && r[3] == 2 && r[6] == 2) ++c.gatedSubClip;
        else if (r[1] == 2) ++c.windowSpot;
        else if (r[1] == 4) ++c.lens;
    }
    return c;
}

// The target lists of a row and the range each list's entries must lie in.
struct TargetList {
    int field;
    enum { Hit, Zoom, Frame, Label, Spot, RoomFrame } what;
};
std::vector<TargetList> targetLists(const Json& r) {
    if (r.size() <= 1) return {};
    int kind = r[1].get<int>();
    if (kind == 2) return {{4, TargetList::Hit}, {5, TargetList::Frame}, {6, TargetList::Label}};
    if (kind == 1 && r[3] == 2)
        return {{7, TargetList::Hit}, {8, TargetList::Zoom}, {9, TargetList::Label}, {10, TargetList::Label}};
    if (kind == 1 && r[4] == 2)  // the room spot rule
        return {{5, TargetList::Hit}, {6, TargetList::Spot}, {7, TargetList::Label}, {8, TargetList::RoomFrame}};
    return {{5, TargetList::Hit}, {6, TargetList::Zoom}, {7, TargetList::Label}};
}

class LevelTablesTest : public ::testing::TestWithParam<const LevelData* (*)()> {};

TEST_P(LevelTablesTest, EveryRowNamesWhatExists) {
    const LevelData& d = *GetParam()();
    ASSERT_EQ(int(d.OBJECT_PROC_ARR.size()), d.items + 1);
    const int frames = int(d.GME_IN_WIN_ARR.size()) - 1;
    for (int n = 1; n <= d.items; ++n) {
        const Json& r = d.OBJECT_PROC_ARR[size_t(n)];
        size_t targets = 0;
        for (auto [field, what] : targetLists(r)) {
            SCOPED_TRACE("item " + std::to_string(n) + " field " + std::to_string(field));
            ASSERT_TRUE(r[size_t(field)].is_array());
            const Json& l = r[size_t(field)];
            if (targets == 0) targets = l.size();
            EXPECT_EQ(l.size(), targets) << "parallel lists differ in length";
            for (size_t i = 1; i < l.size(); ++i) {
                if (what == TargetList::Label) {
                    EXPECT_TRUE(l[i].is_string());
                    continue;
                }
                int v = l[i].get<int>();
                if (what == TargetList::Spot) {
                    bool spot = false;
                    for (const RoomDef& room : d.rooms) spot = spot || std::ranges::count(room.spots, v) > 0;
                    EXPECT_TRUE(spot) << "no room has spot " << v;
                    continue;
                }
                if (what == TargetList::RoomFrame) {
                    EXPECT_TRUE(v >= 2 && v <= int(d.rooms.size())) << v;
                    continue;
                }
                int top = what == TargetList::Hit ? d.hits : what == TargetList::Zoom ? d.zooms : frames;
                EXPECT_TRUE(v >= 1 && v <= top) << v;
            }
        }
    }
    for (size_t f = 1; f < d.GME_IN_WIN_ARR.size(); ++f) {
        int item = d.GME_IN_WIN_ARR[f].get<int>();
        EXPECT_TRUE(item >= 1 && item <= d.items);
        EXPECT_EQ(d.OBJECT_PROC_ARR[size_t(item)].size(), 1u) << "an examined item starts no drag";
    }
    ASSERT_EQ(int(d.zoomDone.size()), d.zooms + 1);
    for (int z = 1; z <= d.zooms; ++z)
        for (const FlagRef& f : d.zoomDone[size_t(z)])
            EXPECT_TRUE(f.number >= 1 && f.number <= (f.kind == FlagRef::Hit ? d.hits : d.items)) << "zoom " << z;
    for (auto [h, item] : d.changedLooks) EXPECT_TRUE(h >= 1 && h <= d.hits && item >= 1 && item <= d.items);
}

TEST_P(LevelTablesTest, TheRoomsShareTheZoomViewsOut) {
    const LevelData& d = *GetParam()();
    int next = 1;
    for (size_t r = 1; r < d.rooms.size(); ++r) {
        EXPECT_EQ(d.rooms[r].firstZoom, next) << "room " << r;
        next = d.rooms[r].lastZoom + 1;
    }
    EXPECT_EQ(next, d.zooms + 1);
    EXPECT_EQ(d.GME_BTNARR.size(), d.rooms.size() + 1);
    EXPECT_EQ(d.GME_LBLARR.size(), d.rooms.size() + 1);
}

// The use rules are written with the typed builders of engine/use_rules.h; what they write is the
// stored row a saved record carries and the engine reads, kept item by item in data/use_rules.json.
// A builder or a level's rule that writes anything else changes what old records mean.
TEST_P(LevelTablesTest, TheUseRulesWriteTheRowsARecordKeeps) {
    const LevelData& d = *GetParam()();
    const Json rows = Json::parse(readBytes(std::filesystem::path(VM_SOURCE_DIR) / "tests/unit/data/use_rules.json"));
    const Json& want = rows.at("level" + std::to_string(d.level));
    ASSERT_EQ(d.OBJECT_PROC_ARR.size(), want.size());
    for (size_t n = 0; n < want.size(); ++n) EXPECT_EQ(d.OBJECT_PROC_ARR[n], want[n]) << "item " << n;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTablesTest,
                         ::testing::Values(+[] { return &level1Data(); }, +[] { return &level2Data(); },
                                           +[] { return &level3Data(); }));

TEST(Level2Tables, RuleKindsSizesAndTheTwoSpecialRows) {
    const LevelData& d = level2Data();
    EXPECT_EQ(d.storeName, "Vellmora_02");
    EXPECT_EQ(d.items, 22);
    EXPECT_EQ(d.zooms, 23);
    EXPECT_EQ(d.hits, 35);
    Counts c = countKinds(d);
    EXPECT_EQ(c.zoomSpot, 16);
    EXPECT_EQ(c.gatedSubClip, 2);
    EXPECT_EQ(c.windowSpot, 1);
    EXPECT_EQ(c.none, 3);
    // Item 10 has two targets, zoom views 2 and 18.
    EXPECT_EQ(d.OBJECT_PROC_ARR[10][6], Json::array({"", 2, 18}));
    // Zoom view 16 is done only with both of its rewards taken.
    ASSERT_EQ(d.zoomDone[16].size(), 2u);
    EXPECT_EQ(d.zoomDone[16][0].number, 12);
    EXPECT_EQ(d.zoomDone[16][1].number, 14);
    // Item 6 lies in the first room, offered before its zoom scripts run.
    EXPECT_EQ(d.rooms[1].pickups, std::vector<int>{6});
    EXPECT_TRUE(d.rooms[1].pickupsBeforeScripts);
}

TEST(Level3Tables, RuleKindsSizesAndAFreshLevel) {
    const LevelData& d = level3Data();
    EXPECT_EQ(d.storeName, "Vellmora_03");
    EXPECT_EQ(d.items, 20);
    EXPECT_EQ(d.zooms, 32);
    EXPECT_EQ(d.hits, 50);
    EXPECT_EQ(int(d.rooms.size()) - 1, 3);
    Counts c = countKinds(d);
    EXPECT_EQ(c.zoomSpot, 17);
    EXPECT_EQ(c.none, 2);
    // Item 5's row is the room spot rule: spot 33 of room 2 (room frame 3) at "a1", hit 42.
    EXPECT_EQ(d.OBJECT_PROC_ARR[5], Json::parse(R"(["", 1, 1, 1, 2, ["", 42], ["", 33], ["", "a1"], ["", 3]])"));
    EXPECT_FALSE(d.storesConstantTables);  // the 17-key record
    // Item 20 lies in room 3, offered after its zoom scripts; spot 33 is scripted after room 2's.
    EXPECT_EQ(d.rooms[3].pickups, std::vector<int>{20});
    EXPECT_FALSE(d.rooms[3].pickupsBeforeScripts);
    EXPECT_EQ(d.rooms[2].spots, std::vector<int>{33});

    LevelTables t;
    t.reset(d);
    for (int z = 1; z <= d.zooms; ++z) EXPECT_EQ(t.COMPLETE_ARR[size_t(z)], z == 25 ? 1 : 0) << "zoom " << z;
    EXPECT_EQ(t.HIT_ID_ARR, std::vector<int>(51, 0));
}

// Flags 3, 12, 32 and 46 to 50 are named by nothing in level 3; every other flag by something.
TEST(Level3Tables, TheUnusedFlagsAreNamedNowhereAndTheOthersSomewhere) {
    const LevelData& d = level3Data();
    std::set<int> named;
    auto add = [&](int h) {
        if (h) named.insert(h);
    };
    for (size_t n = 1; n < d.OBJECT_PROC_ARR.size(); ++n)
        for (auto [field, what] : targetLists(d.OBJECT_PROC_ARR[n]))
            if (what == TargetList::Hit)
                for (size_t i = 1; i < d.OBJECT_PROC_ARR[n][size_t(field)].size(); ++i) add(d.OBJECT_PROC_ARR[n][size_t(field)][i]);
    for (const auto& flags : d.zoomDone)
        for (const FlagRef& f : flags)
            if (f.kind == FlagRef::Hit) add(f.number);
    for (const ZoomRow& r : d.zoomRows) {
        add(r.flag);
        add(r.sets);
        for (const LookState& st : r.look.states)
            if (st.when.kind == FlagRef::Hit) add(st.when.number);
    }
    for (int h : {d.door.itemFlag, d.door.openedFlag, d.door.completeFlag}) add(h);
    for (const WindowPageRow& p : d.pages) add(p.flag);
    for (const auto& r : d.puzzles.dials) {
        add(r.resultFlag);
        for (int h : r.preconditions) add(h);
    }
    for (const auto& r : d.puzzles.orderedClicks) {
        add(r.resultFlag);
        for (int h : r.preconditions) add(h);
    }
    for (const auto& r : d.puzzles.swaps) add(r.resultFlag);
    add(43);  // spot 33's own script: the one-time opening of zoom view 25
    const std::set<int> unused = {3, 12, 32, 46, 47, 48, 49, 50};
    for (int h = 1; h <= d.hits; ++h) EXPECT_EQ(named.contains(h), !unused.contains(h)) << "flag " << h;
}

}  // namespace
}  // namespace vm::test
