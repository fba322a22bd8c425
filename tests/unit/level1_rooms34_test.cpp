// The art of level 1's window wall (room 3, zoom views 18 to 26) and bookshelf wall (room 4, zoom
// views 27 to 35) against what the level's scripts drive by name: each zoom view's two frames
// and its spot picture and close-up, the labels of each close-up's scene, the drop areas, the
// items offered, the switches and the puzzle pieces, where they lie and that taps reach them.
//
// With VM_SCREENSHOT_DIR set, the two walls and a puzzle close-up, as the game shows them, are
// also written there as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/level1/items.h"
#include "assets/level1/locks.h"
#include "assets/level1/rooms.h"
#include "assets/level_frame.h"
#include "level1_art_checks.h"
#include "platform/display/stage.h"
#include "platform/render/png.h"
#include "platform/render/scene_renderer.h"

namespace vm {
namespace {

using namespace level1_art;

const Library& roomsLibrary() {
    static const Library lib = [] {
        Library l;
        addLevel1Items(l);
        addLevel1Room3(l);
        addLevel1Room4(l);
        return l;
    }();
    return lib;
}

// The whole level clip over these walls, as the game shows it.
struct LevelView {
    Library lib;
    Stage stage;
    Clip level;
    LevelView() {
        addLevel1Items(lib);
        addLevel1Pages(lib);
        for (auto add : {addLevel1Room1, addLevel1Room2, addLevel1Room3, addLevel1Room4}) add(lib);
        art::LevelLayout layout;
        layout.symbol = "Level1Clip";
        layout.rooms = {""};
        layout.items = {""};
        for (int r = 1; r <= 4; ++r) layout.rooms.push_back("L1.Room" + str(r));
        for (int n = 1; n <= 22; ++n) layout.items.push_back("L1.Item" + str(n));
        layout.itemNames = level1ItemNames();
        layout.changedItems = {10};
        layout.changedPictures = {"L1.Item10.open"};
        layout.windowPages = {"", "L1.Page1", "L1.Page2"};
        art::defineLevelClip(lib, layout);
        level = stage.setRoot(*lib.symbol("Level1Clip"));
    }
    // Room r with its HUD at rest: no window page, the buttons the level shows in a room.
    Clip room(int r) {
        level.gotoAndStop("a" + str(r));
        for (int i = 0; i < level.numChildren(); ++i) level.childAt(i).stop();
        level.child("IN_WIN_PAN").gotoAndStop("empty");
        level.child("DownBtn").setVisible(false);
        level.child("RightBtn").setVisible(r < 4);
        level.child("LeftBtn").setVisible(r > 1);
        Clip room = level.child("Clip" + str(r));
        for (int i = 0; i < room.numChildren(); ++i) room.childAt(i).stop();
        return room;
    }
    void write(const std::string& file) {
        const char* dir = std::getenv("VM_SCREENSHOT_DIR");
        if (!dir) return;
        Image pic;
        renderStage(stage, pic, 1, 1);
        EXPECT_TRUE(writePng(pic, std::string(dir) + "/" + file));
    }
};

// Where the Down button stands over an open zoom view: nothing to tap may lie under it.
Rect downButton() {
    static const Rect r = [] {
        LevelView v;
        v.room(3);
        return v.level.child("DownBtn").stageBounds();
    }();
    return r;
}
// The scene patterns of the close-ups, by the labels their scripts move between.
enum class Scene { OpenPickup, Use, Lock, SubView, SubViewDrop };

std::vector<std::string> labelsOf(Scene s) {
    switch (s) {
        case Scene::OpenPickup: return {};
        case Scene::Use:
        case Scene::Lock: return {"a1", "a2", "a3"};
        case Scene::SubView:
        case Scene::SubViewDrop: return {"a1", "a2", "a3", "a4"};
    }
    return {};
}

struct ZoomRow {
    int zoom;
    int room;
    Scene scene;
    int spotItem;          // obj<k>_0 lies in the spot picture's "a2"; 0: none
    const char* drop;      // label of the close-up where an item is dropped on hitMc; "": none
    int offer;             // obj<k>_0 offered in the close-up's end scene; 0: none
    int pads;              // press-sequence pads c1..cN; 0: none
    int dials;             // dials c1..cN; 0: none
    int wrap;              // the dials' wrap frame
};

const std::vector<ZoomRow> kZooms = {
    {18, 3, Scene::OpenPickup, 0, "", 1, 0, 0, 0},
    {19, 3, Scene::Use, 20, "a1", 20, 0, 0, 0},
    {20, 3, Scene::SubView, 11, "", 11, 0, 3, 9},
    {21, 3, Scene::SubView, 4, "", 4, 6, 0, 0},
    {22, 3, Scene::Lock, 0, "", 0, 3, 0, 0},
    {23, 3, Scene::Use, 0, "a1", 0, 0, 0, 0},
    {24, 3, Scene::SubView, 14, "", 14, 2, 0, 0},
    {25, 3, Scene::Use, 9, "a1", 9, 0, 0, 0},
    {26, 3, Scene::Use, 0, "a1", 0, 0, 0, 0},
    {27, 4, Scene::Use, 18, "a1", 18, 0, 0, 0},
    {28, 4, Scene::SubView, 2, "", 2, 5, 0, 0},
    {29, 4, Scene::SubView, 5, "", 5, 0, 3, 10},
    {30, 4, Scene::Use, 6, "a1", 6, 0, 0, 0},
    {31, 4, Scene::SubViewDrop, 17, "a2", 17, 0, 0, 0},
    {32, 4, Scene::Lock, 0, "", 0, 6, 0, 0},
    {33, 4, Scene::Lock, 13, "", 13, 4, 0, 0},
    {34, 4, Scene::Use, 8, "a1", 8, 0, 0, 0},
    {35, 4, Scene::Use, 15, "a1", 15, 0, 0, 0},
};

struct Rooms34 : ZoomViewTest<ZoomRow> {
    const Library& lib = roomsLibrary();

    void SetUp() override { open(GetParam().room); }
    Clip open(int r) {
        const Symbol* s = lib.symbol("L1.Room" + str(r));
        if (!s) return {};
        room = stage.setRoot(*s);
        stopAll(room);
        return room;
    }
    // The label of the end scene and of the view where the pieces are armed.
    static std::string endLabel(Scene s) { return s == Scene::SubView || s == Scene::SubViewDrop ? "a4" : "a3"; }
    static std::string armLabel(Scene s) { return s == Scene::Lock ? "a1" : "a2"; }
};

std::string rowName(const ::testing::TestParamInfo<ZoomRow>& info) { return "zoom" + str(info.param.zoom); }

INSTANTIATE_TEST_SUITE_P(Level1, Rooms34, ::testing::ValuesIn(kZooms), rowName);

TEST_P(Rooms34, ZoomViewHoldsItsSpotOnA1AndItsCloseUpOnA2) {
    const ZoomRow& row = GetParam();
    ASSERT_TRUE(room) << "no room symbol L1.Room" << row.room;
    Clip z = zoom();
    ASSERT_TRUE(z) << "room " << row.room << " has no m" << row.zoom;
    expectZoomViewFrames(z, row.zoom);
    const std::string spot = "m" + str(row.zoom) + "_2", in = "m" + str(row.zoom) + "_1";
    z.gotoAndStop(1);
    ASSERT_TRUE(z.child(spot)) << "no spot picture on a1";
    EXPECT_EQ(z.child(spot).symbol()->name, "L1.Spot" + str(row.zoom));
    EXPECT_FALSE(z.child(in)) << "the close-up shows in the room";
    z.gotoAndStop(2);
    ASSERT_TRUE(z.child(in)) << "no close-up on a2";
    EXPECT_EQ(z.child(in).symbol()->name, "L1.Inner" + str(row.zoom));
    EXPECT_FALSE(z.child(spot)) << "the spot picture shows over the close-up";
}

TEST_P(Rooms34, SpotPictureHasItsStatesAndTheItemLyingInIt) {
    const ZoomRow& row = GetParam();
    Clip spot = zoom().child("m" + str(row.zoom) + "_2");
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot.frameOf("a1"), 1);
    EXPECT_EQ(spot.frameOf("a2"), 2);
    const std::string obj = "obj" + str(row.spotItem) + "_0";
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE("spot frame " + str(f));
        spot.gotoAndStop(f);
        Rect b = spot.stageBounds();
        EXPECT_FALSE(b.empty()) << "nothing drawn";
        // Clear of the panel, the HUD along the top and the Down button's row.
        EXPECT_LT(b.right(), 660);
        EXPECT_GE(b.y, 70);
        EXPECT_LE(b.bottom(), kBannerTop);
        if (row.spotItem) {
            Clip item = spot.find(obj);
            if (f == 2) {
                ASSERT_TRUE(item) << "no " << obj << " in the open spot";
                EXPECT_EQ(item.symbol()->name, "L1.Item" + str(row.spotItem));
                EXPECT_TRUE(b.intersects(item.stageBounds()) && b.unite(item.stageBounds()) == b);
            } else {
                EXPECT_FALSE(item) << obj << " shows while the prop is shut";
            }
        }
    }
}

TEST_P(Rooms34, TappingTheSpotsMiddleOpensItsOwnZoomViewOnly) {
    const ZoomRow& row = GetParam();
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE("spot frame " + str(f));
        Clip spot = zoom().child("m" + str(row.zoom) + "_2");
        spot.gotoAndStop(f);
        EXPECT_TRUE(tapLandsOn(spot.stageBounds().centre(), zoom()));
    }
}

TEST_P(Rooms34, CloseUpHasTheLabelsOfItsSceneAndCoversTheRoomArea) {
    const ZoomRow& row = GetParam();
    Clip in = inner(1);
    ASSERT_TRUE(in);
    const Symbol* s = in.symbol();
    const std::vector<std::string> labels = labelsOf(row.scene);
    ASSERT_NO_FATAL_FAILURE(expectLabels(*s, labels));
    if (!labels.empty()) {
        EXPECT_EQ(s->frameOf("a1"), 1);
        // The animation is seen but short: the scene's middle label is half a second or so.
        const std::string anim = row.scene == Scene::Use || row.scene == Scene::Lock ? "a2" : "a3";
        auto [from, to] = stretch(in, anim);
        EXPECT_GE(to - from + 1, 12) << anim << " is too quick to see";
        EXPECT_LE(to - from + 1, 24) << anim << " keeps the player waiting";
    }
    // An opaque ground over 0..680 x 0..480 on every frame, so the room never shows through.
    for (int f = 1; f <= s->frames; ++f) {
        bool covered = false;
        for (const ShapeSpan& sp : s->shapes) {
            if (!sp.covers(f) || sp.shape.kind != Shape::Kind::Rect) continue;
            const Rect& r = sp.shape.box;
            bool opaque = sp.shape.fill.kind == Paint::Kind::Solid ? sp.shape.fill.color.a == 255
                          : sp.shape.fill.kind == Paint::Kind::Linear;
            for (auto& st : sp.shape.fill.stops) opaque = opaque && st.color.a == 255;
            if (opaque && r.x <= 0 && r.y <= 0 && r.right() >= 680 && r.bottom() >= 480) covered = true;
        }
        EXPECT_TRUE(covered) << "frame " << f << " lets the room show through";
    }
}

TEST_P(Rooms34, ItemIsDroppedOnADrawnAreaOnItsLabelOnly) {
    const ZoomRow& row = GetParam();
    Clip probe = inner(1);
    if (!*row.drop) {
        // Nothing is dropped here, so nothing may look like a place to drop it.
        for (int f = 1; f <= probe.totalFrames(); ++f) EXPECT_FALSE(inner(f).find("hitMc")) << "hitMc on frame " << f;
        return;
    }
    auto [from, to] = stretch(probe, row.drop);
    ASSERT_GT(from, 0) << "no label " << row.drop;
    for (int f = 1; f <= probe.totalFrames(); ++f) {
        SCOPED_TRACE("frame " + str(f));
        Clip in = inner(f);
        Clip hit = in.child("hitMc");
        if (f < from || f > to) {
            EXPECT_FALSE(hit) << "hitMc outside " << row.drop;
            continue;
        }
        ASSERT_TRUE(hit) << "no hitMc on " << row.drop;
        bool drawn = false;
        for (const ShapeSpan& sp : hit.symbol()->shapes) drawn = drawn || (sp.covers(1) && sp.shape.fill.visible());
        EXPECT_TRUE(drawn) << "hitMc draws nothing";
        Rect b = hit.stageBounds();
        expectDropAreaFits(b, 100);
        EXPECT_FALSE(b.intersects(downButton())) << "under the Down button";
    }
}

TEST_P(Rooms34, RewardIsOfferedOnTheEndSceneOnlyAndTakesATap) {
    const ZoomRow& row = GetParam();
    Clip probe = inner(1);
    if (!row.offer) {
        // A view that offers nothing holds no pick-up the player could tap.
        for (int f = 1; f <= probe.totalFrames(); ++f) {
            Clip in = inner(f);
            for (int i = 0; i < in.numChildren(); ++i) EXPECT_NE(in.childAt(i).name().rfind("obj", 0), 0u) << "pick-up on frame " << f;
        }
        return;
    }
    const std::string obj = "obj" + str(row.offer) + "_0";
    const int total = probe.totalFrames();
    std::pair<int, int> end = row.scene == Scene::OpenPickup ? std::pair{1, total} : stretch(probe, endLabel(row.scene));
    for (int f = 1; f <= total; ++f) {
        SCOPED_TRACE("frame " + str(f));
        Clip in = inner(f);
        Clip item = in.find(obj);
        if (f < end.first) {
            EXPECT_FALSE(item) << obj << " shows before the prop opens";
            continue;
        }
        ASSERT_TRUE(item) << "no " << obj;
        EXPECT_EQ(item.symbol()->name, "L1.Item" + str(row.offer));
        Rect b = item.stageBounds();
        EXPECT_TRUE(tapLandsOn(b.centre(), item)) << "something covers " << obj;
        EXPECT_LT(b.right(), 666);
        EXPECT_GT(b.y, 40);
        EXPECT_LE(b.bottom(), kBannerTop);
        EXPECT_FALSE(b.intersects(downButton())) << obj << " under the Down button";
    }
}

TEST_P(Rooms34, SubViewSwitchTakesTapsOnA1AndStaysTheSameClip) {
    const ZoomRow& row = GetParam();
    const bool sub = row.scene == Scene::SubView || row.scene == Scene::SubViewDrop;
    Clip in = inner(1);
    Clip click = in.child("clickmc");
    if (!sub) {
        EXPECT_FALSE(click) << "a switch where the scene has none";
        return;
    }
    ASSERT_TRUE(click) << "no clickmc on a1";
    Rect b = click.stageBounds();
    EXPECT_TRUE(tapLandsOn(b.centre(), click));
    EXPECT_GE(b.w, 40);
    EXPECT_GE(b.h, 40);
    EXPECT_LT(b.right(), 666);
    EXPECT_FALSE(b.intersects(downButton())) << "under the Down button";
    // The script keeps the clip it was handed on a1; back from the sub-view it must be that one.
    in.gotoAndStop("a2");
    EXPECT_FALSE(click.stageBounds().intersects({0, 0, 800, 480})) << "clickmc lingers over the sub-view";
    in.gotoAndStop("a1");
    EXPECT_TRUE(click.displayed()) << "clickmc was made anew: the first one's handler is lost";
    EXPECT_EQ(click.stageBounds(), b);
}

TEST_P(Rooms34, PiecesStandOnTheArmedViewAndEachTakesItsOwnTap) {
    const ZoomRow& row = GetParam();
    const int n = row.pads + row.dials;
    Clip probe = inner(1);
    if (!n) {
        for (int f = 1; f <= probe.totalFrames(); ++f) EXPECT_FALSE(inner(f).child("c1")) << "a piece on frame " << f;
        return;
    }
    Clip in = inner(probe.frameOf(armLabel(row.scene)));
    std::vector<Rect> seen;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("c" + str(i));
        Clip c = in.child("c" + str(i));
        ASSERT_TRUE(c) << "missing on " << armLabel(row.scene);
        if (row.dials) {
            EXPECT_GE(c.totalFrames(), row.wrap) << "the dial cannot reach its wrap frame";
            EXPECT_EQ(c.symbol()->name, "L1.Dial" + str(row.zoom));
        } else {
            EXPECT_EQ(c.symbol()->name, "L1.Pad" + str(row.zoom) + "_" + str(i)) << "not the face its clue shows";
        }
        expectPieceClear(c, downButton(), seen);
    }
    EXPECT_FALSE(in.child("c" + str(n + 1))) << "one piece too many";
    if (row.scene == Scene::SubView) {
        EXPECT_FALSE(inner(1).child("c1")) << "pieces show before the sub-view";
    }
}

// ---------------------------------------------------------------- whole rooms

const std::vector<RoomRange> kRooms = {{3, 18, 26}, {4, 27, 35}};

TEST(Level1Rooms34, EachRoomHoldsItsZoomViewsAndTheirSpotsDoNotTouch) {
    const Library& lib = roomsLibrary();
    for (const RoomRange& r : kRooms) {
        SCOPED_TRACE("room " + str(r.room));
        Stage stage;
        const Symbol* s = lib.symbol("L1.Room" + str(r.room));
        ASSERT_NE(s, nullptr);
        Clip room = stage.setRoot(*s);
        EXPECT_EQ(room.numChildren(), r.last - r.first + 1);
        std::vector<std::pair<int, Rect>> spots;
        for (int z = r.first; z <= r.last; ++z) {
            Clip m = room.child("m" + str(z));
            ASSERT_TRUE(m) << "no m" << z;
            m.stop();
            for (int f = 1; f <= 2; ++f) {
                Clip spot = m.child("m" + str(z) + "_2");
                spot.gotoAndStop(f);
                Rect b = spot.stageBounds();
                // Clear of the Left and Right buttons.
                EXPECT_FALSE(b.intersects({12, 212, 56, 56})) << "m" << z << " under the Left button: " << b.x << "," << b.y << " " << b.w << "x" << b.h;
                EXPECT_FALSE(b.intersects({602, 212, 56, 56})) << "m" << z << " under the Right button";
                if (f == 1) spots.push_back({z, b});
            }
        }
        expectSpotsApart(spots);
        expectWallAcrossStage(*s);
    }
}

// The order of a lock told by its clue must be the order of pads the lock has.
TEST(Level1Rooms34, CluesInTheseRoomsTellLocksThatExist) {
    struct Clue {
        int lock;
        size_t pads;
    };
    for (Clue c : std::vector<Clue>{{4, 3}, {33, 4}, {21, 6}, {22, 3}, {24, 2}, {28, 5}, {32, 6}}) {
        SCOPED_TRACE("lock " + str(c.lock));
        EXPECT_EQ(art::study::lockPads(c.lock).size(), c.pads);
        for (int piece : art::study::lockAnswer(c.lock)) {
            EXPECT_GE(piece, 1);
            EXPECT_LE(size_t(piece), c.pads);
        }
    }
    EXPECT_EQ(art::study::dialTargets(12), (std::vector<int>{6, 10, 3}));
}

// Every spot draws something a player can see: the room rendered with and without it differs
// over much of the spot's box.
TEST(Level1Rooms34, EverySpotShowsInTheRenderedRoom) {
    const Library& lib = roomsLibrary();
    for (const RoomRange& r : kRooms) {
        SCOPED_TRACE("room " + str(r.room));
        Stage stage;
        Clip room = stage.setRoot(*lib.symbol("L1.Room" + str(r.room)));
        for (int i = 0; i < room.numChildren(); ++i) room.childAt(i).stop();
        Image with;
        renderStage(stage, with, 1, 1);
        ASSERT_EQ(with.width(), 800);
        ASSERT_EQ(with.height(), 480);
        for (int z = r.first; z <= r.last; ++z) {
            Clip m = room.child("m" + str(z));
            Rect b = m.stageBounds();
            m.setVisible(false);
            Image without;
            renderStage(stage, without, 1, 1);
            m.setVisible(true);
            int changed = 0, total = 0;
            for (int y = int(b.y); y < int(b.bottom()); ++y)
                for (int x = int(b.x); x < int(b.right()); ++x, ++total)
                    if (!(with.pixel(x, y) == without.pixel(x, y))) ++changed;
            EXPECT_GT(changed, total / 4) << "m" << z << " hardly shows";
        }
    }
}

// In the game the HUD and the inventory panel lie over the room: no spot may hide under them.
// With VM_SCREENSHOT_DIR set, the two walls and a puzzle are written there.
TEST(Level1Rooms34, EverySpotTakesATapThroughTheHud) {
    LevelView v;
    for (const RoomRange& r : kRooms) {
        SCOPED_TRACE("room " + str(r.room));
        Clip room = v.room(r.room);
        ASSERT_TRUE(room);
        for (int z = r.first; z <= r.last; ++z) {
            Clip m = room.child("m" + str(z));
            bool lands = false;
            for (Clip h = v.stage.hitTest(m.stageBounds().centre()); h; h = h.parent()) lands = lands || h == m;
            EXPECT_TRUE(lands) << "a tap on m" << z << " lands on the HUD or the panel";
        }
        v.write("level1-room" + str(r.room) + ".png");
    }
    // A puzzle close up as the player meets it: the desk drawer's keypad, with the Down button.
    Clip room = v.room(3);
    Clip z = room.child("m21");
    z.gotoAndStop(2);
    room.raiseToTop(z);
    z.child("m21_1").gotoAndStop("a2");
    v.level.child("DownBtn").setVisible(true);
    v.level.child("RightBtn").setVisible(false);
    v.level.child("LeftBtn").setVisible(false);
    for (int i = 1; i <= 6; ++i) {
        Clip pad = z.child("m21_1").child("c" + str(i));
        bool lands = false;
        for (Clip h = v.stage.hitTest(pad.stageBounds().centre()); h; h = h.parent()) lands = lands || h == pad;
        EXPECT_TRUE(lands) << "c" << i << " is covered in the game";
    }
    v.write("level1-puzzle.png");
}

}  // namespace
}  // namespace vm
