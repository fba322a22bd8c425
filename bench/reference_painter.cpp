/*
 * Draws a stage's display tree with cairo, carrying each node's device transform and alpha down as
 * arguments instead of stacking them in the context. render clears the surface and walks the
 * layers; each node then goes through its glow or mask, draws its own shapes or text, and recurses
 * into its children. A glowing node is first drawn into a surface of its own, blurred as bytes,
 * and composited back. The matrix is set afresh for each shape or text, while masks live in
 * cairo's clip state between a save and a restore.
 */
#include "reference_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace vm::bench {

namespace {

// Replaces the whole matrix, so t must already lead to device pixels; it carries scale and
// translation only.
void setMatrix(cairo_t* cr, const Transform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.sx, 0, 0, t.sy, t.tx, t.ty);
    cairo_set_matrix(cr, &m);
}

bool shows(const Node& n) { return n.visible && n.alpha > 0; }

// Sets the paint as the source; false when it draws nothing.
bool setPaint(cairo_t* cr, const Paint& p, double alpha) {
    auto c = [](uint8_t v) { return v / 255.0; };
    switch (p.kind) {
        case Paint::Kind::None: return false;
        case Paint::Kind::Solid:
            cairo_set_source_rgba(cr, c(p.color.r), c(p.color.g), c(p.color.b), c(p.color.a) * alpha);
            return true;
        case Paint::Kind::Linear: {
            if (p.stops.empty()) return false;
            // The end points are in the shape's own units: cairo fixes a pattern to the matrix in
            // force when it becomes the source, so setMatrix has to come first.
            cairo_pattern_t* g = cairo_pattern_create_linear(p.from.x, p.from.y, p.to.x, p.to.y);
            for (const GradientStop& s : p.stops)
                cairo_pattern_add_color_stop_rgba(g, s.at, c(s.color.r), c(s.color.g), c(s.color.b),
                                                  c(s.color.a) * alpha);
            cairo_set_source(cr, g);
            // Drops only our reference; the context holds its own.
            cairo_pattern_destroy(g);
            return true;
        }
    }
    return false;
}

void roundRectPath(cairo_t* cr, const Rect& b, double r) {
    // A radius past half the shorter side would make the corners overlap: a 100 by 20 box with
    // radius 15 gets 10.
    r = std::clamp(r, 0.0, std::min(b.w, b.h) / 2);
    if (r <= 0) return cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    const double pi = 3.14159265358979323846;
    cairo_new_sub_path(cr);
    // Four quarter circles from the top right corner, clockwise on screen since y grows downwards;
    // cairo_arc adds the straight edges between them.
    cairo_arc(cr, b.right() - r, b.y + r, r, -pi / 2, 0);
    cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, pi / 2);
    cairo_arc(cr, b.x + r, b.bottom() - r, r, pi / 2, pi);
    cairo_arc(cr, b.x + r, b.y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, const Rect& b) {
    if (b.empty()) return;
    // The path survives the restore but the scaling does not, so a later stroke keeps an even
    // width around the ellipse.
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
    cairo_scale(cr, b.w / 2, b.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
    cairo_restore(cr);
}

// closeLine matters only to the point lists: an outlined Polyline stays open, a Polygon is joined
// back to its first point.
void shapePath(cairo_t* cr, const Shape& s, bool closeLine) {
    switch (s.kind) {
        case Shape::Kind::Rect: return cairo_rectangle(cr, s.box.x, s.box.y, s.box.w, s.box.h);
        case Shape::Kind::RoundRect: return roundRectPath(cr, s.box, s.radius);
        case Shape::Kind::Ellipse: return ellipsePath(cr, s.box);
        case Shape::Kind::Polygon:
        case Shape::Kind::Polyline:
            if (s.points.empty()) return;
            cairo_move_to(cr, s.points[0].x, s.points[0].y);
            for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, s.points[i].x, s.points[i].y);
            if (closeLine) cairo_close_path(cr);
            return;
    }
}

}  // namespace

ReferencePainter::ReferencePainter(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {}

ReferencePainter::~ReferencePainter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void ReferencePainter::render(const Stage& stage) {
    const int w = cairo_image_surface_get_width(surface_), h = cairo_image_surface_get_height(surface_);
    cairo_identity_matrix(cr_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    stageSx_ = w / Stage::kWidth, stageSy_ = h / Stage::kHeight;
    // Set before the walk, because drawGlowing relies on these scales for its blur and bounds.
    bounds_.setStageScale(stageSx_, stageSy_);
    const Transform toDevice{stageSx_, stageSy_, 0, 0};
    for (const auto& layer : stage.layers())
        if (layer) drawNode(cr_, *layer, toDevice, 1.0);
    cairo_surface_flush(surface_);
}

void ReferencePainter::drawNode(cairo_t* cr, const Node& n, const Transform& parent, double alpha) {
    if (!shows(n)) return;
    // The node's own transform applies first, then the parent's. Alpha above 1 counts as 1, so a
    // node at 1.4 under a parent at 0.5 is drawn at 0.5.
    drawClip(cr, n, n.local().then(parent), alpha * std::min(1.0, n.alpha));
}

void ReferencePainter::drawClip(cairo_t* cr, const Node& n, const Transform& t, double alpha) {
    // Comes before the mask test because drawGlowing applies the mask itself, inside the layer and
    // ahead of the blur.
    if (n.glow) return drawGlowing(cr, n, t, alpha);
    if (!n.mask) return drawContent(cr, n, t, alpha);
    const IRect m = IRect::centresIn(t.apply(*n.mask));
    if (m.empty()) return;
    cairo_save(cr);
    // The mask is already in device pixels. cairo_clip intersects with the clip in force, so a
    // nested mask can only narrow the outer one.
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, m.x0, m.y0, m.width(), m.height());
    cairo_clip(cr);
    drawContent(cr, n, t, alpha);
    cairo_restore(cr);
}

// Children are painted over the node's own content. Alpha goes into each shape separately, so two
// opaque shapes at alpha 0.5 cover 0.75 where they overlap.
void ReferencePainter::drawContent(cairo_t* cr, const Node& n, const Transform& t, double alpha) {
    if (n.isText()) {
        drawText(cr, n, t, alpha);
    } else {
        for (const ShapeSpan& s : n.symbol->shapes)
            if (s.covers(n.frame)) drawShape(cr, s.shape, t, alpha);
    }
    for (const auto& c : n.children) drawNode(cr, *c, t, alpha);
}

void ReferencePainter::drawShape(cairo_t* cr, const Shape& s, const Transform& t, double alpha) {
    setMatrix(cr, t);
    // The fill goes first so that the inner half of the outline lies over it.
    if (s.kind != Shape::Kind::Polyline && setPaint(cr, s.fill, alpha)) {
        cairo_new_path(cr);
        shapePath(cr, s, true);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
    if (s.strokeWidth > 0 && setPaint(cr, s.stroke, alpha)) {
        cairo_new_path(cr);
        const bool round = s.kind == Shape::Kind::Polygon || s.kind == Shape::Kind::Polyline;
        shapePath(cr, s, s.kind != Shape::Kind::Polyline);
        // The width is in the shape's units and scales with the matrix: 3 under a scale of 2 gives
        // 6 pixels.
        cairo_set_line_width(cr, s.strokeWidth);
        cairo_set_line_join(cr, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    }
}

void ReferencePainter::drawText(cairo_t* cr, const Node& n, const Transform& t, double alpha) {
    const TextStyle& st = n.textStyle;
    if (n.text.empty()) return;
    setMatrix(cr, t);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, st.size);
    cairo_set_source_rgba(cr, st.color.r / 255.0, st.color.g / 255.0, st.color.b / 255.0, st.color.a / 255.0 * alpha);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    std::string_view text = n.text;
    std::string line;
    for (int index = 0;; ++index) {
        size_t end = text.find('\n');
        // On the last line end is npos, and substr then takes all that remains.
        line.assign(text.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        cairo_text_extents_t te;
        cairo_text_extents(cr, line.c_str(), &te);
        const Rect& box = n.textBox;
        // Alignment uses the advance, not the inked width, so trailing spaces count. Centred in a
        // box at x 10 and 100 wide, a line advancing 60 starts at 30.
        double x = st.align == TextAlign::Left     ? box.x
                   : st.align == TextAlign::Centre ? box.x + (box.w - te.x_advance) / 2
                                                   : box.right() - te.x_advance;
        // The baseline is rounded in text units, before the matrix scales it: with ascent 11.6 and
        // height 14, the first two lines sit at 12 and 26.
        cairo_move_to(cr, x, box.y + std::round(fe.ascent + index * fe.height));
        cairo_show_text(cr, line.c_str());
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// The content drawn into a layer as large as ours, blurred by the same code, composited by the
// reference rasterizer.
void ReferencePainter::drawGlowing(cairo_t* cr, const Node& n, const Transform& t, double alpha) {
    const Glow& g = *n.glow;
    const double bx = g.blurX * stageSx_, by = g.blurY * stageSy_;
    const IRect area = IRect::touching(bounds_.drawnBounds(n, t));
    if (area.empty()) return;
    cairo_surface_t* ls = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width(), area.height());
    cairo_t* lc = cairo_create(ls);
    // Lets the content be drawn with unchanged device coordinates: the pixel at area.x0, area.y0
    // lands at column 0, row 0 of the layer.
    cairo_surface_set_device_offset(ls, -area.x0, -area.y0);
    if (n.mask) {
        const IRect m = IRect::centresIn(t.apply(*n.mask));
        cairo_rectangle(lc, m.x0, m.y0, m.width(), m.height());
        cairo_clip(lc);
    }
    // Drawn at full alpha, since the node's alpha is applied once to the finished layer. It must
    // finish before layer_ is filled: a glowing descendant comes back through this method and
    // reuses layer_.
    drawContent(lc, n, t, 1.0);
    cairo_destroy(lc);
    cairo_surface_flush(ls);
    // Its pixels are premultiplied words (alpha in the top byte); ours are R, G, B, A bytes.
    layer_.resize(area.width(), area.height());
    unsigned char* data = cairo_image_surface_get_data(ls);
    const int stride = cairo_image_surface_get_stride(ls);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            uint32_t w;
            std::memcpy(&w, data + y * stride + 4 * x, 4);
            uint8_t* p = layer_.at(x, y);
            p[0] = uint8_t(w >> 16), p[1] = uint8_t(w >> 8), p[2] = uint8_t(w), p[3] = uint8_t(w >> 24);
        }
    glow_.apply(layer_, g, bx, by);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const uint8_t* p = layer_.at(x, y);
            // The inverse of the unpacking above: bytes 10, 20, 30, FF (hex) become the word
            // FF102030.
            const uint32_t w = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            std::memcpy(data + y * stride + 4 * x, &w, 4);
        }
    // Tells cairo that the pixels were changed behind its back, before it reads them as a source.
    cairo_surface_mark_dirty(ls);
    // The position is given to cairo_set_source_surface instead; with the offset kept, the layer
    // would be shifted twice.
    cairo_surface_set_device_offset(ls, 0, 0);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, ls, area.x0, area.y0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(ls);
}

}  // namespace vm::bench
