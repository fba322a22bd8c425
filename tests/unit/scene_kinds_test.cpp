// The scene kinds that the later levels add, run by the engine from their rows on a small level
// whose art is built from the rows' own shapes: an item with two targets, the reveal scenes, the
// closed look on the zoom clip's own labels, an ordered-click lock whose finish label sets its
// result, a form B dial whose finish label sets its result and spends an item, a script of the
// level's own, and window pages with scripts on their content clips.
#include <gtest/gtest.h>

#include "engine/zoom_shape.h"
#include "engine_world.h"

namespace vm::test {
namespace {

std::string str(int n) { return std::to_string(n); }

//   item  where                       use rule
//   1     lying in the room           zoom spot, two targets: zoom 1 (hit 1) and zoom 2 (hit 2)
//   2     lying in the room           zoom spot: zoom 3 at "a1" (hit 3)
//   3     offered by zoom 5's lock    none
//   4     lying in the room           none: examinable, window page 1 (a switch, offers item 5)
//   5     window page 1               none
//   6     lying in the room           none: examinable, window page 2 (a mark); spent by zoom 6
const LevelData& kindsData() {
    // Built once on the first call. The art and the controller read this same object, so shapes
    // and scripts can't disagree about the rows.
    static const LevelData d = [] {
        // Numbers count from 1 in these tables, so lists carry a filler at index 0: seven pieces
        // for six items, eight zoomDone entries for seven zooms, an empty room before room 1.
        LevelData d{.level = 1, .storeName = "Vellmora_01", .items = 6, .zooms = 7, .hits = 10};
        d.pieces.assign(7, 1);
        setRoomsInARow(d, 1);
        setExaminedItems(d, {{.item = 4}, {.item = 6}});
        // The three inner lists run in parallel, one entry per target: item 1 has entries for
        // zooms 1 and 2, item 2 a single one for zoom 3. The examinable, offered and window items
        // have empty rows.
        d.OBJECT_PROC_ARR = Json::array({"", numbered({1, 1, 1, 1, numbered({1, 2}), numbered({1, 2}), numbered({"a1", "a1"})}),
                                         numbered({1, 1, 1, 1, numbered({3}), numbered({3}), numbered({"a1"})}),
                                         numbered({}), numbered({}), numbered({}), numbered({})});
        d.zoomDone.assign(8, {});
        // Items 3 and 5 are left out of the pickups because the lock of zoom 5 and window page 1
        // hand them out.
        d.rooms = {{}, {1, 7, {1, 2, 4, 6}, true}};
        using K = SceneKind;
        // The scenes and pages write separate flags: 1 and 2 for the two targets, 3 then 4 for the
        // reveal, 5, 6 and 7 for zooms 4 to 6, 8 and 9 for the pages. A flag seen in a test
        // therefore points to one scene.
        d.zoomRows = {
            {.zoom = 1, .kind = K::Use, .flag = 1, .sharedItem = 1, .look = noLook()},
            {.zoom = 2, .kind = K::Use, .flag = 2, .sharedItem = 1, .look = noLook()},
            {.zoom = 3, .kind = K::Reveal, .flag = 3, .sets = 4, .look = clipShows(3)},
            {.zoom = 4, .kind = K::SelfReveal, .flag = 5, .look = clipShows(5)},
            {.zoom = 5, .kind = K::Lock, .flag = 6, .offers = 3, .look = clipShows(6, 3)},
            {.zoom = 6, .kind = K::SubView, .flag = 7, .look = clipShows(7)},
            {.zoom = 7, .kind = K::Own, .look = noLook(), .innerLabels = 1},
        };
        OrderedClickRow order;
        // Flag 6 and item 3 repeat the flag and offer of zoom row 5. Change them together, or the
        // look on the zoom clip will wait for a flag that the lock doesn't set.
        order.zoom = 5, order.buttons = 2, order.order = {1, 2}, order.resultFlag = 6, order.rewardItem = 3;
        d.puzzles.orderedClicks = {order};
        CyclingDialRow dial;
        // The dials start at frame 1 and the targets are 2 and 1, so a single click on the first
        // dial solves it.
        dial.zoom = 6, dial.dials = 2, dial.targets = {2, 1}, dial.form = CyclingDialRow::Form::B;
        dial.resultFlag = 7, dial.spentItem = 6, dial.finishDelayMs = 100, dial.finishLabel = "a3";
        d.puzzles.dials = {dial};
        using C = WindowPageRow::Content;
        // The frame numbers match the positions of KPage1 and KPage2 in the page list given to
        // defineLevelClip.
        d.pages = {{.frame = 1, .content = C::Switch, .flag = 8, .offers = 5}, {.frame = 2, .content = C::Mark, .flag = 9}};
        return d;
    }();
    return d;
}

constexpr int kLabelFrames = 3;  // every label of the fixture's clips lasts three frames

// A clip with labels "a1".."a<n>", each kLabelFrames long, drawn as a rect.
std::string labelled(Library& lib, const std::string& name, int n, Rect r, uint32_t colour) {
    // With n = 0 the clip still gets three frames but no label, which suits plain art such as
    // items and buttons.
    SymbolBuilder b(lib, name, std::max(1, n) * kLabelFrames);
    // With three frames per label, a1 starts at frame 1, a2 at 4 and a3 at 7.
    for (int i = 1; i <= n; ++i) b.label((i - 1) * kLabelFrames + 1, "a" + str(i));
    b.shape(Shape::rect(r, Paint::solid(colour)));
    return name;
}
// Gives the first frame of a label from its place in the list: the third label starts at 2 * 3 + 1
// = 7. A label that isn't in the list gives frame 1.
int frameOf(const std::vector<std::string>& labels, const std::string& l) {
    auto it = std::find(labels.begin(), labels.end(), l);
    return it == labels.end() ? 1 : int(it - labels.begin()) * kLabelFrames + 1;
}

// The art of the fixture, built from the shapes of its rows.
const Library& kindsLibrary() {
    static const Library lib = [] {
        Library lib;
        lib.addSound({"Button", 44100, std::vector<int16_t>(400, 1000)});
        const LevelData& d = kindsData();
        // The leading empty entries let both lists be indexed by item number.
        std::vector<std::string> items = {""}, names = {""};
        for (int n = 1; n <= d.items; ++n) {
            items.push_back(labelled(lib, "KItem" + str(n), 0, {-20, -20, 40, 40}, 0x203040u * uint32_t(n)));
            names.push_back("Item " + str(n));
        }
        // This shape covers x 200 to 400 and y 140 to 340. Its centre, (300, 240), is the point
        // that dropOn drags to, so moving or shrinking it can make the drops miss.
        labelled(lib, "KHit", 0, {200, 140, 200, 200}, 0xFFFFFF);
        labelled(lib, "KButton", 0, {-20, -20, 40, 40}, 0x806040);
        {
            SymbolBuilder b(lib, "KPiece", 4);
            b.shape(Shape::rect({-20, -20, 40, 40}, Paint::solid(0x408060)));
        }
        SymbolBuilder room(lib, "KRoom");
        room.shape(Shape::rect({0, 0, 800, 480}, Paint::solid(0x101820)));
        for (const ZoomRow& row : d.zoomRows) {
            const ZoomShape s = zoomShape(d, row);
            const std::string z = str(row.zoom);
            // A row without inner labels still gets one label's worth of frames, so its clip is
            // never empty.
            const int innerFrames = std::max<int>(1, int(s.innerLabels.size())) * kLabelFrames;
            {
                SymbolBuilder in(lib, "KInner" + z, innerFrames);
                for (size_t i = 0; i < s.innerLabels.size(); ++i) in.label(int(i) * kLabelFrames + 1, s.innerLabels[i]);
                in.shape(Shape::rect({0, 0, 680, 480}, Paint::solid(0x304050)));
                int x = 100;
                for (const ZoomPart& p : s.parts) {
                    if (p.in != ZoomPart::In::Inner) continue;
                    // A part tied to a label exists for that label's three frames only, for
                    // example 4 to 6 for the second label. A part without one stays for the whole
                    // clip.
                    int first = p.label.empty() ? 1 : frameOf(s.innerLabels, p.label);
                    int last = p.label.empty() ? innerFrames : first + kLabelFrames - 1;
                    // The symbol follows from the part's name. For "obj3_0" the number is read
                    // from "3_0", where stoi stops at the underscore and gives item 3.
                    std::string sym = p.name == "hitMc"     ? "KHit"
                                      : p.name == "clickmc" ? "KButton"
                                      : p.name.starts_with("obj") ? items[size_t(std::stoi(p.name.substr(3)))]
                                                                  : "KPiece";
                    auto pl = in.place(p.name, sym, first, last);
                    // Pieces stand 70 apart, starting at x = 170, and are 40 wide, so a tap on the
                    // centre of one can't land on its neighbour. The hit area keeps its own
                    // coordinates, which dropOn relies on.
                    if (sym != "KHit") pl.at(x += 70, 300);
                }
            }
            // The zoom clip: one frame per label, "a1" closed and "a2" open first.
            const int zoomFrames = int(s.zoomLabels.size());
            SymbolBuilder zb(lib, "KZoom" + z, zoomFrames);
            for (int i = 0; i < zoomFrames; ++i) zb.label(i + 1, s.zoomLabels[size_t(i)]);
            // Spots are 80 wide in steps of 90: zoom 1 starts at x = 40, zoom 5 at 400 and zoom 7
            // at 580, without overlap.
            const Rect spot{40.0 + 90 * (row.zoom - 1), 100, 80, 80};
            // The spot is drawn on the closed frame and on the look frames after the second, but
            // not on frame 2, where the inner clip takes its place.
            zb.shape(Shape::rect(spot, Paint::solid(0xC08020)), 1, 1);
            if (zoomFrames > 2) zb.shape(Shape::rect(spot, Paint::solid(0xC08020)), 3, zoomFrames);
            // The inner clip is placed on frame 2 alone, so it exists only while the zoom clip
            // stands on its open frame.
            zb.place("m" + z + "_1", "KInner" + z, 2, 2);
            for (const ZoomPart& p : s.parts)
                if (p.in == ZoomPart::In::ZoomClip) {
                    // Zoom labels last one frame, unlike the inner ones, so the frame is the
                    // label's index plus one. The reward of zoom 5, shown under a3, lands on frame
                    // 3.
                    int f = int(std::find(s.zoomLabels.begin(), s.zoomLabels.end(), p.label) - s.zoomLabels.begin()) + 1;
                    zb.place(p.name, items[size_t(std::stoi(p.name.substr(3)))], f, f).at(spot.x + 40, 200);
                }
            room.place("m" + z, "KZoom" + z);
        }
        // Pickups lie at x = 100 times their number, on a row below the zoom spots, so neither
        // covers the other.
        for (int n : d.rooms[1].pickups) room.place("obj" + str(n) + "_0", items[size_t(n)]).at(100.0 * n, 400);
        {
            SymbolBuilder p1(lib, "KPage1", 3 * kLabelFrames);
            p1.label(1, "a1").label(1 + kLabelFrames, "a2").label(1 + 2 * kLabelFrames, "a3");
            p1.shape(Shape::rect({0, 0, 560, 380}, Paint::solid(0xE0E0D0)));
            // The button is there during a1 only and item 5 during a3 only, so the item can't be
            // picked up before the switch has played through.
            p1.place("clickmc", "KButton", 1, kLabelFrames).at(200, 200);
            p1.place("obj5_0", items[5], 1 + 2 * kLabelFrames, 3 * kLabelFrames).at(300, 200);
        }
        labelled(lib, "KPage2", 1, {0, 0, 560, 380}, 0xD0E0E0);
        art::defineLevelClip(lib, {"Level1Clip", 1, {"", "KRoom"}, items, names, {}, {}, {"", "KPage1", "KPage2"}});
        {
            SymbolBuilder b(lib, "KStart", 3);
            b.label(1, "a1").label(2, "a2").label(3, "a3");
            b.place("MainGameMc1", "Level1Clip", 1, 1);
        }
        labelled(lib, "KNothing", 4, {0, 0, 1, 1}, 0);
        {
            SymbolBuilder b(lib, "KNmc", 2);
            b.label(1, "a1").label(2, "a2");
            b.place("ins", "KNothing", 2, 2);
        }
        {
            SymbolBuilder b(lib, "MainClass", 5);
            // Five one-frame labels, with the game's clips on the last. They don't exist until the
            // main clip reaches a5.
            for (int f = 1; f <= 5; ++f) b.label(f, "a" + str(f));
            b.place("StartGameMc", "KStart", 5, 5);
            b.place("Loadpan_mc", "KNothing", 5, 5);
            b.place("nMc", "KNmc", 5, 5);
        }
        return lib;
    }();
    return lib;
}

// The fixture's controller: the rows, and zoom 7's script of its own.
class KindsLevel : public LevelEngine {
public:
    // The script is registered in the constructor because KindsWorld calls start() right
    // afterwards, and the first entry to the room must already find it.
    KindsLevel(Runtime& rt, Clip clip) : LevelEngine(rt, clip, kindsData()) {
        ownScript(7, [this](Clip m) { ownRuns.push_back(m.name()); });
    }
    // One clip name per run, in order, so tests can check both how often the script ran and on
    // which clip.
    std::vector<std::string> ownRuns;
};

// A started game with items 1, 2, 4 and 6 already taken. Each test builds its own, so flags and
// held items don't carry over.
struct KindsWorld : EngineWorld {
    KindsWorld()
        : EngineWorld(kindsLibrary(), [](Runtime& rt, Clip clip) {
              auto l = std::make_unique<KindsLevel>(rt, clip);
              l->start();
              return std::unique_ptr<LevelController>(std::move(l));
          }) {
        enterLevel();
        newGame();
        for (int n : {1, 2, 4, 6}) take(n);
    }
    // The cast holds because the factory above builds nothing but a KindsLevel.
    KindsLevel* kinds() { return static_cast<KindsLevel*>(engine()); }
    // Scenes block input while they play; tests use this to check that it is given back at the
    // end.
    bool unlocked() { return rt().stage().root().inputEnabled(); }
    void close() {
        tap(hud("DownBtn"));
        wait(100);
    }
    // Plays a dropped item's scene through to its end.
    void dropOn(int item) {
        drag(item, {300, 240});
        wait(1000);
    }
};

TEST(SceneKinds, AnItemWithTwoTargetsComesBackAfterTheFirstAndLeavesAfterTheSecond) {
    KindsWorld w;
    w.openZoom(1);
    w.dropOn(1);
    EXPECT_TRUE(w.t().hit(1));
    EXPECT_TRUE(w.inner(1).withinLabel("a3"));
    EXPECT_TRUE(w.t().held(1));
    EXPECT_TRUE(w.tile(1).visible()) << "shown again for its other target";
    EXPECT_TRUE(w.unlocked());
    w.close();
    w.openZoom(2);
    // The second drag needs the tile that came back after the first drop. Using the last target is
    // what removes the item.
    w.dropOn(1);
    EXPECT_TRUE(w.t().hit(2));
    EXPECT_FALSE(w.t().held(1)) << "every target used: it leaves the panel";
}

TEST(SceneKinds, ARevealPlaysOnceAfterItsItemAndThenOpensAtItsEnd) {
    KindsWorld w;
    w.openZoom(3);
    EXPECT_TRUE(w.inner(3).withinLabel("a1"));
    w.dropOn(2);
    EXPECT_TRUE(w.t().hit(3));
    EXPECT_TRUE(w.t().hit(4)) << "the reveal's flag";
    EXPECT_TRUE(w.inner(3).withinLabel("a5"));
    EXPECT_TRUE(w.unlocked());
    w.close();
    EXPECT_TRUE(w.zoom(3).withinLabel("a3")) << "the closed look on the zoom clip's own label";
    // No item is dropped this time and no time is waited: the clip must already stand at a5 with
    // input enabled, not play the reveal again.
    w.openZoom(3);
    EXPECT_TRUE(w.inner(3).withinLabel("a5"));
    EXPECT_TRUE(w.unlocked());
}

TEST(SceneKinds, ASelfRevealPlaysOnOpeningSetsItsFlagAndStaysAtItsEnd) {
    KindsWorld w;
    EXPECT_TRUE(w.zoom(4).withinLabel("a1"));
    w.openZoom(4);
    // No item or tap is involved. Opening the view starts the scene, and the wait lets it run to
    // its last label.
    w.wait(500);
    EXPECT_TRUE(w.t().hit(5));
    EXPECT_TRUE(w.inner(4).withinLabel("a3"));
    EXPECT_TRUE(w.unlocked());
    w.close();
    EXPECT_TRUE(w.zoom(4).withinLabel("a3"));
}

TEST(SceneKinds, AnOrderedClickLockSetsItsResultAtItsFinishLabelAndOffersItsReward) {
    KindsWorld w;
    w.openZoom(5);
    // The clicks follow the row's order, 1 then 2. The wait after the second also covers the run
    // to the finish label.
    for (int b : {1, 2}) {
        w.tap(w.inner(5).child("c" + str(b)));
        w.wait(400);
    }
    EXPECT_TRUE(w.t().hit(6)) << "set by the finish label's handler";
    EXPECT_TRUE(w.inner(5).withinLabel("a3"));
    w.close();
    EXPECT_TRUE(w.zoom(5).withinLabel("a3"));
    EXPECT_TRUE(w.zoom(5).child("obj3_0").visible()) << "the reward lies in the look until taken";
    w.openZoom(5);
    EXPECT_TRUE(w.inner(5).withinLabel("a3"));
    w.take(3);
    w.close();
    EXPECT_FALSE(w.zoom(5).child("obj3_0").visible()) << "a taken item is hidden in the look";
}

TEST(SceneKinds, AFormBDialSetsItsResultClearsTheSubViewAndSpendsItsItemAtTheFinishLabel) {
    KindsWorld w;
    w.openZoom(6);
    w.tap(w.inner(6).child("clickmc"));
    EXPECT_TRUE(w.inner(6).withinLabel("a2"));
    EXPECT_TRUE(w.t().held(6));
    w.tap(w.inner(6).child("c1"));  // c1 to frame 2, c2 stays at 1: the combination
    // Checked straight after the solving click, before time passes: the right combination alone
    // must not set the flag. The wait below covers the 100 ms delay and the run past a3.
    EXPECT_FALSE(w.t().hit(7)) << "not before the finish label";
    w.wait(500);
    EXPECT_TRUE(w.t().hit(7));
    EXPECT_FALSE(w.t().held(6)) << "the spent item leaves the panel";
    EXPECT_TRUE(w.inner(6).withinLabel("a4"));
    EXPECT_TRUE(w.unlocked());
    w.close();  // the sub-view was cleared: one Down closes the zoom view
    EXPECT_EQ(w.t().GME_TOPCOUNT, 0);
}

TEST(SceneKinds, AnOwnRowRunsTheLevelsScriptOnEveryEntry) {
    KindsWorld w;
    // Starting the game is the first entry. Opening zoom 1 and coming back then adds exactly one
    // run, although zoom 7 itself is never opened.
    EXPECT_EQ(w.kinds()->ownRuns, (std::vector<std::string>{"m7"}));
    w.openZoom(1);
    w.close();
    EXPECT_EQ(w.kinds()->ownRuns, (std::vector<std::string>{"m7", "m7"}));
}

TEST(SceneKinds, WindowPagesRunTheScriptsOfTheirContentClips) {
    KindsWorld w;
    w.pressTile(4);
    Clip page = w.hud("IN_WIN_PAN").child("in_1");
    EXPECT_TRUE(page.withinLabel("a1"));
    w.tap(page.child("clickmc"));
    w.wait(300);
    EXPECT_TRUE(w.t().hit(8));
    EXPECT_TRUE(page.withinLabel("a3"));
    EXPECT_TRUE(w.unlocked());
    w.take(5);
    EXPECT_TRUE(w.t().taken(5));
    w.tap(w.hud("CloseBtn"));
    // The first window is closed before the next tile is pressed. Page 2 needs no tap, as showing
    // it is enough to set its flag.
    w.pressTile(6);
    EXPECT_TRUE(w.t().hit(9)) << "the mark of page 2";
}

}  // namespace
}  // namespace vm::test
