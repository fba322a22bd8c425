// Level 1's own art, beyond the layout every level's art keeps (art_layout_test.cpp): its items
// and window pages, the level clip that shows them with its four walls, the clues that tell the
// answers of the locks the level's rows hold, and the door of the study swinging clear.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/kit.h"
#include "assets/level1/items.h"
#include "assets/level1/locks.h"
#include "assets/library.h"
#include "packages/Level1.h"
#include "platform/display/stage.h"

namespace vm {
namespace {

std::string str(int n) { return std::to_string(n); }

// ---------------------------------------------------------------- the exit door

TEST(Level1Door, ShutItStandsWhereTheClosedDoorStoodAndOpenItLeavesTheDoorwayClear) {
    Stage stage;
    Clip room = stage.setRoot(*vellmoraLibrary().symbol("L1.Room2"));
    Clip sp = room.child("m10").child("m10_2");
    ASSERT_TRUE(sp);
    sp.gotoAndStop("a2");
    Clip door = sp.child("door");
    ASSERT_TRUE(door);
    door.gotoAndStop("a1");
    const Rect shut = door.stageBounds();
    sp.gotoAndStop("a1");
    EXPECT_EQ(sp.stageBounds(), shut);
    sp.gotoAndStop("a2");
    door = sp.child("door");
    door.gotoAndStop("a3");
    EXPECT_LT(door.stageBounds().w, shut.w * 0.3);
}

// ---------------------------------------------------------------- the clues

// Every clue draws a lock's answer (read from the level's puzzle rows) in the faces of its pads:
// each lock has a face for every pad, and every piece its answer names has one.
TEST(Level1Clues, EveryLockHasAFaceForEachOfItsPads) {
    for (const PressSequenceRow& r : level1Data().puzzles.pressSequences) {
        SCOPED_TRACE("lock " + str(r.zoom));
        const size_t faces = art::study::lockPads(r.zoom).size();
        EXPECT_EQ(int(faces), r.pieces);
        for (int piece : art::study::lockAnswer(r.zoom)) {
            EXPECT_GE(piece, 1);
            EXPECT_LE(size_t(piece), faces);
        }
    }
}

// The jewel lock opens only once the painting has been seen and the lamp lit; its clue is split
// between them: the painting puts each jewel in a socket, the lamplight numbers the sockets. So
// that the painting alone cannot be read as the order, its jewels must not stand in the answer's
// order from left to right (nor from right to left), and each step has a socket of its own.
TEST(Level1Clues, TheCrownPaintingAloneDoesNotGiveTheJewelOrder) {
    const PressSequenceRow* jewels = nullptr;
    for (const PressSequenceRow& r : level1Data().puzzles.pressSequences)
        if (r.zoom == 22) jewels = &r;
    ASSERT_NE(jewels, nullptr);
    ASSERT_EQ(jewels->preconditions.size(), 2u);  // the lamp lit and the painting seen
    ASSERT_EQ(jewels->answer.size(), 3u);
    std::set<int> sockets(std::begin(art::study::kCrownSocketOfStep), std::end(art::study::kCrownSocketOfStep));
    EXPECT_EQ(sockets, (std::set<int>{0, 1, 2}));
    const int* s = art::study::kCrownSocketOfStep;
    EXPECT_FALSE(s[0] < s[1] && s[1] < s[2]) << "the painting would read left to right as the order";
    EXPECT_FALSE(s[0] > s[1] && s[1] > s[2]) << "the painting would read right to left as the order";
}

// ---------------------------------------------------------------- items and pages

TEST(Level1Items, EveryItemHasAPictureCentredOnItsOriginAndAShortName) {
    const Library& lib = vellmoraLibrary();
    const auto& names = level1ItemNames();
    ASSERT_EQ(names.size(), 23u) << "22 names, indexed from 1";
    std::set<std::string> distinct;
    for (int k = 1; k <= 23; ++k) {
        const std::string sym = k <= 22 ? "L1.Item" + str(k) : "L1.Item10.open";
        SCOPED_TRACE(sym);
        const Symbol* s = lib.symbol(sym);
        ASSERT_NE(s, nullptr);
        Stage stage;
        Clip c = stage.setRoot(*s);
        Rect b = c.localBounds();
        EXPECT_GE(b.w, 30);
        EXPECT_GE(b.h, 30);
        EXPECT_LE(b.w, 66) << "too wide for its tile";
        EXPECT_LE(b.h, 66) << "too tall for its tile";
        EXPECT_NEAR(b.centre().x, 0, 10) << "not centred on its origin";
        EXPECT_NEAR(b.centre().y, 0, 10) << "not centred on its origin";
        if (k <= 22) {
            EXPECT_FALSE(names[size_t(k)].empty());
            // The tile writes it in 10-point bold across its 72 units.
            EXPECT_LE(art::textWidth(names[size_t(k)], art::textStyle(10, art::pal::cream, true)), 70)
                << names[size_t(k)] << " does not fit the tile";
            distinct.insert(names[size_t(k)]);
        }
    }
    EXPECT_EQ(distinct.size(), 22u) << "two items share a name";
}

TEST(Level1Pages, WindowPagesStopOnA1InsideTheCard) {
    const Library& lib = vellmoraLibrary();
    for (const char* name : {"L1.Page1", "L1.Page2"}) {
        SCOPED_TRACE(name);
        const Symbol* s = lib.symbol(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->frameOf("a1"), 1);
        EXPECT_EQ(s->frames, 1);
        Stage stage;
        Rect b = stage.setRoot(*s).localBounds();
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.right(), 560);
        EXPECT_LE(b.bottom(), 380);
        EXPECT_GT(b.w, 300) << "the page is nearly empty";
    }
}

// ---------------------------------------------------------------- in the game's own library

TEST(Level1Clip, TheGameShowsTheseWallsItemsAndPages) {
    const Library& lib = vellmoraLibrary();
    const Symbol* s = lib.symbol("Level1Clip");
    ASSERT_NE(s, nullptr);
    Stage stage;
    Clip level = stage.setRoot(*s);
    level.stop();
    EXPECT_EQ(level.frameOf("PLAYPAGE"), 1);
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE("room " + str(r));
        level.gotoAndStop("a" + str(r));
        Clip room = level.child("Clip" + str(r));
        ASSERT_TRUE(room);
        EXPECT_EQ(room.symbol()->name, "L1.Room" + str(r));
    }
    // The panel tiles show the item pictures, and the locket's tile holds its opened look.
    Clip panel = level.child("PAN_MC").child("CONT_MC");
    ASSERT_TRUE(panel);
    for (int k = 1; k <= 22; ++k) {
        SCOPED_TRACE("item " + str(k));
        Clip tile = panel.child("md" + str(k));
        ASSERT_TRUE(tile);
        Clip pic = k == 10 ? tile.child("hit1").child("pic") : tile.child("pic");
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic.symbol()->name, "L1.Item" + str(k));
        EXPECT_EQ(tile.child("name").text(), level1ItemNames()[size_t(k)]);
    }
    Clip hit1 = panel.child("md10").child("hit1");
    hit1.gotoAndStop(2);
    EXPECT_EQ(hit1.child("pic").symbol()->name, "L1.Item10.open");
    // The inspection window's pages.
    Clip window = level.child("IN_WIN_PAN");
    for (int f = 1; f <= 2; ++f) {
        window.gotoAndStop("a" + str(f));
        Clip page = window.child("in_" + str(f));
        ASSERT_TRUE(page);
        EXPECT_EQ(page.symbol()->name, "L1.Page" + str(f));
    }
}


}  // namespace
}  // namespace vm
