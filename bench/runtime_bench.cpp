// Stepping the runtime: trees of 2,000 and 32,000 clips with 200 playing timelines and 50 live timers.
// Reports the time per display frame and the heap allocations per frame in the steady state.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "platform/display/builder.h"
#include "platform/runtime.h"


namespace {

// groups: clips of ten still leaves each, beside the 200 playing timelines.
vm::Library makeLibrary(int groups) {
    using namespace vm;
    Library lib;
    SymbolBuilder(lib, "Leaf", 1).shape(Shape::rect({0, 0, 8, 8}, Paint::solid(0x336699)));
    {
        // A playing timeline: 30 frames, labels, one child tweened across it.
        SymbolBuilder b(lib, "Anim", 30);
        b.label(1, "a1").label(10, "a2").label(20, "a3");
        b.place("a", "Leaf").at(0, 0);
        b.place("b", "Leaf").key(1, 0, 0).tweenTo(30, 40, 10);
    }
    {
        SymbolBuilder b(lib, "Group", 1);
        for (int i = 0; i < 10; ++i) b.place("g" + std::to_string(i), "Leaf").at(i * 9, 0);
    }
    {
        SymbolBuilder b(lib, "Root", 1);
        for (int i = 0; i < 200; ++i) b.place("anim" + std::to_string(i), "Anim").at(i % 20 * 40, i / 20 * 40);
        for (int i = 0; i < groups; ++i) b.place("group" + std::to_string(i), "Group").at(0, 400);
    }
    return lib;
}

void BM_StepRuntime(benchmark::State& state) {
    const int groups = int(state.range(0));
    vm::Library lib = makeLibrary(groups);
    vm::Runtime rt(lib, vm::Services{});
    vm::Clip root = rt.stage().setRoot(*lib.symbol("Root"));
    long counter = 0;
    for (int i = 0; i < 200; ++i) {
        vm::Clip a = root.child("anim" + std::to_string(i));
        if (i % 4 == 0) a.setFrameHandler("a2", [&counter] { ++counter; });
    }
    for (int i = 0; i < 50; ++i) rt.timers().every(100 + 20 * i, [&counter] { ++counter; });
    // Warm up: every buffer reaches its steady size.
    for (int i = 0; i < 300; ++i) rt.step();

    long frames = 0;
    long before = gAllocations.load();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) rt.step();
        frames += 10000;
    }
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    long allocations = gAllocations.load() - before;
    state.counters["clips"] = double(root.numChildren() + 200 * 2 + groups * 10 + 1);
    state.counters["us_per_frame"] = us / double(frames);
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
    state.SetItemsProcessed(frames);
    benchmark::DoNotOptimize(counter);
}
// 2,141 clips, and 32,006: the frame's cost follows the 200 that play, not the whole tree.
BENCHMARK(BM_StepRuntime)->Arg(140)->Arg(2855)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
