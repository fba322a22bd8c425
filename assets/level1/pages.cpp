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
    // The scrap of paper, torn along its right edge. Its words and wheels keep clear of the Close
    // button at the card's top right and of the Down button over its bottom middle.
    std::vector<Point> sheet{{70, 66}, {462, 64}};
    for (int i = 1; i <= 10; ++i) sheet.push_back({462 + (i % 2 ? -18.0 : 10.0) + (i % 3) * 4, 64 + i * 23.0});
    sheet.push_back({482, 298});
    sheet.push_back({74, 302});
    p.poly(moved(sheet, 6, 8), solid(pal::black, 0.35));
    p.poly(sheet, vertical(64, 302, c::paper, c::paperDark), solid(c::outline), 2);
    p.rect({84, 78, 90, 10}, solid(0xC8A070, 0.35));
    // a fold across the paper, under the writing
    p.line({{80, 170}, {452, 166}}, c::paperDark, 1.5, 0.6);
    // the hand-written lines
    TextStyle ink = textStyle(18, 0x3A2A4A, false, TextAlign::Left);
    b.text("", {100, 80, 340, 26}, ink, "The chest by the shelves keeps");
    b.text("", {100, 106, 340, 26}, ink, "its three wheels set like this:");
    drawDialAnswer(p, 29, {270, 192}, 104);
    b.text("", {100, 252, 340, 26}, ink, "Don't lose it again.   -- E.");
}

void locketPage(Library& lib) {
    SymbolBuilder b(lib, "L1.Page2");
    b.label(1, "a1");
    Pen p{b};
    centredLine(b, "", 0, 560, 34, "Locket", textStyle(22, pal::amberLight, true));
    // The chain, the two halves opened on their hinge: a portrait on the left, numbers on the
    // right; beside them the wheels that take them. All of it clear of the Close button at the
    // card's top right and of the Down button over its bottom middle.
    const Point left{142, 196}, right{302, 196};
    for (int i = 0; i < 11; ++i) {
        double a = kPi * (1.1 + i * 0.08);
        p.circle({222 + std::cos(a) * 110, 186 + std::sin(a) * 110}, 6, none(), solid(c::brass), 3);
    }
    for (Point h : {left, right}) {
        p.ellipse(oval({h.x + 5, h.y + 8}, 76, 96), solid(pal::black, 0.35));
        p.ellipse(oval(h, 76, 96), vertical(h.y - 96, h.y + 96, c::brassLight, c::brassDark), solid(c::outline), 3);
        p.ellipse(oval(h, 63, 82), vertical(h.y - 82, h.y + 82, 0xF4E4B0, c::brass), solid(c::brassDark), 2);
    }
    p.rect({212, 180, 20, 32}, solid(c::brassDark), solid(c::outline), 2);
    // the portrait: a lady in silhouette on blue
    p.ellipse(oval(left, 50, 68), vertical(left.y - 68, left.y + 68, 0x3A4A8A, 0x1E2660));
    p.circle({left.x, left.y - 16}, 20, solid(0x0E1226));
    p.poly({{left.x - 34, left.y + 52}, {left.x - 20, left.y + 8}, {left.x + 20, left.y + 8}, {left.x + 34, left.y + 52}},
           solid(0x0E1226));
    // the engraving: the numbers, one under the other, in the figure colour of the cabinet's
    // wheels, under the cabinet's emblem
    const char* digits[] = {"8", "4", "6"};
    const uint32_t figure = dialLook(20).figure;
    drawDialEmblem(p, 20, {right.x, right.y - 62}, 18);
    for (int i = 0; i < 3; ++i)
        centredLine(b, "", right.x - 50, 100, right.y - 22 + i * 40, digits[i], textStyle(34, figure, true));
    // beside: the same as the wheels of the lock show them
    drawDialAnswer(p, 20, {455, 196}, 56);
}

}  // namespace

void addLevel1Pages(Library& lib) {
    tornNotePage(lib);
    locketPage(lib);
}

}  // namespace vm
