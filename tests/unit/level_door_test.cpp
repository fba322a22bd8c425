// Every level's exit door, from its door row, as a continued game finds it: the game was saved in
// the door's room with some of the door's flags set (in two cases with its zoom view open).
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/library.h"
#include "packages/MainClass.h"
#include "packages/levels.h"
#include "platform/backends/headless/headless_app.h"

namespace vm::test {
namespace {

struct DoorCase {
    const char* name;
    bool item, opened, complete;  // the door row's flags set before the room is entered
    bool viewOpen;                // the door's zoom view is open on entry (GME_TOPCOUNT)
    // What follows:
    bool closesItself;  // the zoom view closes itself (once) and sets the opened flag
    bool opens;         // the door swings open and the end sequence starts
    bool finalPage;     // the level goes straight to its final page
};

const DoorCase kCases[] = {
    {"LockOpenViewNotClosed", true, false, false, false, false, false, false},
    {"ViewClosed", true, true, false, false, false, true, false},
    {"AlreadyOpen", true, true, true, false, false, false, true},
    {"ReopenedBeforeItClosed", true, false, false, true, true, true, false},
    {"ReopenedAfterItClosed", true, true, false, true, false, false, false},
};

struct DoorParam {
    const LevelEntry* level;
    DoorCase c;
};

std::vector<DoorParam> doorParams() {
    std::vector<DoorParam> out;
    for (const LevelEntry& e : levelRegistry())
        if (e.data().door.zoom)
            for (const DoorCase& c : kCases) out.push_back({&e, c});
    return out;
}

int roomOf(const LevelData& d, int zoom) {
    for (int r = 1; r < int(d.rooms.size()); ++r)
        if (zoom >= d.rooms[size_t(r)].firstZoom && zoom <= d.rooms[size_t(r)].lastZoom) return r;
    return 0;
}

class LevelDoor : public ::testing::TestWithParam<DoorParam> {};

TEST_P(LevelDoor, EnteringTheDoorsRoom) {
    const LevelEntry& entry = *GetParam().level;
    const DoorCase& c = GetParam().c;
    const DoorRow& door = entry.data().door;
    char tmpl[] = "/tmp/vm-door-XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    {
        HeadlessOptions o;
        o.storeFolder = dir.string();
        o.ads = AdsMode::None;
        HeadlessApp app(
            vellmoraLibrary(),
            [](Runtime& rt) {
                return std::make_unique<VellmoraGame>(rt, vellmoraLibrary(),
                                                      [&rt](int n, Clip clip) { return startLevel(rt, n, clip); });
            },
            o);
        app.step();
        MainClass& shell = static_cast<VellmoraGame*>(app.game())->shell();
        shell.LEVEL_NUM = entry.number;
        app.runtime().stage().dispatch().run([&] { shell.GAME_MC.gotoAndStop("a5"); });
        app.advance(4000);
        auto enter = [&] {
            shell.LEVEL_NUM = entry.number;
            app.runtime().stage().dispatch().run([&] { shell.GAME_MC.gotoAndStop("a5"); });
            app.advance(4000);
            return static_cast<LevelEngine*>(shell.controllerOf(entry.number));
        };
        auto tap = [&](const Clip& clip) {
            app.press(clip.stageBounds().centre());
            app.step();
            app.release(clip.stageBounds().centre());
            app.step();
        };
        // A game saved through home with the door's flags set in the door's room...
        LevelEngine* level = enter();
        ASSERT_NE(level, nullptr);
        tap(level->levelClip().child("Play_level"));
        const int room = roomOf(entry.data(), door.zoom);
        LevelTables& saved = level->tables();
        if (c.item) saved.setHit(door.itemFlag);
        if (c.opened) saved.setHit(door.openedFlag);
        if (c.complete) saved.setHit(door.completeFlag);
        saved.GME_FRAME = room + 1;
        if (c.viewOpen) saved.GME_TOPCOUNT = door.zoom;
        tap(level->levelClip().child("HOME_BTN"));
        tap(level->levelClip().child("HomeMc").child("hmeYesBtn"));
        // ... and continued.
        level = enter();
        ASSERT_NE(level, nullptr);
        Clip lc = level->levelClip();
        LevelTables& t = level->tables();
        tap(lc.child("LOADBTN"));
        if (!c.finalPage) {
            ASSERT_TRUE(lc.withinLabel("a" + std::to_string(room)));
        }
        app.advance(1500);
        EXPECT_EQ(lc.withinLabel("FinalPage"), c.finalPage);
        if (c.finalPage) return;
        EXPECT_EQ(t.hit(door.openedFlag), c.opened || c.closesItself);
        EXPECT_EQ(t.GME_TOPCOUNT, c.viewOpen && !c.closesItself ? door.zoom : 0);
        EXPECT_EQ(t.hit(door.completeFlag), c.opens);
        EXPECT_EQ(shell.LevelCompletbg, c.opens);
        if (c.opens) {
            EXPECT_FALSE(lc.child("RightBtn").visible());
            EXPECT_FALSE(lc.child("LeftBtn").visible());
        } else if (!c.viewOpen) {
            Clip shut = lc.find("door");  // not in the room yet where the wiring flag is the opened flag
            if (shut.displayed()) {
                EXPECT_EQ(shut.currentFrame(), 1) << "the door waits, shut";
            }
            EXPECT_TRUE(app.runtime().stage().root().inputEnabled());
        }
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDoor, ::testing::ValuesIn(doorParams()), [](const auto& info) {
    return "Level" + std::to_string(info.param.level->number) + "_" + info.param.c.name;
});

}  // namespace
}  // namespace vm::test
