#pragma once
// The reference rasterizer the render benchmark compares with: the same display tree walked the
// same way (transforms, alpha, masks, glows, shapes, outlines, gradients, text), every path,
// gradient, outline and glyph handed to it. Glows are blurred with the runtime's own
// GlowRenderer on both sides, so the comparison is of rasterizing and compositing.
#include <cairo.h>

#include <vector>

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/render/glow.h"
#include "platform/render/image.h"
#include "platform/render/tree_painter.h"

namespace vm::bench {

class ReferencePainter {
public:
    ReferencePainter(int width, int height);
    ~ReferencePainter();
    ReferencePainter(const ReferencePainter&) = delete;
    ReferencePainter& operator=(const ReferencePainter&) = delete;

    // Draws the stage stretched to the surface, on a white background.
    void render(const Stage& stage);
    cairo_surface_t* surface() const { return surface_; }

private:
    void drawNode(cairo_t* cr, const Node& n, const Transform& parent, double alpha);
    void drawClip(cairo_t* cr, const Node& n, const Transform& t, double alpha);
    void drawContent(cairo_t* cr, const Node& n, const Transform& t, double alpha);
    void drawShape(cairo_t* cr, const Shape& s, const Transform& t, double alpha);
    void drawText(cairo_t* cr, const Node& n, const Transform& t, double alpha);
    void drawGlowing(cairo_t* cr, const Node& n, const Transform& t, double alpha);

    cairo_surface_t* surface_;
    cairo_t* cr_;
    double stageSx_ = 1, stageSy_ = 1;
    TreePainter bounds_;  // only its bounds are used: the glow layer covers what ours covers
    GlowRenderer glow_;
    Image layer_;
};

}  // namespace vm::bench
