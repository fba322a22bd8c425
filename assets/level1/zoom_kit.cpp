/*
 * Lays out frame labels and paints the shared pieces of the zoom views. Frames turns stretch
 * lengths into label positions, so the ranges follow when a length changes. defineSpot and
 * defineZoom meet through names alone: one defines "L1.Spot<z>", the other places it on frame 1
 * and "L1.Inner<z>" on frame 2, so both need the same z. Within a painter the order of calls is
 * the stacking order, from the ground up.
 */
#include "assets/level1/zoom_kit.h"

#include <algorithm>

namespace vm::art::study {

// Each label starts at the running sum of the lengths before it, counted from frame 1. {1, 16, 1}
// gives starts 1, 2 and 18 and a total of 18; an empty list gives no labels and a total of 0.
Frames Frames::of(std::vector<int> lengths) {
    Frames f;
    int at = 1;
    for (int len : lengths) {
        f.start.push_back(at);
        // A length of zero or less still takes one frame, so no two labels share a start.
        at += std::max(1, len);
    }
    f.total = at - 1;
    return f;
}

void Frames::label(SymbolBuilder& b) const {
    for (size_t i = 0; i < start.size(); ++i) b.label(start[i], "a" + std::to_string(i + 1));
}

Frames useFrames(int animation) { return Frames::of({1, animation, 1}); }
Frames subViewFrames(int animation) { return Frames::of({1, 1, animation, 1}); }
// With the defaults 16 and 40 the labels start at 1, 2, 18, 19 and 59, and the total is 59.
Frames switchFrames(int uncover, int work) { return Frames::of({1, uncover, 1, work, 1}); }
Frames lensFrames(int animation) { return Frames::of({1, animation, 1}); }

void closeupBackdrop(SymbolBuilder& b, uint32_t top, uint32_t bottom, int first, int last) {
    Pen p{b, first, last};
    p.rect({0, 0, 680, 480}, solid(0x070A18));
    const Rect card{16, 14, 648, 452};
    // The wood is a larger shape under the card, showing as a 6 px rim. Its corner radius is the
    // card's 20 plus those 6, which keeps the rim even round the corners.
    p.rrect({card.x - 6, card.y - 6, card.w + 12, card.h + 12}, 26, vertical(card.y, card.bottom(), col::woodLight, col::woodDeep));
    p.rrect(card, 20, vertical(card.y, card.bottom(), top, bottom), solid(col::woodDark), 3);
    // Lamplight falling on the middle of the view.
    glowSpot(b, {340, 220}, 300, col::lamp, 0.16, first, last);
    p.rrect({card.x + 4, card.y + 4, card.w - 8, card.h - 8}, 17, none(), solid(col::lamp, 0.15), 2);
}

void closeupTable(SymbolBuilder& b, double y, int first, int last) {
    Pen p{b, first, last};
    // The height works out as 460 - y, so the table ends at 460 whatever y is, just inside the
    // card's bottom edge at 466. y has to stay below 460.
    p.rect({20, y, 640, 448 - y + 12}, vertical(y, 460, col::wood, col::woodDeep));
    p.rect({20, y, 640, 10}, vertical(y, y + 10, col::woodLight, col::wood));
    p.line({{20, y + 10}, {660, y + 10}}, col::woodDeep, 2);
    for (int i = 0; i < 4; ++i) p.line({{40.0 + i * 170, y + 30 + i * 9}, {150.0 + i * 170, y + 34 + i * 9}}, col::woodDark, 2, 0.6);
}

void roomShell(SymbolBuilder& b, double wainscot) {
    Pen p{b};
    p.rect({0, 0, 800, 400}, vertical(0, 400, col::wallLight, col::wallDark));
    // Wallpaper: faint stripes with a small lozenge between them.
    for (double x = 20; x < 800; x += 40) {
        p.rect({x, 64, 3, wainscot - 64}, solid(pal::white, 0.035));
        // x + 21.5 is midway between the centres of two stripes. With the wainscot at 300 the rows
        // fall at 100, 160 and 220.
        for (double y = 100; y < wainscot - 20; y += 60)
            p.poly({{x + 21.5, y - 5}, {x + 25.5, y}, {x + 21.5, y + 5}, {x + 17.5, y}}, solid(col::lamp, 0.06));
    }
    // Cornice and picture rail.
    p.rect({0, 0, 800, 52}, vertical(0, 52, col::wallDark, col::wall));
    p.rect({0, 52, 800, 12}, vertical(52, 64, col::woodLight, col::woodDark));
    // Wainscot panels, the dado rail on top.
    p.rect({0, wainscot, 800, 400 - wainscot}, vertical(wainscot, 400, col::wood, col::woodDark));
    for (double x = 14; x < 800; x += 112)
        p.rrect({x, wainscot + 20, 92, 400 - wainscot - 40}, 4, vertical(wainscot + 20, 380, col::woodDark, col::wood),
                solid(col::woodDeep, 0.8), 2);
    p.rect({0, wainscot - 8, 800, 12}, vertical(wainscot - 8, wainscot + 4, col::woodLight, col::woodDark));
    // Floor boards and the skirting.
    p.rect({0, 400, 800, 80}, vertical(400, 480, col::floorLight, col::floor));
    for (double y : {418.0, 440.0, 464.0}) p.line({{0, y}, {800, y}}, col::woodDeep, 1.5, 0.6);
    for (int i = 0; i < 9; ++i) {
        double y0 = i % 3 == 0 ? 400 : i % 3 == 1 ? 418 : 440, y1 = y0 + (i % 3 == 2 ? 24 : 18);
        double x = 40 + i * 97 + (i % 2) * 30;
        p.line({{x, y0}, {x, y1}}, col::woodDeep, 1.5, 0.6);
    }
    // Painted after both wall and floor, because it covers their seam at y = 400.
    p.rect({0, 392, 800, 10}, vertical(392, 402, col::woodDark, col::woodDeep));
}

void caption(SymbolBuilder& b, const std::string& text, uint32_t colour, int first, int last, bool bold) {
    TextStyle shadow = textStyle(18, pal::black, bold);
    shadow.color = Color::rgb(pal::black, 0.6);
    // The shadow goes down first, 2 px right and below, so the coloured line lies on top of it.
    // The 600 px field starting at 40 centres the text on x = 340, the middle of the view.
    centredLine(b, "", 42, 600, 94, text, shadow, first, last);
    centredLine(b, "", 40, 600, 92, text, textStyle(18, colour, bold), first, last);
}

void placeHitArea(Library& lib, SymbolBuilder& inner, const std::string& owner, Rect area, int first, int last) {
    const std::string name = owner + ".hit";
    SymbolBuilder h(lib, name);
    Pen p{h};
    p.ellipse({0, 0, area.w, area.h}, solid(col::lamp, 0.05), solid(col::lamp, 0.35), 2.5);
    p.ellipse({8, 8, area.w - 16, area.h - 16}, none(), solid(col::lamp, 0.15), 1.5);
    // The ring is drawn from 0,0 in its own symbol and only this placement moves it to the area.
    // The symbol's name depends on owner alone, so two areas under one owner would define the same
    // name twice.
    inner.place("hitMc", name, first, last).at(area.x, area.y);
}

std::string defineArt(Library& lib, const std::string& name, const std::function<void(Pen&)>& draw) {
    SymbolBuilder b(lib, name);
    Pen p{b};
    draw(p);
    return name;
}

void defineZoom(Library& lib, int z, bool spot, const std::function<void(Pen&)>& prop) {
    const std::string n = std::to_string(z);
    SymbolBuilder b(lib, "L1.Zoom" + n, 2);
    b.label(1, "a1").label(2, "a2");
    // A spot picture takes precedence and prop is then ignored; with neither, frame 1 stays blank.
    // The suffixes are not frame numbers: m<z>_2 is on frame 1 and m<z>_1 on frame 2.
    if (spot) {
        b.place("m" + n + "_2", "L1.Spot" + n, 1, 1);
    } else if (prop) {
        Pen p{b, 1, 1};
        prop(p);
    }
    b.place("m" + n + "_1", "L1.Inner" + n, 2, 2);
}

void defineSpot(Library& lib, int z, int states, const std::function<void(Pen&, int)>& draw, SpotItem item) {
    SymbolBuilder b(lib, "L1.Spot" + std::to_string(z), states);
    for (int s = 1; s <= states; ++s) {
        b.label(s, "a" + std::to_string(s));
        Pen p{b, s, s};
        draw(p, s);
    }
    if (item.item) {
        const std::string name = "obj" + std::to_string(item.item) + "_0";
        const std::string pic = "L1.Item" + std::to_string(item.item);
        // One placement per run of consecutive states, so the child is the same clip across a run.
        std::vector<int> st = item.states;
        // The run search below compares neighbours only, so the states must be in rising order.
        std::sort(st.begin(), st.end());
        // States {5, 1, 2} become one placement on 1..2 and another on 5..5. A repeated state
        // would end a run early and start an overlapping one, so each should be listed once.
        for (size_t i = 0; i < st.size();) {
            size_t j = i;
            while (j + 1 < st.size() && st[j + 1] == st[j] + 1) ++j;
            b.place(name, pic, st[i], st[j]).at(item.at.x, item.at.y).scale(item.scale);
            i = j + 1;
        }
    }
}

}  // namespace vm::art::study
