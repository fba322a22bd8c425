#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

namespace vm {

namespace {
// Bands are at least this many pixels, so that walking the tree once more per band stays cheap
// next to drawing it; a frame smaller than two bands is drawn on the calling thread.
constexpr long kBandPixels = 160 * 1024;
constexpr int kBandsPerThread = 3;  // more bands than threads even out uneven rows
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

void SceneRenderer::renderRows(const Stage& stage, Image& out, int y0, int y1) {
    y0 = std::max(y0, 0), y1 = std::min(y1, out.height());
    if (out.width() == 0 || y0 >= y1) return;
    const double sx = out.width() / Stage::kWidth, sy = out.height() / Stage::kHeight;
    const Transform toDevice{sx, sy, 0, 0};
    auto band = [&](int top, int bottom, TreePainter& p) {
        out.fillRows(settings_.background, top, bottom);
        p.setStageScale(sx, sy);
        Surface s{&out, 0, 0};
        const IRect clip{0, top, out.width(), bottom};
        for (const auto& layer : stage.layers())
            if (layer) p.drawNode(*layer, toDevice, 1.0f, s, clip);  // no root yet: [0] is null
    };
    const long pixels = long(out.width()) * (y1 - y0);
    const int bands = pool_ ? int(std::clamp<long>(pixels / kBandPixels, 1, long(threads_) * kBandsPerThread)) : 1;
    if (bands == 1) return band(y0, y1, painter(0));
    for (int w = 0; w < pool_->size(); ++w) painter(w);  // made before the threads share them out
    pool_->run(bands, [&](int i, int worker) {
        const int top = y0 + int(long(y1 - y0) * i / bands), bottom = y0 + int(long(y1 - y0) * (i + 1) / bands);
        band(top, bottom, *painters_[size_t(worker)]);
    });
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
