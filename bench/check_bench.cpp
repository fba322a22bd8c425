// The level checker over every level of the registry: the time to build each level's model and
// explore every state a new game reaches, the states explored a second, and the bytes the
// exploration's tables held at their largest.
#include <benchmark/benchmark.h>

#include "app/check/explore.h"
#include "packages/levels.h"

namespace {

void BM_CheckLevel(benchmark::State& state) {
    const vm::LevelEntry* e = vm::levelEntry(int(state.range(0)));
    long states = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const vm::check::LevelModel model(e->data());
        const vm::check::Report r = vm::check::explore(model);
        benchmark::DoNotOptimize(r.deadStates);
        states += r.states;
        bytes = std::max(bytes, r.bytes);
    }
    state.counters["states"] = double(states) / double(state.iterations());
    state.counters["states_per_s"] = benchmark::Counter(double(states), benchmark::Counter::kIsRate);
    state.counters["table_KiB"] = double(bytes) / 1024;
}
BENCHMARK(BM_CheckLevel)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_CheckAllLevels(benchmark::State& state) {
    long states = 0;
    for (auto _ : state)
        for (const vm::LevelEntry& e : vm::levelRegistry()) {
            const vm::check::Report r = vm::check::explore(vm::check::LevelModel(e.data()));
            benchmark::DoNotOptimize(r.deadStates);
            states += r.states;
        }
    state.counters["states_per_s"] = benchmark::Counter(double(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
