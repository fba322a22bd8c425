// Level 1's exit door as a continued game finds it: the room is entered with the door's flags
// already set.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_app.h"
#include "assets/library.h"
#include "packages/Level1.h"
#include "packages/MainClass.h"
#include "platform/backends/headless/headless_app.h"

namespace vm::test {
namespace {

// Plays level 1 in a headless app up to the door wall, with the door's flags set beforehand, and
// checks what the entry triggers. This subclass opens the level's tables to the test, which writes
// flags into them before the tap that enters the wall and reads them afterwards.
class DoorLevel : public Level1 {
public:
    using Level1::Level1;
    LevelTables& t() { return tables(); }
};

// The flags are indexes into HIT_ID_ARR that are set to 1. When finalPage is true, opens is not
// looked at.
struct DoorCase {
    const char* name;
    std::vector<int> flags;
    bool opens;      // the door swings open and the end sequence starts
    bool finalPage;  // the level goes straight to its final page
};

class Level1Door : public ::testing::TestWithParam<DoorCase> {};

TEST_P(Level1Door, EnteringTheDoorWall) {
    char tmpl[] = "/tmp/vm-door-XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    {
        HeadlessOptions o;
        o.storeFolder = dir.string();
        o.ads = AdsMode::None;
        HeadlessApp app(
            vellmoraLibrary(),
            [](Runtime& rt) {
                // Ignores the level number and always builds a DoorLevel, which is what makes the
                // static_cast of Obj1 further down valid.
                return std::make_unique<VellmoraGame>(rt, vellmoraLibrary(), [&rt](int, Clip clip) {
                    auto l = std::make_unique<DoorLevel>(rt, clip);
                    l->start();
                    return std::unique_ptr<LevelController>(std::move(l));
                });
            },
            o);
        app.step();
        MainClass& shell = static_cast<VellmoraGame*>(app.game())->shell();
        shell.LEVEL_NUM = 1;
        app.runtime().stage().dispatch().run([&] { shell.GAME_MC.gotoAndStop("a5"); });
        app.advance(4000);
        auto* level = static_cast<DoorLevel*>(shell.Obj1.get());
        ASSERT_NE(level, nullptr);
        Clip lc = level->levelClip();
        // Press and release are each followed by a step, so the app handles them as separate
        // events.
        auto tap = [&](const Clip& c) {
            app.press(c.stageBounds().centre());
            app.step();
            app.release(c.stageBounds().centre());
            app.step();
        };
        tap(lc.child("Play_level"));
        // Set after Play and before the tap to the right, so that entering a2 already finds them.
        for (int f : GetParam().flags) level->t().HIT_ID_ARR[size_t(f)] = 1;
        tap(lc.child("RightBtn"));
        if (!GetParam().finalPage) {
            ASSERT_TRUE(lc.withinLabel("a2"));
        }
        Clip door = lc.find("door");
        app.advance(1500);
        if (GetParam().finalPage) {
            EXPECT_TRUE(lc.withinLabel("FinalPage"));
        } else if (GetParam().opens) {
            EXPECT_TRUE(level->t().hit(43));
            EXPECT_TRUE(shell.LevelCompletbg);
            EXPECT_FALSE(lc.child("RightBtn").visible());
        } else {
            // A door that stays shut must also leave the player in control, so input has to be
            // enabled still.
            EXPECT_EQ(door.currentFrame(), 1);
            EXPECT_FALSE(level->t().hit(43));
            EXPECT_TRUE(app.runtime().stage().root().inputEnabled());
        }
    }
    // Comes after the inner block, so the app that uses this folder is already destroyed.
    std::filesystem::remove_all(dir);
}

// Flag 43 tells the last two cases apart: with 41 and 42 the level sets it itself as the door
// opens, while a level that already has it skips the wall and lands on FinalPage.
INSTANTIATE_TEST_SUITE_P(Level1, Level1Door,
                         ::testing::Values(DoorCase{"LockOpenViewNotClosed", {41}, false, false},
                                           DoorCase{"ViewClosed", {41, 42}, true, false},
                                           DoorCase{"AlreadyOpen", {41, 42, 43}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vm::test
