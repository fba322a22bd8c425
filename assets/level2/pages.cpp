// The three pages of the inspection window, drawn on its 560 x 380 card (origin at the card's
// top-left): the notebook (item 4), open at the tune of the music box in its leaf and flower
// keys; the folded plan (item 9), which unfolds into the pot stand's order; and the sealed
// letter (item 16), which the penknife opens on a matchbox.
#include "assets/level2/puzzles.h"
#include "assets/level2/rooms.h"
#include "assets/level2/scenes.h"

namespace vm {

namespace {

using namespace art;
using namespace art::glasshouse;
namespace c = art::glasshouse::col;

void title(SymbolBuilder& b, const std::string& text, int first = 1, int last = 0) {
    centredLine(b, "", 0, 560, 34, text, textStyle(22, pal::amberLight, true), first, last);
}

void notebookPage(Library& lib) {
    SymbolBuilder b(lib, "L2.Page1");
    b.label(1, "a1");
    Pen p{b};
    title(b, "Notebook");
    p.rrect({36, 62, 488, 290}, 8, solid(pal::black, 0.3));
    p.rrect({30, 56, 488, 290}, 8, solid(c::paper), solid(c::outline), 2);
    p.line({{274, 60}, {274, 342}}, c::paperDark, 2);
    TextStyle ink = textStyle(17, c::inkBlue, false, TextAlign::Left);
    b.text("", {50, 76, 220, 24}, ink, "The music box's tune,");
    b.text("", {50, 100, 220, 24}, ink, "key by key:");
    b.text("", {290, 76, 220, 24}, ink, "(ten notes, then it");
    b.text("", {290, 100, 220, 24}, ink, "opens by itself)");
    // the tune, in the keys' own faces: two rows of five, high enough that the numbers stay clear
    // of the Down button an open close-up shows below the card
    const auto& tune = pressAnswer(19);
    for (size_t i = 0; i < tune.size(); ++i) {
        const Point at{80.0 + double(i % 5) * 100, 166.0 + double(i / 5) * 84};
        drawPad(p, 19, tune[i], at, 62);
        p.text(std::to_string(i + 1), at.x - 20, 40, at.y + 42, 13, c::inkBlue, false);
    }
}

void planPage(Library& lib) {
    const zoom::Frames fr = zoom::Frames::of({1, kAnimation, 1});
    SymbolBuilder b(lib, "L2.Page2", fr.total);
    fr.label(b);
    title(b, "Folded plan");
    eachStretch(b, fr, [&](Pen& p, int label, double t) {
        const double u = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
        // Unfolded, the sheet keeps below the line under the title.
        const double w = lerp(160, 480, u), h = lerp(130, 226, u);
        const Rect sheet{280 - w / 2, 202 - h / 2, w, h};
        p.rect({sheet.x + 6, sheet.y + 6, w, h}, solid(pal::black, 0.3));
        p.rect(sheet, solid(c::paper), solid(c::outline), 2);
        p.line({{280, sheet.y}, {280, sheet.bottom()}}, c::paperDark, 1.5);
        p.line({{sheet.x, 202}, {sheet.right(), 202}}, c::paperDark, 1.5);
        if (label == 3) {
            drawPotPlan(p, {80, 100, 400, 204}, true);
        } else if (label == 1) {
            p.circle({330, 160}, 12, solid(c::tulip), solid(c::outline), 1.5);
            p.text("Tap to unfold", 200, 160, 290, 16, pal::cream, false);
        }
    });
    // Under the title, clear of the close-up's Down button below the card.
    centredLine(b, "", 0, 560, 68, "The pot stand, pots in this order", textStyle(16, pal::cream), fr.at(3), fr.at(3));
    placeClick(lib, b, "L2.Page2", {200, 135, 160, 130}, {{1, 1}}, fr.total);
}

void letterPage(Library& lib) {
    const zoom::Frames fr = zoom::Frames::of({1, kAnimation, 1});
    SymbolBuilder b(lib, "L2.Page3", fr.total);
    fr.label(b);
    title(b, "Sealed letter");
    eachStretch(b, fr, [&](Pen& p, int label, double t) {
        const Rect env{120, 124, 320, 180};
        p.rect({env.x + 6, env.y + 6, env.w, env.h}, solid(pal::black, 0.3));
        p.rect(env, solid(c::paper), solid(c::outline), 2.5);
        const double open = label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1;
        const double tipY = lerp(env.y + 100, env.y - 34, open);  // open, it stops below the lines above
        p.poly({{env.x, env.y}, {280, tipY}, {env.right(), env.y}}, solid(open > 0.5 ? c::paperDark : c::paper), solid(c::outline), 2);
        if (open < 0.5) {
            p.circle({280, env.y + 100}, 22, solid(0xB8242A), solid(c::outline), 2);
            tulipHead(p, {280, env.y + 98}, 22, 0x7A101A);
        }
    });
    // Its lines under the title, clear of the close-up's Down button below the card.
    centredLine(b, "", 0, 560, 70, "Sealed with red wax; it wants cutting open", textStyle(16, pal::cream), 1, 1);
    placeHitArea(lib, b, "L2.Page3", {200, 150, 160, 140}, 1, 1);
    centredLine(b, "", 0, 560, 70, "Inside the letter: a matchbox", textStyle(16, pal::amberLight, true), fr.at(3), fr.at(3));
    zoom::placePickup(b, kNames, 17, {280, 200}, 1.6, fr.at(3), fr.at(3));
}

}  // namespace

void addLevel2Pages(Library& lib) {
    notebookPage(lib);
    planPage(lib);
    letterPage(lib);
}

}  // namespace vm
