// Room 4 of the study, the bookshelf wall: the tall bookcase with its cupboard, the standard lamp,
// the vent grille and the sea chest. Zoom views 27 to 35.
//
//   27 the lighthouse money box  use scene: a coin lights it and opens its door; the UV torch
//   28 the bookcase cupboard     sub-view: five pads; the oil can inside
//   29 the sea chest             sub-view: three dials (1..9) on its padlock; the screwdriver
//   30 the vent grille           use scene: the screwdriver takes it off; the matches behind
//   31 the standard lamp         sub-view drop target: the bulb in its socket; the coin it lights
//   32 the six books             lock scene: a pad on each spine; behind them zoom 12's dials
//   33 the captain's box         lock scene: four pads; the magnifier inside
//   34 the clasped book          use scene: the small key opens it; a gear in its hollow
//   35 the tin robot             use scene: the battery wakes it; its head opens on the knob
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/level1/locks.h"
#include "assets/level1/rooms.h"
#include "assets/level1/study.h"

namespace vm {

namespace {

using namespace art;
using namespace art::study;
using namespace art::zoom;
namespace c = art::study::col;

// ---------------------------------------------------------------- the wall

// A row of plain books standing from x over [x, x1) on a shelf at `floor`, seeded so each row
// differs; the muted colours keep them quieter than the books that matter.
void plainBooks(Pen& p, double x, double x1, double floor, double tallest, int seed) {
    static const uint32_t tones[] = {0x5A2A2A, 0x2A3A5A, 0x3A4A2A, 0x4A3A2A, 0x3A2A4A, 0x5A4A2A};
    int k = seed;
    while (x < x1 - 8) {
        k = (k * 7 + 3) % 11;
        double w = 12 + k % 4 * 3, h = tallest - (k % 5) * 5;
        w = std::min(w, x1 - x);
        uint32_t tone = tones[size_t(k % 6)];
        p.rect({x, floor - h, w, h}, vertical(floor - h, floor, mix(tone, pal::white, 0.1), mix(tone, pal::black, 0.2)), solid(c::outline),
               1.5);
        p.rect({x + 2, floor - h + 6, w - 4, 2}, solid(c::brass, 0.5));
        x += w + 1;
    }
}

// A row of plain books over [x, x1) on a close-up's shelf, `tallest` high, seeded by `seed`.
struct BookRow {
    double x, x1, tallest;
    int seed;
};
// The shelf a close-up's prop stands on, from y down to the frame, with rows of plain books on it.
void bookShelf(SymbolBuilder& b, double y, std::initializer_list<BookRow> rows = {}) {
    Pen p{b};
    p.rect({14, y, 652, 466 - y}, vertical(y, 466, c::woodLight, c::wood));
    for (const BookRow& r : rows) plainBooks(p, r.x, r.x1, y, r.tallest, r.seed);
}

void drawBookshelfWall(Pen& p) {
    studyWall(p);
    // the sconce's candle, the light of this wall
    glowSpot(p.b, {566, 206}, 80, c::lamp, 0.5, p.first, p.last);
    p.rimmed({{556, 232}, {576, 232}, {572, 240}, {560, 240}}, solid(c::brass), 2);
    p.rod({{566, 240}, {566, 254}, {552, 262}}, c::brass, 3);
    p.rect({561, 208, 10, 24}, solid(c::paper), solid(c::outline), 1.5);
    p.ellipse(oval({566, 200}, 4, 8), solid(c::lamp), solid(c::fire), 1);
    // the standard lamp's pool on the floor and the rug
    p.poly({{150, 470}, {540, 470}, {500, 404}, {190, 404}}, solid(0x1E3A4A, 0.8));
    p.poly({{166, 462}, {524, 462}, {492, 410}, {198, 410}}, none(), solid(c::brass, 0.35), 2);
    // the bookcase: crown, sides, back, shelves and plinth
    p.rimmed({{160, 64}, {510, 64}, {510, 80}, {160, 80}}, vertical(64, 80, c::woodLight, c::wood), 2.5);
    p.rect({182, 80, 306, 228}, vertical(80, 308, c::woodDeep, 0x1E1008));
    p.rimmed({{168, 80}, {182, 80}, {182, 392}, {168, 392}}, solid(c::wood), 2);
    p.rimmed({{488, 80}, {502, 80}, {502, 392}, {488, 392}}, solid(c::wood), 2);
    for (double y : {136.0, 214.0, 300.0}) p.rimmed({{176, y}, {494, y}, {494, y + 8}, {176, y + 8}}, vertical(y, y + 8, c::woodLight, c::wood), 2);
    p.rect({182, 308, 306, 84}, solid(c::woodDark));
    p.rimmed({{164, 392}, {506, 392}, {506, 402}, {164, 402}}, solid(c::woodDeep), 2);
    // the books that only fill the shelves
    plainBooks(p, 268, 486, 136, 48, 1);
    plainBooks(p, 338, 392, 214, 60, 4);
    plainBooks(p, 472, 487, 214, 58, 2);
    plainBooks(p, 316, 362, 300, 66, 5);
    plainBooks(p, 436, 486, 300, 70, 3);
}

// ---------------------------------------------------------------- 27: the lighthouse money box

// The money box: a striped tower on a rock base with its lantern (lit by `light`) and the coin
// slot in its roof; its door at the foot opened by `open`.
void lighthouseBox(Pen& p, Point base, double s, double light, double open) {
    const double bw = 34 * s, tw = 22 * s, h = 80 * s, top = base.y - h;
    p.rimmed({{base.x - bw * 0.75, base.y}, {base.x + bw * 0.75, base.y}, {base.x + bw * 0.6, base.y - 8 * s}, {base.x - bw * 0.6, base.y - 8 * s}},
             solid(c::ironLight), std::max(1.0, 2 * s));
    auto half = [&](double y) { return tw / 2 + (bw - tw) / 2 * (y - top) / h; };
    const double y0 = base.y - 8 * s;
    p.rimmed({{base.x - half(y0), y0}, {base.x + half(y0), y0}, {base.x + half(top), top}, {base.x - half(top), top}}, solid(0xF4F0E8),
             std::max(1.0, 2.5 * s));
    for (int i = 0; i < 3; ++i) {
        double a = top + h * (0.15 + i * 0.3), b = a + h * 0.13;
        p.poly({{base.x - half(b), b}, {base.x + half(b), b}, {base.x + half(a), a}, {base.x - half(a), a}}, solid(c::red));
    }
    p.rimmed({{base.x - half(y0), y0}, {base.x + half(y0), y0}, {base.x + half(top), top}, {base.x - half(top), top}}, none(),
             std::max(1.0, 2.5 * s));
    // gallery, lantern and roof with the slot
    p.rect({base.x - tw * 0.7, top - 3 * s, tw * 1.4, 4 * s}, solid(c::ironDark), solid(c::outline), std::max(1.0, s));
    Rect lantern{base.x - tw * 0.4, top - 17 * s, tw * 0.8, 14 * s};
    p.rect(lantern, light > 0 ? solid(mix(0x2A2E44, c::lamp, light)) : solid(0x2A2E44), solid(c::outline), std::max(1.0, 1.5 * s));
    p.line({{lantern.x + lantern.w / 2, lantern.y}, {lantern.x + lantern.w / 2, lantern.bottom()}}, c::ironDark, std::max(1.0, s));
    p.rimmed({{lantern.x - 3 * s, lantern.y}, {lantern.right() + 3 * s, lantern.y}, {base.x, lantern.y - 12 * s}}, solid(c::red),
             std::max(1.0, 2 * s));
    // the coin slot: a black slit in a brass plate on the roof's face
    const Point slot{base.x, lantern.y - 4.5 * s};
    p.rrect({slot.x - 7 * s, slot.y - 3 * s, 14 * s, 6 * s}, 1.5 * s, vertical(slot.y - 3 * s, slot.y + 3 * s, c::brassLight, c::brassDark),
            solid(c::outline), std::max(0.8, 1.2 * s));
    p.rect({slot.x - 4.8 * s, slot.y - 1.1 * s, 9.6 * s, 2.2 * s}, solid(0x0A0604));
    p.line({{slot.x - 4.8 * s, slot.y + 1.6 * s}, {slot.x + 4.8 * s, slot.y + 1.6 * s}}, c::brassLight, std::max(0.6, 0.6 * s), 0.8);
    if (light > 0) glowSpot(p.b, lantern.centre(), 26 * s * light, c::lamp, 0.6 * light, p.first, p.last);
    // the door at the foot
    Rect door{base.x - 10 * s, y0 - 28 * s, 20 * s, 28 * s};
    p.rect(door, solid(0x140C08), solid(c::outline), std::max(1.0, 1.5 * s));
    if (open < 1)
        swingLeft(p, door, open, solid(c::woodDark), solid(c::woodDeep), std::max(1.0, 1.5 * s));
    else
        swingLeft(p, door, 1, solid(c::woodDark), solid(c::woodDeep), std::max(1.0, 1.5 * s));
    if (open <= 0) p.circle({door.right() - 3 * s, door.y + door.h * 0.55}, 1.5 * s, solid(c::brass));
}

void spot27(ZoomView& v) {
    shutOpenSpot(v, Pickup{{228, 118}, 0.3},
                 [](Pen& p, bool open) { lighthouseBox(p, {228, 136}, 0.56, open ? 1 : 0, open ? 1 : 0); });
}

void inner27(Library& lib, ZoomView& v) {
    const Frames s = useFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDeep, 0x1E1008);
    bookShelf(b, 410, {{400, 666, 220, 3}, {14, 110, 230, 5}});
    // standing left of the Down button, low enough for the caption over it
    const Point base{214, 410};
    const double sc = 2.7;
    const Point slot{base.x, base.y - 80 * sc - 17 * sc - 4.5 * sc};
    const int in = s.at(2) + 6, lit = s.at(2) + 11;
    eachFrame(b, s.at(1), s.at(2) + 6, [&](Pen& p, double) { lighthouseBox(p, base, sc, 0, 0); });
    // a2: the coin drops in the slot; the lantern lights and the door swings open
    {
        auto coin = b.place("", names().item(17), s.at(2), in);
        coin.key(s.at(2), 560, 120, 1.4).tweenTo(in - 2, slot.x, slot.y - 30, 1.2).tweenTo(in, slot.x, slot.y, 0.6, 0);
    }
    eachFrame(b, in + 1, lit, [&](Pen& p, double t) { lighthouseBox(p, base, sc, t, 0); });
    eachFrame(b, lit + 1, s.end(2), [&](Pen& p, double t) { lighthouseBox(p, base, sc, 1, ease::cubicOut(t)); });
    {
        Pen p{b, s.at(3), s.end(3)};
        lighthouseBox(p, base, sc, 1, 1);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A lighthouse money box with a coin slot", "Its light came on and its door opened");
    // the glow a little below the slot, so that its ring stays clear of the caption
    dropZone(lib, v, "L1.R4.Hit27", {slot.x, slot.y + 10}, 130);
    v.pickup({base.x, base.y - 8 * sc - 14 * sc}, 1.1);
}

// ---------------------------------------------------------------- 28: the bookcase cupboard

// The two doors of the cupboard over r, opened by `open`, with the button plate between them.
void cupboard(Pen& p, Rect r, double s, double open, bool plate) {
    p.rect(r, vertical(r.y, r.bottom(), 0x140C08, 0x2E1A0E), solid(c::outline), std::max(1.0, 2 * s));
    if (open > 0) p.rect({r.x, r.y + r.h * 0.5, r.w, 4 * s}, solid(c::wood));
    const Rect left{r.x, r.y, r.w / 2, r.h}, right{r.x + r.w / 2, r.y, r.w / 2, r.h};
    auto face = [&](Rect d) {
        p.rimmed({{d.x, d.y}, {d.right(), d.y}, {d.right(), d.bottom()}, {d.x, d.bottom()}}, vertical(d.y, d.bottom(), c::wood, c::woodDark),
                 std::max(1.0, 2 * s));
        p.rrect({d.x + 8 * s, d.y + 8 * s, d.w - 16 * s, d.h - 16 * s}, 3 * s, none(), solid(c::woodDeep, 0.7), std::max(1.0, 2 * s));
    };
    if (open <= 0) {
        face(left);
        face(right);
        p.circle({left.right() - 10 * s, r.y + r.h * 0.5}, 3 * s, solid(c::brass), solid(c::outline), std::max(1.0, s));
        p.circle({right.x + 10 * s, r.y + r.h * 0.5}, 3 * s, solid(c::brass), solid(c::outline), std::max(1.0, s));
        if (plate) {
            Rect pl{r.x + r.w / 2 - 16 * s, r.y + 6 * s, 32 * s, 14 * s};
            p.rrect(pl, 2 * s, vertical(pl.y, pl.bottom(), c::brassLight, c::brassDark), solid(c::outline), std::max(1.0, s));
            for (int i = 0; i < 5; ++i) p.circle({pl.x + (4 + i * 6) * s, pl.y + 7 * s}, 1.8 * s, solid(c::paper));
        }
        return;
    }
    swingLeft(p, left, open, vertical(r.y, r.bottom(), c::wood, c::woodDark), horizontal(r.x - r.w / 2, r.x, c::woodLight, c::woodDark),
              std::max(1.0, 2 * s));
    swingRight(p, right, open, vertical(r.y, r.bottom(), c::wood, c::woodDark), horizontal(r.right(), r.right() + r.w / 2, c::woodDark, c::woodLight),
               std::max(1.0, 2 * s));
}

void spot28(ZoomView& v) {
    const Rect r{186, 310, 298, 80};
    shutOpenSpot(v, Pickup{{335, 360}, 0.6}, [&](Pen& p, bool open) {
        if (open)
            cupboard(p, {r.x + 30, r.y, r.w - 60, r.h}, 1, 1, false);
        else
            cupboard(p, r, 1, 0, true);
    });
}

void inner28(Library& lib, ZoomView& v) {
    const Frames s = subViewFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDark, c::woodDeep);
    const Rect r{110, 112, 460, 300};
    const double sc = 1.5;
    {
        Pen p{b};
        p.rect({14, 40, 652, 30}, solid(c::woodLight));
        p.rect({14, 420, 652, 46}, solid(c::woodDeep));
    }
    {
        Pen p{b, s.at(1), s.end(1)};
        cupboard(p, r, sc, 0, false);
    }
    // pads by place, left to right: 3, 1, 5, 2, 4
    const int order[] = {3, 1, 5, 2, 4};
    const auto& pads = lockPads(28);
    const Rect plate{r.x + r.w / 2 - 16 * sc * 2.2, r.y + 14, 32 * sc * 2.2, 14 * sc * 2.2};
    v.switchPart(switchArt(lib, "L1.R4.Z28.Plate", {plate.right() + 12, plate.y + plate.h / 2}, [&](Pen& p) {
        p.rrect(plate, 8, vertical(plate.y, plate.bottom(), c::brassLight, c::brassDark), solid(c::outline), 2.5);
        for (int i = 0; i < 5; ++i)
            drawPadDot(p, pads[size_t(order[i] - 1)], {plate.x + (4 + i * 6) * sc * 2.2, plate.y + plate.h / 2}, 5.2 * sc * 2.2);
    }));
    // a2: the plate close up with its five pads
    const int click = s.at(3) + 4;
    {
        Pen p{b, s.at(2), click};
        lockPlate(p, {80, 150, 520, 180});
    }
    for (int i = 0; i < 5; ++i)
        v.piece(order[i], padSymbol(lib, 28, order[i]), Stretch{s.at(2), click}).at(160 + i * 90.0, 240).scale(1.1);
    // the rest of a3: the doors open; a4: the oil can on the shelf inside
    eachFrame(b, click + 1, s.end(3), [&](Pen& p, double t) { cupboard(p, r, sc, ease::cubicOut(t), false); });
    {
        Pen p{b, s.at(4), s.end(4)};
        cupboard(p, r, sc, 1, false);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A cupboard with a row of five buttons", "An oil can stood inside", "Press the buttons in the right order");
    v.pickup({250, 220}, 1.8);
}

// ---------------------------------------------------------------- 29: the sea chest

// The iron-bound chest over r, its lid raised by `open`, its padlock hanging on the hasp.
void seaChest(Pen& p, Rect r, double s, double open, bool padlock) {
    const double lidH = r.h * 0.3;
    Rect body{r.x, r.y + lidH, r.w, r.h - lidH};
    p.rect({r.x + 8 * s, r.bottom() - 4 * s, r.w, 8 * s}, solid(pal::black, 0.3));
    if (open > 0) {
        // the lid rises from the back edge of the open top; the dark inside shows under it
        const double depth = lidH * 0.8, back = body.y - depth, lift = lidH * 1.7 * open;
        p.rimmed({{r.x + 8 * s, back}, {r.right() - 8 * s, back}, {r.right() - 8 * s, back - lift}, {r.x + 8 * s, back - lift}},
                 vertical(back - lift, back, c::woodDark, c::woodDeep), std::max(1.0, 2.5 * s));
        p.poly({{body.x, body.y}, {body.right(), body.y}, {r.right() - 8 * s, back}, {r.x + 8 * s, back}}, vertical(back, body.y, 0x0E0804, 0x2A1A0E),
               solid(c::outline), std::max(1.0, 2 * s));
    }
    p.rimmed({{body.x, body.y}, {body.right(), body.y}, {body.right(), body.bottom()}, {body.x, body.bottom()}},
             vertical(body.y, body.bottom(), c::wood, c::woodDark), std::max(1.0, 2.5 * s));
    for (int i = 1; i < 4; ++i) p.line({{body.x + 4 * s, body.y + body.h * i / 4}, {body.right() - 4 * s, body.y + body.h * i / 4}}, c::woodDeep, std::max(1.0, s), 0.6);
    if (open <= 0) {
        p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), body.y}, {r.x, body.y}}, vertical(r.y, body.y, c::woodLight, c::wood),
                 std::max(1.0, 2.5 * s));
    }
    for (double f : {0.12, 0.88}) {
        const double x = r.x + r.w * f;
        p.rect({x - 5 * s, open > 0 ? body.y : r.y, 10 * s, open > 0 ? body.h : r.h}, solid(c::iron), solid(c::outline), std::max(1.0, 1.5 * s));
    }
    // the hasp, and the padlock hanging on it
    const Point hasp{r.x + r.w / 2, body.y + 6 * s};
    if (open <= 0) p.rect({hasp.x - 6 * s, hasp.y - 8 * s, 12 * s, 18 * s}, solid(c::ironLight), solid(c::outline), std::max(1.0, 1.5 * s));
    if (padlock) {
        p.ellipse(oval({hasp.x, hasp.y + 8 * s}, 7 * s, 8 * s), none(), solid(c::steel), std::max(1.0, 3 * s));
        p.rrect({hasp.x - 11 * s, hasp.y + 10 * s, 22 * s, 18 * s}, 3 * s, vertical(hasp.y + 10 * s, hasp.y + 28 * s, c::brassLight, c::brassDark),
                solid(c::outline), std::max(1.0, 1.5 * s));
        for (int i = 0; i < 3; ++i) p.rect({hasp.x - 8 * s + i * 5.5 * s, hasp.y + 15 * s, 4.5 * s, 8 * s}, solid(c::paper), solid(pal::ink), std::max(0.5, 0.6 * s));
    }
}

void spot29(ZoomView& v) {
    shutOpenSpot(v, Pickup{{574, 342}, 0.5},
                 [](Pen& p, bool open) { seaChest(p, {524, 334, 100, 64}, 0.7, open ? 1 : 0, !open); });
}

void inner29(Library& lib, ZoomView& v) {
    const Frames s = subViewFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    floorboards(b, 330, 466, 28);
    const Rect r{110, 160, 460, 250};
    const double sc = 3.4;
    {
        Pen p{b, s.at(1), s.end(1)};
        seaChest(p, r, sc, 0, false);
    }
    const Point hasp{r.x + r.w / 2, r.y + r.h * 0.3 + 6 * sc};
    v.switchPart(switchArt(lib, "L1.R4.Z29.Padlock", {hasp.x + 11 * sc + 3, hasp.y + 20 * sc}, [&](Pen& p) {
        p.ellipse(oval({hasp.x, hasp.y + 8 * sc}, 7 * sc, 8 * sc), none(), solid(c::steel), 3 * sc);
        Rect body{hasp.x - 11 * sc, hasp.y + 10 * sc, 22 * sc, 18 * sc};
        p.rrect(body, 3 * sc, vertical(body.y, body.bottom(), c::brassLight, c::brassDark), solid(c::outline), 2.5);
        for (int i = 0; i < 3; ++i) {
            drawDialWindow(p, 29, 1, {hasp.x - 8 * sc + i * 5.5 * sc, hasp.y + 13 * sc, 4.5 * sc, 8 * sc});
        }
        drawDialEmblem(p, 29, {hasp.x, hasp.y + 24.5 * sc}, 3 * sc);
    }));
    // a2: the padlock close up with its three wheels; its shackle springs as it opens
    const int click = s.at(3) + 6;
    {
        Pen p{b, s.at(2), s.at(3)};
        p.line(arc(340, 200, 100, 80, 180, 360, 24), c::outline, 34);
        p.line(arc(340, 200, 100, 80, 180, 360, 24), c::steel, 26);
    }
    eachFrame(b, s.at(3) + 1, click, [&](Pen& p, double t) {
        const double up = 40 * ease::cubicOut(t);
        p.line(arc(340, 200 - up, 100, 80, 180, 360, 24), c::outline, 34);
        p.line(arc(340, 200 - up, 100, 80, 180, 360, 24), c::steel, 26);
    });
    {
        Pen p{b, s.at(2), click};
        lockPlate(p, {180, 176, 320, 180});
    }
    const std::string dial = lockDialSymbol(lib, 29);
    for (int k = 0; k < 3; ++k) v.piece(k + 1, dial, Stretch{s.at(2), click}).at(240 + k * 100.0, 266).scale(1.2);
    // the rest of a3: the lid rises; a4: the screwdriver in the chest
    eachFrame(b, click + 1, s.end(3), [&](Pen& p, double t) { seaChest(p, r, sc, ease::cubicOut(t), false); });
    {
        Pen p{b, s.at(4), s.end(4)};
        seaChest(p, r, sc, 1, false);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A sea chest with a padlock", "A screwdriver lay in the chest", "Turn the wheels");
    v.pickup({340, 196}, 1.7);
}

// ---------------------------------------------------------------- 30: the vent grille

void grille(Pen& p, Rect r, double s) {
    p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, vertical(r.y, r.bottom(), c::ironLight, c::iron),
             std::max(1.0, 2.5 * s));
    const double m = 12 * s, gap = (r.h - 2 * m) / 7;
    for (int i = 0; i < 7; ++i) {
        Rect slat{r.x + m, r.y + m + i * gap, r.w - 2 * m, gap * 0.55};
        p.rect(slat, solid(0x0A0C14), solid(c::ironDark), std::max(0.5, s));
        p.rect({slat.x, slat.bottom(), slat.w, gap * 0.2}, solid(c::steel, 0.5));
    }
}
std::vector<Point> screwsOf(Rect r, double s) {
    const double m = 6 * s;
    return {{r.x + m, r.y + m}, {r.right() - m, r.y + m}, {r.x + m, r.bottom() - m}, {r.right() - m, r.bottom() - m}};
}
// A screw head at q, its slot turned by deg.
void screw(Pen& p, Point q, double s, double deg = 0) {
    p.circle(q, 4 * s, solid(c::steel), solid(c::outline), std::max(1.0, s));
    p.line(turned({{q.x - 2.5 * s, q.y}, {q.x + 2.5 * s, q.y}}, q, deg), c::ironDark, std::max(1.0, s));
}
// The hole behind the grille: brick, soot, and the dark.
void ventHole(Pen& p, Rect r, double s) {
    p.rect(r, vertical(r.y, r.bottom(), 0x1A0E0A, 0x3A1E14), solid(c::ironDark), std::max(1.0, 3 * s));
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) {
            double bw = r.w / 4, bx = r.x + k * bw + (row % 2) * bw / 2, by = r.y + r.h * 0.3 + row * r.h * 0.16;
            if (bx + bw * 0.9 > r.right()) continue;
            p.rect({bx + 2 * s, by, bw * 0.9 - 2 * s, r.h * 0.13}, solid(0x6A2E1E, 0.6));
        }
}

void spot30(ZoomView& v) {
    const Rect r{532, 96, 76, 60};
    shutOpenSpot(v, Pickup{{570, 132}, 0.55}, [&](Pen& p, bool open) {
        if (open) {
            ventHole(p, r, 0.35);
            return;
        }
        grille(p, r, 0.35);
        for (Point q : screwsOf(r, 0.35)) screw(p, q, 0.35);
    });
}

void inner30(Library& lib, ZoomView& v) {
    // a2: the screwdriver goes from screw to screw, each turning out under its blade, and then
    // the grille falls away.
    constexpr int kAnimation = 18, kReach = 2, kTurn = 2, kMove = 1, kFall = kAnimation - kReach - 4 * kTurn - 3 * kMove;
    const Frames s = useFrames(kAnimation, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    const Rect r{170, 122, 340, 248};
    const double sc = 4.4;
    {
        Pen p{b};
        p.rect({r.x - 10, r.y - 10, r.w + 20, r.h + 20}, solid(c::ironDark), solid(c::outline), 3);
        ventHole(p, r, sc / 2);
    }
    // the grille as a clip of its own, so that it can fall away
    const std::string face = defineArt(lib, "L1.R4.Z30.Grille", [&](Pen& p) { grille(p, {0, 0, r.w, r.h}, sc / 2); });
    const int fall = s.end(2) - kFall + 1;
    auto g = b.place("", face, s.at(1), s.end(2)).at(r.x, r.y);
    g.key(fall, r.x, r.y).tweenTo(s.end(2), r.x - 20, r.y + 300, 1, 0);
    const auto screws = screwsOf(r, sc);
    // top right (where the screwdriver is dropped), top left, bottom left, bottom right
    const int order[] = {1, 0, 2, 3};
    auto turnStart = [&](int k) { return s.at(2) + kReach + k * (kTurn + kMove); };
    // each screw (a clip, to lie over the grille): still until the blade reaches it, then turning
    // as it backs out, one look a frame, and gone
    std::vector<std::string> heads;
    for (int j = 0; j <= kTurn; ++j) {
        const double u = double(j) / kTurn;
        heads.push_back(defineArt(lib, "L1.R4.Z30.Screw" + std::to_string(j), [&](Pen& p) { screw(p, {0, 0}, sc * (1 + 0.25 * u), 135 * u); }));
    }
    for (int k = 0; k < 4; ++k) {
        const Point q = screws[size_t(order[k])];
        const int t0 = turnStart(k);
        b.place("", heads[0], s.at(1), t0 - 1).at(q.x, q.y);
        for (int j = 1; j <= kTurn; ++j) b.place("", heads[size_t(j)], t0 + j - 1, t0 + j - 1).at(q.x, q.y);
    }
    {
        // the blade's tip is at (34.5, -28.9) from the picture's origin at this scale
        const double scale = 1.8;
        auto aim = [&](int k) {
            Point q = screws[size_t(order[k])];
            return Point{q.x - 34.5, q.y + 28.9};
        };
        auto sd = b.place("", names().item(5), s.at(2), fall);
        sd.key(s.at(2), 600, 420, scale).tweenTo(turnStart(0), aim(0).x, aim(0).y, scale);
        for (int k = 0; k < 4; ++k) {
            const Point here = aim(k);
            sd.tweenTo(turnStart(k) + kTurn - 1, here.x, here.y, scale);
            if (k < 3) sd.tweenTo(turnStart(k + 1), aim(k + 1).x, aim(k + 1).y, scale);
        }
        sd.tweenTo(fall, 620, 430, 1.6, 0);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A vent grille held by four screws", "Matches lay behind the grille");
    dropZone(lib, v, "L1.R4.Hit30", screws[1], 130);
    v.pickup({340, 270}, 1.9);
}

// ---------------------------------------------------------------- 31: the standard lamp

// The standard lamp: its shade (top edge at `top`, glowing with `light`), pole and foot.
void standardLamp(Pen& p, double cx, double top, double floor, double s, double light) {
    const double sh = 60 * s, tw = 22 * s, bw = 40 * s;
    p.rect({cx - 3 * s, top + sh, 6 * s, floor - top - sh - 8 * s}, vertical(top, floor, c::brassLight, c::brassDark), solid(c::outline),
           std::max(1.0, 1.5 * s));
    p.rimmed({{cx - 18 * s, floor}, {cx + 18 * s, floor}, {cx + 12 * s, floor - 10 * s}, {cx - 12 * s, floor - 10 * s}},
             solid(c::brass), std::max(1.0, 2 * s));
    if (light > 0) {
        p.poly({{cx - bw, top + sh}, {cx + bw, top + sh}, {cx + bw * 1.3, floor}, {cx - bw * 1.3, floor}}, solid(c::lamp, 0.12 * light));
        glowSpot(p.b, {cx, top + sh * 0.6}, 48 * s * light, c::lamp, 0.45 * light, p.first, p.last);
    }
    const uint32_t cloth = light > 0 ? mix(0x6A5A3A, 0xFFD890, light) : 0x6A5A3A;
    p.rimmed({{cx - tw, top}, {cx + tw, top}, {cx + bw, top + sh}, {cx - bw, top + sh}},
             vertical(top, top + sh, mix(cloth, pal::white, 0.1), mix(cloth, pal::black, 0.15)), std::max(1.0, 2.5 * s));
    p.line({{cx - bw, top + sh}, {cx + bw, top + sh}}, c::brassDark, std::max(1.0, 3 * s));
    p.line({{cx + 10 * s, top + sh}, {cx + 10 * s, top + sh + 16 * s}}, c::brass, std::max(1.0, s));
    p.circle({cx + 10 * s, top + sh + 17 * s}, 2 * s, solid(c::brass));
}

void spot31(ZoomView& v) {
    shutOpenSpot(v, Pickup{{146, 392}, 0.36}, [](Pen& p, bool lit) { standardLamp(p, 118, 116, 398, 0.95, lit ? 1 : 0); });
}

void inner31(Library& lib, ZoomView& v) {
    const Frames s = subViewFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    // standing left of the Down button, its foot above the banner and its shade below the caption
    const double cx = 250, top = 116, floor = 400, sc = 2.6;
    auto room = [&](Pen& p, double light) {
        p.rect({14, 390, 652, 76}, vertical(390, 466, c::floorLight, c::floor));
        p.rect({14, 384, 652, 8}, solid(c::woodDeep));
        if (light < 1) p.rect({14, 14, 652, 452}, solid(pal::black, 0.35 * (1 - light)));
        standardLamp(p, cx, top, floor, sc, light);
    };
    {
        Pen p{b, s.at(1), s.end(1)};
        room(p, 0);
        // A lamplit rim round the shade: it lifts, and looking under it is the next thing to do.
        const double sh = 60 * sc, tw = 22 * sc, bw = 40 * sc;
        p.glow({cx, top + sh * 0.5}, bw * 1.6, c::lamp, 0.3);
        p.line({{cx - tw - 8, top - 8}, {cx + tw + 8, top - 8}, {cx + bw + 12, top + sh + 6}, {cx - bw - 12, top + sh + 6}, {cx - tw - 8, top - 8}},
               c::lamp, 4, 0.9);
    }
    // the shade, tapped to look under it
    const double shadeH = 60 * sc, shadeW = 40 * sc;  // its height and half its width at the rim
    v.switchPart(switchArt(lib, "L1.R4.Z31.Shade", {cx + shadeW - 6, top + shadeH - 4}, [&](Pen& p) {
        const double sh = shadeH, tw = 22 * sc, bw = shadeW;
        p.rimmed({{cx - tw, top}, {cx + tw, top}, {cx + bw, top + sh}, {cx - bw, top + sh}}, vertical(top, top + sh, 0x7A6A4A, 0x5A4A2E), 3);
        p.line({{cx - bw, top + sh}, {cx + bw, top + sh}}, c::brassDark, 6);
        p.ellipse(oval({cx, top + sh}, bw - 6, 10), solid(0x1A1208));
    }));
    // a2: under the shade, the empty socket; a3: the bulb goes in and lights
    const Point socket{340, 230};
    const int in = s.at(3) + 6, glow = s.at(3) + 12;
    auto under = [&](Pen& p, double light) {
        p.rect({14, 14, 652, 452}, solid(0x0E0A06));
        p.ellipse(oval({340, 250}, 300, 210), vertical(40, 460, 0x5A4A2E, 0x2A2014), solid(c::brassDark), 8);
        p.ellipse(oval({340, 250}, 150, 104), solid(0x3A2E1C, 0.8));
        if (light > 0) glowSpot(p.b, socket, 260 * light, c::lamp, 0.9 * light, p.first, p.last);
        p.rect({socket.x - 26, socket.y - 80, 52, 60}, vertical(socket.y - 80, socket.y - 20, c::brassLight, c::brassDark), solid(c::outline), 2.5);
        for (int i = 0; i < 4; ++i) p.line({{socket.x - 24, socket.y - 70 + i * 12.0}, {socket.x + 24, socket.y - 64 + i * 12.0}}, c::brassDark, 2);
        p.ellipse(oval({socket.x, socket.y - 20}, 26, 8), solid(0x140C08), solid(c::outline), 2);
    };
    {
        Pen p{b, s.at(2), in};
        under(p, 0);
    }
    eachFrame(b, in + 1, glow, [&](Pen& p, double t) { under(p, t); });
    {
        // the bulb, its glass hanging down from the socket: the item's own picture turned over
        auto bulb = b.place("", names().item(16), s.at(3), glow);
        bulb.key(s.at(3), 580, 420, -1.6).tweenTo(in, socket.x, socket.y + 14, -2.2);
    }
    eachFrame(b, glow + 1, s.end(3), [&](Pen& p, double t) { room(p, t); });
    {
        Pen p{b, s.at(4), s.end(4)};
        room(p, 1);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "The lamp is dark... look under its shade", "Its light falls on a coin", "An empty socket under the shade");
    dropZone(lib, v, "L1.R4.Hit31", {socket.x, socket.y - 20}, 140);
    v.pickup({cx - 80, 384}, 1.0);
}

// ---------------------------------------------------------------- 32: the six books

// One tall book's spine over r in `tone`, with gilt bands and a title label.
void spine(Pen& p, Rect r, uint32_t tone, double s) {
    p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}},
             horizontal(r.x, r.right(), mix(tone, pal::black, 0.25), mix(tone, pal::white, 0.12)), std::max(1.0, 2 * s));
    for (double f : {0.08, 0.13, 0.87, 0.92}) p.rect({r.x + 2 * s, r.y + r.h * f, r.w - 4 * s, 2.5 * s}, solid(c::brass));
    p.rect({r.x + r.w * 0.2, r.y + r.h * 0.2, r.w * 0.6, r.h * 0.08}, solid(c::paper, 0.85));
}

// pieces by place, left to right
const int kBookOrder[] = {4, 1, 6, 2, 5, 3};
// Each book is bound in a dark shade of its own drop's colour, so the binding never tells another
// colour than the drop does.
uint32_t spineTone(int place) { return mix(lockPads(32)[size_t(kBookOrder[place] - 1)].colour, pal::black, 0.5); }

void spot32(ZoomView& v) {
    const auto& pads = lockPads(32);
    shutOpenSpot(v, std::nullopt, [&](Pen& p, bool open) {
        if (open) {
            p.rect({236, 162, 56, 44}, vertical(162, 206, c::brassLight, c::brassDark), solid(c::outline), 1.5);
            for (int k = 0; k < 3; ++k) p.rect({241 + k * 17.0, 172, 12, 22}, solid(c::paper), solid(c::outline), 1);
        }
        for (int i = 0; i < 6; ++i) {
            double x = 190 + i * 24.0;
            if (open) x = i < 3 ? 188 + i * 16.0 : 292 + (i - 3) * 16.0;
            Rect r{x, 152, open ? 16.0 : 24.0, 62};
            spine(p, r, spineTone(i), 0.5);
            p.circle({r.x + r.w / 2, r.y + 36}, open ? 5 : 7, solid(c::paper), solid(c::brassDark), 1);
            drawGlyph(p, pads[size_t(kBookOrder[i] - 1)].glyph, {r.x + r.w / 2, r.y + 36}, open ? 7 : 10, pads[size_t(kBookOrder[i] - 1)].colour);
        }
    });
}

void inner32(Library& lib, ZoomView& v) {
    const Frames s = useFrames(16, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDeep, 0x1E1008);
    // the books' feet and the shelf above the Down button
    const double w = 62, gap = 4, x0 = 340 - (6 * w + 5 * gap) / 2, y = 116, h = 236, spread = 112;
    {
        Pen p{b};
        p.rect({14, 352, 652, 30}, vertical(352, 382, c::woodLight, c::wood));
        p.rect({14, 382, 652, 84}, solid(c::woodDark));
    }
    {
        // the brass plate behind the books, drawn once they part (it would show between them):
        // the wheels of the dial lock in the door wall's cabinet
        Pen p{b, s.at(2), s.end(3)};
        lockPlate(p, {240, 150, 200, 180});
        drawDialAnswer(p, 12, {340, 240}, 84);
    }
    auto bookX = [&](int i, double t) { return x0 + i * (w + gap) + (i < 3 ? -spread : spread) * t; };
    auto books = [&](Pen& p, double t) {
        for (int i = 0; i < 6; ++i) spine(p, {bookX(i, t), y, w, h}, spineTone(i), 2.6);
    };
    eachFrame(b, s.at(1), s.end(2), [&](Pen& p, double t) {
        const int f = p.first;
        books(p, f < s.at(2) ? 0 : ease::cubicInOut(t * (s.end(2) - s.at(1)) / (s.end(2) - s.at(2)) - double(s.at(2) - s.at(1)) / (s.end(2) - s.at(2))));
    });
    {
        Pen p{b, s.at(3), s.end(3)};
        books(p, 1);
    }
    // the pads on the spines move with their books as they part
    for (int i = 0; i < 6; ++i) {
        const int piece = kBookOrder[i];
        auto pad = v.piece(piece, padSymbol(lib, 32, piece), Stretch{s.at(1), s.end(3)}).at(bookX(i, 0) + w / 2, 250).scale(0.85);
        followEachFrame(pad, s.at(2), s.end(2), [&](double t) { return Point{bookX(i, ease::cubicInOut(t)) + w / 2, 250}; }, 0.85);
        pad.key(s.at(3), bookX(i, 1) + w / 2, 250, 0.85);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "Six books, a drop on each spine", "Behind the books, a plate of numbers");
}

// ---------------------------------------------------------------- 33: the captain's box

// The box over r seen a little from above, its lid raised by `open`.
void captainsBox(Pen& p, Rect r, double s, double open) {
    const double lidD = r.h * 0.32;
    Rect front{r.x, r.y + lidD, r.w, r.h - lidD};
    p.rect({r.x + 8 * s, r.bottom() - 3 * s, r.w, 7 * s}, solid(pal::black, 0.3));
    if (open > 0) {
        const double lift = lidD * 2.4 * open;
        p.rimmed({{r.x + 6 * s, front.y - lidD}, {r.right() - 6 * s, front.y - lidD}, {r.right() - 6 * s, front.y - lidD - lift},
                  {r.x + 6 * s, front.y - lidD - lift}},
                 vertical(front.y - lidD - lift, front.y - lidD, 0x4A2416, 0x2A140A), std::max(1.0, 2 * s));
        p.poly({{r.x, front.y}, {r.right(), front.y}, {r.right() - 10 * s, r.y}, {r.x + 10 * s, r.y}}, vertical(r.y, front.y, 0x5E1A26, 0x8E2B38),
               solid(c::outline), std::max(1.0, 2 * s));
    } else {
        p.rimmed({{r.x, front.y}, {r.right(), front.y}, {r.right() - 10 * s, r.y}, {r.x + 10 * s, r.y}}, vertical(r.y, front.y, 0x6A3A22, 0x4A2416),
                 std::max(1.0, 2 * s));
        p.rrect({r.x + r.w * 0.38, r.y + lidD * 0.35, r.w * 0.24, lidD * 0.3}, 3 * s, solid(c::brass), solid(c::outline), std::max(1.0, s));
    }
    p.rimmed({{front.x, front.y}, {front.right(), front.y}, {front.right(), front.bottom()}, {front.x, front.bottom()}},
             vertical(front.y, front.bottom(), 0x5A2E1A, 0x3A1C0E), std::max(1.0, 2.5 * s));
    for (Point q : {Point{front.x, front.y}, Point{front.right(), front.y}, Point{front.x, front.bottom()}, Point{front.right(), front.bottom()}})
        p.poly({{q.x - 8 * s, q.y - 8 * s}, {q.x + 8 * s, q.y - 8 * s}, {q.x + 8 * s, q.y + 8 * s}, {q.x - 8 * s, q.y + 8 * s}},
               solid(c::brass), solid(c::outline), std::max(1.0, s));
    p.rrect({front.x + 14 * s, front.y + front.h * 0.3, front.w - 28 * s, front.h * 0.46}, 4 * s,
            vertical(front.y, front.bottom(), c::brassLight, c::brassDark), solid(c::outline), std::max(1.0, 1.5 * s));
}

// pieces by place, left to right: spade, club, diamond, heart
const int kBoxOrder[] = {3, 1, 4, 2};

void spot33(ZoomView& v) {
    const Rect r{194, 246, 104, 52};
    const auto& pads = lockPads(33);
    shutOpenSpot(v, Pickup{{246, 252}, 0.42}, [&](Pen& p, bool open) {
        captainsBox(p, r, 0.3, open ? 0.4 : 0);
        const double fy = r.y + r.h * 0.32 + (r.h * 0.68) * 0.53;
        for (int i = 0; i < 4; ++i) {
            Point q{r.x + 24 + i * 19.0, fy};
            p.circle(q, 7, solid(c::paper), solid(c::brassDark), 1);
            drawGlyph(p, pads[size_t(kBoxOrder[i] - 1)].glyph, q, 8, pads[size_t(kBoxOrder[i] - 1)].colour);
        }
    });
}

void inner33(Library& lib, ZoomView& v) {
    const Frames s = useFrames(16, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDeep, 0x1E1008);
    bookShelf(b, 384);
    // The box low on its shelf and its lid opened part way, so that the lid stands below the
    // caption.
    const Rect r{120, 170, 440, 208};
    const double sc = 3.4, lidOpen = 0.37;
    {
        Pen p{b, s.at(1), s.at(2)};
        captainsBox(p, r, sc, 0);
    }
    eachFrame(b, s.at(2) + 1, s.end(2), [&](Pen& p, double t) { captainsBox(p, r, sc, lidOpen * ease::cubicOut(t)); });
    {
        Pen p{b, s.at(3), s.end(3)};
        captainsBox(p, r, sc, lidOpen);
    }
    const double fy = r.y + r.h * 0.32 + (r.h * 0.68) * 0.53;
    for (int i = 0; i < 4; ++i)
        v.piece(kBoxOrder[i], padSymbol(lib, 33, kBoxOrder[i]), Stretch{s.at(1), s.end(3)}).at(205 + i * 90.0, fy).scale(1.1);
    closeUpFrame(b);
    sceneCaptions(b, s, "A captain's box marked with four suits", "A magnifier lay inside");
    v.pickup({340, 204}, 1.3);
}

// ---------------------------------------------------------------- 34: the clasped book

// The book standing face out over r: cover swung open by `open`, the clasp shut while `clasped`.
void claspBook(Pen& p, Rect r, double s, double open, bool clasped) {
    p.rect({r.x + 6 * s, r.y + 6 * s, r.w, r.h}, solid(pal::black, 0.35));
    // the pages, and the hollow cut in them
    p.rimmed({{r.x + 3 * s, r.y + 3 * s}, {r.right() + 2 * s, r.y + 4 * s}, {r.right() + 2 * s, r.bottom() - 4 * s}, {r.x + 3 * s, r.bottom() - 3 * s}},
             solid(c::paper), std::max(1.0, 1.5 * s));
    for (int i = 1; i < 4; ++i) p.line({{r.right() + 2 * s - i * 1.5 * s, r.y + 5 * s}, {r.right() + 2 * s - i * 1.5 * s, r.bottom() - 5 * s}}, c::paperDark, std::max(0.5, 0.5 * s));
    p.rect({r.x + r.w * 0.22, r.y + r.h * 0.25, r.w * 0.56, r.h * 0.5}, vertical(r.y, r.bottom(), 0x3A2418, 0x1A0E08), solid(c::paperDark),
           std::max(1.0, 2 * s));
    const Paint leather = vertical(r.y, r.bottom(), 0x2E5A3A, 0x183A22);
    if (open <= 0) {
        p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, leather, std::max(1.0, 2.5 * s));
        for (Point q : {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.x, r.bottom()}, Point{r.right(), r.bottom()}}) {
            double dx = q.x > r.x ? -1 : 1, dy = q.y > r.y ? -1 : 1;
            p.poly({q, {q.x + dx * 12 * s, q.y}, {q.x, q.y + dy * 12 * s}}, solid(c::brass), solid(c::outline), std::max(1.0, s));
        }
        p.rect({r.x + r.w * 0.2, r.y + r.h * 0.2, r.w * 0.6, r.h * 0.6}, none(), solid(c::brass, 0.7), std::max(1.0, 1.5 * s));
        p.circle({r.x + r.w / 2, r.y + r.h * 0.45}, r.w * 0.14, none(), solid(c::brass, 0.8), std::max(1.0, 1.5 * s));
        p.poly(star({r.x + r.w / 2, r.y + r.h * 0.45}, r.w * 0.1, solid(c::brass)).points, solid(c::brass));
    } else {
        swingLeft(p, r, open, leather, horizontal(r.x - r.w, r.x, 0x2E5A3A, 0x0E2414), std::max(1.0, 2.5 * s));
    }
    // the clasp: a brass strap over the edge with its lock plate
    const double cy = r.y + r.h * 0.5;
    if (open <= 0 || clasped) {
        p.rimmed({{r.right() - 18 * s, cy - 6 * s}, {r.right() + 4 * s, cy - 6 * s}, {r.right() + 4 * s, cy + 6 * s}, {r.right() - 18 * s, cy + 6 * s}},
                 solid(c::brass), std::max(1.0, 1.5 * s));
        Rect lock{r.right() - 26 * s, cy - 10 * s, 16 * s, 20 * s};
        p.rrect(lock, 2 * s, vertical(lock.y, lock.bottom(), c::brassLight, c::brassDark), solid(c::outline), std::max(1.0, 1.5 * s));
        if (clasped) {
            p.circle({lock.x + lock.w / 2, lock.y + lock.h * 0.4}, 2.2 * s, solid(pal::ink));
            p.poly({{lock.x + lock.w / 2 - 1.2 * s, lock.y + lock.h * 0.4}, {lock.x + lock.w / 2 + 1.2 * s, lock.y + lock.h * 0.4},
                    {lock.x + lock.w / 2 + 2 * s, lock.y + lock.h * 0.75}, {lock.x + lock.w / 2 - 2 * s, lock.y + lock.h * 0.75}},
                   solid(pal::ink));
        }
    }
}

void spot34(ZoomView& v) {
    shutOpenSpot(v, Pickup{{429, 182}, 0.42},
                 [](Pen& p, bool open) { claspBook(p, {404, 150, 50, 64}, 0.45, open ? 1 : 0, !open); });
}

void inner34(Library& lib, ZoomView& v) {
    const Frames s = useFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDeep, 0x1E1008);
    // the book and its shelf end above the Down button
    bookShelf(b, 356, {{14, 170, 250, 2}, {520, 666, 240, 6}});
    const Rect r{238, 116, 204, 236};
    const double sc = 3.6;
    const Point keyhole{r.right() - 18 * sc, r.y + r.h * 0.5};
    const int in = s.at(2) + 6, sprung = s.at(2) + 9;
    eachFrame(b, s.at(1), sprung, [&](Pen& p, double) { claspBook(p, r, sc, 0, p.first < sprung); });
    {
        auto key = b.place("", names().item(7), s.at(2), sprung);
        key.key(s.at(2), 600, 110, 1.6).tweenTo(in, keyhole.x + 10, keyhole.y - 30, 1.6).tweenTo(sprung, keyhole.x + 10, keyhole.y - 30, 1.6, 0);
    }
    eachFrame(b, sprung + 1, s.end(2), [&](Pen& p, double t) { claspBook(p, r, sc, ease::cubicOut(t), false); });
    {
        Pen p{b, s.at(3), s.end(3)};
        claspBook(p, r, sc, 1, false);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A book held shut by a locked clasp", "A gear hid in its hollow pages");
    dropZone(lib, v, "L1.R4.Hit34", keyhole, 130);
    v.pickup({r.x + r.w / 2, r.y + r.h / 2}, 1.9);
}

// ---------------------------------------------------------------- 35: the tin robot

// The clockwork-style tin robot standing on `foot` (the middle of its feet): its chest bay empty
// until `powered`, its eyes and antenna lit by `light`, the lid of its head raised by `lid`.
void tinRobot(Pen& p, Point foot, double s, double light, bool powered, double lid) {
    auto R = [&](double x0, double y0, double x1, double y1) { return Rect{foot.x + x0 * s, foot.y + y0 * s, (x1 - x0) * s, (y1 - y0) * s}; };
    auto P = [&](double x, double y) { return Point{foot.x + x * s, foot.y + y * s}; };
    const double rim = std::max(1.0, 1.6 * s);
    const uint32_t tin = 0xB8342E, tinLight = 0xE05A4A, silver = 0xC8D0DC;
    p.ellipse(oval(P(0, 0), 26 * s, 3 * s), solid(pal::black, 0.3));
    // arms behind the body
    p.rod({P(-18, -40), P(-27, -24)}, 0x8E98A8, 4 * s);
    p.rod({P(18, -40), P(27, -24)}, 0x8E98A8, 4 * s);
    p.circle(P(-27, -22), 4 * s, none(), solid(0x8E98A8), 2.5 * s);
    p.circle(P(27, -22), 4 * s, none(), solid(0x8E98A8), 2.5 * s);
    // legs and feet
    for (double x : {-10.0, 10.0}) {
        p.rect(R(x - 3, -15, x + 3, -6), solid(0x8E98A8), solid(c::outline), rim);
        p.rrect(R(x - 7, -7, x + 7, 0), 2 * s, solid(c::ironLight), solid(c::outline), rim);
    }
    // the body with its rivets and the battery bay in its chest
    p.rrect(R(-20, -46, 20, -14), 4 * s, vertical(foot.y - 46 * s, foot.y - 14 * s, tinLight, tin), solid(c::outline), rim);
    for (double x : {-16.0, 16.0})
        for (double y : {-42.0, -18.0}) p.circle(P(x, y), 1.3 * s, solid(silver));
    const Rect bay = R(-11, -39, 11, -21);
    p.rect(bay, solid(0x140C08), solid(c::ironDark), rim);
    p.rect(R(-10, -32, -8, -28), solid(c::steel));
    p.rect(R(8, -33, 10, -27), solid(c::steel));
    if (powered) {
        p.rrect(R(-8, -36, 8, -24), 1.5 * s, horizontal(bay.x, bay.right(), 0x2A2A30, 0x4A4A54), solid(c::outline), std::max(0.8, s));
        p.rect(R(-8, -36, -4, -24), solid(0xE08A2A));
    }
    // neck, head, eyes and mouth
    p.rect(R(-4, -50, 4, -46), solid(0x8E98A8), solid(c::outline), rim);
    p.rrect(R(-16, -70, 16, -50), 3 * s, vertical(foot.y - 70 * s, foot.y - 50 * s, 0xE8EEF4, silver), solid(c::outline), rim);
    for (double x : {-7.0, 7.0}) {
        if (light > 0) glowSpot(p.b, P(x, -62), 9 * s * light, c::lamp, 0.7 * light, p.first, p.last);
        p.circle(P(x, -62), 4 * s, solid(light > 0 ? mix(0x1A1E30, c::lamp, light) : 0x1A1E30), solid(c::outline), rim);
    }
    p.rect(R(-8, -56, 8, -53), solid(c::ironDark));
    for (int i = -6; i <= 6; i += 3) p.line({P(i, -56), P(i, -53)}, silver, std::max(0.6, 0.6 * s));
    // the lid of the head with its antenna, hinged at its left edge; raised, it tips over to the
    // left, and a spring pushes up out of the open head the knob kept inside
    if (lid > 0) {
        p.rect(R(-15, -71, 15, -68), solid(0x140C08), solid(c::outline), rim);
        const double rise = 9 * lid;
        std::vector<Point> coil{P(0, -69)};
        for (int i = 1; i <= 6; ++i) coil.push_back(P(i % 2 ? -5 : 5, -69 - rise * i / 7));
        coil.push_back(P(0, -69 - rise));
        p.line(coil, c::outline, std::max(1.4, 1.5 * s));
        p.line(coil, silver, std::max(0.8, 0.8 * s));
        p.rect(R(-4, -70 - rise - 1.5, 4, -70 - rise + 0.5), solid(c::steel), solid(c::outline), std::max(0.6, 0.6 * s));
    }
    const Point hinge = P(-17, -70);
    const double tip = -105 * lid;
    auto lidPt = [&](double x, double y) { return turned({P(x, y)}, hinge, tip)[0]; };
    p.rimmed({lidPt(-17, -70), lidPt(17, -70), lidPt(17, -73), lidPt(-17, -73)}, solid(0x8E98A8), rim);
    p.line({lidPt(0, -73), lidPt(0, -82)}, c::ironDark, std::max(1.0, 1.2 * s));
    p.circle(lidPt(0, -83), 2.5 * s, solid(light > 0 ? mix(0x6A1A1A, 0xFF5A4A, light) : 0x6A1A1A), solid(c::outline), std::max(0.8, s));
}

void spot35(ZoomView& v) {
    shutOpenSpot(v, Pickup{{398, 300 - 85 * 0.86}, 0.36},
                 [](Pen& p, bool on) { tinRobot(p, {398, 300}, 0.86, on ? 1 : 0, on, on ? 1 : 0); });
}

void inner35(Library& lib, ZoomView& v) {
    const Frames s = useFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDeep, 0x1E1008);
    bookShelf(b, 400, {{14, 96, 250, 4}, {410, 666, 240, 1}});
    // standing left of the Down button
    const Point foot{210, 404};
    const double sc = 3.0;  // the antenna, raised with the head's lid, below the caption
    const Point bay{foot.x, foot.y - 30 * sc};
    const int in = s.at(2) + 6, lit = s.at(2) + 11;
    eachFrame(b, s.at(1), in, [&](Pen& p, double) { tinRobot(p, foot, sc, 0, false, 0); });
    {
        auto cell = b.place("", names().item(14), s.at(2), in);
        cell.key(s.at(2), 600, 110, 1.4).tweenTo(in, bay.x, bay.y, 1.1);
    }
    eachFrame(b, in + 1, lit, [&](Pen& p, double t) { tinRobot(p, foot, sc, t, true, 0); });
    eachFrame(b, lit + 1, s.end(2), [&](Pen& p, double t) { tinRobot(p, foot, sc, 1, true, ease::cubicOut(t)); });
    {
        Pen p{b, s.at(3), s.end(3)};
        tinRobot(p, foot, sc, 1, true, 1);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A tin robot, its chest empty", "It woke, and its head opened");
    dropZone(lib, v, "L1.R4.Hit35", bay, 130);
    v.pickup({foot.x, foot.y - 85 * sc}, 1.1);
}

}  // namespace

void addLevel1Room4(Library& lib) {
    defineWall(lib, 4, 27,
               {{spot27, inner27}, {spot28, inner28}, {spot29, inner29}, {spot30, inner30}, {spot31, inner31},
                {spot32, inner32}, {spot33, inner33}, {spot34, inner34}, {spot35, inner35}},
               drawBookshelfWall);
}

}  // namespace vm
