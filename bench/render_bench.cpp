// The renderer's hot paths: a full 800x480 frame of a few hundred shapes, the pixel overlap test
// of two 40x40 clips (run twice per display frame by the maze puzzles), and the glow of the maze's
// selected piece.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/builder.h"
#include "platform/display/stage.h"
#include "platform/render/glow.h"
#include "platform/render/overlap.h"
#include "platform/render/scene_renderer.h"

namespace vm {
namespace {

// A room-like scene: a gradient backdrop, ~300 shapes of every kind in a grid of clips, some
// outlined, some translucent, a few text fields and two glowing clips.
void buildRoom(Library& lib) {
    {
        SymbolBuilder b(lib, "Tile");
        b.shape(Shape::roundRect({0, 0, 36, 36}, 6, Paint::solid(0x8B5A2B), Paint::solid(0x3B2A1B), 2));
        b.shape(Shape::ellipse({8, 8, 20, 20}, Paint::solid(0xE0C080, 0.8)));
        b.shape(Shape::polygon({{18, 4}, {32, 30}, {4, 30}}, Paint::solid(0x336699, 0.6)));
        b.shape(Shape::line({{2, 34}, {18, 20}, {34, 34}}, Paint::solid(0x000000), 1.5));
    }
    {
        SymbolBuilder b(lib, "Label");
        b.text("t", {0, 0, 160, 24}, {16, Color::rgb(0x202020), TextAlign::Centre}, "Find the key");
    }
    SymbolBuilder room(lib, "Room");
    room.shape(Shape::rect({0, 0, 800, 480}, Paint::linear({0, 0}, {0, 480}, {{0, Color::rgb(0xDDE8F0)},
                                                                               {1, Color::rgb(0x70808C)}})));
    int n = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) {
            auto p = room.place("tile" + std::to_string(n++), "Tile").at(20 + x * 86, 20 + y * 56);
            if ((x + y) % 3 == 0) p.alpha(0.7);
        }
    for (int i = 0; i < 4; ++i) room.place("label" + std::to_string(i), "Label").at(40 + i * 190, 440);
}

void BM_FullFrame(benchmark::State& state) {
    Library lib;
    buildRoom(lib);
    Stage stage;
    Clip root = stage.setRoot(*lib.symbol("Room"));
    root.child("tile10").setGlow(Glow{0xFFFF00, 1, 8, 8, 2, 2});
    root.child("tile30").setGlow(Glow{0x00FFFF, 1, 6, 6, 2, 1, true});
    SceneRenderer renderer;
    Image frame(int(state.range(0)), int(state.range(0) * 480 / 800));
    for (auto _ : state) {
        renderer.render(stage, frame);
        benchmark::DoNotOptimize(frame.bytes().data());
    }
    state.SetLabel(std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + ", " +
                   std::to_string(72 * 4 + 1) + " shapes");
}
BENCHMARK(BM_FullFrame)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond);

// The walker steps by whole pixels (its pixels are remembered and moved) or, with the argument
// 1, by quarter pixels (it is drawn every time).
void BM_PixelOverlap(benchmark::State& state) {
    Library lib;
    {
        SymbolBuilder b(lib, "Walker");
        b.shape(Shape::ellipse({0, 0, 40, 40}, Paint::solid(0xFF0000)));
    }
    {
        SymbolBuilder b(lib, "Wall");
        b.shape(Shape::polygon({{0, 0}, {40, 0}, {40, 8}, {8, 8}, {8, 40}, {0, 40}}, Paint::solid(0x000000)));
        b.shape(Shape::line({{20, 20}, {40, 40}}, Paint::solid(0x000000), 3));
    }
    {
        SymbolBuilder b(lib, "Maze");
        b.place("walker", "Walker").at(100, 100);
        b.place("wall", "Wall").at(125, 118);
    }
    Stage stage;
    Clip root = stage.setRoot(*lib.symbol("Maze"));
    Clip walker = root.child("walker"), wall = root.child("wall");
    const double step = state.range(0) ? 0.25 : 1;
    int i = 0;
    for (auto _ : state) {
        walker.setX(100 + (i++ & 7) * step);  // moving, as in play
        benchmark::DoNotOptimize(pixelOverlap(walker, wall));
    }
}
BENCHMARK(BM_PixelOverlap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The glow of the maze's selected piece on its own: a 24 px bead in a 44x44 layer, blurred five
// times each way by a box of 5.
void BM_GlowLayer(benchmark::State& state) {
    Image bead(44, 44);
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 44; ++x) {
            double d = std::hypot(x + 0.5 - 22, y + 0.5 - 22);
            double cover = std::clamp(12.5 - d, 0.0, 1.0);
            uint8_t* p = bead.at(x, y);
            p[0] = uint8_t(200 * cover), p[1] = uint8_t(220 * cover), p[2] = uint8_t(255 * cover);
            p[3] = uint8_t(255 * cover + 0.5);
        }
    const Glow glow{0xFF0000, 8, 5, 5, 5, 5, false, false};
    GlowRenderer renderer;
    Image layer;
    for (auto _ : state) {
        layer = bead;
        renderer.apply(layer, glow, 5, 5);
        benchmark::DoNotOptimize(layer.bytes().data());
    }
}
BENCHMARK(BM_GlowLayer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vm

BENCHMARK_MAIN();
