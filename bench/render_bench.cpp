// The renderer's hot paths: the game's real screens drawn whole at 800 by 480, 1600 by 960 and
// 3200 by 1920, each also drawn by the reference rasterizer in the same run (the table at the end
// gives the ratio of the times), the pixel overlap test of two 40x40 clips (run twice per display
// frame by the maze puzzles), and the glow of the maze's selected piece.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/builder.h"
#include "platform/display/stage.h"
#include "platform/render/glow.h"
#include "platform/render/overlap.h"
#include "platform/render/png.h"
#include "platform/render/scene_renderer.h"
#include "real_frames.h"
#include "reference_painter.h"

namespace vm {
namespace {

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

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{800, 480}, {1600, 960}, {3200, 1920}};
constexpr int kThreads = 4;  // "ours4": the frame drawn in bands on four threads

// Where a frame's time went, over a run's iterations: the serial listing (and its share of the
// frame's wall time), each thread's CPU time drawing bands (the mean over the threads, and the
// largest: bands shared out evenly give them alike), the share of the threads' time while bands
// are drawn that went on anything but drawing (waking, waiting for the last band, or another
// program's turn on the core), and how many bands the frame was cut into.
class FrameShares {
public:
    void add(const RenderTimes& t) {
        ++frames_;
        serial_ += t.listing, wall_ += t.listing + t.drawing, bands_ += t.bands;
        double sum = 0, most = 0, busy = 0;
        for (double c : t.cpu) sum += c, most = std::max(most, c);
        for (double b : t.busy) busy += b;
        cpuMean_ += t.cpu.empty() ? 0 : sum / double(t.cpu.size()), cpuMost_ += most;
        threadTime_ += t.drawing * double(t.busy.size()), drawn_ += busy;
    }
    void report(benchmark::State& st) const {
        if (frames_ == 0) return;
        const double n = double(frames_);
        st.counters["serial_pct"] = wall_ > 0 ? 100 * serial_ / wall_ : 0;
        st.counters["serial_ms"] = 1e3 * serial_ / n;
        st.counters["cpu_thread_ms"] = 1e3 * cpuMean_ / n;
        st.counters["cpu_most_ms"] = 1e3 * cpuMost_ / n;
        st.counters["not_drawing_pct"] = threadTime_ > 0 ? 100 * (1 - drawn_ / threadTime_) : 0;
        st.counters["bands"] = bands_ / n;
    }

private:
    long frames_ = 0;
    double serial_ = 0, wall_ = 0, cpuMean_ = 0, cpuMost_ = 0, threadTime_ = 0, drawn_ = 0, bands_ = 0;
};

std::string frameName(const std::string& frame, Size s, const char* who) {
    return "Frame/" + frame + "/" + std::to_string(s.w) + "x" + std::to_string(s.h) + "/" + who;
}

void registerFrames(const std::vector<std::unique_ptr<bench::RealFrame>>& frames) {
    for (const auto& f : frames)
        for (Size s : kSizes) {
            bench::RealFrame* frame = f.get();
            for (int threads : {1, kThreads})
                benchmark::RegisterBenchmark(frameName(f->name(), s, threads == 1 ? "ours" : "ours4").c_str(),
                                             [frame, s, threads](benchmark::State& st) {
                                                 SceneRenderer renderer;
                                                 renderer.setThreads(threads);
                                                 Image out(s.w, s.h);
                                                 FrameShares shares;
                                                 for (auto _ : st) {
                                                     renderer.render(frame->stage(), out);
                                                     benchmark::DoNotOptimize(out.bytes().data());
                                                     shares.add(renderer.lastTimes());
                                                 }
                                                 shares.report(st);
                                             })
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();  // the table takes the threads' wall time, the others' CPU time
            benchmark::RegisterBenchmark(frameName(f->name(), s, "ref").c_str(), [frame, s](benchmark::State& st) {
                bench::ReferencePainter painter(s.w, s.h);
                for (auto _ : st) {
                    painter.render(frame->stage());
                    benchmark::DoNotOptimize(cairo_image_surface_get_data(painter.surface()));
                }
            })->Unit(benchmark::kMillisecond);
        }
}

// The console's lines as usual, and each run's time kept for the table of ratios: CPU time for a
// frame drawn on one thread (steadier on a busy machine), wall time for one drawn on four.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                ms_[r.run_name.function_name] = (r.run_name.function_name.ends_with("/ours4") ? r.GetAdjustedRealTime()
                                                                                             : r.GetAdjustedCPUTime()) *
                                                (r.time_unit == benchmark::kMillisecond ? 1 : 1e-3);
    }
    void table(const std::vector<std::unique_ptr<bench::RealFrame>>& frames) const {
        std::printf("\n%-22s %-10s %9s %9s %9s %7s %7s\n", "frame", "size", "ours ms", "4 thr ms", "ref ms", "ratio",
                    "4 thr");
        for (const auto& f : frames)
            for (Size s : kSizes) {
                auto a = ms_.find(frameName(f->name(), s, "ours")), b = ms_.find(frameName(f->name(), s, "ref"));
                auto a4 = ms_.find(frameName(f->name(), s, "ours4"));
                if (a == ms_.end() || b == ms_.end() || a4 == ms_.end()) continue;
                std::printf("%-22s %4dx%-5d %9.3f %9.3f %9.3f %7.2f %7.2f\n", f->name().c_str(), s.w, s.h, a->second,
                            a4->second, b->second, a->second / b->second, a4->second / b->second);
            }
    }

private:
    std::map<std::string, double> ms_;
};

}  // namespace
}  // namespace vm

// --pictures=DIR writes each screen as drawn by us at 800 by 480 to DIR/<screen>.png and runs
// nothing: the pictures of two builds show what a change did to the pixels.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string pictures;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--pictures=")) pictures = argv[i] + 11, argv[i--] = argv[--argc];
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const auto frames = vm::bench::realFrames();
    if (!pictures.empty()) {
        for (const auto& f : frames) {
            vm::Image out(800, 480);
            vm::SceneRenderer().render(f->stage(), out);
            if (!vm::writePng(out, pictures + "/" + f->name() + ".png")) return 1;
        }
        return 0;
    }
    vm::registerFrames(frames);
    vm::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.table(frames);
    benchmark::Shutdown();
    return 0;
}
