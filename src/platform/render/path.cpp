#include "platform/render/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vm {

namespace {

double deviceScale(const Transform& t) { return std::max(std::abs(t.sx), std::abs(t.sy)); }

// Number of chords that keep a full turn of radius r (device pixels) within the tolerance.
int segmentsFor(double r) {
    if (!(r > 0)) return 0;
    double tol = ShapePaths::kTolerance;
    if (r <= tol) return 4;
    double step = 2 * std::acos(1 - tol / r);
    return std::clamp(int(std::ceil(2 * std::numbers::pi / step)), 8, 4096);
}

Rect grown(const Rect& r, double d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

}  // namespace

void ShapePaths::addContour(Rasterizer& r, const Transform& t, bool reverse) {
    if (pts_.size() < 3) return;
    if (reverse) std::reverse(pts_.begin(), pts_.end());
    r.moveTo(t.apply(pts_[0]));
    for (size_t i = 1; i < pts_.size(); ++i) r.lineTo(t.apply(pts_[i]));
    r.close();
}

void ShapePaths::addEllipse(Rasterizer& r, const Transform& t, Rect box, bool reverse) {
    double rx = box.w / 2, ry = box.h / 2;
    if (!(rx > 0 && ry > 0)) return;
    int n = segmentsFor(std::max(rx * std::abs(t.sx), ry * std::abs(t.sy)));
    // Chords cut inside the curve; pushing the vertices out by half the sagitta centres the error.
    double grow = 1 / std::cos(std::numbers::pi / n);
    double cx = box.x + rx, cy = box.y + ry;
    rx *= (1 + grow) / 2, ry *= (1 + grow) / 2;
    pts_.clear();
    for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * i / n;
        pts_.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    addContour(r, t, reverse);
}

void ShapePaths::addRoundRect(Rasterizer& r, const Transform& t, Rect box, double radius, bool reverse) {
    if (box.empty()) return;
    radius = std::clamp(radius, 0.0, std::min(box.w, box.h) / 2);
    pts_.clear();
    if (radius <= 0) {
        pts_ = {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
        return addContour(r, t, reverse);
    }
    int quarter = std::max(2, (segmentsFor(radius * deviceScale(t)) + 3) / 4);
    double grow = (1 + 1 / std::cos(std::numbers::pi / 4 / quarter)) / 2;
    Point centres[4] = {{box.right() - radius, box.bottom() - radius},
                        {box.x + radius, box.bottom() - radius},
                        {box.x + radius, box.y + radius},
                        {box.right() - radius, box.y + radius}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= quarter; ++i) {
            double a = std::numbers::pi / 2 * (c + double(i) / quarter);
            // The arc's ends stay on the straight sides; only inner vertices are pushed out.
            double rad = (i == 0 || i == quarter) ? radius : radius * grow;
            pts_.push_back({centres[c].x + rad * std::cos(a), centres[c].y + rad * std::sin(a)});
        }
    }
    addContour(r, t, reverse);
}

void ShapePaths::addDisc(Rasterizer& r, const Transform& t, Point c, double radius) {
    addEllipse(r, t, {c.x - radius, c.y - radius, 2 * radius, 2 * radius}, false);
}

void ShapePaths::addCapsules(Rasterizer& r, const Transform& t, const std::vector<Point>& pts, bool closed,
                             double half) {
    size_t n = pts.size();
    if (n == 0) return;
    // Every piece winds the same way (positive area, like the discs), so overlaps add up and the
    // union stays filled under the non-zero rule.
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        Point a = pts[i], b = pts[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (!(len > 0)) continue;
        double nx = -dy / len * half, ny = dx / len * half;
        pts_ = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        addContour(r, t, true);  // as listed the quad has negative area
    }
    for (size_t i = 0; i < n; ++i) addDisc(r, t, pts[i], half);
}

void ShapePaths::addFill(Rasterizer& r, const Shape& s, const Transform& t) {
    // A rectangle, a rounded one and an ellipse are one convex contour; a polygon may cross itself.
    r.setSimple(s.kind != Shape::Kind::Polygon);
    switch (s.kind) {
        case Shape::Kind::Rect: return addRoundRect(r, t, s.box, 0, false);
        case Shape::Kind::RoundRect: return addRoundRect(r, t, s.box, s.radius, false);
        case Shape::Kind::Ellipse: return addEllipse(r, t, s.box, false);
        case Shape::Kind::Polygon:
            pts_ = s.points;
            return addContour(r, t, false);
        case Shape::Kind::Polyline: return;
    }
}

void ShapePaths::addOutline(Rasterizer& r, const Shape& s, const Transform& t) {
    double half = s.strokeWidth / 2;
    if (!(half > 0)) return;
    // The outline of a rectangle or an ellipse is a ring: the shape grown, and the shape shrunk
    // (inside it, wound the other way). Capsules overlap one another.
    r.setSimple(s.kind != Shape::Kind::Polygon && s.kind != Shape::Kind::Polyline);
    switch (s.kind) {
        case Shape::Kind::Rect:
        case Shape::Kind::RoundRect: {
            double rad = s.kind == Shape::Kind::Rect ? 0 : s.radius;
            addRoundRect(r, t, grown(s.box, half), rad > 0 ? rad + half : 0, false);
            Rect inner = grown(s.box, -half);
            if (!inner.empty()) addRoundRect(r, t, inner, std::max(0.0, rad - half), true);
            return;
        }
        case Shape::Kind::Ellipse: {
            addEllipse(r, t, grown(s.box, half), false);
            Rect inner = grown(s.box, -half);
            if (!inner.empty()) addEllipse(r, t, inner, true);
            return;
        }
        case Shape::Kind::Polygon: return addCapsules(r, t, s.points, s.points.size() > 2, half);
        case Shape::Kind::Polyline: return addCapsules(r, t, s.points, false, half);
    }
}

Rect ShapePaths::deviceBounds(const Shape& s, const Transform& t) {
    Rect b;
    if (s.kind == Shape::Kind::Polygon || s.kind == Shape::Kind::Polyline) {
        if (s.points.empty()) return {};
        double l = s.points[0].x, tp = s.points[0].y, rt = l, bt = tp;
        for (auto& p : s.points)
            l = std::min(l, p.x), tp = std::min(tp, p.y), rt = std::max(rt, p.x), bt = std::max(bt, p.y);
        b = {l, tp, rt - l, bt - tp};
    } else {
        b = s.box;
    }
    double half = s.stroke.visible() && s.strokeWidth > 0 ? s.strokeWidth / 2 : 0;
    b = grown(b, half);
    if (b.w < 0 || b.h < 0) return {};
    b = t.apply(b);
    // One device pixel for anti-aliasing and flattening.
    return grown(b, 1);
}

}  // namespace vm
