#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vm {

namespace {
// Bands are about this many pixels (a frame smaller than two is drawn as one): small enough that
// a band's rows stay in the processor's cache while one shape after another is drawn over them,
// and that a few per thread even out uneven rows and a slow thread; large enough that the handful
// of shapes crossing a band's edges are not set up too many times. At most kBandsPerThread per
// thread, and kOneThreadBands on fewer threads: bands pay on one thread too.
constexpr long kBandPixels = 64 * 1024;
constexpr int kBandsPerThread = 8;
constexpr int kOneThreadBands = 32;

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

SceneRenderer::SceneRenderer(RenderSettings settings) : settings_(settings) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::setThreads(int threads) {
    threads = std::clamp(threads, 1, 64);
    if (threads == threads_) return;
    threads_ = threads;
    pool_.reset();
    if (threads > 1) pool_ = std::make_unique<WorkerPool>(threads);
}

TreePainter& SceneRenderer::painter(int worker) {
    while (painters_.size() <= size_t(worker)) painters_.push_back(std::make_unique<TreePainter>());
    return *painters_[size_t(worker)];
}

// Bands of equal cost by the last frames' measure of each row (the rows of a room's busy middle
// cost several times its plain floor); of equal height while nothing is known.
int SceneRenderer::bandCount(int rows, int width) const {
    const long most = long(std::max(threads_, kOneThreadBands / kBandsPerThread)) * kBandsPerThread;
    return int(std::clamp<long>(long(width) * rows / kBandPixels, 1, most));
}

void SceneRenderer::cutBands(int y0, int y1, int height, int bands) {
    if (rowCost_.size() != size_t(height)) rowCost_.assign(size_t(height), 0.0);
    double total = 0;
    for (int y = y0; y < y1; ++y) total += rowCost_[size_t(y)];
    cuts_.assign(1, y0);
    if (bands > 1 && total > 0) {
        double sum = 0;
        for (int y = y0, k = 1; y < y1 && k < bands; ++y) {
            sum += rowCost_[size_t(y)];
            if (sum < total * k / bands || y + 1 == y1) continue;
            cuts_.push_back(y + 1);
            while (k < bands && sum >= total * k / bands) ++k;
        }
    } else {
        for (int i = 1; i < bands; ++i) cuts_.push_back(y0 + int(long(y1 - y0) * i / bands));
    }
    cuts_.push_back(y1);
}

// Every item goes to the bands its rows reach, keeping the drawing order within each band.
void SceneRenderer::shareOut() {
    const size_t bands = cuts_.size() - 1;
    if (bins_.size() < bands) bins_.resize(bands);
    for (size_t b = 0; b < bands; ++b) bins_[b].clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        const IRect& r = items_[i].bounds;
        size_t b = size_t(std::upper_bound(cuts_.begin(), cuts_.end(), r.y0) - cuts_.begin());
        for (b = b == 0 ? 0 : b - 1; b < bands && cuts_[b] < r.y1; ++b) bins_[b].push_back(uint32_t(i));
    }
}

void SceneRenderer::renderRows(const Stage& stage, Image& out, int y0, int y1) {
    y0 = std::max(y0, 0), y1 = std::min(y1, out.height());
    if (out.width() == 0 || y0 >= y1) return;
    const double start = now();
    const int bands = bandCount(y1 - y0, out.width());
    if (pool_ && bands > 1) pool_->wake();  // they start while the tree is listed
    const double sx = out.width() / Stage::kWidth, sy = out.height() / Stage::kHeight;
    const Transform toDevice{sx, sy, 0, 0};
    const int workers = pool_ ? pool_->size() : 1;
    for (int w = 0; w < workers; ++w) painter(w).setStageScale(sx, sy);  // made before the threads share them out
    items_.clear();
    for (const auto& layer : stage.layers())
        if (layer) painters_[0]->list(*layer, toDevice, 1.0f, IRect{0, y0, out.width(), y1}, items_);  // [0] may be null
    cutBands(y0, y1, out.height(), bands);
    shareOut();
    times_.bands = cutCount();
    times_.cuts = cuts_;
    times_.busy.assign(size_t(workers), 0.0);
    const double listed = now();
    times_.listing = listed - start;
    times_.cpu.assign(size_t(workers), 0.0);
    bandCost_.resize(size_t(cutCount()));
    auto band = [&](int i, int worker) {
        const double t0 = now(), cpu0 = threadCpuSeconds();
        const int top = cuts_[size_t(i)], bottom = cuts_[size_t(i) + 1];
        TreePainter& p = *painters_[size_t(worker)];
        Surface s{&out, 0, 0};
        const IRect rows{0, top, out.width(), bottom};
        // From the last item that hides the whole band (a room's wall): what is under it, the
        // background included, is not drawn.
        const std::vector<uint32_t>& bin = bins_[size_t(i)];
        size_t first = bin.size();
        while (first > 0 && !TreePainter::hides(items_[bin[first - 1]], rows)) --first;
        if (first == 0) out.fillRows(settings_.background, top, bottom);
        else --first;
        for (size_t j = first; j < bin.size(); ++j) p.draw(items_[bin[j]], s, items_[bin[j]].clip.intersect(rows));
        // CPU time, not wall time: a band whose thread was put aside for another program's did not
        // cost more to draw.
        bandCost_[size_t(i)] = threadCpuSeconds() - cpu0;
        times_.cpu[size_t(worker)] += bandCost_[size_t(i)];
        times_.busy[size_t(worker)] += now() - t0;
    };
    if (pool_) pool_->run(cutCount(), band);
    else
        for (int i = 0; i < cutCount(); ++i) band(i, 0);
    times_.drawing = now() - listed;
    for (int i = 0; i < cutCount(); ++i) {
        const int top = cuts_[size_t(i)], bottom = cuts_[size_t(i) + 1];
        for (int y = top; y < bottom; ++y) rowCost_[size_t(y)] = bandCost_[size_t(i)] / (bottom - top);
    }
}

void SceneRenderer::render(const Stage& stage, Image& out) { renderRows(stage, out, 0, out.height()); }

void SceneRenderer::render(const Stage& stage, Image& out, double scaleX, double scaleY) {
    out.resize(int(std::lround(Stage::kWidth * scaleX)), int(std::lround(Stage::kHeight * scaleY)));
    render(stage, out);
}

IRect SceneRenderer::renderChanges(const Stage& stage, Image& out) {
    const IRect rows = changes_.changedRows(stage, out.width(), out.height());
    if (!rows.empty()) renderRows(stage, out, rows.y0, rows.y1);
    return rows;
}

void renderStage(const Stage& stage, Image& out, const RenderSettings& settings) {
    SceneRenderer(settings).render(stage, out);
}

void renderStage(const Stage& stage, Image& out, double scaleX, double scaleY, const RenderSettings& settings) {
    SceneRenderer(settings).render(stage, out, scaleX, scaleY);
}

}  // namespace vm
