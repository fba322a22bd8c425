#pragma once
// A small level for the engine's tests, run by the same engine as the real levels: two rooms,
// six zoom views, a room spot, two inspection pages and an item of every use-rule kind.
//
//   item  found in            use rule
//   1     zoom 1              zoom spot: zoom 2 at "a1", hit 1
//   2     zoom 1              zoom spot, two targets: zoom 3 (hit 2) and zoom 4 (hit 3)
//   3     zoom 2              lens: zoom 5 at "a1", hit 4
//   4     zoom 2              none: examinable, window page 1, empties once item 5 is taken
//   5     window page 1       window spot: page 2 at "a1", hit 5
//   6     zoom 4              none: examinable, window page 2, never empties
//   7     lying in room 1     room spot: spot m9 of room 1 at "a1", hit 6
//   8     zoom 5, 2 pieces    piece placement: zoom 6 places p1 (hit 7), p2 (hit 8), done hit 9
//   9     zoom 3              sub-clip: zoom 6 at "a1" with s_9 at "a1", hit 10
//   10    zoom 3              gated sub-clip: zoom 6, s_10 at "a1", hit 11
//   11    zoom 4              set piece: zoom 6, hit 12, done 13 when hit 12 is set
//   12    zoom 4              dual spot: page 2 (hit 14) or zoom 4 (hit 15)
//   13    zoom 4              window lens: page 2 at "a1", hit 16
// Zoom z is done when its hit flag zoomHit[z] is set (zoom 1 when items 1 and 2 are taken).
// Every inner clip m<z>_1 has "a1" (frame 1), "a2" (frames 2-4, the scene, input locked) and
// "a3" (frame 5, unlocked); its hit area hitMc covers 200..400 x 140..340 of the stage.
#include <memory>

#include "assets/kit.h"
#include "assets/level_frame.h"
#include "engine/LevelEngine.h"
#include "packages/MainClass.h"
#include "platform/display/builder.h"

namespace vm::test {

inline Json L(std::initializer_list<Json> entries) { return numbered(entries); }

inline const LevelData& fixtureLevelData() {
    static const LevelData d = [] {
        LevelData d{.level = 1, .storeName = "Vellmora_01", .items = 13, .zooms = 9, .hits = 16};
        d.pieces = {0, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1};
        setRoomsInARow(d, 2);
        setExaminedItems(d, {{.item = 4, .emptiedBy = 5}, {.item = 6}});
        d.OBJECT_PROC_ARR = Json::array({
            "",
            L({1, 1, 1, 1, L({1}), L({2}), L({"a1"})}),
            L({1, 1, 1, 1, L({2, 3}), L({3, 4}), L({"a1", "a1"})}),
            L({4, 1, 1, 1, L({4}), L({5}), L({"a1"})}),
            L({}),
            L({2, 1, 1, L({5}), L({2}), L({"a1"})}),
            L({}),
            L({1, 1, 1, 2, L({6}), L({9}), L({"a1"}), L({2})}),
            L({1, 2, 1, 1, 1, L({7, 8}), L({"p", "p"}), L({6, 6}), L({"a1", "a1"}), 9}),
            L({1, 1, 2, 1, 1, 1, L({10}), L({6}), L({"a1"}), L({"a1"}), 1}),
            L({1, 1, 2, 1, 1, 2, L({11}), L({6}), L({"a1"}), L({"a1"}), 1}),
            L({1, 1, 2, 1, 2, 2, L({12}), L({6}), L({"a1"}), L({13}), L({12}), 1}),
            L({3, 1, 1, 1, L({14}), L({2}), L({"a1"}), L({15}), L({4}), L({"a1"})}),
            L({5, 1, 1, L({16}), L({2}), L({"a1"})}),
        });
        d.zoomDone = {{},
                      {{FlagRef::Taken, 1}, {FlagRef::Taken, 2}},
                      {{FlagRef::Hit, 1}},
                      {{FlagRef::Hit, 2}},
                      {{FlagRef::Hit, 3}},
                      {{FlagRef::Hit, 4}},
                      {{FlagRef::Hit, 9}},
                      {},
                      {},
                      {{FlagRef::Hit, 6}}};
        d.rooms = {{}, {1, 3, {7}, true}, {4, 6, {}, false}};
        d.changedLooks = {{5, 6}};
        return d;
    }();
    return d;
}

// The items each zoom view offers, and what its close-up holds besides.
inline const std::vector<std::vector<int>>& fixtureOffers() {
    static const std::vector<std::vector<int>> o = {{}, {1, 2}, {3, 4}, {9, 10}, {6, 11, 12, 13}, {}, {}};
    return o;
}

class FixtureLevel : public LevelEngine {
public:
    using LevelEngine::LevelEngine;
    using LevelEngine::DOWN_SET_FUN;
    using LevelEngine::OBJECT_SPLICE_FUN;
    using LevelEngine::GME_CLIP;
    using LevelEngine::GME_CAL_CLIP;
    using LevelEngine::GME_PAN_CLIP;
    using LevelEngine::gid;
    std::vector<int> windowVisits;

protected:
    void ZOOM_SHOTS_FUN(int room) override {
        const RoomDef& r = data().rooms[size_t(room)];
        Clip rc = roomClip(room);
        for (int z = r.firstZoom; z <= r.lastZoom; ++z) {
            Clip m = rc.child("m" + std::to_string(z));
            onFrame(m, "a1", [m]() mutable { m.gotoAndStop("a1"); });
            onFrame(m, "a2", [this, m, z]() mutable {
                m.gotoAndStop("a2");
                Clip inner = m.child("m" + std::to_string(z) + "_1");
                onFrame(inner, "a1", [this, inner, z]() mutable {
                    if (zoomDoneNow(z)) inner.gotoAndStop("a3");
                    else inner.stop();
                    offer(inner, z);
                });
                onFrame(inner, "a2", [this] { DisabledFunc(); });
                onFrame(inner, "a3", [this, inner, z]() mutable {
                    inner.stop();
                    EnabledFunc();
                    offer(inner, z);
                    if (z == 5) GME_DRAG_CLIP.setVisible(true);  // the lens item comes back
                });
            });
        }
        Clip spot = rc.child("m9");
        if (spot.displayed()) {
            spot.setVar("num", 9);
            onFrame(spot, "a1", [spot]() mutable { spot.stop(); });
            onFrame(spot, "a3", [this, spot]() mutable {
                spot.stop();
                EnabledFunc();
            });
        }
        ObjectTakenOuterFun();
    }
    void IN_WIN_FUN(int f) override {
        windowVisits.push_back(f);
        Clip page = GME_IW_CLIP.child("in_" + std::to_string(f));
        GME_IW_CLIP.gotoAndStop("a" + std::to_string(f));
        onFrame(page, "a1", [page]() mutable { page.stop(); });
        onFrame(page, "a3", [this, page]() mutable {
            page.stop();
            EnabledFunc();
            GME_DRAG_CLIP.setVisible(true);
        });
        if (f == 1) SINGLE_OBJECT_PROC_FUN(page, {5});
    }

private:
    bool zoomDoneNow(int z) {
        static const int result[] = {0, 0, 1, 2, 3, 4, 9};
        return z >= 1 && z <= 6 && result[z] && hit(result[z]);
    }
    void offer(Clip inner, int z) {
        if (z < int(fixtureOffers().size()) && !fixtureOffers()[size_t(z)].empty())
            SINGLE_OBJECT_PROC_FUN(inner, fixtureOffers()[size_t(z)]);
        if (z == 5) MULTIPLE_OBJECT_PROC_FUN(inner, {8}, {{1, 2}});
    }
};

// The fixture's art: rooms, zoom views with their close-ups, the room spot, window pages, items,
// and the level clip around them; plus a root like the shell's with the level on frame 5.
inline const Library& fixtureLevelLibrary() {
    static const Library lib = [] {
        using namespace art;
        Library lib;
        lib.addSound({"Button", 44100, std::vector<int16_t>(400, 1000)});
        std::vector<std::string> items = {""}, names = {""};
        for (int n = 1; n <= 13; ++n) {
            std::string s = "FxItem" + std::to_string(n);
            SymbolBuilder b(lib, s);
            b.shape(Shape::ellipse({-20, -20, 40, 40}, Paint::solid(mix(pal::amber, pal::teal, n / 13.0))));
            items.push_back(s);
            names.push_back("Item " + std::to_string(n));
        }
        SymbolBuilder(lib, "FxItem6b").shape(Shape::rect({-20, -20, 40, 40}, Paint::solid(pal::rose)));
        {
            SymbolBuilder b(lib, "FxHit");
            b.shape(Shape::rect({200, 140, 200, 200}, Paint::solid(pal::white, 0.2)));
        }
        {
            SymbolBuilder b(lib, "FxSub", 3);
            b.label(1, "a1").label(2, "a2").label(3, "a3");
            b.shape(Shape::rect({0, 0, 20, 20}, Paint::solid(pal::stone)));
        }
        for (int z = 1; z <= 6; ++z) {
            std::string inner = "FxInner" + std::to_string(z);
            SymbolBuilder b(lib, inner, 5);
            b.label(1, "a1").label(2, "a2").label(5, "a3");
            b.shape(Shape::rect({0, 0, 680, 480}, Paint::solid(mix(pal::indigo, pal::teal, z / 6.0))));
            b.place("hitMc", "FxHit");
            int x = 40;
            if (z < int(fixtureOffers().size()))
                for (int n : fixtureOffers()[size_t(z)]) {
                    b.place("obj" + std::to_string(n) + "_0", items[size_t(n)]).at(x += 60, 420);
                }
            if (z == 5) {
                b.place("obj8_1", items[8]).at(500, 420);
                b.place("obj8_2", items[8]).at(560, 420);
            }
            if (z == 6) {
                b.place("p1", items[8]).at(220, 160).hidden();
                b.place("p2", items[8]).at(260, 160).hidden();
                b.place("s_9", "FxSub").at(300, 200);
                b.place("s_10", "FxSub").at(330, 200);
                b.place("s_11", "FxSub").at(360, 200).hidden();
            }
            std::string zoom = "FxZoom" + std::to_string(z);
            SymbolBuilder zb(lib, zoom, 2);
            zb.label(1, "a1").label(2, "a2");
            zb.shape(Shape::rect({40.0 + 90 * ((z - 1) % 3), 100, 80, 80}, Paint::solid(pal::amber)), 1, 1);
            zb.place("m" + std::to_string(z) + "_1", inner, 2, 2);
        }
        {
            SymbolBuilder b(lib, "FxSpot9", 5);
            b.label(1, "a1").label(2, "a2").label(5, "a3");
            b.shape(Shape::rect({400, 300, 100, 100}, Paint::solid(pal::rose)));
            SymbolBuilder h(lib, "FxSpotHit");
            h.shape(Shape::rect({400, 300, 100, 100}, Paint::solid(pal::white, 0.2)));
            b.place("hitMc", "FxSpotHit");
        }
        for (int r = 1; r <= 2; ++r) {
            SymbolBuilder b(lib, "FxRoom" + std::to_string(r));
            b.shape(Shape::rect({0, 0, 800, 480}, Paint::solid(r == 1 ? pal::night : pal::tealDark)));
            for (int z = r == 1 ? 1 : 4; z <= (r == 1 ? 3 : 6); ++z)
                b.place("m" + std::to_string(z), "FxZoom" + std::to_string(z));
            if (r == 1) {
                b.place("m9", "FxSpot9");
                b.place("obj7_0", items[7]).at(600, 420);
            }
        }
        for (int f = 1; f <= 2; ++f) {
            SymbolBuilder b(lib, "FxPage" + std::to_string(f), 5);
            b.label(1, "a1").label(2, "a2").label(5, "a3");
            b.shape(Shape::rect({0, 0, 560, 380}, Paint::solid(pal::card)));
            b.place("hitMc", "FxHit").at(-60, -50);
            if (f == 1) b.place("obj5_0", items[5]).at(100, 300);
        }
        defineLevelClip(lib, {"Level1Clip", 1, {"", "FxRoom1", "FxRoom2"}, items, names, {6}, {"FxItem6b"},
                              {"", "FxPage1", "FxPage2"}});
        {
            SymbolBuilder b(lib, "FxStart", 3);
            b.label(1, "a1").label(2, "a2").label(3, "a3");
            b.place("MainGameMc1", "Level1Clip", 1, 1);
        }
        {
            SymbolBuilder b(lib, "FxNothing", 4);
            b.label(1, "a1").label(2, "a2").label(3, "a3").label(4, "a4");
        }
        {
            SymbolBuilder b(lib, "FxNmc", 2);
            b.label(1, "a1").label(2, "a2");
            b.place("ins", "FxNothing", 2, 2);
        }
        {
            SymbolBuilder b(lib, "MainClass", 5);
            for (int f = 1; f <= 5; ++f) b.label(f, "a" + std::to_string(f));
            b.place("StartGameMc", "FxStart", 5, 5);
            b.place("Loadpan_mc", "FxNothing", 5, 5);
            b.place("nMc", "FxNmc", 5, 5);
        }
        return lib;
    }();
    return lib;
}

}  // namespace vm::test
