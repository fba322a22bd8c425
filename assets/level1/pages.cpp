// The two pages of the inspection window, drawn on its 560 x 380 card (origin at the card's
// top-left): the torn note (item 4), whose scrawl gives the wheels of the chest 3 7 4, and the
// locket (item 10) opened, with 8 4 6 engraved inside.
#include <cmath>

#include "assets/level1/locks.h"
#include "assets/level1/rooms.h"

namespace vm {

namespace {

using namespace art;
using namespace art::study;
namespace c = art::study::col;

void tornNotePage(Library& lib) {
    SymbolBuilder b(lib, "L1.Page1");
    b.label(1, "a1");
    Pen p{b};
    centredLine(b, "", 0, 560, 34, "Torn note", textStyle(22, pal::amberLight, true));
    // the scrap of paper, torn along its right edge
    std::vector<Point> sheet{{70, 62}, {470, 58}};
    for (int i = 1; i <= 12; ++i) sheet.push_back({470 + (i % 2 ? -18.0 : 10.0) + (i % 3) * 4, 58 + i * 24.0});
    sheet.push_back({490, 346});
    sheet.push_back({74, 350});
    p.poly(moved(sheet, 6, 8), solid(pal::black, 0.35));
    p.poly(sheet, vertical(58, 350, c::paper, c::paperDark), solid(c::outline), 2);
    p.rect({84, 80, 90, 10}, solid(0xC8A070, 0.35));
    // the hand-written lines
    TextStyle ink = textStyle(18, 0x3A2A4A, false, TextAlign::Left);
    b.text("", {100, 86, 340, 26}, ink, "The chest by the shelves keeps");
    b.text("", {100, 114, 340, 26}, ink, "its three wheels set like this:");
    drawDialAnswer(p, 29, {270, 222}, 120);
    b.text("", {100, 296, 340, 26}, ink, "Don't lose it again.   -- E.");
    // a coffee ring and a fold
    p.circle({400, 300}, 30, none(), solid(0x8A6A3A, 0.25), 5);
    p.line({{80, 200}, {460, 196}}, c::paperDark, 1.5, 0.6);
}

void locketPage(Library& lib) {
    SymbolBuilder b(lib, "L1.Page2");
    b.label(1, "a1");
    Pen p{b};
    centredLine(b, "", 0, 560, 34, "Locket", textStyle(22, pal::amberLight, true));
    // the chain, the two halves opened on their hinge: a portrait on the left, numbers on the right
    for (int i = 0; i < 11; ++i) {
        double a = kPi * (1.1 + i * 0.08);
        p.circle({280 + std::cos(a) * 120, 190 + std::sin(a) * 120}, 6, none(), solid(c::brass), 3);
    }
    const Point left{190, 196}, right{370, 196};
    for (Point h : {left, right}) {
        p.ellipse(oval({h.x + 5, h.y + 8}, 86, 110), solid(pal::black, 0.35));
        p.ellipse(oval(h, 86, 110), vertical(h.y - 110, h.y + 110, c::brassLight, c::brassDark), solid(c::outline), 3);
        p.ellipse(oval(h, 72, 94), vertical(h.y - 94, h.y + 94, 0xF4E4B0, c::brass), solid(c::brassDark), 2);
    }
    p.rect({270, 180, 20, 32}, solid(c::brassDark), solid(c::outline), 2);
    // the portrait: a lady in silhouette on blue
    p.ellipse(oval(left, 58, 78), vertical(left.y - 78, left.y + 78, 0x3A4A8A, 0x1E2660));
    p.circle({left.x, left.y - 18}, 22, solid(0x0E1226));
    p.poly({{left.x - 40, left.y + 60}, {left.x - 24, left.y + 10}, {left.x + 24, left.y + 10}, {left.x + 40, left.y + 60}},
           solid(0x0E1226));
    // the engraving: the numbers, one under the other
    const char* digits[] = {"8", "4", "6"};
    for (int i = 0; i < 3; ++i)
        centredLine(b, "", right.x - 50, 100, right.y - 52 + i * 52, digits[i], textStyle(40, 0x5A3A08, true));
    // below: the same as the wheels of a lock would show them
    drawDialAnswer(p, 20, {280, 342}, 58);
}

}  // namespace

void addLevel1Pages(Library& lib) {
    tornNotePage(lib);
    locketPage(lib);
}

}  // namespace vm
