// A level's route scenario on the headless backend: the virtual play time it covers (of every app
// the scenario starts, restarts included) against the wall time it takes. The asset library is
// built before the clock starts: it is built once per process, not per play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "app/sim/runner.h"

namespace {

std::string readRoute(const std::string& file) {
    std::ifstream in(std::string(VM_SOURCE_DIR) + "/tests/scenarios/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_Route(benchmark::State& state, const std::string& file) {
    const vm::AppDefinition def = vm::gameApp();
    const vm::sim::Script script = vm::sim::parseScript(readRoute(file), file);
    vm::sim::Options options;
    def.library();
    double virtualMs = 0, wallMs = 0;
    long failed = 0;
    for (auto _ : state) {
        auto dir = std::filesystem::temp_directory_path() / "vellmora-route-bench";
        std::filesystem::create_directories(dir);
        std::ostringstream out;
        auto start = std::chrono::steady_clock::now();
        vm::sim::Scenario scenario(def, options, dir.string(), out);
        vm::sim::Tally tally = scenario.run(script);
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        virtualMs += scenario.playedMs();
        failed += long(tally.failed);
        std::filesystem::remove_all(dir);
    }
    state.counters["virtual_s"] = virtualMs / 1000 / double(state.iterations());
    state.counters["wall_ms"] = wallMs / double(state.iterations());
    state.counters["times_real_time"] = virtualMs / wallMs;
    state.counters["failed"] = double(failed);
}
BENCHMARK_CAPTURE(BM_Route, Level1, std::string("level1_route.scn"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Route, Level2, std::string("level2_route.scn"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Route, Level3, std::string("level3_route.scn"))->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
