// Room 1, the fireplace wall: the hearth and its ash grate (zoom view 1), a painting of a crown
// (2), a sealed jar (3), an iron strongbox (4), a picture puzzle box (5), the mantel clock (6), a
// blank sea chart (7), a gas lamp (8) and a potted fern (9).
#include <cmath>

#include "assets/level1/locks.h"
#include "assets/level1/rooms.h"
#include "assets/level1/study.h"

namespace vm {

namespace {

using namespace art;
using namespace art::study;
using namespace art::zoom;
namespace c = art::study::col;

// ================================================================ the room's own furniture

void fireplace(Pen& p) {
    // The carved wooden surround, the dark firebox with its arch, the hearth stone and the mantel.
    p.rect({200, 196, 280, 204}, vertical(196, 400, c::woodLight, c::woodDark), solid(c::woodDeep), 2);
    p.rect({200, 196, 36, 204}, vertical(196, 400, c::wood, c::woodDeep));
    p.rect({444, 196, 36, 204}, vertical(196, 400, c::wood, c::woodDeep));
    for (double x : {208.0, 452.0}) p.rrect({x, 214, 20, 170}, 6, none(), solid(c::woodLight, 0.6), 2);
    std::vector<Point> mouth = {{262, 400}, {262, 280}};
    for (Point q : arc(340, 280, 78, 40, 180, 360, 20)) mouth.push_back(q);
    mouth.push_back({418, 400});
    p.poly(mouth, vertical(240, 400, 0x1A0E0A, 0x2E1810), solid(c::woodDeep), 4);
    // Bricks at the back of the firebox.
    for (int row = 0; row < 5; ++row) {
        double y = 290 + row * 20;
        p.line({{272, y}, {408, y}}, 0x4A2418, 1.5, 0.7);
        for (double x = 280 + (row % 2) * 18; x < 408; x += 36) p.line({{x, y}, {x, y + 20}}, 0x4A2418, 1.5, 0.7);
    }
    glowSpot(p.b, {340, 388}, 90, c::fire, 0.35, p.first, p.last);
    p.rect({222, 398, 236, 16}, vertical(398, 414, 0x8A8270, 0x5A5448), solid(c::outline, 0.6), 1.5);
    p.rect({186, 184, 308, 16}, vertical(184, 200, c::woodLight, c::wood), solid(c::woodDeep), 2);
    p.rect({196, 200, 288, 6}, solid(c::woodDeep));
}

void rug(Pen& p) {
    p.ellipse({170, 414, 340, 52}, solid(0x7A2A2A), solid(0x4A1414), 3);
    p.ellipse({196, 420, 288, 40}, none(), solid(c::brass, 0.5), 2);
}

// ================================================================ spot pictures in the room

// A heap of ash on `base`, rx either side of cx and ry high: a lumpy top, matt grey with no
// shine, flecks of cinder and of paler powder.
void ashHeap(Pen& p, double cx, double base, double rx, double ry) {
    std::vector<Point> pts;
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const double a = kPi * (1 + double(i) / n);
        const double lump = i == 0 || i == n ? 0 : 1 + 0.07 * std::sin(i * 1.7 + 0.5) + 0.035 * std::sin(i * 3.9 + 1.3);
        pts.push_back({cx + rx * std::cos(a), base + ry * std::sin(a) * lump});
    }
    p.poly(pts, vertical(base - ry, base, 0x99958D, 0x56524C), solid(0x34302C), std::max(1.0, rx * 0.015));
    const double w = std::max(0.8, rx * 0.04);
    for (int i = 0; i < 18; ++i) {
        const double u = std::fmod(0.37 + i * 0.618034, 1.0) * 2 - 1, v = std::fmod(0.21 + i * 0.414214, 1.0);
        const double top = ry * std::sqrt(std::max(0.0, 1 - u * u * 0.81)) * 0.8;
        const Point at{cx + u * rx * 0.9, base - 1 - v * top};
        p.ellipse(oval(at, w * (i % 3 ? 1 : 1.7), w * 0.6), solid(i % 2 ? 0x2A2622 : 0xC8C4BA, i % 2 ? 0.6 : 0.45));
    }
}

// An ember in the ash, r across: a red lump with a hot core, glowing a little.
void ember(Pen& p, Point c, double r, double heat = 1) {
    p.glow(c, r * 3, c::fire, 0.3 * heat);
    p.ellipse(oval(c, r * 1.3, r * 0.8), solid(0xB0401A, heat));
    p.ellipse(oval({c.x - r * 0.2, c.y - r * 0.1}, r * 0.6, r * 0.35), solid(0xFFB048, 0.9 * heat));
}

// A burnt log end lying from a to b, r thick, its sawn end at a showing its rings.
void charredLog(Pen& p, Point a, Point b, double r) {
    p.rod({a, b}, 0x3A2216, r * 2);
    p.line({{a.x, a.y - r * 0.4}, {b.x, b.y - r * 0.4}}, 0x5A3A26, r * 0.5, 0.8);
    p.ellipse(oval(a, r * 0.8, r * 1.05), solid(0x7A5434), solid(0x1A0E08), std::max(0.8, r * 0.25));
    p.ellipse(oval(a, r * 0.35, r * 0.5), none(), solid(0x3A2216), std::max(0.6, r * 0.15));
}

void grateSpot(Pen& p, int state) {
    // Zoom view 1: the iron grate in the firebox, a heap of ash on it (raked aside once poked).
    p.rect({290, 380, 100, 8}, solid(c::ironDark));
    for (double x = 296; x <= 384; x += 11) p.line({{x, 386}, {x, 356}}, c::iron, 3);
    p.line({{288, 358}, {392, 358}}, c::ironLight, 3);
    p.rect({292, 386, 6, 12}, solid(c::ironDark));
    p.rect({382, 386, 6, 12}, solid(c::ironDark));
    if (state == 1) {
        // A low heap of grey ash on the bars, two burnt log ends in it, embers at its foot and,
        // half buried, the glint of something under it.
        ashHeap(p, 340, 380, 50, 26);
        charredLog(p, {304, 372}, {334, 364}, 3.5);
        charredLog(p, {378, 374}, {352, 366}, 3.5);
        for (Point e : {Point{316, 377}, Point{362, 378}, Point{340, 376}}) ember(p, e, 3);
        glint(p, {352, 362}, 6);
    } else {
        ashHeap(p, 306, 380, 22, 16);
        ashHeap(p, 374, 380, 22, 16);
        p.ellipse({318, 370, 44, 12}, solid(0x3A3632, 0.7));
        ember(p, {340, 378}, 2.5, 0.7);
    }
}

// The small key standing in the jar, dimmed by the glass it is seen through: centred on c, s
// times its inventory size.
void keyThroughGlass(Pen& p, Point c, double s) {
    Pen k = p.at(c.x, c.y, s);
    const Paint metal = solid(c::steel, 0.55), rim = solid(c::outline, 0.45);
    for (Point q : {Point{-4, -16}, Point{4, -16}, Point{0, -22}}) k.circle(q, 7, metal, rim, 2);
    k.circle({0, -17}, 3, solid(c::glass, 0.4));
    k.poly({{-2.5, -10}, {2.5, -10}, {2.5, 22}, {-2.5, 22}}, metal, rim, 2);
    k.poly({{2.5, 10}, {10, 10}, {10, 14}, {6, 14}, {6, 18}, {10, 18}, {10, 22}, {2.5, 22}}, metal, rim, 2);
}

void jarSpot(Pen& p, int state) {
    // Zoom view 3: a glass jar on the mantel, a small key seen inside, its cork sealed with red wax
    // until the wax is melted.
    p.rrect({421, 144, 40, 42}, 8, solid(c::glass, 0.3), solid(0xD8F0F8, 0.8), 2);
    p.rect({427, 138, 28, 8}, solid(c::glass, 0.3), solid(0xD8F0F8, 0.8), 1.5);
    if (state == 1) keyThroughGlass(p, {441, 166}, 0.4);
    p.line({{427, 152}, {427, 178}}, pal::white, 2, 0.5);
    if (state == 1) {
        p.rect({430, 128, 22, 12}, vertical(128, 140, 0xC8A070, 0x8A6A40), solid(c::outline), 1.5);
        p.ellipse({426, 122, 30, 14}, solid(c::red), solid(0x6A1410), 1.5);
        p.poly({{428, 130}, {432, 142}, {436, 130}}, solid(c::red));
        p.poly({{446, 130}, {449, 140}, {452, 130}}, solid(c::red));
    } else {
        p.rect({464, 176, 20, 10}, vertical(176, 186, 0xC8A070, 0x8A6A40), solid(c::outline), 1.5);
    }
}

void boxSpot(Pen& p, int state) {
    // Zoom view 5: an inlaid puzzle box on the mantel, seen a little from above: six tiles of
    // light and dark wood set in its lid, a brass catch on its front; its drawer slides out once
    // the picture is whole.
    auto lid = [](double u, double v) { return Point{208 + 74 * u + 8 * v, 158 - 12 * v}; };
    p.poly({lid(0, 0), lid(1, 0), lid(1, 1), lid(0, 1)}, vertical(146, 158, c::woodLight, c::wood), solid(c::outline), 2);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row) {
            const double u0 = 0.14 + col * 0.24, u1 = u0 + 0.24, v0 = 0.18 + row * 0.32, v1 = v0 + 0.32;
            p.poly({lid(u0, v0), lid(u1, v0), lid(u1, v1), lid(u0, v1)}, solid((col + row) % 2 ? c::woodDark : 0xD8A868),
                   solid(c::brass), 1);
        }
    p.poly({{282, 158}, {290, 146}, {290, 172}, {282, 184}}, vertical(146, 184, c::wood, c::woodDeep), solid(c::outline), 2);
    p.rect({208, 158, 74, 26}, vertical(158, 184, c::woodLight, c::woodDark), solid(c::outline), 2);
    p.line({{209, 165}, {281, 165}}, c::woodDeep, 1.5);
    p.rect({213, 169, 64, 11}, none(), solid(c::brass, 0.7), 1.2);
    p.rrect({240, 161, 10, 9}, 2, vertical(161, 170, c::brassLight, c::brassDark), solid(c::outline), 1);
    p.circle({245, 166}, 1.4, solid(c::outline));
    if (state == 2) {
        p.rect({212, 174, 66, 14}, vertical(174, 188, c::wood, c::woodDark), solid(c::outline), 2);
        p.circle({245, 184}, 2.5, solid(c::brass));
    }
}

void clockSpot(Pen& p, int state) {
    // Zoom view 6: the mantel clock; behind its face a hidden cupboard opens.
    std::vector<Point> caseTop = {{302, 186}, {302, 124}};
    for (Point q : arc(340, 124, 38, 32, 180, 360, 18)) caseTop.push_back(q);
    caseTop.push_back({378, 186});
    p.poly(caseTop, vertical(92, 186, c::woodLight, c::woodDark), solid(c::outline), 2.5);
    p.rect({296, 178, 88, 8}, solid(c::woodDark), solid(c::outline), 1.5);
    p.rect({326, 158, 28, 18}, solid(0x1A0E0A), solid(c::brass), 1.5);
    p.line({{340, 160}, {344, 172}}, c::brass, 2);
    p.circle({344, 172}, 3, solid(c::brassLight));
    // The dial, face on (squeeze 1) or swung open on its left hinge and seen edge on: its hour
    // marks and hands squeezed with it.
    auto dial = [&](Point ctr, double squeeze) {
        p.ellipse(oval(ctr, 24 * squeeze, 24), solid(pal::cream), solid(c::brass), 3 * std::max(squeeze, 0.6));
        for (int i = 0; i < 12; ++i) {
            double a = i * 3.14159265358979 / 6;
            p.circle({ctr.x + 19 * squeeze * std::cos(a), ctr.y + 19 * std::sin(a)}, i % 3 ? 1.1 : 1.6, solid(c::outline));
        }
        p.line({{ctr.x, ctr.y}, {ctr.x, ctr.y - 14}}, c::outline, 2);
        p.line({{ctr.x, ctr.y}, {ctr.x + 10 * squeeze, ctr.y + 4}}, c::outline, 2);
        p.circle(ctr, 2, solid(c::brass));
    };
    if (state == 1) {
        dial({340, 124}, 1);
    } else {
        // The dial swung open on the card hidden behind it, the card showing its order.
        p.circle({340, 124}, 24, solid(0x2A1A10), solid(c::brassDark), 2);
        p.rrect({319, 113, 42, 22}, 3, solid(c::paper), solid(c::outline), 1);
        drawLockAnswer(p, 16, {340, 124}, 9, c::outline);
        dial({301, 124}, 0.38);
    }
}

void strongboxSpot(Pen& p, int state) {
    // Zoom view 4: an iron strongbox on the floor with three glyph buttons on its front.
    if (state == 2) {
        p.poly({{508, 322}, {622, 322}, {612, 292}, {518, 292}}, vertical(292, 322, c::ironLight, c::iron), solid(c::outline), 2);
        p.rect({512, 318, 106, 14}, solid(0x15110E));
    }
    p.rect({506, 326, 118, 78}, vertical(326, 404, c::ironLight, c::ironDark), solid(c::outline), 2.5);
    if (state == 1) p.rect({502, 316, 126, 16}, vertical(316, 332, c::ironLight, c::iron), solid(c::outline), 2);
    for (double x : {512.0, 618.0})
        for (double y : {338.0, 396.0}) p.circle({x, y}, 2.5, solid(c::steel));
    p.rrect({528, 346, 74, 30}, 6, vertical(346, 376, c::brassLight, c::brassDark), solid(c::outline), 1.5);
    const auto& pads = lockPads(4);
    const double xs[] = {589, 541, 565};  // pieces 1, 2, 3 as they sit on the front
    for (int i = 0; i < 3; ++i) drawPadFace(p, pads[size_t(i)], {xs[i], 361}, 20);
}

void lampSpot(Pen& pen, int state) {
    Pen p = pen.at(0, -12);
    // Zoom view 8: a gas lamp on its wall bracket; a seized nut caps the valve on its arm until
    // it is undone.
    // The lamp's faint halo on the wallpaper takes the taps between its parts.
    p.ellipse({522, 170, 76, 118}, solid(c::lamp, 0.07));
    p.rrect({530, 238, 24, 52}, 8, vertical(238, 290, c::brass, c::brassDark), solid(c::outline), 1.5);
    p.line({{542, 264}, {574, 264}, {574, 230}}, c::outline, 9);
    p.line({{542, 264}, {574, 264}, {574, 230}}, c::brass, 5);
    p.ellipse({552, 178, 44, 42}, vertical(178, 220, 0xF4F0E8, 0xC8C0B0, 0.85), solid(c::brass), 2);
    p.ellipse({562, 174, 24, 8}, solid(0x15110E, 0.8), solid(c::brass), 1.5);
    p.rect({562, 218, 24, 8}, vertical(218, 226, c::brassLight, c::brassDark), solid(c::outline), 1.5);
    if (state == 1) {
        p.poly(box({558, 264}, 14, 16), solid(c::ironLight), solid(c::outline), 1.5);
        p.circle({561, 259}, 1.8, solid(0xA0603A));
    } else {
        p.circle({558, 264}, 4, solid(c::brass), solid(c::outline), 1.2);
        p.line({{558, 264}, {572, 258}}, c::outline, 5);
        p.line({{558, 264}, {572, 258}}, c::red, 3);
    }
}

void fernSpot(Pen& p, int state) {
    // Zoom view 9: a fern in a terracotta pot; the trowel digs a hole in its soil.
    auto frond = [&](Point base, Point tip, double w) {
        Point mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
        double dx = tip.y - base.y, dy = base.x - tip.x, len = std::hypot(dx, dy);
        dx *= w / len, dy *= w / len;
        p.poly({base, {mid.x + dx, mid.y + dy}, tip, {mid.x - dx, mid.y - dy}}, vertical(tip.y, base.y, 0x5AB060, 0x2A6A34),
               solid(0x1A3A1E), 1.2);
    };
    frond({126, 344}, {92, 286}, 9);
    frond({126, 344}, {160, 282}, 9);
    frond({126, 344}, {126, 272}, 8);
    frond({126, 344}, {76, 318}, 8);
    frond({126, 344}, {176, 312}, 8);
    p.poly({{94, 344}, {158, 344}, {150, 404}, {102, 404}}, vertical(344, 404, 0xC86A3A, 0x8A3A1A), solid(c::outline), 2);
    p.rect({90, 338, 72, 12}, vertical(338, 350, 0xD87A4A, 0xA04A22), solid(c::outline), 2);
    p.ellipse({96, 336, 60, 8}, solid(0x3A2418));
    if (state == 2) {
        p.ellipse({160, 392, 34, 14}, solid(0x4A3020), solid(0x2A1A10), 1.5);
        p.ellipse({110, 336, 32, 7}, solid(0x1A0E08));
    }
}

void paintingProp(Pen& pen) {
    Pen p = pen.at(-26, -1.2, 1.2);
    // Zoom view 2: a small gilt-framed painting of a jewelled crown.
    p.rect({80, 96, 100, 82}, vertical(96, 178, c::brassLight, c::brassDark), solid(c::outline), 2.5);
    p.rect({90, 106, 80, 62}, vertical(106, 168, 0x5A1A2A, 0x2A0A14));
    p.poly({{104, 152}, {104, 124}, {117, 138}, {130, 118}, {143, 138}, {156, 124}, {156, 152}}, solid(c::brass),
           solid(c::brassDark), 1.5);
    // From across the room its jewels are dull gilt studs, their colours not to be made out: the
    // jewel lock waits for the painting to have been looked at close up, where they show.
    for (double socket : kCrownSockets) {
        const Point at{104 + 52 * socket, 146};
        p.circle(at, 3.6, solid(c::brassDark), solid(c::outline, 0.7), 1);
        p.circle({at.x - 1, at.y - 1}, 1.2, solid(c::brass, 0.8));
    }
    p.line({{130, 96}, {118, 76}, {142, 76}, {130, 96}}, c::brassDark, 1.5);
}

void chartProp(Pen& pen) {
    Pen p = pen.at(-6, -16);
    // Zoom view 7: a framed sea chart, its parchment strangely blank.
    p.rect({500, 88, 104, 80}, vertical(88, 168, c::wood, c::woodDark), solid(c::outline), 2.5);
    p.rect({508, 96, 88, 64}, vertical(96, 160, c::paper, c::paperDark));
    p.line({{512, 140}, {530, 132}, {546, 142}, {566, 128}, {590, 136}}, 0x8A7A5A, 1.5, 0.7);
    p.circle({580, 108}, 7, none(), solid(0x8A7A5A, 0.7), 1.2);
    p.line({{580, 100}, {580, 116}}, 0x8A7A5A, 1, 0.7);
    p.line({{572, 108}, {588, 108}}, 0x8A7A5A, 1, 0.7);
}

// ================================================================ close-ups

// Zoom view 1: the grate close up. Poke the ash with the poker and the lens turns up. The grate
// stands high enough in the view for the Down button to sit clear below it.
void innerGrate(Library& lib) {
    const Frames fr = useFrames(18);
    const int a2 = fr.at(2), a2e = fr.end(2), a3 = fr.at(3);
    ZoomView v = zoomView(lib, 1);
    v.spotStates(grateSpot);
    v.spotItem({340, 366}, 0.45);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b, 0x2A1810, 0x120806);
    Pen all{b};
    for (int row = 0; row < 10; ++row) {
        double y = 40 + row * 34;
        all.line({{30, y}, {650, y}}, 0x4A2418, 2, 0.8);
        for (double x = 40 + (row % 2) * 40; x < 650; x += 80) all.line({{x, y}, {x, y + 34}}, 0x4A2418, 2, 0.8);
    }
    glowSpot(b, {340, 340}, 260, c::fire, 0.3);
    const double lift = -40;  // the grate and its ash, raised off the bottom of the view
    Pen grate = all.at(0, lift);
    // The grate: bars and feet.
    grate.rect({150, 360, 380, 22}, vertical(360, 382, c::ironLight, c::ironDark), solid(c::outline), 3);
    for (double x = 170; x <= 510; x += 34) grate.rod({{x, 362}, {x, 250}}, c::iron, 8);
    grate.rod({{150, 256}, {530, 256}}, c::ironLight, 8);
    grate.rect({160, 380, 24, 44}, solid(c::ironDark), solid(c::outline), 2);
    grate.rect({496, 380, 24, 44}, solid(c::ironDark), solid(c::outline), 2);
    auto heap = [&](Pen& p, double spread) {
        // The ash heap, pushed apart by `spread` (0 whole, 1 raked to both sides), embers in it
        // and the glint of what lies under it.
        if (spread < 0.98) ashHeap(p, 340 - spread * 60, 362, 140 * (1 - 0.6 * spread), 84 * (1 - 0.6 * spread));
        if (spread > 0.02) {
            ashHeap(p, 340 + 90 + 70 * spread, 362, 30 + 50 * spread, 16 + 30 * spread);
            ashHeap(p, 340 - 90 - 70 * spread, 362, 30 + 50 * spread, 16 + 30 * spread);
        }
        for (int i = 0; i < 4; ++i) {
            double x = 270 + i * 46, y = 354 - (i % 2) * 12;
            ember(p, {x + (x < 340 ? -1 : 1) * spread * 150, y}, 7, 1 - 0.5 * spread);
        }
        if (spread == 0) glint(p, {372, 316}, 14);
    };
    Pen a1 = Pen{b, 1, 1}.at(0, lift);
    heap(a1, 0);
    caption(b, "Ashes in the grate... something glints beneath", pal::mist, a1.first, a1.last, false);
    placeHitArea(lib, v, "L1.Inner1", {270, 250 + lift, 140, 120});
    // The poker comes in from the upper right, its hooked tip first, and rakes the heap apart.
    for (int f = a2; f <= a3; ++f) {
        Pen p = Pen{b, f, f}.at(0, lift);
        double t = ease::quadOut(ease::progress(f, a2, a2e));
        heap(p, f == a3 ? 1 : std::max(0.0, (t - 0.35) / 0.65));
    }
    // The item's picture turned half round (its tip to the lower left, the handle held up right).
    auto poker = b.place("poker", "L1.Item11", a2, a2e);
    poker.key(a2, 640, 110, -2.6, 0).tweenTo(a2 + 5, 470, 190, -2.6, 1).tweenTo(a2 + 12, 360, 200, -2.6).tweenTo(a2e, 600, 120, -2.6, 0);
    Pen end{b, a3, a3};
    caption(b, "A lens was buried in the ash", c::lamp, end.first, end.last, true);
    v.pickup({340, 298 + lift}, 1.4);
}

// Zoom view 2: the painting close up. The crown's three jewels, numbered in their order.
void innerPainting(Library& lib) {
    ZoomView v = zoomView(lib, 2);
    v.layout();
    Pen prop{v.zoomClip(), 1, 1};
    paintingProp(prop);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    // The painting at 0.78 of its first size, its frame below the caption and ending above the
    // Down button.
    Pen p = Pen{b}.at(75, 53.4, 0.78);
    p.rect({150, 70, 380, 300}, vertical(70, 370, c::brassLight, c::brassDark), solid(c::outline), 4);
    p.rect({166, 86, 348, 268}, vertical(86, 354, 0x6A1E30, 0x2A0A14), solid(c::brassDark), 2);
    // The crown.
    p.poly({{220, 290}, {220, 170}, {270, 230}, {340, 140}, {410, 230}, {460, 170}, {460, 290}}, vertical(140, 290, c::brassLight, c::brass),
           solid(c::brassDark), 3);
    p.rect({214, 282, 252, 26}, vertical(282, 308, c::brass, c::brassDark), solid(c::outline), 2);
    for (Point q : {Point{220, 166}, Point{340, 136}, Point{460, 166}}) p.circle(q, 9, solid(0xFFF4DD), solid(c::brassDark), 2);
    // Its jewels, in the sockets the lamplight numbers; the painting itself gives no order.
    const auto& pads = lockPads(22);
    const auto& order = lockAnswer(22);
    for (int k = 0; k < 3; ++k) {
        const PadLook& pad = pads[size_t(order[size_t(k)] - 1)];
        drawGlyph(p, pad.glyph, {220 + 240 * kCrownSockets[kCrownSocketOfStep[k]], 258}, 46, pad.colour);
    }
    caption(b, "A crown of three jewels", pal::cream, 1, 1, false);
}

// Zoom view 3: the jar close up, the small key seen through its glass. A lit match melts the wax
// and the cork comes out. The jar stands on a shelf raised clear of the Down button.
// The jar's cork: its light and dark grain, and the specks on its side (from its top edge).
constexpr uint32_t kCorkLight = 0xD2A26A, kCorkDark = 0x8E6236;
constexpr Point kCorkSpecks[] = {{298, 14}, {318, 30}, {336, 12}, {352, 38}, {370, 20}, {308, 42}, {382, 34}, {344, 26}};

void innerJar(Library& lib) {
    const Frames fr = useFrames(18);
    const int a2 = fr.at(2), a2e = fr.end(2), a3 = fr.at(3);
    ZoomView v = zoomView(lib, 3);
    v.spotStates(jarSpot);
    v.spotItem({441, 168}, 0.42);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    closeupTable(b, 350);
    // The jar drawn at three quarters of its first size, from below the caption down to the shelf.
    const double k = 0.75;
    const Point key{340, 288};
    auto jarPen = [k](Pen p) { return p.at(340 * (1 - k), 63, k); };
    Pen all = jarPen(Pen{b});
    // The jar: glass body and neck, and the key inside it until the cork is out.
    all.rrect({240, 170, 200, 210}, 36, solid(c::glass, 0.22), solid(0xD8F0F8, 0.9), 4);
    all.rect({270, 130, 140, 44}, solid(c::glass, 0.22), solid(0xD8F0F8, 0.9), 3);
    Pen shut{b, 1, a2e};
    keyThroughGlass(shut, key, 1.1);
    shut.ellipse({key.x - 40, key.y + 30, 80, 14}, solid(pal::black, 0.18));
    all.line({{262, 200}, {262, 350}}, pal::white, 8, 0.35);
    all.line({{420, 220}, {420, 330}}, pal::white, 4, 0.2);
    auto cork = [&](Pen& p, double lift, double wax) {
        // A tapered cork stopper, speckled, its round top showing: the wax is poured over it.
        const double y = 96 - lift;
        p.poly({{283, y}, {397, y}, {388, y + 50}, {292, y + 50}}, vertical(y, y + 50, kCorkLight, kCorkDark), solid(c::outline), 2.5);
        p.ellipse({283, y - 7, 114, 14}, solid(kCorkLight), solid(c::outline), 2);
        for (Point q : kCorkSpecks) p.circle({q.x, y + q.y}, 2.2, solid(0x6A4A24, 0.8));
        if (wax > 0) {
            p.ellipse({270, 78 - 10 * wax, 140, 34 + 10 * wax}, solid(c::red), solid(0x6A1410), 2);
            p.poly({{280, 100}, {290, 100 + 50 * wax}, {300, 100}}, solid(c::red));
            p.poly({{372, 100}, {382, 100 + 40 * wax}, {392, 100}}, solid(c::red));
            p.ellipse({320, 84 - 8 * wax, 40, 12}, solid(0xF07060, 0.6));
        }
    };
    Pen a1 = jarPen(Pen{b, 1, 1});
    cork(a1, 0, 1);
    caption(b, "A key inside, sealed with red wax", pal::mist, 1, 1, false);
    placeHitArea(lib, v, "L1.Inner3", {285, 108, 110, 96});
    // The match burns against the wax; the wax runs off and the cork is pulled out and laid down.
    for (int f = a2; f <= a2e; ++f) {
        Pen p = jarPen(Pen{b, f, f});
        double t = ease::progress(f, a2, a2e);
        double wax = std::max(0.0, 1 - t * 1.8);
        double lift = t < 0.55 ? 0 : ease::quadOut((t - 0.55) / 0.45) * 90;
        cork(p, lift, wax);
        if (t < 0.6) {
            Point tip{420 - 40 * std::min(1.0, t * 3), 80};
            p.line({{tip.x + 90, tip.y + 50}, tip}, 0xE8D6A0, 7);
            p.circle(tip, 8, solid(c::red));
            double flick = (f % 2) ? 1.15 : 0.9;
            p.poly({{tip.x - 10, tip.y}, {tip.x - 2, tip.y - 34 * flick}, {tip.x + 10, tip.y}}, solid(c::fire, 0.9));
            p.poly({{tip.x - 5, tip.y}, {tip.x, tip.y - 18 * flick}, {tip.x + 5, tip.y}}, solid(c::lamp));
        }
        for (int d = 0; d < 3; ++d) {
            double dy = t * 220 - d * 30;
            if (dy > 0 && dy < 240) p.ellipse({288.0 + d * 48, 140 + dy, 10, 14}, solid(c::red, 0.9));
        }
    }
    Pen end{b, a3, a3};
    // The cork laid on its side on the shelf, its round top towards the jar.
    end.poly({{470, 318}, {548, 322}, {548, 346}, {470, 350}}, vertical(318, 350, kCorkLight, kCorkDark), solid(c::outline), 2.5);
    end.ellipse({462, 318, 16, 32}, solid(kCorkLight), solid(c::outline), 2);
    for (Point q : {Point{490, 328}, Point{510, 338}, Point{528, 330}, Point{500, 343}, Point{538, 340}})
        end.circle(q, 2, solid(0x6A4A24, 0.8));
    caption(b, "The cork is out: the key can be taken", c::lamp, end.first, end.last, true);
    v.pickup(key, 1.1);
}

// Zoom view 4: the strongbox front close up, its three glyph buttons a lock of three presses.
void innerStrongbox(Library& lib) {
    const Frames fr = useFrames(18);
    const int a2 = fr.at(2), a2e = fr.end(2), a3 = fr.at(3);
    ZoomView v = zoomView(lib, 4);
    v.spotStates(strongboxSpot);
    v.spotItem({565, 300}, 0.6);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b, c::wall, c::wallDark);
    closeupTable(b, 344);
    // The box at 0.85 of its first size, its foot on a table raised clear of the Down button and
    // its lid low enough to tip back below the caption.
    const double k = 0.85;
    auto boxPen = [k](Pen p) { return p.at(340 * (1 - k), 344 - 410 * k, k); };
    Pen all = boxPen(Pen{b});
    all.rect({110, 200, 460, 210}, vertical(200, 410, c::ironLight, c::ironDark), solid(c::outline), 4);
    for (double x : {126.0, 554.0})
        for (double y : {216.0, 394.0}) all.circle({x, y}, 6, solid(c::steel), solid(c::outline), 1.5);
    all.rrect({170, 240, 340, 130}, 16, vertical(240, 370, c::brassLight, c::brassDark), solid(c::outline), 3);
    auto lid = [&](Pen& p, double open) {
        // The lid seen from the front: it tips back on its hinges, showing the dark inside of the
        // box and the lid's underside standing up behind it.
        if (open <= 0) {
            p.rect({96, 150, 488, 54}, vertical(150, 204, c::ironLight, c::iron), solid(c::outline), 3);
            p.rect({96, 196, 488, 8}, solid(c::ironDark));
            return;
        }
        double rise = 20 * open;
        p.poly({{112, 204}, {568, 204}, {548, 186 - 30 * open}, {132, 186 - 30 * open}}, solid(0x0E0C0A));
        p.poly({{100, 186 - 30 * open}, {580, 186 - 30 * open}, {566, 150 - rise}, {114, 150 - rise}},
               vertical(150 - rise, 186, 0x4A5060, 0x2A2E38), solid(c::outline), 3);
        p.rect({96, 196, 488, 8}, solid(c::ironDark));
    };
    Pen a1 = boxPen(Pen{b, 1, 1});
    lid(a1, 0);
    caption(b, "Three buttons and no keyhole", pal::mist, a1.first, a1.last, false);
    for (int f = a2; f <= a2e; ++f) {
        Pen p = boxPen(Pen{b, f, f});
        lid(p, ease::quadOut(ease::progress(f, a2, a2e)));
    }
    Pen end = boxPen(Pen{b, a3, a3});
    lid(end, 1);
    caption(b, "A door key lay inside", c::lamp, end.first, end.last, true);
    // The pads: pieces 1, 2, 3 sit right, left and middle.
    const double xs[] = {430, 250, 340};
    v.pieces({padSymbol(lib, 4, 1), padSymbol(lib, 4, 2), padSymbol(lib, 4, 3)},
             {all.map(Point{xs[0], 305}), all.map(Point{xs[1], 305}), all.map(Point{xs[2], 305})}, 1.2 * k, Stretch{1, fr.total});
    v.pickup(all.map(Point{340, 184}), 1.2 * k);
}

// Zoom view 5: the puzzle box. Its lid opens on a picture in six tiles; once whole, a drawer
// slides out with the fuse.
void innerPuzzleBox(Library& lib) {
    const Frames fr = subViewFrames(18);
    const int a2 = fr.at(2), a3 = fr.at(3), a3e = fr.end(3), a4 = fr.at(4);
    const std::string tile = swapTileSymbol(lib);
    const std::string picture = swapPictureSymbol(lib);
    switchArt(lib, "L1.Inner5.lid", {522, 312}, [](Pen& p) {
        // The closed lid with its brass catch: tap it to look inside.
        p.rrect({150, 150, 380, 170}, 14, vertical(150, 320, c::woodLight, c::wood), solid(c::outline), 3);
        p.rrect({170, 168, 340, 134}, 10, none(), solid(c::brass), 3);
        for (Point q : {Point{186, 184}, Point{494, 184}, Point{186, 286}, Point{494, 286}}) p.circle(q, 6, solid(c::brass));
        p.rrect({316, 300, 48, 30}, 6, vertical(300, 330, c::brassLight, c::brassDark), solid(c::outline), 2);
        p.circle({340, 314}, 5, solid(c::outline));
        p.text("Tap to open", 150, 380, 236, 20, c::brassLight, true);
    });
    ZoomView v = zoomView(lib, 5);
    v.spotStates(boxSpot);
    v.spotItem({245, 176}, 0.4);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    // The box's body, low enough for the Down button to sit below it on the table.
    closeupTable(b, 348);
    Pen all{b};
    all.rect({120, 300, 440, 52}, vertical(300, 352, c::wood, c::woodDark), solid(c::outline), 3);
    all.rect({140, 312, 400, 30}, none(), solid(c::woodLight, 0.6), 2);
    Pen a1{b, 1, 1};
    caption(b, "A puzzle box with an inlaid lid", pal::mist, a1.first, a1.last, false);
    // The open lid: a board holding the six tiles.
    const Point origin{184, 128};
    // The drawer slides out of the box's left side, from behind the board, to lie open at the
    // height of the picture: in plain view, well clear of the Down button.
    for (int f = a3; f <= a4; ++f) {
        Pen p{b, f, f};
        double t = f == a4 ? 1 : ease::quadOut(ease::progress(f, a3, a3e));
        double x = 170 - 140 * t;
        p.rect({x, 226, 150, 74}, vertical(226, 300, c::woodLight, c::woodDeep), solid(c::outline), 3);
        p.rect({x + 10, 236, 130, 54}, vertical(236, 290, 0x4A1A20, 0x6E2A30));  // lined with red baize
        p.rrect({x - 10, 252, 12, 22}, 5, vertical(252, 274, c::brassLight, c::brassDark), solid(c::outline), 1.5);
    }
    for (int f = a2; f <= a4; ++f) {
        Pen p{b, f, f};
        // The board's top rail narrower than its others, so that it ends below the caption.
        p.rrect({origin.x - 24, origin.y - 16, 3 * (kTileW + 4) - 4 + 48, 2 * (kTileH + 4) - 4 + 40}, 14,
                vertical(origin.y - 16, origin.y + 232, c::woodLight, c::woodDark), solid(c::outline), 3);
        p.rect({origin.x - 6, origin.y - 6, 3 * (kTileW + 4) + 8, 2 * (kTileH + 4) + 8}, solid(0x15110E));
    }
    Pen a2p{b, a2, a2};
    // The picture to copy is kept elsewhere, so a player looks for it before swapping: a card
    // of its own beside the board says where.
    const Rect note{origin.x + 3 * (kTileW + 4) + 30, origin.y + 46, 124, 112};
    a2p.rrect(note, 8, solid(0x15110E), solid(c::brass), 2);
    const char* lines[] = {"Its picture", "hangs behind", "the rusted", "hatch"};
    for (int i = 0; i < 4; ++i) a2p.text(lines[i], note.x, note.w, note.y + 22 + 23 * i, 13, c::brassLight, true);
    caption(b, "Swap neighbouring tiles to make the picture whole", pal::cream, a2p.first, a2p.last, true);
    v.switchPart("L1.Inner5.lid");
    std::vector<Point> homes;
    for (int i = 1; i <= 6; ++i) homes.push_back({origin.x + ((i - 1) % 3) * (kTileW + 4), origin.y + double((i - 1) / 3) * (kTileH + 4)});
    v.pieces({tile}, homes, 1, Stretch{a2, a3e});
    caption(b, "The picture is whole: a drawer slid out", pal::mist, a4, a4, false);
    b.place("picture", picture, a4, a4).at(origin.x, origin.y).scaleXY((3 * kTileW + 8) / (3 * kTileW), (2 * kTileH + 4) / (2 * kTileH));
    v.pickup({105, 263}, 1.7);
}

// Zoom view 6: the mantel clock. A little door under its face hides two buttons; pressed in the
// right order the face swings open on a card.
void innerClock(Library& lib) {
    const Frames fr = subViewFrames(18);
    const int a2 = fr.at(2), a3 = fr.at(3), a3e = fr.end(3), a4 = fr.at(4);
    // The whole clock (first and last views) drawn at 0.72 of its first size, from below the
    // caption down to the table, raised clear of the Down button; its little door with it.
    const double k = 0.724;
    const Point at{340 * (1 - k), 116 - 90 * k};
    switchArt(lib, "L1.Inner6.door", {384, 352}, [](Pen& p) {
        p.rrect({292, 292, 96, 64}, 8, vertical(292, 356, c::woodLight, c::woodDark), solid(c::outline), 3);
        p.rrect({302, 301, 76, 46}, 6, none(), solid(c::brass), 2);
        p.circle({370, 324}, 5, solid(c::brassLight), solid(c::outline), 1.5);
    }, k);
    ZoomView v = zoomView(lib, 6);
    v.spotStates(clockSpot);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    closeupTable(b, 352);
    // The clock case.
    auto clockCase = [&](Pen& p) {
        std::vector<Point> top = {{200, 410}, {200, 200}};
        for (Point q : arc(340, 200, 140, 110, 180, 360, 24)) top.push_back(q);
        top.push_back({480, 410});
        p.poly(top, vertical(90, 410, c::woodLight, c::woodDark), solid(c::outline), 4);
        p.rect({184, 396, 312, 20}, solid(c::woodDark), solid(c::outline), 2);
    };
    auto face = [&](Pen& p, double open) {
        // The dial, hinged on its left: opening narrows it towards the hinge.
        double w = 180 * (1 - open) + 16 * open, x = 250;
        p.ellipse({x, 110, w, 180}, solid(pal::cream), solid(c::brass), 6);
        if (open < 0.3) {
            for (int i = 0; i < 12; ++i) {
                double a = i * 3.14159265358979 / 6;
                p.text(std::to_string((i + 2) % 12 + 1), x + w / 2 + 70 * std::cos(a) - 15, 30, 200 + 70 * std::sin(a), 16,
                       c::outline, true);
            }
            p.line({{x + w / 2, 200}, {x + w / 2, 148}}, c::outline, 5);
            p.line({{x + w / 2, 200}, {x + w / 2 + 40, 214}}, c::outline, 5);
            p.circle({x + w / 2, 200}, 7, solid(c::brass));
        }
    };
    for (int f = 1; f <= fr.total; ++f) {
        if (f == a2) continue;
        Pen p = Pen{b, f, f}.at(at.x, at.y, k);
        clockCase(p);
        double open = f < a3 ? 0 : f >= a4 ? 1 : ease::quadOut(ease::progress(f, a3, a3e));
        if (open > 0) {
            p.ellipse({250, 110, 180, 180}, solid(0x1A0E08), solid(c::brassDark), 4);
            if (open > 0.4) {
                // The card inside: the order of the four-button lock's first three.
                p.rrect({262, 160, 156, 80}, 8, solid(c::paper), solid(c::paperDark), 2);
                drawLockAnswer(p, 16, {340, 200}, 34, c::outline);
            }
        }
        face(p, open);
        p.rect({292, 292, 96, 64}, solid(0x1A0E08), solid(c::outline), 2);
    }
    Pen a1{b, 1, 1};
    caption(b, "A little door below the dial", pal::mist, a1.first, a1.last, false);
    // The sub-view: the open little door and its two buttons.
    Pen sub{b, a2, a2};
    sub.rrect({140, 110, 400, 240}, 20, vertical(110, 350, c::woodLight, c::woodDark), solid(c::outline), 4);
    sub.rrect({170, 140, 340, 180}, 14, solid(0x1A0E08), solid(c::brass), 3);
    caption(b, "Behind the little door", pal::cream, sub.first, sub.last, true);
    v.switchPart("L1.Inner6.door", at, k);
    v.pieces({padSymbol(lib, 6, 1), padSymbol(lib, 6, 2)}, {{270, 230}, {410, 230}}, 1.4);
    Pen end{b, a4, a4};
    caption(b, "A card was hidden behind the dial", c::lamp, end.first, end.last, true);
}

// Zoom view 7: the blank chart. Under the violet light of the torch, marks glow on it.
void innerChart(Library& lib) {
    // The marks stay lit about three and a half seconds: long enough to read the order and
    // remember it, since the chart goes blank again at the scene's end.
    const Frames fr = useFrames(130);
    const int a2 = fr.at(2), a2e = fr.end(2), a3 = fr.at(3);
    defineArt(lib, "L1.Inner7.marks", [](Pen& p) {
        p.rrect({-150, -46, 300, 92}, 20, solid(c::violet, 0.18));
        drawLockAnswer(p, 32, {0, 0}, 64, 0xE0C8FF);
        p.glow({0, 0}, 150, c::violet, 0.2);
    });
    ZoomView v = zoomView(lib, 7);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    Pen prop{v.zoomClip(), 1, 1};
    chartProp(prop);
    closeupBackdrop(b);
    // The chart at 0.7 of its first size, between the caption and the Down button.
    Pen all = Pen{b}.at(102, 61, 0.7);
    all.rect({90, 70, 500, 340}, vertical(70, 410, c::wood, c::woodDark), solid(c::outline), 4);
    all.rect({110, 90, 460, 300}, vertical(90, 390, c::paper, c::paperDark));
    all.line({{120, 320}, {180, 296}, {230, 330}, {300, 300}, {360, 340}, {430, 290}, {500, 316}, {560, 300}}, 0x8A7A5A, 3, 0.7);
    all.circle({500, 150}, 34, none(), solid(0x8A7A5A, 0.6), 2);
    all.line({{500, 110}, {500, 190}}, 0x8A7A5A, 2, 0.6);
    all.line({{460, 150}, {540, 150}}, 0x8A7A5A, 2, 0.6);
    all.text("N", 486, 28, 104, 14, 0x8A7A5A, true);
    caption(b, "An old chart, its sea left blank", pal::mist, 1, 1, false);
    placeHitArea(lib, v, "L1.Inner7", {220, 150, 240, 190});
    // The torch comes up at the lower left and sweeps its violet beam over the parchment; the
    // marks come out where it passes.
    for (int f = a2; f <= a3; ++f) {
        Pen p{b, f, f};
        double t = std::min(1.0, ease::progress(f, a2 + 4, a2 + 26));
        if (f < a2 + 4) continue;
        Point lensAt{196, 352};
        double aim = 150 + 260 * t;  // where the beam falls along the chart
        p.poly({lensAt, all.map(Point{aim - 90, 150}), all.map(Point{aim + 40, 130}), {lensAt.x + 14, lensAt.y + 6}}, solid(c::violet, 0.24));
    }
    auto torch = b.place("torch", "L1.Item18", a2, a3);
    torch.key(a2, 120, 470, 2.2, 0).tweenTo(a2 + 4, 170, 390, 2.2, 1).tweenTo(a2e, 170, 390, 2.2, 1);
    b.place("marks", "L1.Inner7.marks", a2 + 8, a3).key(a2 + 8, 340, 245, 1, 0).tweenTo(a2 + 26, 340, 245, 1, 1);
    caption(b, "While the violet light lasts, marks glow", 0xE0C8FF, a2 + 22, a3, true);
}

// Zoom view 8: the gas lamp. The wrench undoes the nut on its valve; the valve lights the lamp,
// and its light brings out three jewels painted on the wall. The lamp is drawn at four fifths of
// its first size from the top of its globe, so its wall plate ends above the Down button; the tap
// keeps its full size to be easy to take hold of.
void innerLamp(Library& lib) {
    // The lamp burns about four seconds, time to read the numbered crown before it goes out.
    const Frames fr = switchFrames(18, 126);
    const int a2 = fr.at(2), a2e = fr.end(2), a3 = fr.at(3), a4 = fr.at(4), a4e = fr.end(4), a5 = fr.at(5);
    const double k = 0.8;
    auto lampPen = [k](Pen p) { return p.at(340 * (1 - k), 106 * (1 - k), k); };
    const Point valveAt{340, 318};  // on the lamp as first drawn
    const Point tapAt{340, 106 + (valveAt.y - 106) * k};  // the same place in the view
    switchArt(lib, "L1.Inner8.tap", {tapAt.x + 112, tapAt.y + 14}, [tapAt](Pen& p) {
        // The valve tap: a red lever handle across the pipe with a ribbed grip at its end.
        p.circle(tapAt, 22, solid(c::brass), solid(c::outline), 3);
        p.rrect({tapAt.x, tapAt.y - 14, 110, 28}, 12, vertical(tapAt.y - 14, tapAt.y + 14, 0xE05A4A, 0x8E2420), solid(c::outline), 3);
        for (double x : {tapAt.x + 70, tapAt.x + 82, tapAt.x + 94}) p.line({{x, tapAt.y - 9}, {x, tapAt.y + 9}}, 0x6A1A16, 2.5);
        p.line({{tapAt.x + 12, tapAt.y - 7}, {tapAt.x + 60, tapAt.y - 7}}, pal::white, 3, 0.35);
        p.circle(tapAt, 8, solid(c::brassLight));
    });
    defineArt(lib, "L1.Inner8.jewels", [](Pen& p) {
        // A crown's outline in lamplight with its three sockets numbered, but no jewels in them:
        // the painting shows which jewel sits where.
        p.rrect({-110, -80, 220, 150}, 16, solid(c::lamp, 0.18));
        p.line({{-80, 30}, {-80, -40}, {-40, 0}, {0, -60}, {40, 0}, {80, -40}, {80, 30}, {-80, 30}}, c::lamp, 4);
        for (int k = 0; k < 3; ++k) {
            const double x = -80 + 160 * kCrownSockets[kCrownSocketOfStep[k]];
            p.circle({x, 8}, 15, solid(0x2A1A0A, 0.6), solid(c::lamp), 3);
            p.text(std::to_string(k + 1), x - 15, 30, 8, 18, c::lamp, true);
        }
    });
    ZoomView v = zoomView(lib, 8);
    v.spotStates(lampSpot);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    Pen all = lampPen(Pen{b});
    // Wall plate and pipe.
    all.rrect({296, 360, 88, 50}, 12, vertical(360, 410, c::brass, c::brassDark), solid(c::outline), 3);
    all.rod({{340, 370}, {340, 244}}, c::brass, 22);
    auto globe = [&](Pen& p, double light) {
        // The frosted glass globe on its brass gallery, the gas jet inside.
        if (light > 0) p.glow({340, 180}, 280, c::lamp, 0.5 * light);
        uint32_t glass = mix(0xD8D4CC, c::lamp, light);
        p.ellipse({262, 112, 156, 132}, vertical(112, 244, mix(glass, pal::white, 0.3), glass, 0.6 + 0.3 * light), solid(c::brass), 3);
        p.ellipse({300, 106, 80, 18}, solid(0x15110E, 0.8), solid(c::brass), 3);
        for (double x : {300.0, 340.0, 380.0}) p.line({{x, 130}, {x + (340 - x) * 0.3, 236}}, pal::white, 2, 0.18);
        p.rect({306, 232, 68, 16}, vertical(232, 248, c::brassLight, c::brassDark), solid(c::outline), 2);
        if (light > 0) {
            p.poly({{326, 232}, {340, 170 - 24 * light}, {354, 232}}, solid(c::fire, light));
            p.poly({{333, 232}, {340, 196 - 14 * light}, {347, 232}}, solid(0xFFF4DD, light));
        }
    };
    auto nut = [&](Pen& p, double turn, double off) {
        std::vector<Point> hex;
        Point ctr{valveAt.x + off * 240, valveAt.y + off * 70};
        for (int i = 0; i < 6; ++i) {
            double a = (i * 60 + turn) * 3.14159265358979 / 180;
            hex.push_back({ctr.x + 38 * std::cos(a), ctr.y + 38 * std::sin(a)});
        }
        p.poly(hex, vertical(ctr.y - 38, ctr.y + 38, c::ironLight, c::iron), solid(c::outline), 3);
        p.circle(ctr, 13, solid(c::ironDark));
        if (off == 0 && turn == 0) {
            p.circle({352, 306}, 6, solid(0xA0603A, 0.8));
            p.circle({326, 330}, 4, solid(0xA0603A, 0.7));
        }
    };
    for (int f = 1; f <= fr.total; ++f) {
        Pen p = lampPen(Pen{b, f, f});
        globe(p, f >= a4 && f < a5 ? std::min(1.0, ease::progress(f, a4, a4 + 10)) : 0);
        if (f < a2) nut(p, 0, 0);
        if (f >= a2 && f <= a2e) {
            double t = ease::progress(f, a2, a2e);
            nut(p, t * 150, t < 0.6 ? 0 : ease::quadOut((t - 0.6) / 0.4));
        }
        if (f >= a4 && f < a5) {
            // The tap turned along the pipe, drawn while the switch clip is out of the way.
            Pen q{b, f, f};
            q.circle(tapAt, 22, solid(c::brass), solid(c::outline), 3);
            q.rrect({tapAt.x - 14, tapAt.y, 28, 66}, 12, vertical(tapAt.y, tapAt.y + 66, 0xE05A4A, 0x8E2420), solid(c::outline), 3);
            q.circle(tapAt, 8, solid(c::brassLight));
        }
    }
    caption(b, "The valve's nut has rusted fast", pal::mist, 1, 1);
    placeHitArea(lib, v, "L1.Inner8", {tapAt.x - 60, tapAt.y - 60, 120, 120});
    auto wr = b.place("wrench", "L1.Item21", a2, a2e);
    wr.key(a2, 560, 380, 2.2, 0).tweenTo(a2 + 5, 400, 296, 2.2, 1).tweenTo(a2 + 12, 380, 272, 2.2).tweenTo(a2e, 600, 340, 2.2, 0);
    caption(b, "A tap on the gas pipe", pal::mist, a3, a3);
    v.switchPart("L1.Inner8.tap");
    // The lit lamp brings out the jewels painted on the wall either side of it.
    for (double x : {148.0, 532.0})
        b.place("", "L1.Inner8.jewels", a4 + 6, a4e).key(a4 + 6, x, 200, 0.9, 0).tweenTo(a4 + 16, x, 200, 0.9, 1);
    caption(b, "While it burns, the lamplight shows a numbered crown", c::lamp, a4 + 16, a4e, true);
}

// Zoom view 9: the fern pot. Dig in the soil with the trowel and the wrench comes up. The fern
// and its pot are drawn at about three quarters of their first size from the tips of its fronds,
// standing on a table raised clear of the Down button.
void innerFern(Library& lib) {
    const Frames fr = useFrames(18);
    const int a2 = fr.at(2), a2e = fr.end(2), a3 = fr.at(3);
    ZoomView v = zoomView(lib, 9);
    v.spotStates(fernSpot);
    v.spotItem({170, 384}, 0.45);
    v.layout(fr);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    closeupTable(b, 350);
    const double k = 0.77;
    auto fernPen = [k](Pen p) { return p.at(340 * (1 - k), 116 * (1 - k), k); };
    auto mapped = [&](Point q) { return fernPen(Pen{b}).map(q); };
    Pen all = fernPen(Pen{b});
    auto frond = [&](Point base, Point tip, double w) {
        Point mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
        double dx = tip.y - base.y, dy = base.x - tip.x, len = std::hypot(dx, dy);
        dx *= w / len, dy *= w / len;
        all.poly({base, {mid.x + dx, mid.y + dy}, tip, {mid.x - dx, mid.y - dy}}, vertical(tip.y, base.y, 0x5AB060, 0x2A6A34),
                 solid(0x1A3A1E), 2);
    };
    frond({230, 250}, {90, 130}, 30);
    frond({250, 250}, {200, 116}, 28);
    frond({430, 250}, {590, 130}, 30);
    frond({410, 250}, {470, 116}, 28);
    all.poly({{170, 250}, {510, 250}, {470, 420}, {210, 420}}, vertical(250, 420, 0xC86A3A, 0x8A3A1A), solid(c::outline), 4);
    all.rect({150, 226, 380, 40}, vertical(226, 266, 0xD87A4A, 0xA04A22), solid(c::outline), 3);
    all.ellipse({168, 216, 344, 30}, vertical(216, 246, 0x4A3020, 0x2A1A10));
    auto dug = [&](Pen& p, double t) {
        if (t <= 0) return;
        p.ellipse({340 - 80 * t, 222, 160 * t, 22 * t}, solid(0x120A06));
        p.ellipse({520 - 20 * t, 380 - 40 * t, 60 + 80 * t, 20 + 40 * t}, vertical(340, 420, 0x5A3A24, 0x2A1A10));
    };
    Pen a1{b, 1, 1};
    caption(b, "Soft soil around the fern", pal::mist, a1.first, a1.last, false);
    placeHitArea(lib, v, "L1.Inner9", {280, mapped({340, 225}).y - 55, 120, 110});
    for (int f = a2; f <= a3; ++f) {
        Pen p = fernPen(Pen{b, f, f});
        dug(p, f == a3 ? 1 : ease::quadOut(ease::progress(f, a2, a2e)));
    }
    auto tr = b.place("trowel", "L1.Item20", a2, a2e);
    tr.key(a2, 520, 120, 2.4, 0).tweenTo(a2 + 4, 360, 150, 2.4, 1).tweenTo(a2 + 8, 340, 180, 2.4).tweenTo(a2 + 12, 360, 140, 2.4)
        .tweenTo(a2 + 15, 340, 180, 2.4).tweenTo(a2e, 520, 110, 2.4, 0);
    Pen end{b, a3, a3};
    caption(b, "Something metal in the soil", c::lamp, end.first, end.last, true);
    v.pickup(mapped({560, 340}), 1.1);
}

}  // namespace

void addLevel1Room1(Library& lib) {
    innerGrate(lib);
    innerPainting(lib);
    innerJar(lib);
    innerStrongbox(lib);
    innerPuzzleBox(lib);
    innerClock(lib);
    innerChart(lib);
    innerLamp(lib);
    innerFern(lib);
    defineRoom(lib, names(), 1, 1, 9, [](Pen& p) {
        roomShell(p.b);
        rug(p);
        fireplace(p);
        // The lamp's warm light on the wall beside it.
        glowSpot(p.b, {574, 188}, 110, c::lamp, 0.12);
    });
}

}  // namespace vm
