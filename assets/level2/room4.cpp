// Room 4 of the glasshouse: the garden door, with zoom views 17 to 23.
//
//  17 the sun-catcher's empty hook in the window: hung there, the prism throws a rainbow that
//     spells three numbers on the wall
//  18 the cold frame: its hinge has rusted; oiled, it lifts on a tulip bulb
//  19 the music box: a leaf key and a flower key; opened, a marble
//  20 the seed machine: an old coin in its slot lights its window with three flowers
//  21 the compost bin: dug with the spade, a painted tile turns up
//  22 the grille in the wall, screwed shut: behind it, a folded plan
//  23 the garden door: the door key opens it, and the level is done
#include "assets/level2/puzzles.h"
#include "assets/level2/rooms.h"
#include "assets/level2/scenes.h"

namespace vm {

namespace {

using namespace art;
using namespace art::glasshouse;
namespace c = art::glasshouse::col;

// ---------------------------------------------------------------- 17, the sun-catcher hook

void hook(Pen& p, Point at, double s) {
    p.line({{at.x, at.y - 30 * s}, {at.x, at.y}}, c::ironDark, 2.5 * s);
    p.poly(arc(at.x + 6 * s, at.y, 6 * s, 6 * s, 180, 360 + 90, 8), none(), solid(c::ironDark), 2.5 * s);
}

void rainbow(Pen& p, Rect r, double t) {
    const uint32_t bands[] = {0xE84040, 0xF4A030, 0xF4E040, 0x50C050, 0x4070E0, 0x8A50D0};
    for (int i = 0; i < 6; ++i)
        p.poly({{r.x, r.y + i * r.h / 6}, {r.x + r.w * t, r.y + i * r.h / 6}, {r.x + r.w * t, r.y + (i + 1) * r.h / 6}, {r.x, r.y + (i + 1) * r.h / 6}},
               solid(bands[i], 0.35));
}

void hookSpot(Pen& p, int state) {
    // sunlight on the pane round the hook, soft-edged like the sun through glass (a framed box
    // read as a selection), and the little brass plate the hook is screwed into
    p.glow({520, 104}, 44, 0xFFF4B0, 0.55);
    p.rrect({512, 62, 16, 10}, 3, solid(c::brass), solid(c::outline), 1.5);
    hook(p, {520, 100}, 1);
    if (state == 2) p.rimmed({{526, 108}, {540, 134}, {512, 134}}, solid(0xE0F4FA, 0.9), 1.5);
}

void innerHook(Library& lib) {
    UseScene s;
    s.zoom = 17, s.used = 20, s.useAt = {214, 246}, s.useScale = 1.4;
    s.hit = {140, 170, 140, 130};
    s.before = "An empty hook in the sunny window";
    s.after = "The rainbow shows three drums on the wall";
    s.draw = [](Pen& p, double u) {
        p.rect({40, 130, 600, 8}, solid(c::iron));  // the window's cross bar
        hook(p, {200, 190}, 2.4);
        if (u > 0.5) p.rimmed({{214, 208}, {248, 270}, {180, 270}}, solid(0xE0F4FA, 0.9), 2.5);
        if (u > 0.5) rainbow(p, {250, 220, 380, 150}, (u - 0.5) * 2);
    };
    s.reveal = [](Pen& p) { drawDialAnswer(p, 5, {450, 295}, 100); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 18, the cold frame

void coldFrame(Pen& p, Rect r, double open) {
    p.rect({r.x, r.y + r.h * 0.4, r.w, r.h * 0.6}, vertical(r.y, r.bottom(), c::woodLight, c::woodDark), solid(c::outline), 2.5);
    p.rect({r.x + 4, r.y + r.h * 0.4 + 2, r.w - 8, r.h * 0.12}, solid(c::soilDark));
    const double lift = r.h * 0.55 * open;
    p.poly({{r.x, r.y + r.h * 0.4}, {r.right(), r.y + r.h * 0.25 - lift}, {r.right(), r.y + r.h * 0.32 - lift}, {r.x, r.y + r.h * 0.46}},
           solid(c::glass, 0.7), solid(c::iron), 3);
    // the hinge
    p.circle({r.x + 4, r.y + r.h * 0.43}, std::max(4.0, r.h * 0.05), solid(mix(c::rust, c::steel, open)), solid(c::outline), 1.5);
}

void coldFrameSpot(Pen& p, int state) {
    p.rect({70, 276, 130, 120}, solid(pal::white, 0.01));  // the frame's whole box takes a tap, lid open or shut
    coldFrame(p, {70, 300, 130, 96}, state == 2 ? 1 : 0);
}

void innerColdFrame(Library& lib) {
    UseScene s;
    s.zoom = 18, s.used = 10, s.useAt = {140, 250}, s.offer = 11, s.offerAt = {360, 300}, s.offerScale = 1.5;
    s.hit = {60, 200, 150, 130};
    s.before = "The cold frame's hinge has rusted shut";
    s.after = "The frame lifts: a tulip bulb";
    s.draw = [](Pen& p, double t) { coldFrame(p, {120, 140, 440, 300}, t); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 19, the music box

void musicBox(Pen& p, Rect r, double open, bool keys) {
    const double lid = r.h * 0.3;
    p.rect({r.x, r.y + lid, r.w, r.h - lid}, vertical(r.y + lid, r.bottom(), 0xB85A7A, 0x7A2A4A), solid(c::outline), 2.5);
    p.poly({{r.x, r.y + lid}, {r.right(), r.y + lid}, {r.right() - r.w * 0.05, r.y + lid * (1 - 2.2 * open)}, {r.x + r.w * 0.05, r.y + lid * (1 - 2.2 * open)}},
           vertical(r.y, r.y + lid, 0xD87A9A, 0x9A3A5A), solid(c::outline), 2.5);
    if (keys && open == 0) {
        Pen q = p;
        drawPad(q, 19, 1, {r.x + r.w * 0.35, r.y + r.h * 0.66}, r.h * 0.38);
        drawPad(q, 19, 2, {r.x + r.w * 0.65, r.y + r.h * 0.66}, r.h * 0.38);
    }
}

void musicBoxSpot(Pen& p, int state) {
    p.rect({96, 262, 120, 10}, solid(c::wood), solid(c::outline), 1.5);  // its shelf
    musicBox(p, {110, 206, 92, 56}, state == 2 ? 1 : 0, true);
}

void innerMusicBox(Library& lib) {
    SubViewScene s;
    s.zoom = 19, s.offer = 5, s.offerAt = {340, 250}, s.offerScale = 1.6;
    s.click = {160, 150, 360, 200};
    s.closed = "A music box with two keys";
    s.puzzle = "Which tune does it play?";
    s.open = "The lid opens: a glass marble";
    s.draw = [](Pen& p, int stage, double t) {
        benchTop(p, 390);
        if (stage == 2) {
            p.rrect({130, 200, 420, 200}, 16, vertical(200, 400, 0xB85A7A, 0x7A2A4A), solid(c::outline), 3);
            return;
        }
        musicBox(p, {160, 170, 360, 230}, stage == 3 ? t : stage == 4 ? 1 : 0, true);
    };
    s.pieces = [&lib](SymbolBuilder& b, int first, int last) {
        for (int i = 1; i <= 2; ++i) {
            Point at = padCentres(19)[size_t(i - 1)];
            b.place("c" + std::to_string(i), padSymbol(lib, 19, i), first, last).at(at.x, at.y).scale(1.5);
        }
    };
    defineSubViewScene(lib, s);
}

// ---------------------------------------------------------------- 20, the seed machine

void seedMachine(Pen& p, Rect r, double lit) {
    p.rrect(r, r.w * 0.12, vertical(r.y, r.bottom(), 0xD84A3A, 0x8A2218), solid(c::outline), 3);
    Rect win{r.x + r.w * 0.1, r.y + r.h * 0.1, r.w * 0.8, r.h * 0.34};
    p.rrect(win, r.w * 0.05, solid(mix(0x2A2A30, 0xFFF8E0, lit)), solid(c::outline), 2);
    p.text("SEEDS", r.x, r.w, r.y + r.h * 0.52, r.w * 0.14, c::paper);
    // the coin slot
    p.rrect({r.x + r.w * 0.6, r.y + r.h * 0.62, r.w * 0.22, r.h * 0.12}, 3, solid(c::steel), solid(c::outline), 1.5);
    p.rect({r.x + r.w * 0.7, r.y + r.h * 0.64, r.w * 0.03, r.h * 0.08}, solid(0x101010));
    p.rrect({r.x + r.w * 0.15, r.y + r.h * 0.8, r.w * 0.4, r.h * 0.1}, 3, solid(0x3A1A10), solid(c::outline), 1.5);
}

void seedMachineSpot(Pen& p, int state) { seedMachine(p, {484, 180, 104, 214}, state == 2 ? 1 : 0); }

void innerSeedMachine(Library& lib) {
    // Short enough that the ring round its coin slot ends above the Down button.
    static constexpr Rect r{200, 110, 280, 290};
    UseScene s;
    s.zoom = 20, s.used = 7, s.useAt = {r.x + r.w * 0.71, r.y + r.h * 0.68}, s.useScale = 1;
    s.hit = {r.x + r.w * 0.5, r.y + r.h * 0.55 - 5, 110, 90};
    s.before = "A seed machine; its window is dark";
    s.after = "Its window lights up with three flowers";
    s.draw = [](Pen& p, double lit) { seedMachine(p, r, lit); };
    s.reveal = [](Pen& p) { drawDialAnswer(p, 15, {340, r.y + r.h * 0.27}, 96); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 21, the compost bin

void compostBin(Pen& p, Rect r, double dug) {
    p.rect(r, vertical(r.y, r.bottom(), 0x4A6A3A, 0x2A4A22), solid(c::outline), 2.5);
    for (int i = 1; i < 4; ++i) p.line({{r.x + r.w * i / 4, r.y}, {r.x + r.w * i / 4, r.bottom()}}, 0x1E3A18, 2);
    p.ellipse({r.x - r.w * 0.05, r.y - r.h * 0.18, r.w * 1.1, r.h * 0.34}, vertical(r.y - r.h * 0.2, r.y + r.h * 0.16, c::soil, c::soilDark));
    for (int i = 0; i < 5; ++i) p.ellipse(oval({r.x + r.w * (0.15 + i * 0.18), r.y - r.h * 0.08}, r.w * 0.05, r.h * 0.03), solid(i % 2 ? 0x8A6A2A : 0x6A8A3A));
    if (dug > 0) p.ellipse(oval({r.x + r.w * 0.5, r.y - r.h * 0.02}, r.w * 0.2 * dug, r.h * 0.08 * dug), solid(0x140C06));
}

void compostSpot(Pen& p, int state) { compostBin(p, {212, 330, 80, 66}, state == 2 ? 1 : 0); }

void innerCompost(Library& lib) {
    UseScene s;
    s.zoom = 21, s.used = 18, s.useAt = {340, 200}, s.offer = 19, s.offerAt = {460, 190}, s.offerScale = 1.5;
    s.hit = {260, 160, 160, 110};
    s.before = "A heap of compost";
    s.after = "A painted tile was buried in it";
    s.draw = [](Pen& p, double t) { compostBin(p, {160, 230, 360, 220}, t); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 22, the grille

// Unscrewed, the grille slides off its hole: down in the close-up, to the right in the room, where
// below it stands the music box.
enum class Slide { Down, Right };
void grille(Pen& p, Rect r, double open, Slide way = Slide::Down) {
    p.rect(r, solid(0x14100C), solid(c::outline), 2);
    const double slide = (way == Slide::Down ? r.h : r.w) * 1.1 * open;
    Rect g{r.x + (way == Slide::Right ? slide : 0), r.y + (way == Slide::Down ? slide : 0), r.w, r.h};
    p.rect(g, vertical(g.y, g.bottom(), 0x6A7478, 0x3A4448), solid(c::outline), 2.5);
    for (int i = 1; i < 6; ++i) p.line({{g.x + g.w * 0.1, g.y + g.h * i / 6}, {g.right() - g.w * 0.1, g.y + g.h * i / 6}}, 0x1A2024, std::max(2.0, g.h * 0.06));
    for (Point q : {Point{g.x + g.w * 0.08, g.y + g.h * 0.12}, {g.right() - g.w * 0.08, g.y + g.h * 0.12}, {g.x + g.w * 0.08, g.bottom() - g.h * 0.12},
                    {g.right() - g.w * 0.08, g.bottom() - g.h * 0.12}})
        if (open < 0.3) screwHead(p, q, std::max(3.0, g.h * 0.06), 30 + 300 * open);
}

void grilleSpot(Pen& p, int state) {
    p.rect({112, 96, 178, 52}, solid(pal::white, 0.01));  // the grille and where it slides to take a tap
    grille(p, {112, 96, 84, 52}, state == 2 ? 1 : 0, Slide::Right);
}

void innerGrille(Library& lib) {
    UseScene s;
    s.zoom = 22, s.used = 8, s.useAt = {210, 150}, s.offer = 9, s.offerAt = {340, 240}, s.offerScale = 1.6;
    s.hit = {150, 110, 120, 100};
    s.before = "A grille in the wall, screwed shut";
    s.after = "Behind it, a folded paper";
    s.draw = [](Pen& p, double t) { grille(p, {150, 130, 380, 230}, t); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 23, the garden door

// The glazed garden door in its frame r, hinged on the left: `open` 0 shut .. 1 swung in.
void gardenDoor(Pen& p, Rect r, double open) {
    p.rect({r.x - 10, r.y - 12, r.w + 20, r.h + 12}, vertical(r.y, r.bottom(), c::iron, c::ironShade), solid(c::outline), 2.5);
    p.rect(r, vertical(r.y, r.bottom(), 0x8ACA7A, 0x3A7A3A));  // the garden beyond
    p.ellipse({r.x + r.w * 0.2, r.y + r.h * 0.55, r.w * 0.6, r.h * 0.3}, solid(0x4A9A4A));
    flower(p, {r.x + r.w * 0.3, r.y + r.h * 0.7}, r.w * 0.08, c::tulip);
    flower(p, {r.x + r.w * 0.7, r.y + r.h * 0.75}, r.w * 0.08, c::daisy);
    const double w = r.w * (1 - 0.85 * open), flare = r.h * 0.05 * open;
    const std::vector<Point> leaf{{r.x, r.y}, {r.x + w, r.y - flare}, {r.x + w, r.bottom() + flare}, {r.x, r.bottom()}};
    p.poly(leaf, horizontal(r.x, r.x + w + 1, c::iron, c::ironShade), solid(c::outline), 2.5);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            double u0 = 0.1 + col * 0.42, u1 = u0 + 0.36, v0 = 0.06 + row * 0.2, v1 = v0 + 0.17;
            auto at = [&](double u, double v) { return Point{r.x + w * u, r.y - flare * u + (r.h + 2 * flare * u) * v}; };
            p.poly({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, solid(c::glass, 0.55), solid(c::ironShade), 1.5);
        }
    if (open < 0.5) keyhole(p, {r.x + w * 0.86, r.y + r.h * 0.68}, r.h * 0.07);
}

void defineDoorSpot(Library& lib) {
    const Rect r{316, 98, 136, 298};
    const zoom::Frames fr = zoom::Frames::of({1, 20, 1, 1});
    SymbolBuilder d(lib, "L2.Door", fr.total);
    fr.label(d);
    eachStretch(d, fr, [&](Pen& p, int label, double t) { gardenDoor(p, r, label == 1 ? 0 : label == 2 ? ease::cubicInOut(t) : 1); });
    SymbolBuilder b(lib, kNames.spot(23), 2);
    b.stopped();
    b.label(1, "a1").label(2, "a2");
    Pen shut{b, 1, 1};
    gardenDoor(shut, r, 0);
    b.place("door", "L2.Door", 2, 2);
}

void innerDoor(Library& lib) {
    static constexpr Point hole{420, 300};
    UseScene s;
    s.zoom = 23, s.used = 22, s.useAt = {hole.x + 30, hole.y}, s.useScale = 2;
    s.hit = {hole.x - 70, hole.y - 70, 140, 130};  // its ring ends above the Down button
    s.before = "The garden door is locked";
    s.after = "Click! The door is unlocked";
    s.found = true;
    s.draw = [](Pen& p, double) {
        p.rect({120, 30, 440, 440}, horizontal(120, 560, c::iron, c::ironShade), solid(c::outline), 3);
        for (int row = 0; row < 2; ++row) p.rect({160, 50.0 + row * 120, 360, 100}, solid(c::glass, 0.6), solid(c::ironShade), 2);
        keyhole(p, hole, 90);
    };
    s.reveal = [](Pen& p) { glint(p, hole, 0.4); };
    defineUseScene(lib, s);
}

}  // namespace

void addLevel2Room4(Library& lib) {
    zoom::defineSpot(lib, kNames, 17, 2, hookSpot);
    zoom::defineSpot(lib, kNames, 18, 2, coldFrameSpot, {11, {140, 360}, 0.45, {2}});
    zoom::defineSpot(lib, kNames, 19, 2, musicBoxSpot, {5, {156, 236}, 0.35, {2}});
    zoom::defineSpot(lib, kNames, 20, 2, seedMachineSpot);
    zoom::defineSpot(lib, kNames, 21, 2, compostSpot, {19, {252, 332}, 0.4, {2}});
    zoom::defineSpot(lib, kNames, 22, 2, grilleSpot, {9, {154, 122}, 0.4, {2}});
    defineDoorSpot(lib);
    innerHook(lib);
    innerColdFrame(lib);
    innerMusicBox(lib);
    innerSeedMachine(lib);
    innerCompost(lib);
    innerGrille(lib);
    innerDoor(lib);
    for (int z = 17; z <= 23; ++z) zoom::defineZoom(lib, kNames, z, true);
    zoom::defineRoom(lib, kNames, 4, 17, 23, [](Pen& p) {
        roomShell(p);
        pottedPlant(p, {650, 396}, 40, 80, c::pink);
    });
}

}  // namespace vm
