#pragma once
// Drawing props on a symbol's timeline: a pen that adds shapes to one span of frames, optionally
// through a scale-and-move (so a drawing can be reused at another place and size), the points of
// turned and moved boxes (shapes have no rotation of their own, so anything drawn at an angle is a
// polygon whose points are turned here), and drawing a motion frame by frame.
//
//   art::Pen p{b, 2, 2};                       // frame 2 of the symbol built by b
//   p.rimmed(art::box({340, 240}, 80, 40, 15), art::solid(0xA86E3E));
//   art::Pen small = p.at(100, 80, 0.5);       // the same drawings at half size, moved
//   art::eachFrame(b, 3, 18, [&](art::Pen& q, double t) { lid(q, art::ease::quadOut(t)); });
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/kit.h"

namespace vm::art {

// The dark line round props and items, unless a drawing asks for another.
inline constexpr uint32_t kOutline = 0x140C08;

inline Paint solid(uint32_t c, double a = 1) { return Paint::solid(c, a); }
inline Paint none() { return Paint::none(); }

// Points turned by `deg` degrees (clockwise on screen) around c.
inline std::vector<Point> turned(std::vector<Point> pts, Point c, double deg) {
    const double a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    for (auto& p : pts) {
        double dx = p.x - c.x, dy = p.y - c.y;
        p = {c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs};
    }
    return pts;
}
// Points moved by (dx, dy).
inline std::vector<Point> moved(std::vector<Point> pts, double dx, double dy) {
    for (auto& p : pts) p = {p.x + dx, p.y + dy};
    return pts;
}
// A rectangle w x h centred on c, turned by deg.
inline std::vector<Point> box(Point c, double w, double h, double deg = 0) {
    return turned({{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}, {c.x - w / 2, c.y + h / 2}},
                  c, deg);
}
inline Rect circ(Point c, double r) { return {c.x - r, c.y - r, 2 * r, 2 * r}; }
inline Rect oval(Point c, double rx, double ry) { return {c.x - rx, c.y - ry, 2 * rx, 2 * ry}; }

// Drawing on one span of a symbol's frames, optionally through a scale-and-move `xf` (so a
// drawing can be reused at another place and size).
struct Pen {
    SymbolBuilder& b;
    int first = 1, last = 0;
    Transform xf{};

    // The same pen drawing at `scale` with its origin moved to (x, y).
    Pen at(double x, double y, double scale = 1) const {
        Pen p = *this;
        p.xf = Transform{scale, scale, x, y}.then(xf);
        return p;
    }
    Point map(Point q) const { return xf.apply(q); }
    std::vector<Point> map(std::vector<Point> pts) const {
        for (auto& q : pts) q = xf.apply(q);
        return pts;
    }
    Rect map(Rect r) const { return xf.apply(r); }
    double len(double w) const { return w * std::abs(xf.sx); }
    Paint map(Paint p) const {
        if (p.kind == Paint::Kind::Linear) p.from = xf.apply(p.from), p.to = xf.apply(p.to);
        return p;
    }

    Pen& poly(std::vector<Point> pts, Paint fill, Paint stroke = {}, double w = 0) {
        b.shape(Shape::polygon(map(std::move(pts)), map(std::move(fill)), map(std::move(stroke)), len(w)), first, last);
        return *this;
    }
    // An outlined polygon: the dark rim first, then the fill.
    Pen& rimmed(std::vector<Point> pts, Paint fill, double w = 2.5, uint32_t rim = kOutline) {
        return poly(std::move(pts), std::move(fill), solid(rim), w);
    }
    Pen& rect(Rect r, Paint fill, Paint stroke = {}, double w = 0) {
        b.shape(Shape::rect(map(r), map(std::move(fill)), map(std::move(stroke)), len(w)), first, last);
        return *this;
    }
    Pen& rrect(Rect r, double radius, Paint fill, Paint stroke = {}, double w = 0) {
        b.shape(Shape::roundRect(map(r), len(radius), map(std::move(fill)), map(std::move(stroke)), len(w)), first, last);
        return *this;
    }
    Pen& ellipse(Rect r, Paint fill, Paint stroke = {}, double w = 0) {
        b.shape(Shape::ellipse(map(r), map(std::move(fill)), map(std::move(stroke)), len(w)), first, last);
        return *this;
    }
    Pen& circle(Point c, double r, Paint fill, Paint stroke = {}, double w = 0) { return ellipse(circ(c, r), fill, stroke, w); }
    // A thick round-capped line.
    Pen& line(std::vector<Point> pts, uint32_t colour, double w, double alpha = 1) {
        b.shape(Shape::line(map(std::move(pts)), solid(colour, alpha), len(w)), first, last);
        return *this;
    }
    // A rod with a dark rim: the rim line, then the colour inside it.
    Pen& rod(std::vector<Point> pts, uint32_t colour, double w, uint32_t rim = kOutline) {
        line(pts, rim, w + 4);
        return line(std::move(pts), colour, w);
    }
    // One line of text across [x, x + w], centred, capitals centred on cy.
    Pen& text(const std::string& s, double x, double w, double cy, double size, uint32_t colour, bool bold = true) {
        Point a = map(Point{x, cy});
        centredLine(b, "", a.x, len(w), a.y, s, textStyle(len(size), colour, bold), first, last);
        return *this;
    }
    // A soft round glow.
    Pen& glow(Point c, double r, uint32_t colour, double alpha) {
        glowSpot(b, map(c), len(r), colour, alpha, first, last);
        return *this;
    }
};


// Draws frames first..last one at a time; draw(pen, t) gets t from 0 on `first` to 1 on `last`.
inline void eachFrame(SymbolBuilder& b, int first, int last, const std::function<void(Pen&, double)>& draw) {
    for (int f = first; f <= last; ++f) {
        Pen p{b, f, f};
        draw(p, last > first ? double(f - first) / (last - first) : 1.0);
    }
}

// Poses a placement on every frame from `from` to `to` at where(t), t from 0 to 1, so that it
// moves in step with shapes drawn frame by frame.
inline void followEachFrame(PlacementBuilder& pl, int from, int to, const std::function<Point(double)>& where,
                            double scale = 1) {
    for (int f = from; f <= to; ++f) {
        Point q = where(to > from ? double(f - from) / (to - from) : 1.0);
        pl.key(f, q.x, q.y, scale);
    }
}

}  // namespace vm::art
