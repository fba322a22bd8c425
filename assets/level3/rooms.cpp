// Level 3 is an old apothecary's shop, seen wall by wall:
//   room 1, the shop front: the street door (zoom view 12) between the counter's things (1 to 11)
//   room 2, the wall of jars and drawers (13 to 25) and the wall lamp, spot 33
//   room 3, the back room with its machines (26 to 32); a candle (item 20) lies on the floor
#include "assets/level3/rooms.h"

#include <cmath>

#include "assets/level3/locks.h"
#include "assets/level3/zooms.h"

namespace vm {

namespace {

using namespace art;
using namespace art::shop;
namespace c = art::shop::col;

// The shop's colours (shop.h), by the names the walls are drawn with.
using c::plaster, c::plasterDark, c::copper, c::copperDark, c::glassGreen, c::porcelain;
constexpr uint32_t shelfWood = c::wood, shelfDark = c::woodDark;

// ================================================================ walls

void wall(Pen& p, double dado) {
    p.rect({0, 0, 800, 400}, vertical(0, 400, plaster, plasterDark));
    for (double x = 30; x < 800; x += 60) p.rect({x, 60, 2, dado - 60}, solid(pal::white, 0.03));
    p.rect({0, 0, 800, 56}, vertical(0, 56, 0x1A2E28, 0x264A40));
    p.rect({0, 52, 800, 10}, vertical(52, 62, 0x9A6A40, shelfDark));
    p.rect({0, dado, 800, 400 - dado}, vertical(dado, 400, shelfWood, shelfDark));
    for (double x = 14; x < 800; x += 100)
        p.rrect({x, dado + 14, 80, 400 - dado - 28}, 4, none(), solid(0x2A180C, 0.8), 2);
    p.rect({0, dado - 6, 800, 10}, vertical(dado - 6, dado + 4, 0x9A6A40, shelfDark));
    // A tiled floor in black and cream.
    p.rect({0, 400, 800, 80}, solid(0x2A2620));
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0) p.rect({i * 40.0, 400 + j * 40.0, 40, 40}, solid(0xC8BCA0, 0.5));
    p.rect({0, 394, 800, 8}, solid(shelfDark));
}

void shelf(Pen& p, double x, double y, double w) {
    p.rect({x, y, w, 8}, vertical(y, y + 8, 0x9A6A40, shelfDark), solid(c::outline), 1.5);
    p.poly({{x + 10, y + 8}, {x + 22, y + 8}, {x + 10, y + 22}}, solid(shelfDark));
    p.poly({{x + w - 10, y + 8}, {x + w - 22, y + 8}, {x + w - 10, y + 22}}, solid(shelfDark));
}

// ================================================================ shared close-up pieces

// A dial lock's close-up: the container with its lock plate, the dials in the sub-view, the
// container opening and open.
std::function<void(Pen&, int, double)> dialView(int zoom, Body body, uint32_t colour, Rect r) {
    return [=](Pen& p, int label, double t) {
        if (label == 2) {
            dialBoard(p, zoom);
            return;
        }
        counter(p, r.bottom() + 6);
        const double open = label == 1 ? 0 : label == 3 ? ease::quadOut(t) : 1;
        container(p, r, body, colour, open);
        if (label == 1) lockPlate(p, {r.x + r.w / 2 - 110, r.y + r.h / 2 - 40, 220, 80}, zoom);
    };
}

// A clue laid out on a cream card.
void clueCard(Pen& p, Rect r) {
    p.rrect({r.x + 4, r.y + 6, r.w, r.h}, 10, solid(pal::black, 0.35));
    p.rrect(r, 10, vertical(r.y, r.bottom(), 0xFFF6E0, 0xE8D8B0), solid(c::outline), 2.5);
}

// ================================================================ room 1, the shop front

// --- 1: the cash register (digit dials 1 3 2, red) holds the copper key
void registerProp(Pen& p, int look) {
    p.rimmed({{440, 330}, {540, 330}, {530, 280}, {450, 280}}, vertical(280, 330, copper, copperDark));
    p.rect({456, 262, 68, 22}, solid(0x1A120C), solid(c::outline), 2);
    // Its three red number dials, as the close-up shows them: all at their first position.
    for (int i = 0; i < 3; ++i) drawDialFace(p, 1, look == 3 ? dialLock(1).targets[size_t(i)] : 1, {469 + i * 21.0, 273}, 20);
    for (int i = 0; i < 4; ++i) p.circle({458 + i * 21.0, 300}, 5, solid(porcelain), solid(c::outline), 1.2);
    if (look == 3) p.rect({446, 330, 88, 12}, solid(0x3A2214), solid(c::outline), 1.5);
}

// --- 2: the magic lantern on its shelf; a slide makes it throw a picture on the wall
void lanternProp(Pen& p, int look) {
    p.rimmed({{96, 130}, {150, 130}, {150, 168}, {96, 168}}, vertical(130, 168, c::ironLight, c::ironDark));
    p.rimmed({{150, 140}, {172, 136}, {172, 162}, {150, 158}}, solid(c::brass));
    p.rect({114, 116, 14, 14}, solid(c::ironDark), solid(c::outline), 1.5);
    if (look == 3) p.poly({{172, 140}, {210, 120}, {210, 178}, {172, 158}}, solid(0xFFF0B0, 0.35));
}
void lanternView(Pen& p, int label, double t) {
    counter(p, 330);
    // The lantern at the left throws its light on a white screen at the right.
    p.rimmed({{90, 220}, {220, 220}, {220, 320}, {90, 320}}, vertical(220, 320, c::ironLight, c::ironDark));
    p.rimmed({{220, 240}, {270, 230}, {270, 310}, {220, 300}}, solid(c::brass));
    p.rect({140, 190, 30, 30}, solid(c::ironDark), solid(c::outline), 2);
    p.rect({150, 214, 30, 12}, solid(pal::black));  // the slot for a slide
    p.rect({330, 110, 300, 200}, solid(0xE8E4D8), solid(c::outline), 3);
    const double light = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    if (light > 0) p.poly({{270, 240}, {330, 120}, {330, 300}, {270, 300}}, solid(0xFFF0B0, 0.3 * light));
    if (label >= 4) {
        const double s = label == 4 ? ease::quadOut(t) : 1;
        Pen q = p.at(0, 0);
        if (s > 0.2) drawDialClue(q, 19, {480, 210}, 56 * s, 6);
    }
}

// --- 3: the chest on the floor (glyph dials, teal) holds the pliers
void chestProp(Pen& p, int look) {
    p.rimmed({{92, 360}, {200, 360}, {200, 404}, {92, 404}}, vertical(360, 404, 0x3A7A74, 0x1A3A38));
    if (look == 1)
        p.rimmed({{88, 344}, {204, 344}, {204, 362}, {88, 362}}, vertical(344, 362, 0x4A8A84, 0x2A5A54));
    else
        p.rimmed({{92, 322}, {200, 322}, {204, 344}, {88, 344}}, vertical(322, 344, 0x4A8A84, 0x2A5A54));
    for (double x : {112.0, 180.0}) p.rect({x - 4, 360, 8, 44}, solid(c::ironDark));
    p.rrect({134, 370, 24, 18}, 3, solid(c::brass), solid(c::outline), 1.5);
}

// --- 4: the candle sconce; lit, it shows the brass plate of the tool box's dials
void sconceProp(Pen& p, int look) {
    p.rimmed({{214, 200}, {236, 200}, {232, 212}, {218, 212}}, solid(copper), 2);
    p.rect({222, 140, 6, 60}, solid(copperDark));
    p.rect({200, 90, 50, 40}, solid(0x24443C), solid(c::outline), 2);
    if (look == 3) {
        p.rect({219, 176, 12, 24}, solid(porcelain), solid(c::outline), 1.2);
        p.poly({{225, 162}, {229, 172}, {225, 176}, {221, 172}}, solid(0xFFC040));
        p.glow({225, 140}, 40, 0xFFD070, 0.35);
        for (int i = 0; i < 3; ++i) p.rect({206 + i * 14.0, 100, 10, 20}, solid(0x2F5FC8, 0.7));
    }
}
void sconceView(Pen& p, int label, double t) {
    // The sconce under a dark plate: its arm from the wall, the dish the candle stands in; the
    // flame lights the plate, and the blue numbers come out on it.
    p.rect({334, 262, 12, 70}, solid(copperDark), solid(c::outline), 2);
    p.rrect({318, 326, 44, 16}, 6, solid(copper), solid(c::outline), 2);
    p.rimmed({{280, 240}, {400, 240}, {390, 262}, {290, 262}}, vertical(240, 262, copper, copperDark));
    const double lit = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    p.rect({150, 90, 380, 110}, vertical(90, 200, mix(0x14241E, 0x5A5030, lit), 0x0E1A16), solid(c::outline), 3);
    if (label >= 2) {
        // The candle sinks into the dish; then its flame burns above it.
        const double in = label == 2 ? std::min(1.0, t * 2) : 1;
        p.rect({324, 206 + 10 * (1 - in), 32, 34}, vertical(206, 240, porcelain, 0xD8D0C0), solid(c::outline), 2);
        p.line({{340, 206}, {340, 200}}, c::outline, 2);
        if (lit > 0.3) {
            p.glow({340, 190}, 140, 0xFFD070, 0.3 * lit);
            p.poly({{340, 176}, {348, 192}, {340, 202}, {332, 192}}, solid(0xFFC040, lit));
            p.poly({{340, 184}, {344, 194}, {340, 200}, {336, 194}}, solid(0xFFF4C8, lit));
        }
    }
    if (lit > 0.6) drawDialClue(p, 30, {340, 135}, 76);
}

// --- 5: the lever cabinet (eight red levers) holds the token
void leverCabinetProp(Pen& p, int look) {
    p.rimmed({{440, 350}, {560, 350}, {560, 404}, {440, 404}}, vertical(350, 404, 0x7A3A2A, 0x3A1A10));
    for (int i = 0; i < 8; ++i) {
        const double x = 452 + i * 13.5;
        p.rect({x - 2, 358, 4, 14}, solid(0x1A120C));
        p.circle({x, look == 3 ? 368.0 : 360.0}, 3, solid(0xC8362C));
    }
    p.rect({448, 378, 104, 20}, look == 3 ? solid(0x1A120C) : solid(0x5A2A1A), solid(c::outline), 1.5);
}

// --- 6: the music box; wound up, its paper roll shows the bells in the order they ring
void musicBoxProp(Pen& p, int look) {
    p.rimmed({{442, 190}, {520, 190}, {520, 226}, {442, 226}}, vertical(190, 226, 0x8A2A4A, 0x4A1226));
    p.rect({448, 196, 66, 24}, none(), solid(c::brass), 1.5);
    p.circle({521, 208}, 5, solid(c::brass), solid(c::outline), 1.5);
    if (look == 3) p.rimmed({{452, 176}, {510, 176}, {510, 190}, {452, 190}}, solid(c::paper), 1.5);
}
void musicBoxView(Pen& p, int label, double t) {
    counter(p, 330);
    p.rimmed({{170, 230}, {510, 230}, {510, 330}, {170, 330}}, vertical(230, 330, 0x8A2A4A, 0x4A1226));
    p.rect({186, 244, 308, 72}, none(), solid(c::brass), 2.5);
    p.circle({520, 280}, 14, solid(c::brassDark), solid(c::outline), 2);
    const double roll = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    if (label >= 2) {
        // The winding key turns in its hole, and the paper roll rises out of the lid.
        const double a = roll * 4 * kPi;
        p.line({{520, 280}, {520 + 30 * std::cos(a), 280 + 30 * std::sin(a)}}, c::brass, 8);
        const double top = 228 - 150 * roll;
        p.rect({96, top, 488, 228 - top}, vertical(top, 228, 0xFFF6E0, 0xE8D8B0), solid(c::outline), 2);
        if (roll > 0.9) drawClickClue(p, 8, {340, 150}, 36);
    }
}

// --- 7: the drawer unit with glyph drums (plum) holds the corkscrew
void drawerUnitProp(Pen& p, int look) {
    p.rimmed({{540, 176}, {600, 176}, {600, 244}, {540, 244}}, vertical(176, 244, 0x6A2A4A, 0x3A1426));
    p.rect({546, 184, 48, 22}, solid(0x8A3A5A), solid(c::outline), 1.5);
    p.rect({546, 212, 48, 22}, solid(0x8A3A5A), solid(c::outline), 1.5);
    if (look == 3) p.rect({542, 206, 56, 26}, solid(0x1A0A10), solid(c::outline), 1.5);
    for (int i = 0; i < 3; ++i) p.circle({556 + i * 14.0, 195}, 3.5, solid(porcelain));
}

// --- 8: three counter bells (red, green, blue) ring the drawer open: the matches
void bellsProp(Pen& p, int look) {
    // The bells take a fingertip's tap over them and above, clear of the lever cabinet below.
    p.rect({550, 294, 58, 48}, solid(pal::black, 0));
    p.rect({550, 331, 58, 9}, solid(shelfDark));
    const uint32_t cols[] = {0xC8362C, 0x2E8A44, 0x2F5FC8};
    for (int i = 0; i < 3; ++i) {
        const double x = 560 + i * 19.0;
        p.poly(arc(x, 332, 9, 14, 180, 360, 12), solid(cols[i]), solid(c::outline), 1.2);
        p.rect({x - 1, 312, 2, 6}, solid(c::steel));
    }
    if (look == 3) p.rect({550, 340, 58, 10}, solid(0x1A120C), solid(c::outline), 1.2);
}
void bellsView(Pen& p, int label, double t) {
    counter(p, 350);
    p.rect({110, 350, 460, 60}, vertical(350, 410, shelfWood, shelfDark), solid(c::outline), 2);
    if (label > 1)
        for (int k = 1; k <= 3; ++k) drawButtonFace(p, 8, k, buttonCentre(8, k), 110);  // on "a1" the bells take taps
    const double open = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    // The drawer under the counter's right end, clear of the Down button and the banner.
    p.rect({450, 366 + 14 * open, 110, 30}, vertical(366, 396, 0x8A5A30, 0x4A2A14), solid(c::outline), 2);
    p.circle({505, 380 + 14 * open}, 5, solid(c::brass));
}

// --- 9: the balance scale; weights tip it and uncover the glyphs of the blue box
void scaleProp(Pen& p, int look) {
    p.rect({140, 290, 6, 44}, solid(c::brass));
    p.rimmed({{120, 334}, {166, 334}, {160, 342}, {126, 342}}, solid(c::brassDark), 1.5);
    const double tilt = look == 3 ? 8 : 0;
    p.line({{104, 292 + tilt}, {182, 292 - tilt}}, c::brass, 4);
    p.poly(arc(104, 300 + tilt, 16, 8, 0, 180, 8), solid(c::brass), solid(c::outline), 1.2);
    p.poly(arc(182, 300 - tilt, 16, 8, 0, 180, 8), solid(c::brass), solid(c::outline), 1.2);
}
void scaleView(Pen& p, int label, double t) {
    counter(p, 360);
    double tilt = label == 1 ? 0 : label == 2 ? 30 * ease::quadOut(t) : 30;
    p.rect({334, 170, 12, 190}, vertical(170, 360, c::brassLight, c::brassDark), solid(c::outline), 2);
    p.line({{190, 180 + tilt}, {490, 180 - tilt}}, c::outline, 10);
    p.line({{190, 180 + tilt}, {490, 180 - tilt}}, c::brass, 6);
    for (auto [x, dy] : {std::pair{190.0, tilt}, std::pair{490.0, -tilt}}) {
        p.line({{x, 180 + dy}, {x - 40, 250 + dy}}, c::brassDark, 2);
        p.line({{x, 180 + dy}, {x + 40, 250 + dy}}, c::brassDark, 2);
        p.poly(arc(x, 250 + dy, 60, 22, 0, 180, 14), vertical(250 + dy, 272 + dy, c::brassLight, c::brassDark), solid(c::outline), 2);
    }
    if (label >= 2) {
        // The weights in the left pan; the right pan lifts off a slate with the glyphs.
        p.rimmed({{160, 226 + tilt}, {220, 226 + tilt}, {214, 250 + tilt}, {166, 250 + tilt}}, solid(c::brass), 2);
        p.text("5", 160, 60, 238 + tilt, 15, c::outline);  // the weights' mark, as on their tile
    }
    p.rect({430, 290.0 - (label >= 3 ? 20 : 0), 120, 60}, solid(0x1A2420), solid(c::outline), 2);
    if (label >= 4) {
        const double s = label == 4 ? ease::quadOut(t) : 1;
        if (s > 0.2) drawDialClue(p, 29, {490, 300}, 46 * s);
    }
}

// --- 10: the board of three clock faces with no hands; the hands set them
void clockBoardProp(Pen& p, int look) {
    p.rimmed({{82, 178}, {194, 178}, {194, 222}, {82, 222}}, vertical(178, 222, shelfWood, shelfDark));
    for (int i = 0; i < 3; ++i) {
        const Point cc{102 + i * 36.0, 200};
        p.circle(cc, 14, solid(porcelain), solid(c::outline), 1.5);
        if (look == 3) p.line({cc, {cc.x + 8 * std::cos(i * 2.0), cc.y + 8 * std::sin(i * 2.0)}}, c::outline, 2);
    }
}
void clockBoardView(Pen& p, int label, double t) {
    p.rrect({90, 140, 500, 200}, 16, vertical(140, 340, shelfWood, shelfDark), solid(c::outline), 3);
    const DialLock& d = dialLock(24);
    for (int i = 0; i < 3; ++i) {
        const Point cc{190 + i * 150.0, 240};
        if (label == 1 || (label == 2 && t < 0.5)) {
            p.circle(cc, 60, vertical(180, 300, c::brassLight, c::brassDark), solid(c::outline), 3);
            p.circle(cc, 50, solid(0xFFF8E8));
            p.circle(cc, 5, solid(c::outline));
        } else {
            drawDialFace(p, 24, d.targets[size_t(i)], cc, 130);
        }
    }
}

// --- 11: the price board under a tied cloth; cut free, it shows the green dials' numbers
void boardProp(Pen& p, int look) {
    p.rect({444, 86, 116, 74}, solid(0x1A2420), solid(c::outline), 2.5);
    if (look == 1) {
        p.poly({{440, 84}, {564, 84}, {556, 166}, {500, 150}, {448, 166}}, solid(0xA8B4C0), solid(c::outline), 1.5);
        p.line({{446, 120}, {558, 120}}, 0x8A5A30, 3);
    } else {
        for (int i = 0; i < 4; ++i) p.rect({456 + i * 26.0, 108, 18, 26}, solid(0x2E8A44, 0.8));
    }
}
void boardView(Pen& p, int label, double t) {
    p.rect({110, 110, 460, 260}, solid(0x1A2420), solid(shelfWood), 10);
    const double fall = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    if (fall > 0.5) drawDialClue(p, 13, {340, 240}, 110);
    if (fall < 1) {
        const double y = 100 + 300 * fall * fall;
        p.poly({{100, y}, {580, y}, {560, y + 280}, {340, y + 240}, {120, y + 280}}, vertical(y, y + 280, 0xC8D0D8, 0x8A96A4),
               solid(c::outline), 2);
        if (fall == 0) p.line({{100, 230}, {580, 230}}, 0x8A5A30, 6);
    }
}

// --- 12: the street door
void doorPicture(Library& lib) {
    {
        SymbolBuilder b(lib, "L3.Door", 18);
        b.stopped();
        b.label(1, "a1").label(2, "a2").label(17, "a3").label(18, "a4");
        for (int f = 1; f <= 18; ++f) {
            Pen p{b, f, f};
            const double open = f == 1 ? 0 : f >= 17 ? 1 : ease::quadOut(double(f - 2) / 14);
            p.rect({286, 130, 118, 266}, vertical(130, 396, 0xFFF4C8, 0xFFD88A));  // daylight outside
            p.glow({345, 260}, 140, 0xFFF4C8, 0.5 * open);
            const double w = 118 * (1 - 0.8 * open);
            p.rect({286, 130, w, 266}, vertical(130, 396, 0x2E5A8A, 0x16304A), solid(c::outline), 3);
            if (w > 40) {
                p.rect({296, 142, w - 20, 100}, solid(0xA8DCEC, 0.5), solid(c::outline), 2);
                p.rect({296, 256, w - 20, 120}, none(), solid(0x4A7AAA), 2);
                p.circle({286 + w - 16, 270}, 6, solid(c::brass), solid(c::outline), 1.5);
            }
        }
    }
}

// The street door as its spot picture shows it: state 1 shut, state 2 the frame the door clip swings in.
void doorSpot(Pen& p, int state) {
    p.rect({276, 120, 138, 280}, vertical(120, 400, shelfWood, shelfDark), solid(c::outline), 3);
    p.text("OPEN", 276, 138, 112, 12, c::brassLight);
    if (state == 1) {
        p.rect({286, 130, 118, 266}, vertical(130, 396, 0x2E5A8A, 0x16304A), solid(c::outline), 3);
        p.rect({296, 142, 98, 100}, solid(0xA8DCEC, 0.5), solid(c::outline), 2);
        p.rect({296, 256, 98, 120}, none(), solid(0x4A7AAA), 2);
        p.circle({388, 270}, 6, solid(c::brass), solid(c::outline), 1.5);
        p.rect({380, 284, 16, 22}, solid(c::brassDark), solid(c::outline), 1.5);
    }
}
void doorView(Pen& p, int label, double t) {
    p.rect({180, 40, 320, 440}, vertical(40, 480, 0x2E5A8A, 0x16304A), solid(c::outline), 4);
    p.rrect({290, 200, 100, 160}, 12, vertical(200, 360, c::brassLight, c::brassDark), solid(c::outline), 3);
    p.circle({340, 250}, 16, solid(pal::black));
    p.poly({{332, 258}, {348, 258}, {354, 320}, {326, 320}}, solid(pal::black));
    if (label >= 2) {
        const double turn = label == 2 ? ease::quadOut(t) : 1;
        p.rimmed(box({340, 260 - 20 * (1 - turn)}, 16, 80, 90 * turn), solid(c::iron));
    }
}

// ================================================================ room 2, the wall of jars and drawers

// A cell of the big cabinet.
void cell(Pen& p, Rect r) { p.rect(r, vertical(r.y, r.bottom(), shelfWood, shelfDark), solid(c::outline), 2); }

// --- 13: the green strongbox (digit dials 3 2 4 1) holds the door key
void strongboxProp(Pen& p, int look) {
    p.rimmed({{88, 344}, {184, 344}, {184, 404}, {88, 404}}, vertical(344, 404, 0x3A6A44, 0x1A3A22));
    p.rrect({106, 360, 60, 20}, 4, solid(c::brass), solid(c::outline), 1.5);
    if (look == 3) p.rect({88, 344, 30, 60}, solid(0x10180E), solid(c::outline), 1.5);
}

// --- 14: four jar lids; pressed in the right order, a drawer beneath them opens: the knob
void jarsProp(Pen& p, int look) {
    shelf(p, 196, 150, 98);
    const ClickLock& l = clickLock(14);
    for (int i = 0; i < 4; ++i) {
        const double x = 209 + i * 24.0;
        p.rrect({x - 10, 104, 20, 46}, 6, solid(glassGreen, 0.6), solid(c::outline), 1.5);
        p.ellipse({x - 11, 98, 22, 10}, solid(l.colours[size_t(i)]), solid(c::outline), 1.2);
    }
    if (look == 3) p.rect({200, 158, 90, 8}, solid(0x1A120C));
}
void jarsView(Pen& p, int label, double t) {
    counter(p, 330);
    for (int k = 1; k <= 4; ++k) {
        const Point cc = buttonCentre(14, k);
        p.rrect({cc.x - 46, cc.y + 10, 92, 60}, 14, solid(glassGreen, 0.55), solid(c::outline), 2);
        if (label > 1) drawButtonFace(p, 14, k, cc, 96);  // the lids themselves take taps on "a1"
    }
    const double open = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    p.rect({190, 360 + 30 * open, 300, 40}, vertical(360, 400, 0x8A5A30, 0x4A2A14), solid(c::outline), 2);
}

// --- 15: the tea caddy (glyph dials, orange) holds the gear oil
void caddyProp(Pen& p, int look) {
    p.rimmed({{420, 270}, {510, 270}, {510, 330}, {420, 330}}, vertical(270, 330, 0xC86A1A, 0x7A3A0A));
    p.rimmed({{416, look == 3 ? 246.0 : 262.0}, {514, look == 3 ? 246.0 : 262.0}, {514, look == 3 ? 256.0 : 272.0}, {416, look == 3 ? 256.0 : 272.0}},
             solid(0xE88A2A), 1.5);
    p.text("TEA", 420, 90, 302, 12, pal::cream);
}

// --- 16: a drawer with no knob; the knob pulls it out: the clock hands
void drawerProp(Pen& p, int look) {
    cell(p, {306, 262, 100, 66});
    p.rect({314, 274, 84, 42}, solid(0x8A5A30), solid(c::outline), 1.5);
    if (look == 1) p.circle({356, 295}, 3, solid(c::outline));
    else {
        p.rect({310, 286, 92, 36}, solid(0xA06A38), solid(c::outline), 1.5);
        p.circle({356, 300}, 6, solid(porcelain), solid(c::outline), 1.2);
    }
}
void drawerView(Pen& p, int label, double t) {
    p.rect({100, 130, 480, 260}, vertical(130, 390, shelfWood, shelfDark), solid(c::outline), 3);
    const double out = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    p.rect({140 - 20 * out, 180 + 40 * out, 400 + 40 * out, 160 + 40 * out}, vertical(180, 380, 0xA06A38, 0x6A4020), solid(c::outline), 3);
    if (out < 0.5) p.circle({340, 260}, 6, solid(pal::black));
    else p.circle({340, 300}, 22, vertical(280, 320, pal::white, 0xC8C0B0), solid(c::outline), 2);
}

// --- 17: the big corked jar; the corkscrew opens it: the recipe card
void bigJarProp(Pen& p, int look) {
    p.rrect({532, 92, 60, 66}, 14, solid(glassGreen, 0.55), solid(c::outline), 2);
    if (look == 1) p.rect({550, 80, 24, 14}, solid(0xC8A070), solid(c::outline), 1.5);
    p.rect({546, 116, 32, 24}, solid(c::paper, 0.85));
}
void bigJarView(Pen& p, int label, double t) {
    counter(p, 400);
    p.rrect({220, 140, 240, 260}, 50, solid(glassGreen, 0.5), solid(c::outline), 3);
    p.rect({270, 230, 140, 90}, solid(c::paper, 0.7));
    const double pull = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    p.rect({300, 96 - 60 * pull, 80, 50}, vertical(96, 146, 0xD8B080, 0x8A6A40), solid(c::outline), 2);
}

// --- 18: a panel held by four screws; behind it three painted tiles to put in order
void panelProp(Pen& p, int look) {
    cell(p, {86, 82, 100, 76});
    if (look == 1) {
        p.rect({94, 90, 84, 60}, solid(c::ironLight), solid(c::outline), 1.5);
        for (double x : {100.0, 172.0})
            for (double y : {96.0, 144.0}) p.circle({x, y}, 3, solid(c::steel), solid(c::outline), 1);
    } else {
        for (int i = 0; i < 3; ++i) p.rect({94 + i * 28.0, 90, 26, 60}, solid(look == 3 ? 0xF4E8C8 : 0xD8C49A), solid(c::outline), 1.2);
        if (look == 3) p.circle({136, 118}, 12, solid(0x6A7482));
    }
}
void panelView(Pen& p, int label, double t) {
    const Rect r{150, 102, 380, 180};
    p.rect(r, solid(0x1A120C), solid(c::outline), 3);
    if (label <= 2) {
        const double off = label == 1 ? 0 : ease::quadOut(t);
        p.rect({r.x + 400 * off, r.y, r.w, r.h}, vertical(r.y, r.bottom(), c::ironLight, c::iron), solid(c::outline), 3);
        for (double x : {r.x + 20, r.right() - 20})
            for (double y : {r.y + 20, r.bottom() - 20}) p.circle({x + 400 * off, y}, 8, solid(c::steel), solid(c::outline), 1.5);
    }
    if (label >= 4) {
        // The picture whole; beneath it a card with the teal glyphs comes out.
        const double s = label == 4 ? ease::quadOut(t) : 1;
        clueCard(p, {200, 290, 280, 62});
        if (s > 0.2) drawDialClue(p, 3, {340, 321}, 48 * s);
    }
}

// --- 19: the tall cabinet with twelve green levers; opened: the crank handle
void switchCabinetProp(Pen& p, int look) {
    p.rimmed({{526, 262}, {598, 262}, {598, 404}, {526, 404}}, vertical(262, 404, 0x3A6A44, 0x1A3A22));
    for (int i = 0; i < 12; ++i) {
        const double x = 536 + (i % 6) * 10.5, y = 276 + (i / 6) * 26.0;
        p.rect({x - 1.5, y, 3, 16}, solid(0x1A120C));
        p.circle({x, y + 2}, 2.5, solid(0x2E8A44));
    }
    p.rect({534, 340, 56, 56}, look == 3 ? solid(0x10180E) : solid(0x2A5A34), solid(c::outline), 1.5);
}

// --- 20: a page of the almanac on its lectern, printed too small to read without glasses
void almanacProp(Pen& p, int look) {
    p.rect({460, 374, 10, 30}, solid(shelfDark));
    p.rimmed({{420, 340}, {510, 340}, {500, 376}, {430, 376}}, vertical(340, 376, c::paper, c::paperDark), 1.5);
    for (int i = 0; i < 4; ++i) p.line({{436, 348 + i * 6.0}, {494, 348 + i * 6.0}}, 0x5A4A3A, 1);
    if (look == 3) p.circle({486, 356}, 8, none(), solid(c::brass), 2);
}
void almanacView(Pen& p, int label, double t) {
    p.rimmed({{110, 110}, {570, 110}, {540, 380}, {140, 380}}, vertical(110, 380, c::paper, c::paperDark), 3);
    for (int i = 0; i < 14; ++i) p.line({{150, 130 + i * 17.0}, {530, 130 + i * 17.0}}, 0x8A7A6A, 1.5, 0.7);
    const double look = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    if (look > 0.5) {
        p.circle({340, 250}, 130, solid(0xFFF6E0), solid(c::brass), 6);
        drawDialClue(p, 1, {340, 250}, 80);
    }
}

// --- 21: the little cupboard with a copper lock; the copper key opens it: the scissors
void cupboardProp(Pen& p, int look) {
    cell(p, {306, 82, 100, 76});
    p.rect({314, 90, look == 3 ? 24.0 : 84.0, 60}, solid(0x7A4A2A), solid(c::outline), 1.5);
    if (look == 1) p.circle({390, 120}, 4, solid(copper), solid(c::outline), 1);
}
void cupboardView(Pen& p, int label, double t) {
    const double open = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    container(p, {170, 140, 340, 230}, Body::Cabinet, 0x7A4A2A, open);
    if (open < 0.3) p.rrect({460, 230, 30, 50}, 6, solid(copper), solid(c::outline), 2);
}

// --- 22: a bottle whose engraved label is too small to read; the magnifier shows its glyphs
void bottleProp(Pen& p, int look) {
    p.rrect({442, 96, 40, 60}, 8, solid(0x6A3A8A, 0.75), solid(c::outline), 2);
    p.rect({454, 80, 16, 18}, solid(0x6A3A8A, 0.75), solid(c::outline), 1.5);
    p.rect({448, 118, 28, 16}, solid(c::paper));
    if (look == 3) p.circle({462, 126}, 10, none(), solid(c::brass), 2);
}
void bottleView(Pen& p, int label, double t) {
    counter(p, 400);
    p.rrect({230, 120, 220, 280}, 40, solid(0x6A3A8A, 0.7), solid(c::outline), 3);
    p.rect({250, 220, 180, 90}, solid(c::paper), solid(c::outline), 2);
    for (int i = 0; i < 3; ++i) p.circle({300 + i * 40.0, 265}, 3, solid(0x5A4A3A));
    const double lens = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    if (lens > 0.5) {
        p.circle({340, 265}, 120, solid(0xFFF6E0), solid(c::brass), 8);
        drawDialClue(p, 7, {340, 265}, 70);
    }
}

// --- 23: a box bound with wire; the pliers cut it: the weights
void wireBoxProp(Pen& p, int look) {
    p.rimmed({{312, 352}, {400, 352}, {400, 404}, {312, 404}}, vertical(352, 404, 0x8A6A40, 0x4A3420));
    if (look == 1) {
        p.line({{312, 370}, {400, 386}}, c::steel, 2);
        p.line({{312, 386}, {400, 370}}, c::steel, 2);
    } else {
        p.rect({316, 340, 80, 12}, solid(0x8A6A40), solid(c::outline), 1.2);
    }
}
void wireBoxView(Pen& p, int label, double t) {
    counter(p, 380);
    const double cut = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    p.rimmed({{160, 200}, {520, 200}, {520, 380}, {160, 380}}, vertical(200, 380, 0x8A6A40, 0x4A3420), 3);
    p.rimmed({{150, 180 - 90 * cut}, {530, 180 - 90 * cut}, {530, 204 - 90 * cut}, {150, 204 - 90 * cut}}, solid(0xA07A4A), 3);
    if (cut < 0.5) {
        p.line({{160, 230}, {520, 350}}, c::steel, 4);
        p.line({{160, 350}, {520, 230}}, c::steel, 4);
    }
}

// --- 24: the brass box with three clock dials (gold) holds the envelope
void clockBoxProp(Pen& p, int look) {
    p.rimmed({{88, 174}, {186, 174}, {186, 244}, {88, 244}}, vertical(174, 244, c::brassLight, c::brassDark));
    for (int i = 0; i < 3; ++i) p.circle({106 + i * 31.0, 196}, 10, solid(porcelain), solid(c::outline), 1.2);
    if (look == 3) p.rect({94, 214, 86, 26}, solid(0x1A120C));
}

// --- 25: a painting in the dark corner; once the lamp is lit it can be seen: two colours
void paintingProp(Pen& p, int look) {
    p.rect({310, 172, 96, 76}, vertical(172, 248, c::brassLight, c::brassDark), solid(c::outline), 2.5);
    p.rect({318, 180, 80, 60}, solid(0x14201C));
    if (look == 3) {
        p.circle({344, 210}, 10, solid(0x7A3AC0));
        p.circle({372, 210}, 10, solid(0xF0CC20));
    }
}
void paintingView(Pen& p, int label, double t) {
    p.rect({120, 100, 440, 300}, vertical(100, 400, c::brassLight, c::brassDark), solid(c::outline), 4);
    const double light = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    p.rect({140, 120, 400, 260}, vertical(120, 380, mix(0x0A100E, 0x3A5A8A, light), mix(0x0A100E, 0x1A3A2A, light)));
    if (light > 0.4) {
        // Two still-life bottles in the colours of the violet lock's drums, left to right.
        drawDialClue(p, 27, {340, 250}, 130);
    }
}

// --- 33: the wall lamp, dark until the matches light it
void defineLamp(Library& lib) {
    SymbolBuilder b(lib, "L3.Spot33", 15);
    b.stopped();
    b.label(1, "a1").label(2, "a2").label(14, "a3").label(15, "a4");
    for (int f = 1; f <= 15; ++f) {
        Pen p{b, f, f};
        const double lit = f == 1 ? 0 : f >= 14 ? 1 : ease::quadOut(double(f - 2) / 11);
        p.glow({250, 214}, 34, 0xFFD070, 0.4 * lit);
        p.rect({244, 238, 12, 20}, solid(c::brassDark), solid(c::outline), 1.2);
        p.line({{250, 248}, {226, 248}}, c::brass, 4);
        p.rrect({236, 190, 28, 48}, 10, solid(mix(0xB8C8C0, 0xFFF0B0, lit), 0.7), solid(c::outline), 2);
        if (lit > 0) p.poly({{250, 202}, {256, 216}, {250, 224}, {244, 216}}, solid(0xFFB030, lit));
        // Lit, it throws its light across to the dark picture at its side (zoom view 25), the
        // next place to look; the beam stops at the picture's frame, which stays the picture's.
        if (lit > 0)
            p.poly({{264, 204}, {306, 176}, {306, 244}, {264, 226}}, horizontal(264, 306, 0xFFD070, 0xFFF4C8, 0.35 * lit));
        p.rect({240, 182, 20, 8}, solid(c::brass), solid(c::outline), 1.2);
    }
    zoom::placeDropArea(b, dropLook(lib, "L3.Spot33", {0, 0, 72, 84}), {214, 180}, 1, 1);
}

// ================================================================ room 3, the back room

// --- 26: the switch panel with six blue levers; opened: the winding key
void switchPanelProp(Pen& p, int look) {
    p.rimmed({{92, 92}, {200, 92}, {200, 190}, {92, 190}}, vertical(92, 190, c::ironLight, c::ironDark));
    for (int i = 0; i < 6; ++i) {
        const double x = 106 + i * 16.0;
        p.rect({x - 2, 104, 4, 22}, solid(0x1A120C));
        p.circle({x, 108}, 3.5, solid(0x2F5FC8));
    }
    p.rect({104, 140, 84, 40}, look == 3 ? solid(0x0E1014) : solid(c::iron), solid(c::outline), 1.5);
}

// --- 27: the colour safe (violet); opened, it shows the jar lids' order
void colourSafeProp(Pen& p, int look) {
    p.rimmed({{92, 300}, {200, 300}, {200, 404}, {92, 404}}, vertical(300, 404, 0x5A3A7A, 0x2A1A3A));
    p.circle({146, 340}, 16, solid(0x7A3AC0), solid(c::outline), 2);
    if (look == 3) p.rect({92, 300, 30, 104}, solid(0x0E0A14), solid(c::outline), 1.5);
}
void colourSafeEnd(Pen& p) { drawClickClue(p, 14, {340, 250}, 80); }

// --- 28: the token automaton: a flap on its front, a slot behind it; the token buys a magnifier
void automatonProp(Pen& p, int look) {
    p.rimmed({{232, 150}, {330, 150}, {330, 330}, {232, 330}}, vertical(150, 330, 0x8A2A2A, 0x4A1212));
    p.ellipse({252, 160, 58, 40}, solid(0xA8DCEC, 0.5), solid(c::outline), 2);
    p.text("1", 232, 98, 222, 14, c::brassLight);
    p.rect({252, 240, 58, 40}, look == 1 ? solid(c::brass) : solid(0x1A0A0A), solid(c::outline), 1.5);
    p.rect({262, 296, 38, 24}, solid(0x1A0A0A), solid(c::outline), 1.5);
}
void automatonView(Pen& p, int label, double t) {
    p.rimmed({{150, 60}, {530, 60}, {530, 440}, {150, 440}}, vertical(60, 440, 0x8A2A2A, 0x4A1212), 4);
    p.ellipse({220, 110, 240, 90}, solid(0xA8DCEC, 0.4), solid(c::outline), 3);
    p.rect({230, 320, 260, 76}, solid(0x1A0A0A), solid(c::outline), 3);  // the tray below, above the banner
    // The slot, first behind the brass flap.
    p.rect({300, 240, 80, 12}, solid(pal::black), solid(c::outline), 2);
    const double flap = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    if (flap < 1) {
        p.rect({260, 210 - 60 * flap, 160, 70 - 40 * flap}, vertical(210, 280, c::brassLight, c::brassDark), solid(c::outline), 3);
        // A knob at its lower edge to lift it by.
        if (flap == 0) p.circle({340, 266}, 8, vertical(258, 274, c::brassLight, c::brassDark), solid(c::outline), 2);
    }
    if (label >= 4) {
        const double drop = label == 4 ? ease::quadOut(t) : 1;
        p.circle({340, 246 + 100 * drop}, 10, solid(c::brass, 1 - drop));
    }
}

// --- 29: the small blue box on the shelf (glyph dials); opened, it shows the orange glyphs
void blueBoxProp(Pen& p, int look) {
    shelf(p, 356, 160, 110);
    p.rimmed({{368, 112}, {452, 112}, {452, 160}, {368, 160}}, vertical(112, 160, 0x2F5FC8, 0x16306A));
    if (look == 1) p.rimmed({{364, 100}, {456, 100}, {456, 114}, {364, 114}}, solid(0x4A7AE0), 1.5);
    else p.rimmed({{368, 84}, {452, 84}, {456, 100}, {364, 100}}, solid(0x4A7AE0), 1.5);
}
void blueBoxEnd(Pen& p) {
    clueCard(p, {200, 150, 280, 120});
    drawDialClue(p, 15, {340, 210}, 80);
}

// --- 30: the tool box (digit dials, blue) holds the screwdriver
void toolBoxProp(Pen& p, int look) {
    p.rimmed({{362, 340}, {470, 340}, {470, 402}, {362, 402}}, vertical(340, 402, 0x2F5FC8, 0x16306A));
    p.line({{390, 340}, {396, 326}, {436, 326}, {442, 340}}, c::steel, 4);
    if (look == 3) p.rect({366, 344, 100, 14}, solid(0x0A1020));
    // Its three blue number dials on the front.
    for (int i = 0; i < 3; ++i) drawDialFace(p, 30, look == 3 ? dialLock(30).targets[size_t(i)] : 1, {396 + i * 20.0, 380}, 20);
}

// --- 31: the rusty press; oiled, its eight red levers fall into their places
void pressProp(Pen& p, int look) {
    p.rimmed({{494, 206}, {590, 206}, {590, 318}, {494, 318}}, vertical(206, 318, 0x8A5A3A, 0x4A2A1A));
    p.circle({542, 240}, 22, solid(0x6A4A3A), solid(c::outline), 2);
    for (int i = 0; i < 8; ++i) {
        const double x = 504 + i * 10.5;
        p.rect({x - 1.5, 282, 3, 26}, solid(0x1A120C));
        p.circle({x, look == 3 && i < 3 ? 304.0 : 286.0}, 2.5, solid(0xC8362C));
    }
}
void pressView(Pen& p, int label, double t) {
    p.rimmed({{110, 90}, {570, 90}, {570, 400}, {110, 400}}, vertical(90, 400, 0x8A5A3A, 0x4A2A1A), 4);
    const double oil = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    p.circle({340, 170}, 60, solid(mix(0x6A4A3A, 0x9AA4B0, oil)), solid(c::outline), 3);
    for (int i = 0; i < 8; ++i) {
        const double a = oil * kPi + i * kPi / 4;
        p.line({{340, 170}, {340 + 50 * std::cos(a), 170 + 50 * std::sin(a)}}, c::outline, 4);
    }
    p.rrect({130, 250, 420, 130}, 12, solid(0x2A180C), solid(c::outline), 2);
    if (oil >= 1) {
        drawDialClue(p, 5, {340, 315}, 90);
    } else {
        for (int i = 0; i < 8; ++i) drawDialFace(p, 5, 1, {340 + (i - 3.5) * 54, 315}, 90);
    }
}

// --- 32: the grinder; the crank turns it and its drawer holds the glasses
void grinderProp(Pen& p, int look) {
    p.rimmed({{372, 200}, {448, 200}, {448, 290}, {372, 290}}, vertical(200, 290, shelfWood, shelfDark));
    p.poly(arc(410, 200, 30, 22, 180, 360, 12), solid(c::iron), solid(c::outline), 1.5);
    if (look != 3) p.circle({410, 184}, 4.5, solid(0x14100C), solid(c::brass), 2);  // the crank's empty socket
    p.rect({386, 260, 48, 20}, look == 3 ? solid(0x1A120C) : solid(0x8A5A30), solid(c::outline), 1.2);
    if (look == 3) p.line({{410, 178}, {430, 170}}, c::ironLight, 3);
}
void grinderView(Pen& p, int label, double t) {
    counter(p, 400);
    p.rimmed({{220, 170}, {460, 170}, {460, 400}, {220, 400}}, vertical(170, 400, shelfWood, shelfDark), 3);
    p.poly(arc(340, 170, 100, 70, 180, 360, 20), vertical(100, 170, c::ironLight, c::iron), solid(c::outline), 2);
    // The square socket the crank fits, in a brass ring on top of the dome.
    p.circle({340, 110}, 18, vertical(92, 128, c::brassLight, c::brassDark), solid(c::outline), 2);
    p.rect({332, 102, 16, 16}, solid(0x0E0A08), solid(c::outline), 1.5);
    const double turn = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
    if (label >= 2) {
        const double a = turn * 4 * kPi;
        p.rod({{340, 110}, {340 + 70 * std::cos(a), 110 + 30 * std::sin(a)}}, c::ironLight, 8);
    }
    p.rect({260, 300 + 40 * turn, 160, 60}, vertical(300, 360, 0x8A5A30, 0x4A2A14), solid(c::outline), 2);
}

// A prop drawn moved by (dx, dy) in its room.
std::function<void(Pen&, int)> shifted(void (*prop)(Pen&, int), double dx, double dy) {
    return [prop, dx, dy](Pen& p, int look) {
        Pen q = p.at(dx, dy);
        prop(q, look);
    };
}

std::vector<std::string> caps(std::initializer_list<const char*> list) {
    std::vector<std::string> v{""};
    for (const char* s : list) v.push_back(s);
    return v;
}

// The room's zoom views, one row each.
std::vector<ZoomArt> zoomRows() {
    const Rect drop{220, 150, 240, 200};
    auto dial = [](int z, int offer, Body body, uint32_t colour, std::function<void(Pen&, int)> prop, Point inRoom,
                   std::function<void(Pen&)> end = {}) {
        ZoomArt a;
        a.zoom = z, a.kind = SceneKind::SubView, a.offer = offer, a.prop = std::move(prop), a.offerInRoom = inRoom;
        const Rect r{150, 130, 380, 230};
        auto inner = dialView(z, body, colour, r);
        a.view = [inner, end](Pen& p, int label, double t) {
            inner(p, label, t);
            if (label == 4 && end) end(p);
        };
        a.click = {r.x + r.w / 2 - 120, r.y + r.h / 2 - 50, 240, 100};
        a.offerAt = {340, 250};
        a.captions = caps({"", dialLock(z).kind == DialKind::Lever ? "Set each lever" : "Turn each dial", "", ""});
        return a;
    };
    auto use = [&](int z, int offer, std::function<void(Pen&, int)> prop, std::function<void(Pen&, int, double)> view,
                   Point inRoom = {}, Rect hit = {}) {
        ZoomArt a;
        a.zoom = z, a.kind = SceneKind::Use, a.offer = offer, a.prop = std::move(prop), a.view = std::move(view);
        a.offerInRoom = inRoom;
        a.hit = hit.w > 0 ? hit : drop;
        a.offerAt = {340, 280};
        return a;
    };
    // Every drop ring (hit) ends above y 360, where the Down button begins.
    std::vector<ZoomArt> rows;
    // Room 1.
    rows.push_back(dial(1, 1, Body::Box, copper, registerProp, {490, 336}));
    {
        ZoomArt a;
        a.zoom = 2, a.kind = SceneKind::Reveal, a.prop = lanternProp, a.view = lanternView, a.hit = {100, 180, 170, 150};
        rows.push_back(a);
    }
    rows.push_back(dial(3, 2, Body::Chest, 0x3A7A74, chestProp, {146, 350}));
    rows.push_back(use(4, 0, shifted(sconceProp, 6, 0), sconceView, {}, {270, 186, 140, 100}));
    rows.push_back(dial(5, 3, Body::Cabinet, 0x7A3A2A, leverCabinetProp, {500, 388}));
    rows.push_back(use(6, 0, shifted(musicBoxProp, -6, 0), musicBoxView, {}, {440, 230, 140, 110}));
    rows.push_back(dial(7, 4, Body::Cabinet, 0x6A2A4A, shifted(drawerUnitProp, -10, 0), {560, 219}));
    {
        ZoomArt a;
        a.zoom = 8, a.kind = SceneKind::Lock, a.offer = 5, a.prop = bellsProp, a.view = bellsView;
        a.offerAt = {505, 356}, a.offerInRoom = {574, 345};
        a.captions = caps({"Three bells on the counter", "", ""});
        rows.push_back(a);
    }
    {
        ZoomArt a;
        a.zoom = 9, a.kind = SceneKind::Reveal, a.prop = shifted(scaleProp, 0, -10), a.view = scaleView, a.hit = {120, 160, 140, 130};
        rows.push_back(a);
    }
    rows.push_back(use(10, 0, clockBoardProp, clockBoardView, {}, {100, 150, 480, 180}));
    rows.push_back(use(11, 0, boardProp, boardView, {}, {120, 120, 440, 238}));
    {
        ZoomArt a;
        a.zoom = 12, a.kind = SceneKind::Door, a.prop = doorSpot, a.view = doorView, a.hit = {270, 180, 140, 178};
        a.door = "L3.Door";
        a.captions = caps({"The street door is locked", "", ""});
        rows.push_back(a);
    }
    // Room 2.
    rows.push_back(dial(13, 6, Body::Safe, 0x3A6A44, strongboxProp, {104, 374}));
    {
        ZoomArt a;
        a.zoom = 14, a.kind = SceneKind::Lock, a.offer = 7, a.prop = jarsProp, a.view = jarsView;
        a.offerAt = {470, 362}, a.offerInRoom = {245, 162};
        a.captions = caps({"Four jars with coloured lids", "", ""});
        rows.push_back(a);
    }
    rows.push_back(dial(15, 8, Body::Box, 0xC86A1A, caddyProp, {465, 300}));
    // What the oil is for, so that it is not taken for the wall lamp's.
    rows.back().captions[4] = "Gear oil, for a wheel rusted fast";
    rows.push_back(use(16, 9, drawerProp, drawerView, {380, 304}));
    rows.push_back(use(17, 10, bigJarProp, bigJarView, {562, 128}, {270, 66, 140, 110}));  // the cork
    {
        ZoomArt a;
        a.zoom = 18, a.kind = SceneKind::Own, a.own = OwnLayout::TilesAfterItem, a.prop = panelProp, a.view = panelView, a.hit = {150, 102, 380, 180};
        a.captions = caps({"A panel held by four screws", "", "Swap the tiles to mend the picture", "", ""});
        rows.push_back(a);
    }
    rows.push_back(dial(19, 11, Body::Cabinet, 0x3A6A44, switchCabinetProp, {562, 368}));
    rows.push_back(use(20, 0, almanacProp, almanacView, {}, {160, 140, 360, 218}));
    rows.push_back(use(21, 12, cupboardProp, cupboardView, {326, 120}));
    rows.push_back(use(22, 0, bottleProp, bottleView, {}, {240, 200, 200, 130}));
    rows.push_back(use(23, 13, wireBoxProp, wireBoxView, {356, 378}));
    rows.push_back(dial(24, 14, Body::Box, c::brass, clockBoxProp, {137, 228}));
    {
        ZoomArt a;
        a.zoom = 25, a.kind = SceneKind::SelfReveal, a.prop = paintingProp, a.view = paintingView;
        rows.push_back(a);
    }
    // Room 3.
    rows.push_back(dial(26, 15, Body::Cabinet, c::iron, switchPanelProp, {146, 160}));
    rows.push_back(dial(27, 0, Body::Safe, 0x5A3A7A, colourSafeProp, {}, colourSafeEnd));
    // Its colours are seen only once the lamp is lit and the picture beside it looked at (the
    // lock keeps shut till then), so its close-up sends the player there.
    rows.back().captions = caps({"A violet safe with two colour dials", "Its colours are in the picture by the wall lamp", "", ""});
    {
        ZoomArt a;
        a.zoom = 28, a.kind = SceneKind::Own, a.own = OwnLayout::TapThenItem, a.offer = 16, a.prop = automatonProp, a.view = automatonView;
        a.click = {250, 200, 180, 90}, a.hit = {270, 200, 140, 90};
        a.offerAt = {444, 354}, a.offerInRoom = {281, 308};
        a.captions = caps({"A brass flap: tap it to lift it", "", "A slot for a token", "", ""});
        rows.push_back(a);
    }
    rows.push_back(dial(29, 0, Body::Box, 0x2F5FC8, blueBoxProp, {}, blueBoxEnd));
    rows.push_back(dial(30, 17, Body::Box, 0x2F5FC8, toolBoxProp, {416, 370}));
    rows.push_back(use(31, 0, pressProp, pressView, {}, {270, 110, 140, 120}));
    rows.back().captions = caps({"The press's wheel has rusted fast", "", ""});
    rows.push_back(use(32, 18, shifted(grinderProp, 0, 12), grinderView, {410, 282}, {240, 80, 200, 120}));
    return rows;
}

}  // namespace

void addLevel3Rooms(Library& lib) {
    doorPicture(lib);
    defineLamp(lib);
    const std::vector<ZoomArt> rows = zoomRows();
    for (const ZoomArt& z : rows) defineZoom(lib, z);

    struct RoomLayout {
        int first, last;
        std::function<void(Pen&)> furniture;
    };
    const RoomLayout rooms[] = {
        {1, 12,
         [](Pen& p) {
             wall(p, 260);
             // The counter runs across the wall on both sides of the door.
             p.rect({76, 256, 190, 90}, vertical(256, 346, shelfWood, shelfDark), solid(c::outline), 2);
             p.rect({424, 256, 190, 90}, vertical(256, 346, shelfWood, shelfDark), solid(c::outline), 2);
             shelf(p, 84, 168, 100);
             shelf(p, 432, 226, 100);
             p.text("APOTHECARY", 276, 138, 80, 14, c::brassLight);
         }},
        {13, 25,
         [](Pen& p) {
             wall(p, 330);
             p.rect({80, 76, 530, 330}, vertical(76, 406, 0x4A2E1E, 0x24140C), solid(c::outline), 3);
         }},
        {26, 32,
         [](Pen& p) {
             wall(p, 300);
             shelf(p, 356, 160, 110);
             p.rect({230, 330, 100, 70}, solid(0x2A1A10, 0.6));
         }},
    };
    for (int r = 1; r <= 3; ++r) {
        const RoomLayout& l = rooms[r - 1];
        SymbolBuilder b(lib, "L3.Room" + std::to_string(r));
        Pen p{b};
        l.furniture(p);
        for (int z = l.first; z <= l.last; ++z) b.place("m" + std::to_string(z), "L3.Zoom" + std::to_string(z));
        if (r == 2) b.place("m33", "L3.Spot33");
        if (r == 3) b.place("obj20_0", "L3.Item20").at(560, 380).scale(0.9);
    }
}

}  // namespace vm
