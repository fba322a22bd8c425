#pragma once
// The parts of level 1's lamplit study that its four walls share: the symbol names, the study's
// walls behind the furniture, the close-up's grounds, frames and tables, captions, the two looks
// of a drop area, spot pictures of props shut and open, the walls built from their zoom views,
// brass plates for the locks, hinged doors and lids, cogs and glints. The zoom-view skeleton
// comes from the art kit (assets/zoom_kit.h).
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/easing.h"
#include "assets/level1/draw.h"
#include "assets/zoom_kit.h"

namespace vm::art::study {

// Level 1's symbols: "L1.Room<r>", "L1.Zoom<z>", "L1.Spot<z>", "L1.Inner<z>", "L1.Item<k>".
const zoom::Names& names();
// The skeleton of level 1's zoom view z, from the level's own row for it.
zoom::ZoomView zoomView(Library& lib, int z);

// Where a close-up's frame begins: the HUD's home and hint buttons, score and clock lie above it
// on a dark band, so no corner of the frame hides under them.
inline constexpr double kFrameTop = 52;

// The close-up's backdrop on frames first..last: the whole 680 x 480 room area filled (nothing of
// the room shows through), a dark vignette, and a lamplit rounded card framed in wood below the
// HUD's band.
void closeupBackdrop(SymbolBuilder& b, uint32_t top = col::wallLight, uint32_t bottom = col::wallDark, int first = 1,
                     int last = 0);
// The walls of the study behind a room's furniture: blue wallpaper under a cornice, wood
// panelling from `wainscot` down to the skirting, and the floorboards below y = 400.
void roomShell(SymbolBuilder& b, double wainscot = 300);
// A table top or shelf across the lower close-up, for props that stand on something.
void closeupTable(SymbolBuilder& b, double y, int first = 1, int last = 0);

// A line of text across the top of a close-up, below the HUD (capitals centred on y = 92). Where
// the prop fills the whole view (a door, a window), the line stands on a dark plate of its own
// (`onPlate`), so that nothing drawn runs under its letters.
void caption(SymbolBuilder& b, const std::string& text, uint32_t colour, int first, int last, bool bold = false,
             bool onPlate = false);
// The captions of a close-up laid out by `beats`: what the prop is on "a1", what to do on a
// sub-view's "a2" (when `subView` is given) and what came of it on the last label.
void sceneCaptions(SymbolBuilder& b, const zoom::Frames& beats, const std::string& look, const std::string& found,
                   const std::string& subView = "", bool onPlate = false);

// The drop area hitMc of the fireplace and door walls over `area`: a faint amber ring, so the
// player can see where an item goes, covering the area with a barely visible fill (its symbol is
// "<owner>.hit").
void placeHitArea(Library& lib, zoom::ZoomView& v, const std::string& owner, Rect area);

// The close-up of a scene laid out by `beats`, and its ground from `top` to `bottom` under the
// lamplight (the window and bookshelf walls).
SymbolBuilder& closeUpScene(zoom::ZoomView& v, const zoom::Frames& beats, uint32_t top, uint32_t bottom);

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
    p.rect({0, 0, zoom::kViewW, zoom::kViewH}, vertical(0, zoom::kViewH, top, bottom));
    for (int i = 0; i < 6; ++i) p.ellipse(oval({340, 250}, 330 - i * 40.0, 220 - i * 26.0), solid(col::lamp, 0.025));
}
// Floorboards across a close-up from y down to `bottom`, a seam every `step` from 20 below y.
inline void floorboards(SymbolBuilder& b, double y, double bottom, double step) {
    Pen p{b};
    p.rect({14, y, 652, bottom - y}, vertical(y, bottom, col::floorLight, col::floor));
    for (double seam = y + 20; seam < bottom; seam += step) p.rect({14, seam, 652, 2}, solid(pal::black, 0.25));
}
// The frame drawn over the close-up's own shapes (its children still draw above it), below the
// HUD's dark band.
inline void closeUpFrame(SymbolBuilder& b, int first = 1, int last = 0) {
    Pen p{b, first, last};
    const double t = 14, top = kFrameTop, h = zoom::kViewH - top;
    p.rect({0, 0, zoom::kViewW, top}, solid(0x070A18));
    p.rect({0, top, zoom::kViewW, t}, solid(col::woodDeep));
    p.rect({0, zoom::kViewH - t, zoom::kViewW, t}, solid(col::woodDeep));
    p.rect({0, top, t, h}, solid(col::woodDeep));
    p.rect({zoom::kViewW - t, top, t, h}, solid(col::woodDeep));
    p.rect({t, top + t, zoom::kViewW - 2 * t, h - 2 * t}, none(), solid(col::brassDark), 3);
    p.rect({t + 4, top + t + 4, zoom::kViewW - 2 * t - 8, h - 2 * t - 8}, none(), solid(pal::black, 0.25), 4);
}

// The drop area `hitMc` of the window and bookshelf walls: a faint warm glow `size` across centred on c, so the player sees where
// the item goes; every point of it is drawn.
void dropZone(Library& lib, zoom::ZoomView& v, const std::string& symbol, Point c, double size);

// Where the item a spot picture holds lies in it: centred on `at`, scaled.
struct Pickup {
    Point at;
    double scale = 1;
};
// The spot picture of a prop shut on "a1" and open on "a2", each drawn by draw(pen, open), with
// the item its row hides lying in it on "a2".
inline void shutOpenSpot(zoom::ZoomView& v, std::optional<Pickup> item, const std::function<void(Pen&, bool)>& draw) {
    v.spotStates([&](Pen& p, int state) { draw(p, state == 2); });
    if (item) v.spotItem(item->at, item->scale);
}

// What draws one zoom view: its spot picture, then its close-up (which lays the view out).
struct ZoomParts {
    void (*spot)(zoom::ZoomView&);
    void (*inner)(Library&, zoom::ZoomView&);
};
// The zoom views firstZoom, firstZoom + 1, .. in turn, then the room clip "L1.Room<room>": the
// wall drawn by `wall` and the zoom views m<z> on it.
inline void defineWall(Library& lib, int room, int firstZoom, const std::vector<ZoomParts>& views, void (*wall)(Pen&)) {
    for (size_t i = 0; i < views.size(); ++i) {
        zoom::ZoomView v = zoomView(lib, firstZoom + int(i));
        views[i].spot(v);
        views[i].inner(lib, v);
    }
    zoom::defineRoom(lib, names(), room, firstZoom, firstZoom + int(views.size()) - 1, wall);
}

// The picture of a switch (ZoomView::switchPart) drawn by `draw`, with the mark every close-up
// puts on what can be tapped (zoom::placeTapHand) centred on `hand`, a corner of what is tapped
// clear of its clue; `scale` is the scale the switch is placed at, so that the mark keeps its
// size. Returns its name.
std::string switchArt(Library& lib, const std::string& name, Point hand, const std::function<void(Pen&)>& draw,
                      double scale = 1);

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
    const double step = 2 * kPi / teeth;
    for (int i = 0; i < teeth; ++i) {
        double a0 = i * step + phase * kPi / 180;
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
        double a = (phase + i * 120) * kPi / 180;
        p.line({c, {c.x + r * 0.55 * std::cos(a), c.y + r * 0.55 * std::sin(a)}}, dark, std::max(1.0, r * 0.1));
    }
    p.circle(c, r * 0.16, solid(col::ironDark), solid(col::outline), std::max(1.0, r * 0.04));
}

// A glass cartridge fuse centred on c, about 63 units long times s, turned by deg: a slim clear
// tube with its thin wire running straight through, held in two ribbed metal caps of the same
// girth, each ending in a contact pin. The item's picture and the fuse seated in its clips.
inline void cartridgeFuse(Pen& pen, Point c, double s, double deg) {
    Pen p = pen.at(c.x, c.y, s);
    const Point ctr{0, 0};
    p.rimmed(box(ctr, 32, 13, deg), solid(0xDDEEF4, 0.8), 2);
    p.line(turned({{-16, 0.5}, {16, 0.5}}, ctr, deg), 0xB0641E, 1.8);
    p.line(turned({{-10, -4}, {10, -4}}, ctr, deg), pal::white, 1.4, 0.9);
    for (double x : {-20.0, 20.0}) {
        p.rimmed(box(turned({{x, 0}}, ctr, deg)[0], 11, 15, deg), vertical(-8, 8, col::steel, col::ironLight), 1.8);
        for (double r : {-2.5, 2.5}) p.line(turned({{x + r, -6}, {x + r, 6}}, ctr, deg), col::ironDark, 1.2, 0.8);
        const double pin = x < 0 ? -27.5 : 27.5;
        p.rimmed(box(turned({{pin, 0}}, ctr, deg)[0], 4, 6, deg), solid(col::steel), 1.2);
    }
}

// A round radio knob of radius r centred on c, seen face on: a ribbed wooden rim, a domed face
// and a brass pointer turned to deg (0 straight up). The item's picture and the knob on the radio.
inline void radioKnob(Pen& p, Point c, double r, double deg) {
    p.circle({c.x, c.y + r * 0.12}, r, solid(pal::black, 0.35));
    p.circle(c, r, vertical(c.y - r, c.y + r, 0x8A5A34, 0x3A2012), solid(col::outline), std::max(1.0, r * 0.1));
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        p.line({{c.x + std::cos(a) * r * 0.78, c.y + std::sin(a) * r * 0.78}, {c.x + std::cos(a) * r * 0.96, c.y + std::sin(a) * r * 0.96}},
               0x2A160A, std::max(0.8, r * 0.06), 0.7);
    }
    p.circle(c, r * 0.7, vertical(c.y - r, c.y + r, 0xB07A48, 0x6A4024), solid(0x2A160A), std::max(0.8, r * 0.06));
    const double a = (deg - 90) * kPi / 180;
    p.line({{c.x + std::cos(a) * r * 0.2, c.y + std::sin(a) * r * 0.2}, {c.x + std::cos(a) * r * 0.8, c.y + std::sin(a) * r * 0.8}},
           col::brassLight, std::max(2.0, r * 0.14));
    p.ellipse(oval({c.x - r * 0.3, c.y - r * 0.35}, r * 0.22, r * 0.12), solid(pal::white, 0.3));
}

// A twinkle: something small and bright catching the light.
inline void glint(Pen& p, Point c, double r) {
    p.poly({{c.x, c.y - r}, {c.x + r * 0.22, c.y - r * 0.22}, {c.x + r, c.y}, {c.x + r * 0.22, c.y + r * 0.22}, {c.x, c.y + r},
            {c.x - r * 0.22, c.y + r * 0.22}, {c.x - r, c.y}, {c.x - r * 0.22, c.y - r * 0.22}},
           solid(pal::white, 0.9));
}

}  // namespace vm::art::study
