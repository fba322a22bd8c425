/*
 * Builds vector shapes and answers two questions about them: how far the drawing reaches and
 * whether a point lies on it. The static makers set the fields their kind uses, so bounds and
 * contains choose by kind between box and points. contains tries the filled area first and then
 * onOutline, which treats the stroke as a band reaching half its width to each side of the edge.
 */
#include "platform/display/shape.h"

#include <cmath>

namespace vm {

Shape Shape::rect(Rect r, Paint fill, Paint stroke, double width) {
    Shape s;
    s.kind = Kind::Rect, s.box = r, s.fill = std::move(fill), s.stroke = std::move(stroke), s.strokeWidth = width;
    return s;
}
Shape Shape::roundRect(Rect r, double radius, Paint fill, Paint stroke, double width) {
    Shape s = rect(r, std::move(fill), std::move(stroke), width);
    s.kind = Kind::RoundRect;
    // Held between 0 and half the shorter side: on a 100 by 40 box a radius of 30 becomes 20.
    // inRoundRect relies on this, as std::clamp needs a low bound no greater than its high one.
    s.radius = std::max(0.0, std::min(radius, std::min(r.w, r.h) / 2));
    return s;
}
Shape Shape::ellipse(Rect r, Paint fill, Paint stroke, double width) {
    Shape s = rect(r, std::move(fill), std::move(stroke), width);
    s.kind = Kind::Ellipse;
    return s;
}
Shape Shape::polygon(std::vector<Point> pts, Paint fill, Paint stroke, double width) {
    Shape s;
    s.kind = Kind::Polygon, s.points = std::move(pts), s.fill = std::move(fill), s.stroke = std::move(stroke),
    s.strokeWidth = width;
    return s;
}
Shape Shape::line(std::vector<Point> pts, Paint stroke, double width) {
    Shape s;
    // fill keeps its default kind None, so contains goes straight to the outline.
    s.kind = Kind::Polyline, s.points = std::move(pts), s.stroke = std::move(stroke), s.strokeWidth = width;
    return s;
}

static Rect pointsBounds(const std::vector<Point>& pts) {
    if (pts.empty()) return {};
    double l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (auto& p : pts) l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    return {l, t, r - l, b - t};
}

Rect Shape::bounds() const {
    Rect r = (kind == Kind::Polygon || kind == Kind::Polyline) ? pointsBounds(points) : box;
    // Half the stroke lies outside the edge: a 10 by 10 box at 0,0 with width 4 becomes 14 by 14
    // at -2,-2.
    double half = stroke.visible() ? strokeWidth / 2 : 0;
    if (half > 0) r = {r.x - half, r.y - half, r.w + 2 * half, r.h + 2 * half};
    return r;
}

static double segmentDistance(Point p, Point a, Point b) {
    // len is the squared length, and t the nearest place along the segment, held to its ends. For
    // (0,0) to (10,0) and p (13,4), t is 1.3 cut to 1, and the distance is 5. A zero-length
    // segment measures to a.
    double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Non-zero winding number of a closed polygon around p.
static int winding(const std::vector<Point>& pts, Point p) {
    int w = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Point a = pts[i], b = pts[(i + 1) % n];
        double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // The test is half-open in y, so a corner at p's height is not counted by both edges that
        // pass through it. In the square (0,0), (10,0), (10,10), (0,10) with p (5,5), only the
        // edge leaving (10,0) counts, with cross 50, giving 1.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0) ++w;
        } else if (b.y <= p.y && cross < 0) {
            --w;
        }
    }
    return w;
}

static bool inRoundRect(const Rect& r, double rad, Point p) {
    if (!r.contains(p)) return false;
    // The nearest point of the box inset by rad; beside a straight edge one offset is 0, so only
    // the corners can fail.
    double cx = std::clamp(p.x, r.x + rad, r.right() - rad), cy = std::clamp(p.y, r.y + rad, r.bottom() - rad);
    double dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= rad * rad;
}

static bool inEllipse(const Rect& r, Point p) {
    if (r.empty()) return false;
    double rx = r.w / 2, ry = r.h / 2, dx = (p.x - r.x - rx) / rx, dy = (p.y - r.y - ry) / ry;
    return dx * dx + dy * dy <= 1;
}

static bool onOutline(const Shape& s, Point p) {
    if (!s.stroke.visible() || s.strokeWidth <= 0) return false;
    double half = s.strokeWidth / 2;
    std::vector<Point> pts;
    switch (s.kind) {
        case Shape::Kind::Polyline:
        case Shape::Kind::Polygon:
            pts = s.points;
            break;
        case Shape::Kind::Ellipse: {
            // Distance to the ellipse's outline: close enough in the normalised metric.
            double rx = s.box.w / 2, ry = s.box.h / 2;
            if (rx <= 0 || ry <= 0) return false;
            double dx = p.x - s.box.x - rx, dy = p.y - s.box.y - ry;
            double outer = (dx * dx) / ((rx + half) * (rx + half)) + (dy * dy) / ((ry + half) * (ry + half));
            // The floor keeps the inner radii above zero when the stroke is wider than the
            // ellipse. With radii 10 and width 4 the band runs from 8 to 12.
            double ix = std::max(rx - half, 1e-9), iy = std::max(ry - half, 1e-9);
            double inner = (dx * dx) / (ix * ix) + (dy * dy) / (iy * iy);
            return outer <= 1 && inner >= 1;
        }
        default: {
            Rect o{s.box.x - half, s.box.y - half, s.box.w + 2 * half, s.box.h + 2 * half};
            Rect i{s.box.x + half, s.box.y + half, s.box.w - 2 * half, s.box.h - 2 * half};
            return o.contains(p) && !i.contains(p);
        }
    }
    size_t n = pts.size();
    // A lone point has no second end, so it counts as a round dot.
    if (n == 1) return segmentDistance(p, pts[0], pts[0]) <= half;
    // A polygon has one segment more, from its last point back to the first.
    size_t segs = s.kind == Shape::Kind::Polygon ? n : n - 1;
    for (size_t i = 0; i < segs; ++i)
        if (segmentDistance(p, pts[i], pts[(i + 1) % n]) <= half) return true;
    return false;
}

bool Shape::contains(Point p) const {
    if (fill.visible()) {
        switch (kind) {
            case Kind::Rect:
                if (box.contains(p)) return true;
                break;
            case Kind::RoundRect:
                if (inRoundRect(box, radius, p)) return true;
                break;
            case Kind::Ellipse:
                if (inEllipse(box, p)) return true;
                break;
            case Kind::Polygon:
                if (points.size() >= 3 && winding(points, p) != 0) return true;
                break;
            case Kind::Polyline:
                break;
        }
    }
    // A miss in the fill is not final, since the outer half of the stroke lies beyond the edge.
    return onOutline(*this, p);
}

}  // namespace vm
