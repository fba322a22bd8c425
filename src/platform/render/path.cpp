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

double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

// The corners of a closed polygon, each once: repeats (and a last point repeating the first) left out.
std::vector<Point> corners(const std::vector<Point>& pts) {
    std::vector<Point> c;
    for (const Point& p : pts)
        if (c.empty() || p.x != c.back().x || p.y != c.back().y) c.push_back(p);
    while (c.size() > 1 && c.back().x == c.front().x && c.back().y == c.front().y) c.pop_back();
    return c;
}

// Whether no two sides of a closed polygon meet except neighbours at their shared corner (and
// those do not fold back along each other): then it winds at most once round any point.
bool withoutCrossings(const std::vector<Point>& p) {
    const size_t n = p.size();
    constexpr size_t kMostCorners = 64;  // past this, the check costs more than it saves
    if (n > kMostCorners) return false;
    double extent = 0;
    for (const Point& q : p) extent = std::max({extent, std::abs(q.x), std::abs(q.y)});
    const double eps = 1e-9 * std::max(1.0, extent * extent);  // crosses this small count as meeting
    auto side = [&](Point a, Point b, Point c) {
        const double v = cross(minus(b, a), minus(c, a));
        return v > eps ? 1 : v < -eps ? -1 : 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const Point a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if (side(a, b, c) == 0 && dot(minus(b, a), minus(c, b)) < 0) return false;  // folds back
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours across the closing corner
            const Point u = p[j], v = p[(j + 1) % n];
            const int s1 = side(u, v, a), s2 = side(u, v, b), s3 = side(a, b, u), s4 = side(a, b, v);
            if (s1 * s2 <= 0 && s3 * s4 <= 0) return false;
        }
    }
    return true;
}

// A convex polygon's outward side normals and its turns: normal i (unit length) of the side from
// corner i to corner i + 1, turn i the angle from side i - 1 to side i at corner i. False when
// the polygon is not convex or winds round more than once (a star drawn in one stroke).
bool convexSides(const std::vector<Point>& p, std::vector<Point>& normals, std::vector<double>& turns) {
    const size_t n = p.size();
    if (n < 3) return false;
    turns.resize(n);
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point d0 = minus(p[i], p[(i + n - 1) % n]), d1 = minus(p[(i + 1) % n], p[i]);
        turns[i] = std::atan2(cross(d0, d1), dot(d0, d1));
        total += turns[i];
    }
    const double sign = total > 0 ? 1 : -1;
    for (double t : turns)
        if (sign * t < -1e-9 || std::abs(t) > std::numbers::pi - 1e-9) return false;
    if (std::abs(std::abs(total) - 2 * std::numbers::pi) > 1e-6) return false;
    normals.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Point d = minus(p[(i + 1) % n], p[i]);
        const double len = std::hypot(d.x, d.y);
        normals[i] = {sign * d.y / len, -sign * d.x / len};
    }
    return true;
}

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

// The outline of a convex polygon (or of a single segment, both ways round) grown by `half` with
// round corners: each side moved out along its normal, joined round each corner by an arc from
// one side's normal to the next, chorded as a disc of that radius would be.
void ShapePaths::addGrown(Rasterizer& r, const Transform& t, const std::vector<Point>& p,
                          const std::vector<Point>& normals, const std::vector<double>& turns, double half) {
    // Twice a disc's chords: with its ends kept on the sides, an arc's first and last chords
    // stray from the curve on one side only.
    const int perTurn = 2 * segmentsFor(half * deviceScale(t));
    const size_t n = p.size();
    pts_.clear();
    for (size_t i = 0; i < n; ++i) {
        const Point from = normals[(i + n - 1) % n];
        const double a0 = std::atan2(from.y, from.x), turn = turns[i];
        const int chords = int(std::ceil(std::abs(turn) / (2 * std::numbers::pi) * perTurn - 1e-9));
        if (chords <= 0) {
            pts_.push_back({p[i].x + half * from.x, p[i].y + half * from.y});
            continue;
        }
        // As for a disc: the arc's ends stay on the sides, its inner vertices are pushed out by
        // half the sagitta.
        const double step = turn / chords, grow = (1 + 1 / std::cos(step / 2)) / 2;
        for (int j = 0; j <= chords; ++j) {
            const double a = a0 + step * j, rad = j == 0 || j == chords ? half : half * grow;
            pts_.push_back({p[i].x + rad * std::cos(a), p[i].y + rad * std::sin(a)});
        }
    }
    addContour(r, t, false);
}

// The outline of a convex polygon is the ring between the polygon grown by half the width (round
// corners) and the polygon shrunk by it (each side moved in; what all of them keep), which is
// exactly the union of the capsules round its sides. One segment's outline is the grown segment.
bool ShapePaths::addConvexOutline(Rasterizer& r, const Transform& t, const std::vector<Point>& pts, bool closed,
                                  double half) {
    std::vector<Point> p = corners(pts);
    if (!closed && pts.size() == 2 && p.size() == 2) {
        const Point d = minus(p[1], p[0]);
        const double len = std::hypot(d.x, d.y);
        normals_ = {{d.y / len, -d.x / len}, {-d.y / len, d.x / len}};
        turns_ = {std::numbers::pi, std::numbers::pi};
        addGrown(r, t, p, normals_, turns_, half);
        return true;
    }
    if (!closed || !convexSides(p, normals_, turns_)) return false;
    addGrown(r, t, p, normals_, turns_, half);
    // Shrunk: the polygon cut by each side moved in, keeping the part inside.
    std::vector<Point> in = p, cut;
    for (size_t i = 0; i < p.size() && in.size() >= 3; ++i) {
        const Point nm = normals_[i];
        const double limit = dot(nm, p[i]) - half;
        cut.clear();
        for (size_t k = 0; k < in.size(); ++k) {
            const Point a = in[k], b = in[(k + 1) % in.size()];
            const double da = dot(nm, a) - limit, db = dot(nm, b) - limit;
            if (da <= 0) cut.push_back(a);
            if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
                const double f = da / (da - db);
                cut.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
            }
        }
        in.swap(cut);
    }
    if (in.size() >= 3) {
        pts_ = in;
        addContour(r, t, true);  // wound against the grown one: a hole
    }
    return true;
}

void ShapePaths::addFill(Rasterizer& r, const Shape& s, const Transform& t) {
    // A rectangle, a rounded one and an ellipse are one convex contour; a polygon may cross itself.
    r.setSimple(s.kind != Shape::Kind::Polygon || withoutCrossings(corners(s.points)));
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
        case Shape::Kind::Polygon:
        case Shape::Kind::Polyline: {
            const bool closed = s.kind == Shape::Kind::Polygon && s.points.size() > 2;
            if (addConvexOutline(r, t, s.points, closed, half)) return r.setSimple(true);
            r.setPieces(true);
            return addCapsules(r, t, s.points, closed, half);
        }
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
