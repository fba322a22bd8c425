// Every level's closed spots, from their rows: entering a room draws each spot's look from the
// flags (the first state whose flag is set), and an item lying in the look is hidden once taken.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/library.h"
#include "packages/MainClass.h"
#include "packages/levels.h"
#include "platform/backends/headless/headless_app.h"

namespace vm {
// gtest finds PrintTo by argument-dependent lookup, so it has to stand in LevelEntry's own
// namespace, outside the unnamed one; failure messages then print "level 2" instead of the entry's
// raw bytes.
inline void PrintTo(const LevelEntry& e, std::ostream* os) { *os << "level " << e.number; }

namespace test {
namespace {

std::string str(int n) { return std::to_string(n); }

// Each test instance builds its own app on its own store folder, so no flags or saved records pass
// from one level's run to the next.
class LevelLooks : public ::testing::TestWithParam<LevelEntry> {
protected:
    const LevelEntry& entry = GetParam();
    const LevelData& d = entry.data();
    // mkdtemp replaces the X's in place, so the template must be a writable array; the path copies
    // the name before that array goes out of scope.
    std::filesystem::path dir = [] {
        char tmpl[] = "/tmp/vm-looks-XXXXXX";
        return std::filesystem::path(mkdtemp(tmpl));
    }();
    std::unique_ptr<HeadlessApp> app;
    LevelEngine* level = nullptr;

    void SetUp() override {
        HeadlessOptions o;
        o.storeFolder = dir.string();
        o.ads = AdsMode::None;
        app = std::make_unique<HeadlessApp>(
            vellmoraLibrary(),
            [](Runtime& rt) {
                return std::make_unique<VellmoraGame>(rt, vellmoraLibrary(),
                                                      [&rt](int n, Clip clip) { return startLevel(rt, n, clip); });
            },
            o);
        app->step();
        MainClass& shell = static_cast<VellmoraGame*>(app->game())->shell();
        // The level number is set before the jump to "a5", and the controller is fetched by the
        // same number once the 4000 ms have passed.
        shell.LEVEL_NUM = entry.number;
        app->runtime().stage().dispatch().run([&] { shell.GAME_MC.gotoAndStop("a5"); });
        app->advance(4000);
        level = static_cast<LevelEngine*>(shell.controllerOf(entry.number));
        // A fatal failure here makes gtest skip the test body, while TearDown still runs and
        // removes the folder.
        ASSERT_NE(level, nullptr);
        tap(level->levelClip().child("Play_level"));
    }
    void TearDown() override {
        // The app goes first, so nothing is still using the store folder when it is deleted.
        app.reset();
        std::filesystem::remove_all(dir);
    }
    void tap(const Clip& c) {
        app->press(c.stageBounds().centre());
        app->step();
        app->release(c.stageBounds().centre());
        app->step();
    }
    // Entry 0 of d.rooms is a placeholder, so rooms count from 1 and the size is one too many.
    int rooms() const { return int(d.rooms.size()) - 1; }
    // Gives 0 for a zoom view in no room's range; the test skips such rows.
    int roomOf(int z) const {
        for (int r = 1; r <= rooms(); ++r)
            if (z >= d.rooms[size_t(r)].firstZoom && z <= d.rooms[size_t(r)].lastZoom) return r;
        return 0;
    }
    // GME_FRAME runs one ahead of the room number: frame 2 is room 1, frame 3 is room 2.
    int currentRoom() { return level->tables().GME_FRAME - 1; }
    // Walks to room r, set(tables) applied just before the last step into it, so that the room's
    // entry draws its spots from those flags.
    template <class Set>
    void enterWith(int r, Set set) {
        Clip lc = level->levelClip();
        // Already in room r, it steps out to a neighbour first, since the spots are drawn on
        // entry.
        if (currentRoom() == r) tap(lc.child(r < rooms() ? "RightBtn" : "LeftBtn"));
        // The loops stop one room short of r, leaving the last step for after set: from room 1 to
        // room 3, one tap here and one below. Counting to rooms() ends them even if a button does
        // nothing.
        for (int i = 0; i < rooms() && currentRoom() < r - 1; ++i) tap(lc.child("RightBtn"));
        for (int i = 0; i < rooms() && currentRoom() > r + 1; ++i) tap(lc.child("LeftBtn"));
        const int from = currentRoom();
        set(level->tables());
        level->tables().GME_FRAME = from + 1;  // a reset puts it back at room 1; the player is here
        tap(lc.child(from < r ? "RightBtn" : "LeftBtn"));
        // ASSERT leaves just this function; the test goes on to its own expectations.
        ASSERT_EQ(currentRoom(), r);
    }
    Clip zoom(int z) { return level->levelClip().child("Clip" + str(roomOf(z))).child("m" + str(z)); }
};

void set(LevelTables& t, const FlagRef& f) {
    // An item number outside OBJECTTAKE_ARR is dropped silently, and so is 0, the placeholder
    // entry.
    if (f.kind == FlagRef::Hit) t.setHit(f.number);
    else if (f.number >= 1 && f.number < int(t.OBJECTTAKE_ARR.size())) t.OBJECTTAKE_ARR[size_t(f.number)][1] = 1;
}

TEST_P(LevelLooks, EachStateOfALookIsDrawnFromItsFlagAndATakenItemIsHidden) {
    int checked = 0;
    for (const ZoomRow& row : d.zoomRows) {
        const ClosedLook& look = row.look;
        if (row.kind == SceneKind::Own || row.kind == SceneKind::Door || look.on == ClosedLook::On::Nothing) continue;
        const int r = roomOf(row.zoom);
        if (!r) continue;
        const std::string m = "m" + str(row.zoom);
        // Looked up anew at each call, because every check follows another entry into the room.
        auto shown = [&] {
            Clip z = zoom(row.zoom);
            return look.on == ClosedLook::On::ZoomClip ? z : z.child(m + "_2");
        };
        // No flag: "a1".
        enterWith(r, [&](LevelTables& t) { t.reset(d); });
        EXPECT_EQ(shown().currentLabel(), "a1") << m << " in a fresh game";
        // Each state by its own flag alone (later states checked with the earlier ones unset).
        for (const LookState& st : look.states) {
            enterWith(r, [&](LevelTables& t) {
                t.reset(d);
                set(t, st.when);
            });
            EXPECT_EQ(shown().currentLabel(), st.label) << m << " with only the flag of its state " << st.label;
            ++checked;
        }
        // The item lies in the look's first state, so that state's flag is set along with the
        // item's taken flag; with the taken flag alone the look would not be in that state.
        if (look.hidesItem && !look.states.empty()) {
            const LookState& lies = look.states.front();
            enterWith(r, [&](LevelTables& t) {
                t.reset(d);
                set(t, lies.when);
                set(t, takenFlag(look.hidesItem));
            });
            EXPECT_FALSE(shown().find("obj" + str(look.hidesItem) + "_0").visible()) << m << ": the taken item is hidden";
        }
    }
    // Guards against a level whose rows were all skipped, which would otherwise pass without
    // testing a thing.
    EXPECT_GT(checked, 0);
}

// gtest needs unique suffixes made of letters, digits or underscores, hence "Level" and the
// number.
INSTANTIATE_TEST_SUITE_P(Levels, LevelLooks, ::testing::ValuesIn(levelRegistry()),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

}  // namespace
}  // namespace test
}  // namespace vm
