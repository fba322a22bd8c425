// The two pages of level 3's inspection window, on its 560 x 380 card (origin at the card's
// top-left): the sealed envelope (item 14), which opens on a tap of its seal and holds the lantern
// slide (item 19), and the recipe card (item 10), which tells how the six blue levers stand.
#include "assets/level3/locks.h"
#include "assets/level3/rooms.h"
#include "assets/level3/zooms.h"

namespace vm {

namespace {

using namespace art;
using namespace art::shop;
namespace c = art::shop::col;

void envelopePage(Library& lib) {
    {
        SymbolBuilder s(lib, "L3.Page1.seal");
        Pen p{s};
        p.circle({0, 0}, 34, solid(c::wax), solid(0x5A1010), 3);
        p.poly(star({0, 0}, 18, solid(0xE85050)).points, solid(0xE85050));
        p.circle({0, 0}, 44, none(), solid(c::lamp, 0.5), 2.5);
    }
    SymbolBuilder b(lib, "L3.Page1", 14);
    b.stopped();
    b.label(1, "a1").label(2, "a2").label(14, "a3");
    for (int f = 1; f <= 14; ++f) {
        Pen p{b, f, f};
        const double open = f == 1 ? 0 : f >= 14 ? 1 : ease::quadOut(double(f - 2) / 11);
        centredLine(b, "", 0, 560, 34, "Envelope", textStyle(22, pal::amberLight, true), f, f);
        p.rect({96, 120, 368, 220}, vertical(120, 340, c::paper, c::paperDark), solid(c::outline), 3);
        // The flap folds up as it opens.
        const double tip = 250 - 200 * open;
        p.poly({{96, 120}, {464, 120}, {280, tip}}, vertical(std::min(120.0, tip), std::max(120.0, tip), 0xF8ECD0, c::paperDark),
               solid(c::outline), 2.5);
        // Above the envelope, clear of the close-up's Down button below the card.
        if (f == 1) centredLine(b, "", 0, 560, 74, "Sealed with red wax", textStyle(16, pal::mist), f, f);
    }
    b.place("clickmc", "L3.Page1.seal", 1, 1).at(280, 250);
    b.place("obj19_0", "L3.Item19", 14, 14).at(280, 250).scale(1.6);
}

void recipePage(Library& lib) {
    SymbolBuilder b(lib, "L3.Page2");
    b.label(1, "a1");
    Pen p{b};
    centredLine(b, "", 0, 560, 34, "Recipe card", textStyle(22, pal::amberLight, true));
    p.rect({60, 64, 440, 290}, vertical(64, 354, c::paper, c::paperDark), solid(c::outline), 3);
    p.rect({72, 76, 416, 266}, none(), solid(0x2F5FC8), 2);
    TextStyle ink = textStyle(18, 0x2A2A4A, false, TextAlign::Left);
    b.text("", {96, 92, 380, 26}, ink, "Tincture of the back room:");
    b.text("", {96, 120, 380, 26}, ink, "set the blue levers just so.");
    drawDialClue(p, 26, {280, 212}, 90);
    b.text("", {96, 266, 380, 26}, ink, "Then wind the music box.");
}

}  // namespace

void addLevel3Pages(Library& lib) {
    envelopePage(lib);
    recipePage(lib);
}

}  // namespace vm
