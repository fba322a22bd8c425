#include "platform/render/scene_renderer.h"

#include <cmath>

namespace vm {

void SceneRenderer::render(const Stage& stage, Image& out) {
    out.fill(settings_.background);
    if (out.width() == 0 || out.height() == 0) return;
    const double sx = out.width() / Stage::kWidth, sy = out.height() / Stage::kHeight;
    painter_.setStageScale(sx, sy);
    Surface s{&out, 0, 0};
    const Transform toDevice{sx, sy, 0, 0};
    for (const auto& layer : stage.layers())
        if (layer) painter_.drawNode(*layer, toDevice, 1.0f, s, out.rect());  // no root yet: [0] is null
}

void SceneRenderer::render(const Stage& stage, Image& out, double scaleX, double scaleY) {
    out.resize(int(std::lround(Stage::kWidth * scaleX)), int(std::lround(Stage::kHeight * scaleY)));
    render(stage, out);
}

void renderStage(const Stage& stage, Image& out, const RenderSettings& settings) {
    SceneRenderer(settings).render(stage, out);
}

void renderStage(const Stage& stage, Image& out, double scaleX, double scaleY, const RenderSettings& settings) {
    SceneRenderer(settings).render(stage, out, scaleX, scaleY);
}

}  // namespace vm
