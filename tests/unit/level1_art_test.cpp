// The art of level 1's fireplace wall (room 1, zoom views 1 to 9) and door wall (room 2, zoom
// views 10 to 17), the items and the window pages, against what the level's scripts drive by
// name: each zoom view's two frames, its spot picture and close-up, the labels of each close-up's
// scene, the drop areas, the items offered, the switches, the puzzle pieces and the exit door,
// where they lie and that taps reach them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/kit.h"
#include "assets/level1/items.h"
#include "assets/level1/rooms.h"
#include "assets/library.h"
#include "level1_art_checks.h"
#include "platform/display/stage.h"
#include "platform/render/image.h"
#include "platform/render/scene_renderer.h"

namespace vm {
namespace {

using namespace level1_art;

const Library& level1Library() {
    static const Library lib = [] {
        Library l;
        addLevel1Items(l);
        addLevel1Pages(l);
        addLevel1Room1(l);
        addLevel1Room2(l);
        return l;
    }();
    return lib;
}

// Where the HUD lies over a room: a tap there reaches the HUD, not the room.
const std::vector<std::pair<const char*, Rect>> kHud = {
    {"Left button", {12, 212, 56, 56}},
    {"Right button", {602, 212, 56, 56}},
};
const Rect kDownButton{312, 360, 56, 56};
constexpr double kPanelX = 660;

// The scene patterns of the close-ups, by the labels their scripts move between.
enum class Scene { LookOnly, Use, Lock, SubView, Switch, Lens, Door };

std::vector<std::string> labelsOf(Scene s) {
    switch (s) {
        case Scene::LookOnly: return {};
        case Scene::Use:
        case Scene::Lock:
        case Scene::Lens:
        case Scene::Door: return {"a1", "a2", "a3"};
        case Scene::SubView: return {"a1", "a2", "a3", "a4"};
        case Scene::Switch: return {"a1", "a2", "a3", "a4", "a5"};
    }
    return {};
}

struct ZoomRow {
    int zoom;
    int room;
    Scene scene;
    int spotStates;  // labels of the spot picture a1..; 0: the zoom view draws its own prop
    int spotItem;    // obj<k>_0 lies in the spot picture's a2; 0: none
    bool dropped;    // an item is dropped on hitMc at a1
    int offer;       // obj<k>_0 offered on the close-up's end label; 0: none
    int pads;        // press-sequence pads c1..cN
    int dials;       // dials c1..cN
    int wrap;        // the dials' wrap frame
    int tiles;       // swap tiles m1..mN
};

const std::vector<ZoomRow> kZooms = {
    {1, 1, Scene::Use, 2, 12, true, 12, 0, 0, 0, 0},
    {2, 1, Scene::LookOnly, 0, 0, false, 0, 0, 0, 0, 0},
    {3, 1, Scene::Use, 2, 7, true, 7, 0, 0, 0, 0},
    {4, 1, Scene::Lock, 2, 22, false, 22, 3, 0, 0, 0},
    {5, 1, Scene::SubView, 2, 3, false, 3, 0, 0, 0, 6},
    {6, 1, Scene::SubView, 2, 0, false, 0, 2, 0, 0, 0},
    {7, 1, Scene::Lens, 0, 0, true, 0, 0, 0, 0, 0},
    {8, 1, Scene::Switch, 2, 0, true, 0, 0, 0, 0, 0},
    {9, 1, Scene::Use, 2, 21, true, 21, 0, 0, 0, 0},
    {10, 2, Scene::Door, 2, 0, true, 0, 0, 0, 0, 0},
    {11, 2, Scene::Use, 2, 0, true, 0, 0, 0, 0, 0},
    {12, 2, Scene::SubView, 2, 19, false, 19, 0, 3, 11, 0},
    {13, 2, Scene::Switch, 3, 0, true, 0, 0, 0, 0, 0},
    {14, 2, Scene::Lens, 0, 0, true, 0, 0, 0, 0, 0},
    {15, 2, Scene::Switch, 3, 0, true, 0, 0, 0, 0, 0},
    {16, 2, Scene::Lock, 2, 16, false, 16, 4, 0, 0, 0},
    {17, 2, Scene::Use, 2, 10, true, 10, 0, 0, 0, 0},
};

std::string endLabel(Scene s) {
    switch (s) {
        case Scene::SubView: return "a4";
        case Scene::Switch: return "a5";
        default: return "a3";
    }
}
// The view the puzzle is armed on, and the view where the switch is tapped.
std::string armLabel(Scene s) { return s == Scene::Lock ? "a1" : "a2"; }
std::string switchLabel(Scene s) { return s == Scene::Switch ? "a3" : "a1"; }

struct Level1Art : ZoomViewTest<ZoomRow> {
    using ZoomViewTest<ZoomRow>::inner;
    const Library& lib = level1Library();

    void SetUp() override {
        const Symbol* s = lib.symbol("L1.Room" + str(GetParam().room));
        ASSERT_NE(s, nullptr) << "no room symbol";
        room = stage.setRoot(*s);
        stopAll(room);
    }
    Clip spot() const { return zoom().child("m" + str(GetParam().zoom) + "_2"); }
    Clip inner(const std::string& label) { return inner(inner(1).frameOf(label)); }
};

std::string rowName(const ::testing::TestParamInfo<ZoomRow>& info) { return "zoom" + str(info.param.zoom); }

INSTANTIATE_TEST_SUITE_P(Level1, Level1Art, ::testing::ValuesIn(kZooms), rowName);

TEST_P(Level1Art, ZoomViewHoldsItsSpotOnA1AndItsCloseUpOnA2) {
    const ZoomRow& row = GetParam();
    Clip z = zoom();
    ASSERT_TRUE(z) << "room " << row.room << " has no m" << row.zoom;
    expectZoomViewFrames(z, row.zoom);
    const std::string spotName = "m" + str(row.zoom) + "_2", innerName = "m" + str(row.zoom) + "_1";
    z.gotoAndStop(1);
    EXPECT_FALSE(z.child(innerName)) << "the close-up shows in the room";
    if (row.spotStates) {
        ASSERT_TRUE(z.child(spotName)) << "no spot picture on a1";
        EXPECT_EQ(z.child(spotName).symbol()->name, "L1.Spot" + str(row.zoom));
    } else {
        EXPECT_FALSE(z.child(spotName));
        EXPECT_FALSE(z.localBounds().empty()) << "nothing in the room to tap";
    }
    z.gotoAndStop(2);
    ASSERT_TRUE(z.child(innerName)) << "no close-up on a2";
    EXPECT_EQ(z.child(innerName).symbol()->name, "L1.Inner" + str(row.zoom));
    EXPECT_EQ(z.child(innerName).x(), 0);
    EXPECT_EQ(z.child(innerName).y(), 0);
    EXPECT_FALSE(z.child(spotName)) << "the spot picture shows over the close-up";
}

TEST_P(Level1Art, SpotPictureHasItsStatesWhereThePlayerCanTapIt) {
    const ZoomRow& row = GetParam();
    const int states = std::max(1, row.spotStates);
    for (int f = 1; f <= states; ++f) {
        SCOPED_TRACE("state " + str(f));
        Clip target = zoom();
        if (row.spotStates) {
            Clip sp = spot();
            ASSERT_TRUE(sp);
            EXPECT_EQ(sp.frameOf("a" + str(f)), f) << "label a" << f;
            sp.gotoAndStop(f);
        }
        Rect b = target.stageBounds();
        ASSERT_FALSE(b.empty()) << "nothing drawn";
        EXPECT_LT(b.right(), kPanelX);
        EXPECT_GE(b.y, 70);
        EXPECT_LE(b.bottom(), kBannerTop);
        for (auto& [what, r] : kHud) EXPECT_FALSE(b.intersects(r)) << "under the " << what;
        EXPECT_TRUE(tapLandsOn(b.centre(), target)) << "a tap at its middle misses it";
    }
    if (row.spotStates) {
        EXPECT_EQ(spot().totalFrames(), row.spotStates);
        EXPECT_EQ(spot().frameOf("a" + str(row.spotStates + 1)), 0) << "a state too many";
    }
}

TEST_P(Level1Art, ItemLyingInTheSpotShowsOnlyOnceThePropIsOpen) {
    const ZoomRow& row = GetParam();
    if (!row.spotItem) return;
    const std::string obj = "obj" + str(row.spotItem) + "_0";
    Clip sp = spot();
    sp.gotoAndStop(1);
    EXPECT_FALSE(sp.find(obj)) << obj << " shows while the prop is shut";
    sp.gotoAndStop(2);
    Clip item = sp.find(obj);
    ASSERT_TRUE(item) << "no " << obj << " in the open spot";
    EXPECT_EQ(item.symbol()->name, "L1.Item" + str(row.spotItem));
    Rect b = item.stageBounds();
    EXPECT_EQ(sp.stageBounds().unite(b), sp.stageBounds()) << "the item lies outside its prop";
    EXPECT_LT(b.w, 60) << "the item is bigger than the prop holding it";
}

TEST_P(Level1Art, CloseUpHasTheLabelsOfItsSceneAndHidesTheRoom) {
    const ZoomRow& row = GetParam();
    Clip in = inner(1);
    ASSERT_TRUE(in);
    const Symbol* s = in.symbol();
    ASSERT_NO_FATAL_FAILURE(expectLabels(*s, labelsOf(row.scene)));
    if (row.scene == Scene::LookOnly) {
        EXPECT_EQ(s->frames, 1) << "a view with no scripts would play its frames in a loop";
    } else {
        EXPECT_EQ(s->frameOf("a1"), 1);
    }
    // Rendered over two different grounds, the room area comes out the same on every frame: the
    // close-up is opaque from 0,0 to 680,480.
    for (int f = 1; f <= s->frames; f += std::max(1, s->frames / 6)) {
        SCOPED_TRACE("frame " + str(f));
        Stage alone;
        Clip c = alone.setRoot(*s);
        c.gotoAndStop(f);
        stopAll(c);
        Image a, b;
        renderStage(alone, a, 0.25, 0.25, {Color::rgb(0x000000)});
        renderStage(alone, b, 0.25, 0.25, {Color::rgb(0xFF00FF)});
        int leaks = 0;
        for (int y = 0; y < 120; y += 3)
            for (int x = 0; x < 170; x += 3) leaks += !(a.pixel(x, y) == b.pixel(x, y));
        EXPECT_EQ(leaks, 0) << "the room shows through";
    }
}

TEST_P(Level1Art, AnimationsAreSeenButShortAndCluesStayLongEnoughToRead) {
    const ZoomRow& row = GetParam();
    Clip in = inner(1);
    auto length = [&](const std::string& l) {
        auto [from, to] = stretch(in, l);
        return from ? to - from + 1 : 0;
    };
    switch (row.scene) {
        case Scene::Use:
        case Scene::Lock:
        case Scene::Door:
            EXPECT_GE(length("a2"), 12);
            EXPECT_LE(length("a2"), 24);
            break;
        case Scene::SubView:
            EXPECT_GE(length("a3"), 12);
            EXPECT_LE(length("a3"), 24);
            break;
        case Scene::Switch:
            EXPECT_GE(length("a2"), 12);
            EXPECT_LE(length("a2"), 24);
            // The switch's work shows a clue; a switch that goes back to its view shows it only
            // while it works, so that must last a while.
            EXPECT_GE(length("a4"), 30);
            EXPECT_LE(length("a4"), 100);
            break;
        case Scene::Lens:
            // The lens scene returns to a1 the moment it reaches a3: the clue shows on a2 only.
            EXPECT_GE(length("a2"), 45);
            EXPECT_LE(length("a2"), 100);
            break;
        case Scene::LookOnly:
            break;
    }
}

TEST_P(Level1Art, ItemIsDroppedOnADrawnAreaOnA1Only) {
    const ZoomRow& row = GetParam();
    const int total = inner(1).totalFrames();
    if (!row.dropped) {
        for (int f = 1; f <= total; ++f) EXPECT_FALSE(inner(f).find("hitMc")) << "hitMc on frame " << f;
        return;
    }
    auto [from, to] = stretch(inner(1), "a1");
    for (int f = 1; f <= total; ++f) {
        SCOPED_TRACE("frame " + str(f));
        Clip hit = inner(f).child("hitMc");
        if (f > to) {
            EXPECT_FALSE(hit) << "hitMc after a1";
            continue;
        }
        ASSERT_TRUE(hit) << "no hitMc on a1";
        bool drawn = false;
        for (const ShapeSpan& sp : hit.symbol()->shapes)
            drawn = drawn || (sp.covers(1) && (sp.shape.fill.visible() || sp.shape.stroke.visible()));
        EXPECT_TRUE(drawn) << "hitMc draws nothing";
        expectDropAreaFits(hit.stageBounds(), 90);
    }
}

TEST_P(Level1Art, RewardIsOfferedOnTheEndSceneAndTakesATap) {
    const ZoomRow& row = GetParam();
    const int total = inner(1).totalFrames();
    if (!row.offer) {
        for (int f = 1; f <= total; ++f) {
            Clip in = inner(f);
            for (int i = 0; i < in.numChildren(); ++i)
                EXPECT_NE(in.childAt(i).name().rfind("obj", 0), 0u) << "a pick-up on frame " << f;
        }
        return;
    }
    const std::string obj = "obj" + str(row.offer) + "_0";
    auto [from, to] = stretch(inner(1), endLabel(row.scene));
    for (int f = from; f <= to; ++f) {
        SCOPED_TRACE("frame " + str(f));
        Clip in = inner(f);
        Clip item = in.find(obj);
        ASSERT_TRUE(item) << "no " << obj;
        EXPECT_EQ(item.symbol()->name, "L1.Item" + str(row.offer));
        Rect b = item.stageBounds();
        EXPECT_TRUE(tapLandsOn(b.centre(), item)) << "something covers " << obj;
        EXPECT_FALSE(b.intersects(kDownButton)) << obj << " lies under the Down button";
        EXPECT_LT(b.right(), kPanelX);
        EXPECT_GT(b.y, kTopBar);
        EXPECT_LT(b.bottom(), kBannerTop);
    }
    // Not there before the prop opens, on the first view.
    EXPECT_FALSE(inner(1).find(obj)) << obj << " shows on a1";
}

TEST_P(Level1Art, SwitchTakesTapsOnItsViewAndStaysTheSameClip) {
    const ZoomRow& row = GetParam();
    const bool has = row.scene == Scene::SubView || row.scene == Scene::Switch;
    Clip first = inner(1).child("clickmc");
    if (!has) {
        for (int f = 1; f <= inner(1).totalFrames(); ++f) EXPECT_FALSE(inner(f).child("clickmc")) << "frame " << f;
        return;
    }
    // The script finds clickmc when the view opens (on a1) and keeps that clip.
    ASSERT_TRUE(first) << "no clickmc on a1";
    Clip in = inner(switchLabel(row.scene));
    Clip click = in.child("clickmc");
    ASSERT_TRUE(click);
    EXPECT_TRUE(click == first) << "clickmc was made anew: the clip the script holds is gone";
    Rect b = click.stageBounds();
    EXPECT_GE(b.w, 36);
    EXPECT_GE(b.h, 36);
    EXPECT_TRUE(tapLandsOn(b.centre(), click)) << "a tap on the switch misses it";
    EXPECT_FALSE(b.intersects(kDownButton));
    EXPECT_LE(b.bottom(), kBannerTop);
    // It lasts across the whole scene: still the same clip when the view comes back.
    for (const std::string& l : labelsOf(row.scene)) inner(l);
    inner(switchLabel(row.scene));
    EXPECT_TRUE(click.displayed()) << "clickmc did not last across the scene";
    EXPECT_EQ(click.stageBounds(), b);
}

TEST_P(Level1Art, PiecesStandOnTheArmedViewAndEachTakesItsOwnTap) {
    const ZoomRow& row = GetParam();
    const int n = row.pads + row.dials;
    const int total = inner(1).totalFrames();
    if (!n) {
        for (int f = 1; f <= total; ++f) EXPECT_FALSE(inner(f).child("c1")) << "a piece on frame " << f;
    } else {
        Clip in = inner(armLabel(row.scene));
        std::vector<Rect> seen;
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE("c" + str(i));
            Clip c = in.child("c" + str(i));
            ASSERT_TRUE(c) << "missing on " << armLabel(row.scene);
            if (row.dials) {
                EXPECT_EQ(c.totalFrames(), row.wrap) << "the dial's frames are its positions and the wrap frame";
                EXPECT_EQ(c.symbol()->name, "L1.Dial" + str(row.zoom)) << "not the face its clue shows";
            } else {
                EXPECT_EQ(c.symbol()->name, "L1.Pad" + str(row.zoom) + "_" + str(i)) << "not the face its clue shows";
            }
            expectPieceClear(c, kDownButton, seen);
        }
        EXPECT_FALSE(in.child("c" + str(n + 1))) << "one piece too many";
        if (row.scene == Scene::SubView) {
            EXPECT_FALSE(inner(1).child("c1")) << "pieces show before the sub-view";
        }
    }
    if (!row.tiles) {
        for (int f = 1; f <= total; ++f) EXPECT_FALSE(inner(f).child("m1")) << "a tile on frame " << f;
        return;
    }
    Clip in = inner("a2");
    std::vector<Rect> seen;
    for (int i = 1; i <= row.tiles; ++i) {
        SCOPED_TRACE("m" + str(i));
        Clip t = in.child("m" + str(i));
        ASSERT_TRUE(t);
        EXPECT_EQ(t.totalFrames(), row.tiles) << "frame f of a tile is part f of the picture";
        Rect b = t.stageBounds();
        EXPECT_TRUE(tapLandsOn(b.centre(), t));
        EXPECT_LE(b.bottom(), kBannerTop);
        for (const Rect& o : seen) EXPECT_FALSE(b.intersects(o));
        seen.push_back(b);
    }
    // Two rows of three, in reading order.
    Rect m1 = in.child("m1").stageBounds(), m3 = in.child("m3").stageBounds(), m4 = in.child("m4").stageBounds();
    EXPECT_LT(m1.x, m3.x);
    EXPECT_NEAR(m1.y, m3.y, 1);
    EXPECT_NEAR(m1.x, m4.x, 1);
    EXPECT_GT(m4.y, m1.y);
    EXPECT_FALSE(inner(1).child("m1")) << "tiles show before the sub-view";
}

// ---------------------------------------------------------------- the exit door

TEST(Level1Door, SpotShowsTheDoorThatSwingsOpenWhenItsLockIsOpened) {
    const Library& lib = level1Library();
    Stage stage;
    Clip room = stage.setRoot(*lib.symbol("L1.Room2"));
    Clip sp = room.child("m10").child("m10_2");
    ASSERT_TRUE(sp);
    sp.gotoAndStop("a1");
    EXPECT_FALSE(sp.child("door")) << "the door is wired only once its lock is open";
    sp.gotoAndStop("a2");
    Clip door = sp.child("door");
    ASSERT_TRUE(door) << "no door on a2";
    const std::vector<std::string> labels = {"a1", "a2", "a3", "a4"};
    int prev = 0;
    for (const std::string& l : labels) {
        SCOPED_TRACE(l);
        EXPECT_GT(door.frameOf(l), prev);
        prev = door.frameOf(l);
    }
    EXPECT_EQ(door.frameOf("a1"), 1);
    EXPECT_EQ(door.frameOf("a2"), 2);
    const int swing = door.frameOf("a3") - door.frameOf("a2");
    EXPECT_GE(swing, 15) << "the door should be seen swinging";
    EXPECT_LE(swing, 30);
    EXPECT_EQ(door.frameOf("a4"), door.frameOf("a3") + 1);
    // Shut it stands where the closed door stood; open it leaves the doorway clear.
    door.gotoAndStop("a1");
    const Rect shut = door.stageBounds();
    sp.gotoAndStop("a1");
    EXPECT_EQ(sp.stageBounds(), shut);
    sp.gotoAndStop("a2");
    door = sp.child("door");
    door.gotoAndStop("a3");
    EXPECT_LT(door.stageBounds().w, shut.w * 0.3);
}

// ---------------------------------------------------------------- whole rooms

const std::vector<RoomRange> kRooms = {{1, 1, 9}, {2, 10, 17}};

TEST(Level1Rooms, EachRoomHoldsItsZoomViewsAndTheirSpotsDoNotTouch) {
    const Library& lib = level1Library();
    for (const RoomRange& r : kRooms) {
        SCOPED_TRACE("room " + str(r.room));
        Stage stage;
        const Symbol* s = lib.symbol("L1.Room" + str(r.room));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->frames, 1);
        Clip room = stage.setRoot(*s);
        std::vector<std::pair<int, Rect>> spots;
        for (int z = r.first; z <= r.last; ++z) {
            Clip m = room.child("m" + str(z));
            ASSERT_TRUE(m) << "no m" << z;
            m.gotoAndStop(1);
            Rect all;
            Clip sp = m.child("m" + str(z) + "_2");
            for (int f = 1; f <= std::max(1, sp.totalFrames()); ++f) {
                sp.gotoAndStop(f);
                all = all.unite(m.stageBounds());
            }
            spots.push_back({z, all});
        }
        expectSpotsApart(spots);
        expectWallAcrossStage(*s);
    }
}

// ---------------------------------------------------------------- items and pages

TEST(Level1Items, EveryItemHasAPictureCentredOnItsOriginAndAShortName) {
    const Library& lib = level1Library();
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
    const Library& lib = level1Library();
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
    for (int r = 1; r <= 2; ++r) {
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
