#pragma once
// Draws the stage (the root, then the overlays) into an image.
//
// The 800x480 stage is stretched to fit the image exactly: x is scaled by width / 800 and y by
// height / 480, from the top-left. Shapes and text are drawn at the image's resolution.
#include "platform/display/stage.h"
#include "platform/render/image.h"
#include "platform/render/tree_painter.h"

namespace vm {

struct RenderSettings {
    Color background = Color::rgb(0xFFFFFF);
};

class SceneRenderer {
public:
    explicit SceneRenderer(RenderSettings settings = {}) : settings_(settings) {}

    // Draws into `out` at its current size.
    void render(const Stage& stage, Image& out);
    // Resizes `out` to the stage's size times (scaleX, scaleY), rounded, and draws into it.
    void render(const Stage& stage, Image& out, double scaleX, double scaleY);

    RenderSettings& settings() { return settings_; }

private:
    RenderSettings settings_;
    TreePainter painter_;
};

// One-off drawing (a screenshot); a window keeps a SceneRenderer instead, to reuse its buffers.
void renderStage(const Stage& stage, Image& out, const RenderSettings& settings = {});
void renderStage(const Stage& stage, Image& out, double scaleX, double scaleY, const RenderSettings& settings = {});

}  // namespace vm
