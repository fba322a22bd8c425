// One step of the arrow-steered maze on the game's maze art, level 2's fountain (zoom view 6 at
// its maze's label): the piece (glowing, as while it is steered) moves, is tested against the
// walls and then against the goal. Reports the time per step and the heap allocations per step
// in the steady state: in the middle of a corridor, up against a wall (every step drawn pixel by
// pixel and undone; also with the piece's glow changing every step), and wandering the maze the
// way a player steers it, one arrow held until the piece meets a wall, then the next.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "assets/library.h"
#include "puzzles/maze.h"


namespace {

using namespace vm;

struct Host : PuzzleHost {
    Runtime& rt;
    Lifetime life;
    explicit Host(Runtime& r) : rt(r) {}
    Runtime& runtime() override { return rt; }
    void lockInput() override {}
    void unlockInput() override {}
    bool hitFlag(int) const override { return false; }
    void setHitFlag(int) override {}
    void spendItem(int) override {}
    void clearDownClip() override {}
    LifeToken lifeToken() const override { return life.token(); }
};

// A maze armed and its piece selected, as a player leaves it before holding an arrow.
struct Bench {
    const Library& lib = vellmoraLibrary();
    Runtime rt{lib, Services{}};
    Host host{rt};
    Maze maze{host, [] {
                  MazeRow r;
                  r.zoom = 6;
                  r.resultFlag = 1;
                  return r;
              }()};
    Bench() {
        Clip inner = rt.stage().setRoot(*lib.symbol("L2.Inner6"));
        rt.stage().dispatch().run([&] { maze.arm(inner); });
        rt.advance(100);
        rt.stage().dispatch().run([&] { maze.downfun(maze.piece()); });
    }
    // Arrow k as the maze reads it while held: its direction in "rr".
    Clip arrow(int k) {
        Clip a = maze.arrow(k);
        a.setVar("rr", k);
        return a;
    }
};

// Takes `step` 100 times first, so that the tester's buffers reach their steady size, then once
// per iteration, reporting the heap allocations of a step; `steady` runs between the two, to note
// what the measured steps must keep.
template <class Step>
void measureSteps(benchmark::State& state, Step step, const std::function<void()>& steady = {}) {
    for (int i = 0; i < 100; ++i) step();
    if (steady) steady();
    long before = gAllocations.load();
    for (auto _ : state) step();
    state.counters["allocs/step"] =
        benchmark::Counter(double(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}

// Steps down and back up along the first corridor: every step is taken.
void BM_MazeStepInCorridor(benchmark::State& state) {
    Bench b;
    Clip down = b.arrow(2), up = b.arrow(4);
    bool toDown = true;
    auto step = [&] {
        b.maze.Z_rclip = toDown ? down : up;
        b.maze.moves();
        toDown = !toDown;
    };
    measureSteps(state, step);
    if (b.maze.piece().y() < 0) state.SkipWithError("the piece left the maze");
}
BENCHMARK(BM_MazeStepInCorridor);

// Steps up into the maze's top wall: every step meets the wall and is undone.
void BM_MazeStepIntoWall(benchmark::State& state) {
    Bench b;
    b.maze.Z_rclip = b.arrow(4);
    double y = 0;
    measureSteps(state, [&] { b.maze.moves(); }, [&] { y = b.maze.piece().y(); });
    if (b.maze.piece().y() != y) state.SkipWithError("the piece went through the wall");
}
BENCHMARK(BM_MazeStepIntoWall);

// The same with the piece's glow changing colour every step, as a pulsing selection would: the
// piece is drawn anew (glow and all) for every wall test.
void BM_MazeStepIntoWallGlowChanging(benchmark::State& state) {
    Bench b;
    b.maze.Z_rclip = b.arrow(4);
    Glow pulse = b.maze.Z_glow;
    int i = 0;
    auto step = [&] {
        pulse.color = (i++ & 1) ? 0xFF0000 : 0xFF2020;
        b.maze.piece().setGlow(pulse);
        b.maze.moves();
    };
    double y = 0;
    measureSteps(state, step, [&] { y = b.maze.piece().y(); });
    if (b.maze.piece().y() != y) state.SkipWithError("the piece went through the wall");
}
BENCHMARK(BM_MazeStepIntoWallGlowChanging);

// Holds right, down, left, up in turn, each until a step is undone at a wall.
void BM_MazeWander(benchmark::State& state) {
    Bench b;
    Clip arrows[4];
    for (int k = 1; k <= 4; ++k) arrows[k - 1] = b.arrow(k);
    int held = 0;
    long legs = 0;
    b.maze.Z_rclip = arrows[0];
    auto step = [&] {
        b.maze.moves();
        if (b.maze.piece().x() == b.maze.Z_cx && b.maze.piece().y() == b.maze.Z_cy) {
            held = (held + 1) % 4;
            b.maze.Z_rclip = arrows[held];
            ++legs;
        }
    };
    long legs0 = 0;
    measureSteps(state, step, [&] { legs0 = legs; });
    state.counters["steps/leg"] = double(state.iterations()) / double(std::max(1L, legs - legs0));
}
BENCHMARK(BM_MazeWander);

}  // namespace

BENCHMARK_MAIN();
