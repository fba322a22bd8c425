// The level engine's costly moments: saving and loading a full level-1 record (with and without
// the file write), entering level 1's rooms in turn by the arrows, and entering level 3's room 2,
// the level's busiest wall (13 zoom views and spot 33).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "assets/library.h"
#include "packages/Level1.h"
#include "packages/Level3.h"
#include "packages/MainClass.h"

namespace {

// A store that keeps its record in memory: saving without the file write.
class MemoryStore : public vm::Store {
public:
    size_t size() const override { return record_.size(); }
    const vm::Json* get(std::string_view key) const override {
        auto it = record_.find(std::string(key));
        return it == record_.end() ? nullptr : &*it;
    }
    void set(std::string_view key, vm::Json value) override { record_[std::string(key)] = std::move(value); }
    const vm::Json& record() const override { return record_; }
    bool flush() override { return true; }
    void clear() override { record_ = vm::Json::object(); }

private:
    vm::Json record_ = vm::Json::object();
};
class MemoryStores : public vm::StoreProvider {
public:
    vm::Store& open(std::string_view name) override { return stores_[std::string(name)]; }
    std::optional<std::string> keepCopy(std::string_view name, const vm::Json& record) override {
        MemoryStore& copy = stores_[std::string(name)];
        for (auto it = record.begin(); it != record.end(); ++it) copy.set(it.key(), it.value());
        return std::string(name);
    }

private:
    std::map<std::string, MemoryStore> stores_;
};

template <class L>
class BenchLevel : public L {
public:
    using L::L;
    using L::BTN_PROC_ARR;
    using L::CLIP_PROCESS_FUN;
    using L::LOAD_FUN;
    vm::LevelTables& t() { return this->tables(); }
};

// A level controller of L on its level clip, with its services.
template <class L>
struct World {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vellmora-level-bench";
    vm::BufferLog log{false};
    MemoryStores memory;
    std::unique_ptr<vm::FileStores> files;
    vm::RecordingSound sound{vm::vellmoraLibrary()};
    vm::FakeNetwork net;
    vm::RecordingBrowser browser;
    vm::AppLifecycle app;
    std::unique_ptr<vm::Runtime> rt;
    std::unique_ptr<BenchLevel<L>> level;

    World(bool withFiles, const char* clipSymbol) {
        std::filesystem::create_directories(dir);
        files = std::make_unique<vm::FileStores>(dir.string(), log);
        vm::StoreProvider* stores = withFiles ? static_cast<vm::StoreProvider*>(files.get()) : &memory;
        rt = std::make_unique<vm::Runtime>(vm::vellmoraLibrary(),
                                           vm::Services{&log, &sound, stores, &net, &browser, &app, nullptr});
        vm::Clip clip = rt->stage().setRoot(*vm::vellmoraLibrary().symbol(clipSymbol));
        level = std::make_unique<BenchLevel<L>>(*rt, clip);
    }
    ~World() {
        level.reset();
        rt.reset();
        std::filesystem::remove_all(dir);
    }
};

// Level 1 with a record as full as it gets: most flags set, a held list, a zoom view open.
struct Level1World : World<vm::Level1> {
    explicit Level1World(bool withFiles) : World(withFiles, "Level1Clip") {
        auto& t = level->t();
        for (size_t h = 1; h < t.HIT_ID_ARR.size(); h += 2) t.HIT_ID_ARR[h] = 1;
        for (size_t n = 1; n < t.OBJECTTAKE_ARR.size(); ++n) t.OBJECTTAKE_ARR[n][1] = 1;
        t.GME_ARRAY = {22, 18, 13, 10, 4};
        t.GME_FRAME = 3, t.GME_TOPCOUNT = 12, t.Score = 1234, t.TIMECNT = 321;
    }
};

void BM_SaveWithoutWrite(benchmark::State& state) {
    Level1World w(false);
    for (auto _ : state) w.level->SAVE_FUN();
}
BENCHMARK(BM_SaveWithoutWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveWithWrite(benchmark::State& state) {
    Level1World w(true);
    for (auto _ : state) w.level->SAVE_FUN();
}
BENCHMARK(BM_SaveWithWrite)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    Level1World w(false);
    w.level->SAVE_FUN();
    for (auto _ : state) w.level->LOAD_FUN();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// The arrows tapped as a player walks the rooms in a row: right from room 1 to room 4, then left
// back to room 1, and so on. Each tap enters a room whose clips are made afresh, its zoom views
// armed by the zoom-done rule and their scripts attached.
void BM_RoomEntryByArrow(benchmark::State& state) {
    Level1World w(false);
    auto& t = w.level->t();
    t.GME_TOPCOUNT = 0;
    w.level->CLIP_PROCESS_FUN();
    vm::Clip level = w.level->levelClip();
    level.gotoAndStop("a1");
    long entered = 0;
    int room = 1, step = 1;
    for (auto _ : state) {
        if (room + step < 1 || room + step > 4) step = -step;
        room += step;
        const int before = level.currentFrame();
        w.rt->stage().dispatch().run([&] { w.level->BTN_PROC_ARR(step > 0 ? 1 : 2); });
        entered += level.currentFrame() != before;
        w.rt->stage().collect();
    }
    // Every tap must have changed room, or the figure measures nothing.
    if (entered != long(state.iterations())) state.SkipWithError("an arrow did not change room");
}
BENCHMARK(BM_RoomEntryByArrow)->Unit(benchmark::kMicrosecond);

// Level 3's room 2 entered from room 1 by the right arrow: its clips made afresh, its 13 zoom views
// armed by the zoom-done rule with their rows' scripts attached, and spot 33's script. Going back
// to room 1 between entries is not timed.
void BM_Level3Room2Entry(benchmark::State& state) {
    World<vm::Level3> w(false, "Level3Clip");
    w.level->CLIP_PROCESS_FUN();
    vm::Clip level = w.level->levelClip();
    level.gotoAndStop("a1");
    long entered = 0;
    for (auto _ : state) {
        w.rt->stage().dispatch().run([&] { w.level->BTN_PROC_ARR(1); });
        entered += level.currentLabel() == "a2";
        state.PauseTiming();
        w.rt->stage().collect();
        w.rt->stage().dispatch().run([&] { w.level->BTN_PROC_ARR(2); });
        w.rt->stage().collect();
        state.ResumeTiming();
    }
    if (entered != long(state.iterations())) state.SkipWithError("the arrow did not lead to room 2");
}
BENCHMARK(BM_Level3Room2Entry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
