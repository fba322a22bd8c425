// Room 3 of the glasshouse: the plant shelves, with zoom views 12 to 16.
//
//  12 the gully at the foot of the downpipe: a penknife lies deep in it; the magnet fishes it up
//  13 the pot stand: twelve pots in four columns and three rows; pressed in the plan's order
//     they bloom, and its drawer slides out with an oil can
//  14 the lamp in the dark corner: lit with a match, it shows a spade on the shelf beside it
//  15 the seed drawer: three drums of flowers; opened, a screwdriver
//  16 the double flower box: a bulb in the left pot and a seed in the right one each grow into a
//     flower that holds a find (the magnet in the tulip, the gear in the sunflower)
#include "assets/level2/puzzles.h"
#include "assets/level2/rooms.h"
#include "assets/level2/scenes.h"

namespace vm {

namespace {

using namespace art;
using namespace art::glasshouse;
namespace c = art::glasshouse::col;

// ---------------------------------------------------------------- 12, the gully

void gully(Pen& p, Rect r, double fished, bool knife) {
    // the downpipe coming down the wall into the gully's grating
    p.rect({r.x + r.w * 0.42, r.y - r.h * 2.2, r.w * 0.16, r.h * 2.3}, horizontal(r.x + r.w * 0.42, r.x + r.w * 0.58, 0x6A7A72, 0x3A4842),
           solid(c::outline), 2);
    p.rrect(r, r.h * 0.2, vertical(r.y, r.bottom(), 0xA8A290, 0x6A6452), solid(c::outline), 2.5);
    p.rrect({r.x + r.w * 0.1, r.y + r.h * 0.2, r.w * 0.8, r.h * 0.6}, r.h * 0.1, solid(0x14120E));
    if (knife && fished < 0.05) p.line({{r.x + r.w * 0.4, r.y + r.h * 0.6}, {r.x + r.w * 0.58, r.y + r.h * 0.52}}, 0xD8303A, std::max(2.0, r.h * 0.08));
    for (int i = 1; i < 6; ++i)
        p.line({{r.x + r.w * (0.1 + i * 0.133), r.y + r.h * 0.2}, {r.x + r.w * (0.1 + i * 0.133), r.y + r.h * 0.8}}, 0x4A4638,
               std::max(2.0, r.w * 0.02));
}

void gullySpot(Pen& p, int state) {
    p.rect({80, 290, 136, 106}, solid(pal::white, 0.01));  // the pipe's foot and the gully take a tap
    gully(p, {84, 366, 100, 30}, state == 2 ? 1 : 0, state == 1);
}

void innerGully(Library& lib) {
    UseScene s;
    s.zoom = 12, s.used = 12, s.useAt = {340, 300}, s.offer = 15, s.offerAt = {480, 200}, s.offerScale = 1.7;
    s.hit = {250, 250, 180, 110};  // its ring ends above the Down button
    s.before = "Something red lies deep in the gully";
    s.after = "Fished up on the magnet: a penknife";
    s.draw = [](Pen& p, double t) {
        gully(p, {140, 260, 400, 120}, t, true);
        if (t > 0 && t < 1) p.line({{340, 120}, {340, 300 - 120 * t}}, 0x5A4A3A, 2);
    };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 13, the pot stand

void potStand(Pen& p, Rect r, double drawer, bool pots) {
    // a trellis behind the shelves, so the whole stand answers a tap
    p.rect(r, solid(0xE8F0E0, 0.35), solid(c::ironShade, 0.6), 1.5);
    for (double u = 0.2; u < 1; u += 0.2) p.line({{r.x + r.w * u, r.y}, {r.x + r.w * u, r.bottom()}}, c::iron, 1.5, 0.5);
    p.rect({r.x, r.y, r.w * 0.04, r.h}, solid(c::ironShade), solid(c::outline), 1.5);
    p.rect({r.right() - r.w * 0.04, r.y, r.w * 0.04, r.h}, solid(c::ironShade), solid(c::outline), 1.5);
    for (int k = 0; k < 3; ++k) {
        const double y = r.y + r.h * (0.26 + 0.26 * k);
        p.rect({r.x, y, r.w, r.h * 0.04}, vertical(y, y + r.h * 0.04, c::iron, c::ironShade), solid(c::outline), 1.5);
        if (pots)
            for (int i = 0; i < 4; ++i) drawPad(p, 13, 1, {r.x + r.w * (0.14 + i * 0.24), y - r.h * 0.1}, r.h * 0.22);
    }
    // The drawer under the right of the bottom shelf, where the close-up's Down button leaves it seen.
    const Rect d{r.x + r.w * 0.58, r.bottom() - r.h * 0.16, r.w * 0.34, r.h * 0.14};
    p.rect(d, vertical(d.y, d.bottom(), c::woodLight, c::wood), solid(c::outline), 2);
    if (drawer > 0)
        p.rect({d.x - 6 * drawer, d.y + d.h * 0.2, d.w + 12 * drawer, d.h * (0.8 + 0.6 * drawer)}, vertical(d.y, d.bottom() + d.h * 0.6, c::woodLight, c::woodDark),
               solid(c::outline), 2);
    p.circle({d.x + d.w / 2, d.y + d.h * (0.5 + 0.6 * drawer)}, 4, solid(c::brass));
}

void potStandSpot(Pen& p, int state) { potStand(p, {250, 130, 170, 180}, state == 2 ? 1 : 0, true); }

void innerPotStand(Library& lib) {
    SubViewScene s;
    s.zoom = 13, s.offer = 10, s.offerAt = {448, 370}, s.offerScale = 1.0;
    s.click = {150, 110, 380, 240};
    s.closed = "A stand of twelve little pots";
    s.puzzle = "Tap the pots in the right order";
    s.open = "A drawer slides out: an oil can";
    s.draw = [](Pen& p, int stage, double t) {
        if (stage == 2) {
            p.rrect({120, 116, 440, 248}, 16, solid(c::iron, 0.6), solid(c::ironShade), 3);
            for (int k = 0; k < 3; ++k) p.rect({130, 190.0 + k * 80, 420, 8}, solid(c::ironShade), solid(c::outline), 1.5);
            return;
        }
        potStand(p, {150, 110, 380, 300}, stage == 3 ? t : stage == 4 ? 1 : 0, true);
    };
    s.pieces = [&lib](SymbolBuilder& b, int first, int last) {
        for (int i = 1; i <= 12; ++i) {
            Point at = padCentres(13)[size_t(i - 1)];
            b.place("c" + std::to_string(i), padSymbol(lib, 13, i), first, last).at(at.x, at.y);
        }
    };
    defineSubViewScene(lib, s);
}

// ---------------------------------------------------------------- 14, the lamp

void lampCorner(Pen& p, Rect r, double lit, bool spade) {
    // the dark corner and its shelf
    p.rect(r, solid(mix(0x1A1E1A, 0x8A8A6A, lit)));
    p.rect({r.x, r.y + r.h * 0.72, r.w, r.h * 0.05}, solid(mix(0x2A2A22, c::wood, lit)));
    if (spade && lit > 0.5) {
        const double s = r.h / 150;
        p.rod({{r.x + r.w * 0.7, r.y + r.h * 0.2}, {r.x + r.w * 0.7, r.y + r.h * 0.55}}, c::wood, 5 * s);
        p.rimmed({{r.x + r.w * 0.7 - 12 * s, r.y + r.h * 0.55}, {r.x + r.w * 0.7 + 12 * s, r.y + r.h * 0.55},
                  {r.x + r.w * 0.7 + 14 * s, r.y + r.h * 0.68}, {r.x + r.w * 0.7, r.y + r.h * 0.72}, {r.x + r.w * 0.7 - 14 * s, r.y + r.h * 0.68}},
                 solid(c::steel), 1.5);
    }
    // the lamp on its hook
    const Point top{r.x + r.w * 0.3, r.y + r.h * 0.1};
    const double s = r.h / 150;
    if (lit > 0) p.glow({top.x, top.y + 40 * s}, 90 * s * lit, 0xFFE08A, 0.5 * lit);
    p.line({top, {top.x, top.y + 16 * s}}, c::ironDark, 2 * s);
    p.rimmed({{top.x - 14 * s, top.y + 16 * s}, {top.x + 14 * s, top.y + 16 * s}, {top.x + 18 * s, top.y + 56 * s}, {top.x - 18 * s, top.y + 56 * s}},
             solid(mix(c::glass, 0xFFE08A, lit), 0.8), 2);
    if (lit > 0) p.poly({{top.x - 5 * s, top.y + 50 * s}, {top.x, top.y + (50 - 20 * lit) * s}, {top.x + 5 * s, top.y + 50 * s}}, solid(0xFF9A2A));
    p.rect({top.x - 20 * s, top.y + 56 * s, 40 * s, 10 * s}, solid(c::brass), solid(c::outline), 1.5);
}

void lampSpot(Pen& p, int state) { lampCorner(p, {450, 80, 130, 150}, state == 2 ? 1 : 0, false); }

void innerLamp(Library& lib) {
    UseScene s;
    s.zoom = 14, s.used = 17, s.useAt = {250, 200}, s.offer = 18, s.offerAt = {460, 250}, s.offerScale = 1.8;
    s.hit = {170, 130, 160, 200};
    s.before = "An oil lamp in a dark corner";
    s.after = "In its light: a spade on the shelf";
    s.draw = [](Pen& p, double t) { lampCorner(p, {40, 30, 600, 420}, t, false); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 15, the seed drawer

void seedDrawer(Pen& p, Rect r, double open, bool drums) {
    p.rect(r, vertical(r.y, r.bottom(), c::woodLight, c::woodDark), solid(c::outline), 3);
    for (int k = 0; k < 3; ++k) {
        Rect d{r.x + r.w * 0.06, r.y + r.h * (0.06 + k * 0.31), r.w * 0.88, r.h * 0.27};
        if (k == 2 && open > 0) d = {d.x - r.w * 0.04 * open, d.y + r.h * 0.1 * open, d.w + r.w * 0.08 * open, d.h};
        p.rect(d, vertical(d.y, d.bottom(), c::wood, c::woodDark), solid(c::outline), 2);
        p.rect({d.x + d.w * 0.35, d.y + d.h * 0.4, d.w * 0.3, d.h * 0.2}, solid(c::brass), solid(c::outline), 1);
    }
    if (drums && open == 0)
        for (int k = 0; k < 3; ++k) drawDialFace(p, 15, 1, {r.x + r.w * (0.3 + 0.2 * k), r.y + r.h * 0.2}, r.h * 0.22);
}

void seedDrawerSpot(Pen& p, int state) { seedDrawer(p, {466, 268, 120, 126}, state == 2 ? 1 : 0, true); }

void innerSeedDrawer(Library& lib) {
    SubViewScene s;
    s.zoom = 15, s.offer = 8, s.offerAt = {470, 356}, s.offerScale = 1.3;
    s.click = {180, 110, 320, 240};
    s.closed = "A seed cabinet; three flower drums on top";
    s.puzzle = "Turn the flower drums";
    s.open = "The bottom drawer opens: a screwdriver";
    s.draw = [](Pen& p, int stage, double t) {
        if (stage == 2) {
            p.rrect({150, 170, 380, 220}, 14, vertical(170, 390, c::woodLight, c::woodDark), solid(c::outline), 3);
            return;
        }
        // Short enough that its bottom drawer opens above the Down button and the banner.
        seedDrawer(p, {180, 104, 320, 290}, stage == 3 ? t : stage == 4 ? 1 : 0, true);
    };
    s.pieces = [&lib](SymbolBuilder& b, int first, int last) {
        for (int k = 1; k <= 3; ++k)
            b.place("c" + std::to_string(k), dialSymbol(lib, 15), first, last).at(340 + (k - 2) * 100, 280).scale(1.1);
    };
    defineSubViewScene(lib, s);
}

// ---------------------------------------------------------------- 16, the double flower box

void flowerBox(Pen& p, Rect r) {
    p.rect(r, vertical(r.y, r.bottom(), c::woodLight, c::woodDark), solid(c::outline), 3);
    for (double u : {0.25, 0.75}) {
        p.ellipse({r.x + r.w * u - r.w * 0.2, r.y - r.h * 0.08, r.w * 0.4, r.h * 0.22}, solid(c::soil), solid(c::outline), 1.5);
    }
    p.line({{r.x + r.w / 2, r.y}, {r.x + r.w / 2, r.bottom()}}, c::woodDark, 3);
}

// A plant growing out of the box at base: g 0 a mound of soil .. 1 grown and open.
void growing(Pen& p, Point base, double h, double g, bool tulip) {
    if (g <= 0) return;
    const double top = base.y - h * g;
    p.line({base, {base.x, top}}, c::leafDark, std::max(3.0, h * 0.03));
    leafShape(p, {base.x, base.y - h * 0.1}, {base.x - h * 0.25 * g, base.y - h * 0.45 * g}, h * 0.1);
    leafShape(p, {base.x, base.y - h * 0.15}, {base.x + h * 0.22 * g, base.y - h * 0.5 * g}, h * 0.1, c::leafLight);
    if (g < 0.6) return;
    const double open = (g - 0.6) / 0.4;
    if (tulip) {
        tulipHead(p, {base.x, top}, h * 0.3);
        if (open > 0.9) p.ellipse(oval({base.x, top - h * 0.05}, h * 0.1, h * 0.05), solid(0x7A101A));
    } else {
        for (int i = 0; i < 12; ++i) {
            double a = i * 3.14159 / 6;
            p.ellipse(oval({base.x + std::cos(a) * h * 0.16 * open, top + std::sin(a) * h * 0.16 * open}, h * 0.07, h * 0.07), solid(0xF4C430),
                      solid(c::outline), 1);
        }
        p.circle({base.x, top}, h * 0.12, solid(0x5A3A1A), solid(c::outline), 1.5);
    }
}

// One sub-clip s_<item> of the close-up: "a1" an empty pot, "a2" the plant growing, "a3" grown,
// holding its find obj<reward>_0.
std::string defineGrowth(Library& lib, int item, int reward, Point base, bool tulip) {
    const zoom::Frames fr = zoom::Frames::of({1, 24, 1});
    const std::string name = kNames.inner(16) + ".s" + std::to_string(item);
    SymbolBuilder b(lib, name, fr.total);
    fr.label(b);
    eachStretch(b, fr, [&](Pen& p, int label, double t) {
        p.ellipse(oval({base.x, base.y - 2}, 26, 8), solid(c::soilDark));  // the hole dug for it
        if (label == 1) return;
        growing(p, base, 180, label == 2 ? ease::quadOut(t) : 1, tulip);
    });
    zoom::placePickup(b, kNames, reward, {base.x, base.y - 180}, 0.9, fr.at(3), fr.at(3));
    return name;
}

void innerFlowerBox(Library& lib) {
    SymbolBuilder b(lib, kNames.inner(16));
    b.label(1, "a1");
    closeupBackdrop(b);
    Pen p{b};
    p.rect({20, 420, 640, 40}, solid(c::tileLight));
    flowerBox(p, {130, 330, 420, 110});
    b.place("s_11", defineGrowth(lib, 11, 12, {235, 336}, true));
    b.place("s_13", defineGrowth(lib, 13, 14, {445, 336}, false));
    caption(b, "A flower box with two pots of soil", 1, 1);
    placeHitArea(lib, b, kNames.inner(16), {150, 230, 380, 130}, 1, 1);  // above the Down button
}

}  // namespace

void addLevel2Room3(Library& lib) {
    zoom::defineSpot(lib, kNames, 12, 2, gullySpot, {15, {200, 384}, 0.4, {2}});  // the penknife beside the gully
    zoom::defineSpot(lib, kNames, 13, 2, potStandSpot, {10, {335, 295}, 0.4, {2}});
    zoom::defineSpot(lib, kNames, 14, 2, lampSpot, {18, {545, 160}, 0.6, {2}});
    zoom::defineSpot(lib, kNames, 15, 2, seedDrawerSpot, {8, {526, 370}, 0.45, {2}});
    innerGully(lib);
    innerPotStand(lib);
    innerLamp(lib);
    innerSeedDrawer(lib);
    innerFlowerBox(lib);
    for (int z = 12; z <= 15; ++z) zoom::defineZoom(lib, kNames, z, true);
    // Zoom view 16 has no spot picture: the box is drawn on the zoom clip, with the two finds
    // showing on it while they wait to be taken.
    zoom::defineZoom(lib, kNames, 16, false, [](Pen& p) {
        flowerBox(p, {240, 356, 180, 40});
        zoom::placePickup(p.b, kNames, 12, {285, 330}, 0.45, 1, 1);
        zoom::placePickup(p.b, kNames, 14, {375, 330}, 0.45, 1, 1);
    });
    zoom::defineRoom(lib, kNames, 3, 12, 16, [](Pen& p) {
        roomShell(p);
        pottedPlant(p, {640, 396}, 46, 90, c::tulip);
    });
}

}  // namespace vm
