#pragma once
// Vector shapes drawn by a symbol's timeline: geometry, fill and outline, and the exact
// containment test that input uses to find what is under the pointer.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace vm {

// Straight (not premultiplied) 8-bit colour.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    static Color rgb(uint32_t rrggbb, double alpha = 1.0) {
        return {uint8_t(rrggbb >> 16), uint8_t(rrggbb >> 8), uint8_t(rrggbb),
                uint8_t(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

struct GradientStop {
    double at = 0;  // 0..1 along the gradient line
    Color color;
};

// How an area or an outline is painted.
struct Paint {
    enum class Kind { None, Solid, Linear };
    Kind kind = Kind::None;
    Color color;                      // Solid
    Point from, to;                   // Linear: gradient line in the shape's own coordinates
    std::vector<GradientStop> stops;  // Linear: sorted by `at`

    static Paint none() { return {}; }
    static Paint solid(Color c) { return {Kind::Solid, c, {}, {}, {}}; }
    static Paint solid(uint32_t rrggbb, double alpha = 1.0) { return solid(Color::rgb(rrggbb, alpha)); }
    static Paint linear(Point from, Point to, std::vector<GradientStop> stops) {
        return {Kind::Linear, {}, from, to, std::move(stops)};
    }
    bool visible() const { return kind != Kind::None; }
};

struct Shape {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Polyline };
    Kind kind = Kind::Rect;
    Rect box;                   // Rect, RoundRect, Ellipse (the ellipse's bounding box)
    double radius = 0;          // RoundRect corner radius
    std::vector<Point> points;  // Polygon (closed, non-zero winding), Polyline (open)
    Paint fill;                 // ignored for Polyline
    Paint stroke;
    double strokeWidth = 0;

    static Shape rect(Rect r, Paint fill, Paint stroke = {}, double width = 0);
    static Shape roundRect(Rect r, double radius, Paint fill, Paint stroke = {}, double width = 0);
    static Shape ellipse(Rect r, Paint fill, Paint stroke = {}, double width = 0);
    static Shape polygon(std::vector<Point> pts, Paint fill, Paint stroke = {}, double width = 0);
    static Shape line(std::vector<Point> pts, Paint stroke, double width);

    // Bounds of what is drawn, outline included.
    Rect bounds() const;
    // Whether the point lies on the drawn area (fill or outline).
    bool contains(Point p) const;
};

enum class TextAlign { Left, Centre, Right };

// A text field: a box in its clip's coordinates, with the style of its text.
struct TextStyle {
    double size = 16;
    Color color = Color::rgb(0x000000);
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

}  // namespace vm
