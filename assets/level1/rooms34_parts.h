#pragma once
// Small parts shared by the window wall (room 3) and the bookshelf wall (room 4), on top of the
// zoom kit: the study's wall, the frame layouts of their scenes, the close-up's ground and frame,
// spot pictures of props shut and open, the room clip over its zoom views, drawing a motion frame
// by frame, the switch that stays on its close-up's timeline, brass plates for the locks, hinged
// doors and lids, cogs and glints.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/level1/draw.h"
#include "assets/level1/zoom_kit.h"

namespace vm::art::study::parts {

inline constexpr double kViewW = 680, kViewH = 480;  // the room area a close-up covers

inline std::string zoomName(int z) { return "L1.Zoom" + std::to_string(z); }
inline std::string spotName(int z) { return "L1.Spot" + std::to_string(z); }
inline std::string innerName(int z) { return "L1.Inner" + std::to_string(z); }
inline std::string itemName(int k) { return "L1.Item" + std::to_string(k); }

// The frame layouts of these walls' scenes, in which every still label holds three frames.
// Use and lock scenes: a1 waiting, a2 the animation, a3 the result.
inline Frames useBeats(int animation = 16) { return Frames::of({3, animation, 3}); }
// Sub-view scenes: a1 the closed prop, a2 the sub-view, a3 the opening, a4 the open prop.
inline Frames subViewBeats(int animation = 18) { return Frames::of({3, 3, animation, 3}); }

// Wallpaper, picture rail, wainscot, skirting and the floorboards: the same study on every wall.
inline void studyWall(Pen& p) {
    p.rect({0, 0, 800, 400}, vertical(0, 400, col::wallLight, col::wallDark));
    for (int x = 20; x < 800; x += 40) p.rect({double(x), 64, 2, 266}, solid(pal::white, 0.035));
    for (int x = 40; x < 800; x += 40)
        for (int y = 90; y < 330; y += 60) p.circle({double(x), double(y)}, 2.2, solid(col::lamp, 0.06));
    p.rect({0, 54, 800, 10}, vertical(54, 64, col::woodLight, col::wood));
    p.rect({0, 330, 800, 70}, vertical(330, 400, col::wood, col::woodDark));
    p.rect({0, 330, 800, 5}, solid(col::woodLight));
    for (int x = 10; x < 800; x += 110) p.rrect({double(x), 344, 94, 44}, 4, none(), solid(col::woodDeep, 0.6), 2);
    p.rect({0, 392, 800, 10}, solid(col::woodDeep));
    p.rect({0, 400, 800, 80}, vertical(400, 480, col::floorLight, col::floor));
    for (int y = 414; y < 480; y += 18) p.rect({0, double(y), 800, 1.5}, solid(pal::black, 0.25));
}

// The close-up's opaque ground over the whole room area, a pool of lamplight in the middle and
// the dark wooden frame with its brass rim.
inline void closeUp(SymbolBuilder& b, uint32_t top, uint32_t bottom, int first = 1, int last = 0) {
    Pen p{b, first, last};
    p.rect({0, 0, kViewW, kViewH}, vertical(0, kViewH, top, bottom));
    for (int i = 0; i < 6; ++i) p.ellipse(oval({340, 250}, 330 - i * 40.0, 220 - i * 26.0), solid(col::lamp, 0.025));
}
// The close-up "L1.Inner<z>" of a scene laid out by `beats`: its frames and labels, and its
// ground from `top` to `bottom` under the lamplight.
inline SymbolBuilder closeUpScene(Library& lib, int z, const Frames& beats, uint32_t top, uint32_t bottom) {
    SymbolBuilder b(lib, innerName(z), beats.total);
    beats.label(b);
    closeUp(b, top, bottom);
    return b;
}
// Floorboards across a close-up from y down to `bottom`, a seam every `step` from 20 below y.
inline void floorboards(SymbolBuilder& b, double y, double bottom, double step) {
    Pen p{b};
    p.rect({14, y, 652, bottom - y}, vertical(y, bottom, col::floorLight, col::floor));
    for (double seam = y + 20; seam < bottom; seam += step) p.rect({14, seam, 652, 2}, solid(pal::black, 0.25));
}
// The frame drawn over the close-up's own shapes (its children still draw above it).
inline void closeUpFrame(SymbolBuilder& b, int first = 1, int last = 0) {
    Pen p{b, first, last};
    const double t = 14;
    p.rect({0, 0, kViewW, t}, solid(col::woodDeep));
    p.rect({0, kViewH - t, kViewW, t}, solid(col::woodDeep));
    p.rect({0, 0, t, kViewH}, solid(col::woodDeep));
    p.rect({kViewW - t, 0, t, kViewH}, solid(col::woodDeep));
    p.rect({t, t, kViewW - 2 * t, kViewH - 2 * t}, none(), solid(col::brassDark), 3);
    p.rect({t + 4, t + 4, kViewW - 2 * t - 8, kViewH - 2 * t - 8}, none(), solid(pal::black, 0.25), 4);
}

// The drop area `hitMc`: a faint warm glow `size` across centred on c, so the player sees where
// the item goes; every point of it is drawn.
inline void dropZone(Library& lib, SymbolBuilder& inner, const std::string& symbol, Point c, double size, int first,
                     int last) {
    {
        SymbolBuilder h(lib, symbol);
        Pen p{h};
        const double r = size / 2;
        for (int i = 0; i < 5; ++i) p.circle({0, 0}, r * (1 - i * 0.12), solid(col::lamp, 0.035));
        p.circle({0, 0}, r * 0.62, none(), solid(col::lamp, 0.22), 2);
    }
    inner.place("hitMc", symbol, first, last).at(c.x, c.y);
}

// Item k's picture as the pick-up obj<k>_0, centred on c.
inline PlacementBuilder offer(SymbolBuilder& b, int k, Point c, double scale, int first = 1, int last = 0) {
    return b.place("obj" + std::to_string(k) + "_0", itemName(k), first, last).at(c.x, c.y).scale(scale);
}

// An item's pick-up obj<item>_0 lying in a spot picture at `at`; item 0: none.
struct Pickup {
    int item = 0;
    Point at;
    double scale = 1;
};
// The spot picture "L1.Spot<z>" of a prop shut on "a1" and open on "a2", each drawn by
// draw(pen, open), with the pick-up lying in it on "a2".
inline void shutOpenSpot(Library& lib, int z, Pickup pick, const std::function<void(Pen&, bool)>& draw) {
    defineSpot(lib, z, 2, [&](Pen& p, int state) { draw(p, state == 2); }, {pick.item, pick.at, pick.scale, {2}});
}

// What defines one zoom view's spot picture and its close-up.
struct ZoomParts {
    void (*spot)(Library&);
    void (*inner)(Library&);
};
// The zoom views firstZoom, firstZoom + 1, .. in turn (each its spot picture, its close-up and
// the zoom view over them), then the room clip "L1.Room<room>": the wall drawn by `wall` and the
// zoom views m<z> on it.
inline void defineWall(Library& lib, int room, int firstZoom, const std::vector<ZoomParts>& views, void (*wall)(Pen&)) {
    for (size_t i = 0; i < views.size(); ++i) {
        views[i].spot(lib);
        views[i].inner(lib);
        defineZoom(lib, firstZoom + int(i), true);
    }
    SymbolBuilder b(lib, "L1.Room" + std::to_string(room));
    Pen p{b};
    wall(p);
    for (size_t i = 0; i < views.size(); ++i) {
        const int z = firstZoom + int(i);
        b.place("m" + std::to_string(z), zoomName(z));
    }
}

// Softly stopping and softly starting progress for t in 0..1.
inline double easeOut(double t) { return 1 - std::pow(1 - t, 3); }
inline double easeInOut(double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }

// Draws frames first..last one at a time; draw(pen, t) gets t from 0 on `first` to 1 on `last`.
inline void eachFrame(SymbolBuilder& b, int first, int last, const std::function<void(Pen&, double)>& draw) {
    for (int f = first; f <= last; ++f) {
        Pen p{b, f, f};
        draw(p, last > first ? double(f - first) / (last - first) : 1.0);
    }
}

// Moves a placement from (x0, y0) on frame `from` to (x1, y1) on frame `to`, easing out.
inline void easeSlide(PlacementBuilder& pl, int from, int to, double x0, double y0, double x1, double y1, double scale = 1) {
    pl.key(from, x0, y0, scale);
    const int steps = std::max(1, std::min(6, to - from));
    for (int i = 1; i <= steps; ++i) {
        int f = from + (to - from) * i / steps;
        double e = easeOut(double(f - from) / (to - from));
        pl.tweenTo(f, x0 + (x1 - x0) * e, y0 + (y1 - y0) * e, scale);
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

// The switch `clickmc` of a sub-view: drawn in place on frames 1..lastShown and kept on the
// timeline to the end, parked far off the stage, so that stepping back to "a1" finds the very
// clip its handler was given.
inline void switchOnTimeline(SymbolBuilder& b, const std::string& symbol, int lastShown, int total) {
    auto pl = b.place("clickmc", symbol, 1, total).at(0, 0);
    if (lastShown < total) pl.key(lastShown + 1, -3000, 0);
}

// A brass lock plate over r with a screw in each corner.
inline void lockPlate(Pen& p, Rect r) {
    p.rrect({r.x + 6, r.y + 10, r.w, r.h}, 18, solid(pal::black, 0.35));
    p.rrect(r, 18, vertical(r.y, r.bottom(), col::brassLight, col::brassDark), solid(col::outline), 3);
    p.rrect({r.x + 12, r.y + 12, r.w - 24, r.h - 24}, 12, none(), solid(col::brassDark, 0.8), 2);
    for (Point s : {Point{r.x + 24, r.y + 24}, Point{r.right() - 24, r.y + 24}, Point{r.x + 24, r.bottom() - 24},
                    Point{r.right() - 24, r.bottom() - 24}}) {
        p.circle(s, 7, solid(col::brass), solid(col::outline), 1.5);
        p.line({{s.x - 4, s.y - 4}, {s.x + 4, s.y + 4}}, col::brassDark, 1.5);
    }
}

// A door or lid over r hinged on its left edge, opened by `open` (0 shut .. 1 swung well past
// square): its free edge crosses over the hinge and grows as it comes nearer the eye; past the
// hinge the panel shows its back.
inline void swingLeft(Pen& p, Rect r, double open, Paint front, Paint back, double rim = 2.5) {
    const double th = open * 1.95, xf = r.x + r.w * std::cos(th), dy = r.h * 0.06 * std::sin(th);
    p.rimmed({{r.x, r.y}, {xf, r.y - dy}, {xf, r.bottom() + dy}, {r.x, r.bottom()}}, std::cos(th) > 0 ? front : back, rim);
}
// The same hinged on its right edge.
inline void swingRight(Pen& p, Rect r, double open, Paint front, Paint back, double rim = 2.5) {
    const double th = open * 1.95, xf = r.right() - r.w * std::cos(th), dy = r.h * 0.06 * std::sin(th);
    p.rimmed({{r.right(), r.y}, {xf, r.y - dy}, {xf, r.bottom() + dy}, {r.right(), r.bottom()}}, std::cos(th) > 0 ? front : back,
             rim);
}

// The outline of a cog wheel around c, turned by phase degrees.
inline std::vector<Point> cogPoints(Point c, double outer, double inner, int teeth, double phase = 0) {
    std::vector<Point> pts;
    const double step = 2 * 3.14159265358979323846 / teeth;
    for (int i = 0; i < teeth; ++i) {
        double a0 = i * step + phase * 3.14159265358979323846 / 180;
        auto at = [&](double a, double r) { return Point{c.x + r * std::cos(a), c.y + r * std::sin(a)}; };
        pts.push_back(at(a0, inner));
        pts.push_back(at(a0 + step * 0.15, outer));
        pts.push_back(at(a0 + step * 0.45, outer));
        pts.push_back(at(a0 + step * 0.6, inner));
    }
    return pts;
}
// A brass cog with its hub, turned by phase degrees.
inline void cog(Pen& p, Point c, double r, int teeth, double phase, uint32_t light = col::brassLight, uint32_t dark = col::brassDark) {
    p.rimmed(cogPoints(c, r, r * 0.8, teeth, phase), vertical(c.y - r, c.y + r, light, dark), std::max(1.0, r * 0.06));
    p.circle(c, r * 0.55, none(), solid(dark), std::max(1.0, r * 0.08));
    for (int i = 0; i < 3; ++i) {
        double a = (phase + i * 120) * 3.14159265358979323846 / 180;
        p.line({c, {c.x + r * 0.55 * std::cos(a), c.y + r * 0.55 * std::sin(a)}}, dark, std::max(1.0, r * 0.1));
    }
    p.circle(c, r * 0.16, solid(col::ironDark), solid(col::outline), std::max(1.0, r * 0.04));
}

// A twinkle: something small and bright catching the light.
inline void glint(Pen& p, Point c, double r) {
    p.b.shape(Shape::polygon({{c.x, c.y - r}, {c.x + r * 0.22, c.y - r * 0.22}, {c.x + r, c.y}, {c.x + r * 0.22, c.y + r * 0.22},
                              {c.x, c.y + r}, {c.x - r * 0.22, c.y + r * 0.22}, {c.x - r, c.y}, {c.x - r * 0.22, c.y - r * 0.22}},
                             solid(pal::white, 0.9)),
              p.first, p.last);
}

}  // namespace vm::art::study::parts
