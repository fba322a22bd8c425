// The level engine on the fixture level: entry, rooms and zoom views, pick-ups, drag and use
// rules, the inspection window, the save record, the timers and the level end.
#include <gtest/gtest.h>

#include <fstream>

#include "engine_world.h"

namespace vm::test {
namespace {

constexpr Point kHit{300, 240};  // inside every close-up's hit area

TEST(EnginePlayPage, EmptyStoreOffersOnlyANewGame) {
    EngineWorld w;
    w.enterLevel();
    ASSERT_NE(w.level(), nullptr);
    EXPECT_TRUE(w.lc().withinLabel("PLAYPAGE"));
    EXPECT_EQ(w.hud("LOADBTN").currentFrame(), 1);
    w.tap(w.hud("LOADBTN"));
    EXPECT_TRUE(w.lc().withinLabel("PLAYPAGE"));
    w.newGame();
    EXPECT_TRUE(w.lc().withinLabel("a1"));
    EXPECT_TRUE(w.shell().GAME_STARTED);
    EXPECT_EQ(w.app->sound().played("Button"), 1);
    // The HUD of the first room: Right only, Down hidden.
    EXPECT_TRUE(w.hud("RightBtn").visible());
    EXPECT_FALSE(w.hud("LeftBtn").visible());
    EXPECT_FALSE(w.hud("UpBtn").visible());
    EXPECT_FALSE(w.hud("DownBtn").visible());
}

TEST(EngineRooms, ZoomViewsOpenCloseAndBecomeDoneOnlyOnTheNextEntry) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(1);
    EXPECT_EQ(w.t().GME_TOPCOUNT, 1);
    EXPECT_EQ(w.zoom(1).currentFrame(), 2);
    EXPECT_EQ(w.room(1).indexOf(w.zoom(1)), w.room(1).numChildren() - 1);  // raised to the top
    EXPECT_TRUE(w.hud("DownBtn").visible());
    EXPECT_FALSE(w.hud("RightBtn").visible());
    w.take(1);
    w.take(2);
    EXPECT_EQ(w.held(), (std::vector<int>{2, 1}));
    // Its flags are complete now, but it stays open until it is closed.
    EXPECT_EQ(w.t().COMPLETE_ARR[1], 0);
    w.tap(w.hud("DownBtn"));
    EXPECT_EQ(w.t().GME_TOPCOUNT, 0);
    EXPECT_EQ(w.zoom(1).currentFrame(), 1);
    EXPECT_EQ(w.room(1).indexOf(w.zoom(1)), 0);  // back at its place in the room
    EXPECT_EQ(w.t().COMPLETE_ARR[1], 1);
    EXPECT_FALSE(w.zoom(1).handCursor());
    w.openZoom(1);  // a done spot does not open
    EXPECT_EQ(w.t().GME_TOPCOUNT, 0);
    // Right and Left move between rooms; the rooms re-arm on every entry.
    w.tap(w.hud("RightBtn"));
    EXPECT_TRUE(w.lc().withinLabel("a2"));
    EXPECT_EQ(w.t().GME_FRAME, 3);
    w.tap(w.hud("LeftBtn"));
    EXPECT_TRUE(w.lc().withinLabel("a1"));
}

TEST(EngineInventory, PickUpOrderSlotsScrollAndRemoval) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(1);
    w.take(1);
    Clip cont = w.hud("PAN_MC").child("CONT_MC");
    Clip nn0 = cont.child("nn0"), nn1 = cont.child("nn1");
    EXPECT_EQ(w.tile(1).x(), nn0.x());
    EXPECT_EQ(w.tile(1).y(), nn0.y());
    // Scrolled down, a new pick-up brings the panel back to its top.
    w.tap(cont.parent().child("Up_Arr"));
    w.wait(600);
    EXPECT_DOUBLE_EQ(cont.y(), -399);
    w.take(2);
    EXPECT_DOUBLE_EQ(cont.y(), 0);
    EXPECT_EQ(w.tile(2).y(), nn0.y());
    EXPECT_EQ(w.tile(1).y(), nn1.y());
    EXPECT_TRUE(w.rt().stage().root().inputEnabled());
    // The Down arrow does nothing at the top; the Up arrow stops at the ninth offset.
    w.tap(cont.parent().child("Down_Arr"));
    w.wait(600);
    EXPECT_DOUBLE_EQ(cont.y(), 0);
    for (int i = 0; i < 10; ++i) {
        w.tap(cont.parent().child("Up_Arr"));
        w.wait(600);
    }
    EXPECT_DOUBLE_EQ(cont.y(), -3192);
    // Removing the older of two items leaves the newer on the first slot.
    w.level()->OBJECT_SPLICE_FUN(1);
    EXPECT_EQ(w.held(), (std::vector<int>{2}));
    EXPECT_EQ(w.tile(1).x(), 2000);  // home, out of sight
    w.level()->OBJECT_SPLICE_FUN(7);  // not held: nothing changes
    EXPECT_EQ(w.held(), (std::vector<int>{2}));
}

TEST(EngineDrag, DropsOnTargetsAwayFromThemAndOffTheStage) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(1);
    w.take(1);
    w.take(2);
    w.tap(w.hud("DownBtn"));
    // A drop away from every target: the tile comes back, nothing is set.
    w.openZoom(2);
    w.drag(1, {600, 60});
    EXPECT_FALSE(w.t().hit(1));
    EXPECT_TRUE(w.tile(1).visible());
    EXPECT_EQ(w.hud("called").x(), 1000);
    // A finger on the stage's outermost pixel cancels the drag while it is still down: the tile
    // is back and the image parked, and a release on the target afterwards changes nothing. A
    // finger one pixel further in drags on, and its release on the target uses the item.
    struct {
        Point edge;
        bool cancels;
    } const edges[] = {{{300, 479.5}, true}, {{300, 479}, true}, {{300, 0}, true},  {{0.5, 240}, true},
                       {{799, 240}, true},   {{300, 478.5}, false}};
    for (const auto& c : edges) {
        Point from = w.tile(1).stageBounds().centre();
        w.app->press(from);
        w.frames(1);
        w.app->move(c.edge);
        w.frames(3);
        EXPECT_EQ(w.tile(1).visible(), c.cancels) << c.edge.x << "," << c.edge.y;
        EXPECT_EQ(w.hud("called").x() == 1000, c.cancels) << c.edge.x << "," << c.edge.y;
        w.app->move(kHit);
        w.frames(15);
        w.app->release(kHit);
        w.frames(1);
        EXPECT_EQ(w.t().hit(1), !c.cancels) << c.edge.x << "," << c.edge.y;
        EXPECT_TRUE(w.tile(1).visible());
    }
    // On the target: the flag is set, the scene plays under the input lock, the item leaves.
    EXPECT_TRUE(w.t().hit(1));
    EXPECT_EQ(w.held(), (std::vector<int>{2}));
    w.wait(300);
    EXPECT_TRUE(w.inner(2).withinLabel("a3"));
    EXPECT_TRUE(w.rt().stage().root().inputEnabled());
    // A two-target item stays out after its first use, and a used target refuses a second drop.
    w.tap(w.hud("DownBtn"));
    w.openZoom(3);
    w.drag(2, kHit);
    EXPECT_TRUE(w.t().hit(2));
    EXPECT_FALSE(w.tile(2).visible());
    EXPECT_EQ(w.held(), (std::vector<int>{2}));
    w.wait(300);
    w.tile(2).setVisible(true);
    w.inner(3).clearFrameHandlers();  // keep it on "a1" though its flag is set
    w.inner(3).gotoAndStop("a1");
    w.drag(2, kHit);  // zoom 3 again, on its label: its flag is set, so it is refused
    EXPECT_FALSE(w.t().hit(3));
    EXPECT_TRUE(w.tile(2).visible());
}

TEST(EngineDrag, LensItemsWorkAgainAndTheWindowBlocksZoomTargets) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(2);
    w.take(3);
    w.take(4);
    w.tap(w.hud("DownBtn"));
    w.tap(w.hud("RightBtn"));
    w.openZoom(5);
    for (int use = 0; use < 2; ++use) {
        w.drag(3, kHit);
        EXPECT_TRUE(w.t().hit(4));
        w.wait(300);
        EXPECT_TRUE(w.tile(3).visible()) << use;  // the scene's end shows the lens again
        w.inner(5).gotoAndStop("a1");
    }
    EXPECT_EQ(w.held(), (std::vector<int>{4, 3}));
    // With the inspection window open, no zoom view accepts an item.
    w.level()->tables().HIT_ID_ARR[4] = 0;
    w.pressTile(4);
    EXPECT_TRUE(w.hud("IN_WIN_PAN").withinLabel("a1"));
    EXPECT_TRUE(w.hud("CloseBtn").visible());
    w.drag(3, kHit);
    EXPECT_FALSE(w.t().hit(4));
    w.tap(w.hud("CloseBtn"));
    EXPECT_TRUE(w.hud("IN_WIN_PAN").withinLabel("empty"));
}

TEST(EngineInspection, AnExaminedItemEmptiesOnlyWhileItsPageIsShown) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(2);
    w.take(4);
    w.pressTile(4);
    EXPECT_EQ(w.level()->windowVisits, (std::vector<int>{1}));
    EXPECT_EQ(w.hud("called").x(), 1000);  // no drag started
    w.take(5);  // the item inside item 4: item 4 leaves the panel, the page stays
    EXPECT_EQ(w.held(), (std::vector<int>{5}));
    EXPECT_TRUE(w.hud("IN_WIN_PAN").withinLabel("a1"));
}

TEST(EngineRules, EveryRuleKindOfTheFixture) {
    struct Case {
        const char* name;
        int item;
        std::function<void(EngineWorld&)> arrange;  // from a new game, with the item held
        int flag;                                   // set by the drop
        bool leaves;                                // the item leaves the panel
        int page = 0;                               // an examined item whose page opens first
    };
    auto openZoomIn = [](EngineWorld& w, int room, int z) {
        if (room == 2) w.tap(w.hud("RightBtn"));
        w.openZoom(z);
    };
    Case cases[] = {
        {"RoomSpot", 7, [](EngineWorld&) {}, 6, true},
        {"SubClip", 9, [&](EngineWorld& w) { openZoomIn(w, 2, 6); }, 10, true},
        {"GatedSubClip", 10, [&](EngineWorld& w) { openZoomIn(w, 2, 6); }, 11, true},
        {"SetPiece", 11, [&](EngineWorld& w) { openZoomIn(w, 2, 6); }, 13, true},
        {"DualSpotOnTheZoomView", 12, [&](EngineWorld& w) { openZoomIn(w, 2, 4); }, 15, false},
        {"DualSpotOnTheWindow", 12,
         [&](EngineWorld& w) {
             w.level()->tables().OBJECTTAKE_ARR[6][1] = 1;
             w.level()->tables().GME_ARRAY.push_back(6);
         },
         14, false, 6},
        {"WindowLens", 13,
         [&](EngineWorld& w) {
             w.level()->tables().OBJECTTAKE_ARR[6][1] = 1;
             w.level()->tables().GME_ARRAY.push_back(6);
         },
         16, false, 6},
    };
    for (auto& c : cases) {
        EngineWorld w;
        w.enterLevel();
        w.newGame();
        // The item is put in the panel as a pick-up would.
        w.level()->tables().OBJECTTAKE_ARR[size_t(c.item)][1] = 1;
        w.level()->tables().GME_ARRAY.insert(w.level()->tables().GME_ARRAY.begin(), c.item);
        c.arrange(w);
        w.app->step();
        // Lay the tiles out as the panel does.
        Clip cont = w.hud("PAN_MC").child("CONT_MC");
        for (size_t i = 0; i < w.held().size(); ++i)
            w.tile(w.held()[i]).setPos(cont.child("nn" + std::to_string(i)).x(), cont.child("nn" + std::to_string(i)).y());
        if (c.page) w.pressTile(c.page);
        Point target = c.item == 7 ? Point{450, 350} : kHit;
        w.drag(c.item, target);
        EXPECT_TRUE(w.t().hit(c.flag)) << c.name;
        bool stillHeld = std::find(w.held().begin(), w.held().end(), c.item) != w.held().end();
        EXPECT_EQ(!stillHeld, c.leaves) << c.name;
        EXPECT_FALSE(w.rt().stage().root().inputEnabled()) << c.name << ": the scene runs locked";
    }
}

TEST(EngineRules, PiecesOfAMultiPieceItem) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.tap(w.hud("RightBtn"));
    w.level()->tables().HIT_ID_ARR[4] = 0;
    w.openZoom(5);
    w.take(8, 1);
    w.take(8, 2);
    EXPECT_EQ(w.t().SameCount, 2);
    EXPECT_EQ(w.held(), (std::vector<int>{8}));  // the second piece only raises the count
    EXPECT_EQ(w.tile(8).child("stxt").text(), "2");
    w.tap(w.hud("DownBtn"));
    w.openZoom(6);
    w.drag(8, kHit);
    EXPECT_TRUE(w.t().hit(7));
    EXPECT_TRUE(w.inner(6).child("p1").visible());
    EXPECT_EQ(w.t().SameCount, 1);
    EXPECT_TRUE(w.tile(8).visible());  // more than one piece was in hand
    w.drag(8, kHit);
    EXPECT_TRUE(w.t().hit(8));
    EXPECT_TRUE(w.t().hit(9));  // every place filled
    EXPECT_EQ(w.t().SameCount, 0);
    EXPECT_TRUE(w.held().empty());
}

TEST(EngineSave, SavedInsideAZoomViewAndContinuedAfterARestart) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(1);
    w.take(1);
    w.take(2);
    w.tap(w.hud("DownBtn"));
    w.tap(w.hud("RightBtn"));
    w.openZoom(4);
    int score = w.t().Score;
    w.app->deactivate();  // the app goes to the background: the level is saved
    w.app->step();
    w.restart();
    w.enterLevel();
    EXPECT_EQ(w.hud("LOADBTN").currentFrame(), 2);
    w.tap(w.hud("LOADBTN"));
    w.wait(100);
    EXPECT_TRUE(w.lc().withinLabel("a2"));
    EXPECT_EQ(w.t().GME_TOPCOUNT, 4);
    EXPECT_EQ(w.zoom(4).currentFrame(), 2);
    EXPECT_TRUE(w.hud("DownBtn").visible());
    EXPECT_FALSE(w.hud("LeftBtn").visible());
    EXPECT_EQ(w.held(), (std::vector<int>{2, 1}));
    Clip cont = w.hud("PAN_MC").child("CONT_MC");
    EXPECT_EQ(w.tile(2).y(), cont.child("nn0").y());
    EXPECT_EQ(w.tile(1).y(), cont.child("nn1").y());
    EXPECT_EQ(w.t().Score, score);
    EXPECT_TRUE(w.hud("IN_WIN_PAN").withinLabel("empty"));
    // Closing it puts it back at its saved place in the room.
    w.tap(w.hud("DownBtn"));
    EXPECT_EQ(w.room(2).indexOf(w.zoom(4)), 0);
}

TEST(EngineSave, ARecordThatDoesNotFitIsKeptAsideAndOnlyANewGameIsOffered) {
    struct Bad {
        const char* name;
        std::function<void(Json&)> spoil;
    } cases[] = {
        {"MissingKey", [](Json& r) { r.erase("HIT_ID_ARR"); }},
        {"WrongType", [](Json& r) { r["GME_FRAME"] = "a2"; }},
        {"FrameNotARoom", [](Json& r) { r["GME_FRAME"] = 9; }},
        {"ZoomOfAnotherRoom", [](Json& r) { r["GME_TOPCOUNT"] = 5, r["GME_FRAME"] = 2; }},
        {"HeldTwice", [](Json& r) { r["GME_ARRAY"] = Json::array({1, 1}); }},
        {"HeldNotTaken", [](Json& r) { r["GME_ARRAY"] = Json::array({3}); }},
        {"ShortFlags", [](Json& r) { r["HIT_ID_ARR"] = Json::array({"", 0}); }},
        {"FlagNotZeroOrOne", [](Json& r) { r["COMPLETE_ARR"][3] = 7; }},
        {"ForeignRules", [](Json& r) { r["OBJECT_PROC_ARR"] = Json::array({""}); }},
        {"RuleOfAnotherKind", [](Json& r) { r["OBJECT_PROC_ARR"][1][1] = 9; }},
        {"AnotherRoomsButtons", [](Json& r) { r["GME_BTNARR"][2][1] = 0; }},
        {"FrameBeyond32Bits", [](Json& r) { r["GME_FRAME"] = 4294967301LL; }},
        {"FrameBeyond64Bits", [](Json& r) { r["GME_FRAME"] = 18446744073709551615ULL; }},
        {"CountdownOfAHugeDouble", [](Json& r) { r["TIMECNT"] = 1e308; }},
        {"IdBeyondInt", [](Json& r) { r["GME_ID"] = 3e9; }},
        {"ScoreBelowZero", [](Json& r) { r["Score"] = -7; }},
        {"HeldItemAFraction", [](Json& r) { r["GME_ARRAY"] = Json::array({1.5}); }},
    };
    for (auto& c : cases) {
        EngineWorld w;
        w.enterLevel();
        w.newGame();
        w.openZoom(1);
        w.take(1);
        w.level()->SAVE_FUN();
        Json record;
        {
            std::ifstream in(w.dir / "Vellmora_01.json");
            record = Json::parse(in);
        }
        c.spoil(record);
        {
            std::ofstream out(w.dir / "Vellmora_01.json");
            out << record.dump();
        }
        w.restart();
        w.enterLevel();
        EXPECT_EQ(w.hud("LOADBTN").currentFrame(), 1) << c.name;
        EXPECT_FALSE(w.hud("LOADBTN").hasListener(PointerType::Tap, "LOADBTN_Fun")) << c.name;
        EXPECT_TRUE(std::filesystem::exists(w.dir / "Vellmora_01.rejected.json")) << c.name;
        bool logged = false;
        for (auto& l : w.app->log().lines()) logged = logged || l.find("not used") != std::string::npos;
        EXPECT_TRUE(logged) << c.name;
        w.newGame();
        EXPECT_TRUE(w.lc().withinLabel("a1")) << c.name;
    }
}

TEST(EngineTimers, ScoreAndCountdownCountOnlyWhilePlayGoesOn) {
    EngineWorld w;
    w.enterLevel();
    w.wait(3000);
    EXPECT_EQ(w.level()->tables().Score, 0);  // not on the play page
    w.newGame();
    int s0 = w.t().Score, c0 = w.t().TIMECNT;
    w.wait(10000);
    EXPECT_EQ(w.t().Score - s0, 70);
    EXPECT_EQ(c0 - w.t().TIMECNT, 10);
    EXPECT_EQ(w.hud("Scoretxt").text(), std::to_string(w.t().Score));
    // The home dialog, the background and a lost connection each stop both.
    struct Pause {
        const char* name;
        std::function<void(EngineWorld&, bool)> set;
    } pauses[] = {
        {"home", [](EngineWorld& w, bool on) { w.shell().HOME_PRESSED = on; }},
        {"background", [](EngineWorld& w, bool on) { w.shell().GAME_DEACTIVE = on; }},
        {"connection", [](EngineWorld& w, bool on) { w.shell().gameInterPause = on; }},
        {"hint", [](EngineWorld& w, bool on) { w.shell().HINT_PRESSED = on; }},
    };
    for (auto& p : pauses) {
        p.set(w, true);
        int s = w.t().Score, c = w.t().TIMECNT;
        w.wait(3000);
        EXPECT_EQ(w.t().Score, s) << p.name;
        EXPECT_EQ(w.t().TIMECNT, c) << p.name;
        p.set(w, false);
    }
    // The countdown shows 1, then 480.
    w.level()->tables().TIMECNT = 2;
    w.wait(1000);
    EXPECT_EQ(w.hud("TimeTxt").text(), "1");
    w.wait(1000);
    EXPECT_EQ(w.hud("TimeTxt").text(), "480");
}

TEST(EngineEnd, FinalPageBuiltTwiceGivesTheSamePage) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.wait(2000);
    w.endLevel();
    std::string first = w.hud("total_txt").text();
    bool timers = w.rt().timers().active(w.level()->gid);
    w.endLevel();
    EXPECT_TRUE(w.lc().withinLabel("FinalPage"));
    EXPECT_EQ(w.hud("total_txt").text(), first);
    EXPECT_EQ(first, std::to_string(w.t().Score));
    EXPECT_FALSE(timers);
    EXPECT_EQ(w.app->stores().open("Vellmora_01").size(), 0u);
    EXPECT_TRUE(w.rt().stage().root().inputEnabled());
    EXPECT_FALSE(w.tile(1).hasListener(PointerType::Press, "PAN_DOWN_FUN"));
    // Next level drops the controller and leaves the player on level select.
    w.tap(w.hud("NextLevel"));
    EXPECT_EQ(w.shell().Obj1, nullptr);
    EXPECT_TRUE(w.shell().GAME_MC.withinLabel("a4"));
    EXPECT_EQ(w.shell().LEVEL_NUM, 1);  // no level button was chosen in the fixture
}

TEST(EngineEnd, TheEndOfLevelAdvertHandsBackToTheLevel) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.wait(1000);
    // What a level's exit does once its door has opened.
    MainClass& s = w.shell();
    w.rt().stage().dispatch().run([&] {
        s.LevelCompletbg = true;
        s.ADSCLIP.setVisible(true);
        s.ADSCLIP.gotoAndStop("a2");
        s.ADS_SUBCLIP.gotoAndPlay("a2");
    });
    EXPECT_TRUE(s.FinalAdShow);
    EXPECT_FALSE(w.rt().stage().root().inputEnabled());
    w.wait(3000);
    EXPECT_TRUE(w.lc().withinLabel("FinalPage"));
    EXPECT_TRUE(w.rt().stage().root().inputEnabled());
    EXPECT_TRUE(s.ADSCLIP.withinLabel("a1"));
    EXPECT_TRUE(s.ADSCLIP.visible());
    EXPECT_FALSE(s.FinalAdShow);
    EXPECT_FALSE(s.GAME_STARTED);
    EXPECT_EQ(w.hud("total_txt").text(), std::to_string(w.t().Score));
    // The back key now brings the dialog up at once, without an advert.
    s.onLoaderStart = true;  // as after the loader screen
    w.app->key(Key::Back);
    w.app->step();
    EXPECT_FALSE(w.app->exited());
    EXPECT_TRUE(s.isBackground);
    EXPECT_EQ(w.app->log().lines().back(), "disposeInterstitial");
    EXPECT_NE(std::find(w.app->log().lines().begin(), w.app->log().lines().end(), "LevelCompletbg   :  true"),
              w.app->log().lines().end());
}

TEST(EngineLifetime, ADroppedControllerStaysSilent) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(1);
    w.tap(w.lc().find("obj1_0"));  // a flight under way
    // Home, Yes: saved, dropped, level select.
    w.wait(600);
    w.tap(w.hud("HOME_BTN"));
    w.tap(w.hud("HomeMc").child("hmeYesBtn"));
    EXPECT_EQ(w.shell().Obj1, nullptr);
    EXPECT_TRUE(w.shell().GAME_MC.withinLabel("a4"));
    EXPECT_FALSE(w.shell().GAME_STARTED);
    w.wait(1000);  // the level-select screen's adverts settle
    size_t logLines = w.app->log().lines().size();
    w.app->setNet(false);
    w.wait(5000);
    EXPECT_FALSE(w.shell().gameInterPause);  // no controller listens to the network any more
    EXPECT_EQ(w.app->log().lines().size(), logLines);
    for (size_t i = logLines; i < w.app->log().lines().size(); ++i) ADD_FAILURE() << w.app->log().lines()[i];
    EXPECT_EQ(w.app->stores().open("Vellmora_01").size(), 21u);
}

TEST(EngineHud, HintOpensTheWalkthroughOnceAndTheConnectionWatchPauses) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.tap(w.hud("HINT_BTN"));
    ASSERT_EQ(w.app->browser().opened().size(), 1u);
    EXPECT_FALSE(w.shell().HINT_PRESSED);
    w.app->setNet(false);
    w.app->step();
    EXPECT_TRUE(w.shell().gameInterPause);
    EXPECT_FALSE(w.hud("popUp").visible());
    w.wait(1000);
    EXPECT_TRUE(w.hud("popUp").visible());
    w.app->setNet(true);
    w.app->step();
    EXPECT_FALSE(w.shell().gameInterPause);
    EXPECT_FALSE(w.hud("popUp").visible());
}

// A zoom view whose rule names two flags is done only once both are set: with one of its two
// items taken it still opens after being closed.
TEST(EngineRooms, AZoomViewIsDoneOnlyWhenEveryFlagItNamesIsSet) {
    EngineWorld w;
    w.enterLevel();
    w.newGame();
    w.openZoom(1);
    w.take(1);
    w.tap(w.hud("DownBtn"));
    EXPECT_EQ(w.t().COMPLETE_ARR[1], 0);
    EXPECT_TRUE(w.zoom(1).handCursor());
    w.openZoom(1);
    EXPECT_EQ(w.t().GME_TOPCOUNT, 1);
    w.take(2);
    w.tap(w.hud("DownBtn"));
    EXPECT_EQ(w.t().COMPLETE_ARR[1], 1);
    EXPECT_FALSE(w.zoom(1).handCursor());
}

}  // namespace
}  // namespace vm::test
