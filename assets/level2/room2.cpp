// Room 2 of the glasshouse: the fountain, with zoom views 6 to 11.
//
//   6 the dry fountain: a marble on its floor, steered through the maze to the drain; then the
//     watering can fills its bowl, and an old coin bobs up on the rim
//   7 the raised bed: dig with the trowel and a brass key comes up
//   8 the round grate in the plinth: the crowbar prises it off; behind it, the compass rose in
//     eight tiles round a brass boss, which opens on the door key once the rose is whole
//   9 the vent opener: its gear is missing; with the gear in, the vent opens and a letter falls
//  10 the vines over a niche: the shears cut them away; a notebook lies behind
//  11 the painted chest: three sliding panels that make one picture; inside, a prism
#include "assets/level2/puzzles.h"
#include "assets/level2/rooms.h"
#include "assets/level2/scenes.h"

namespace vm {

namespace {

using namespace art;
using namespace art::glasshouse;
namespace c = art::glasshouse::col;

// A two-frame marker clip hit1: "a1" drawn by `empty`, "a2" by `placed` (the item is in).
std::string defineMarker(Library& lib, const std::string& name, const std::function<void(Pen&)>& empty,
                         const std::function<void(Pen&)>& placed) {
    SymbolBuilder b(lib, name, 2);
    b.stopped();
    b.label(1, "a1").label(2, "a2");
    Pen e{b, 1, 1};
    empty(e);
    Pen p{b, 2, 2};
    placed(p);
    return name;
}

// ---------------------------------------------------------------- 6, the fountain

// The fountain seen from the front: a round basin on a stem, a bowl above; `water` 0 dry .. 1
// running, `drain` whether the floor's drain is open.
void fountain(Pen& p, Point base, double s, double water, bool drain) {
    const uint32_t stone = 0xD8D2C2, stoneDark = 0x9A9482;
    // the basin
    p.ellipse(oval({base.x, base.y - 40 * s}, 110 * s, 30 * s), vertical(base.y - 70 * s, base.y - 10 * s, stone, stoneDark),
              solid(c::outline), 2.5);
    p.rect({base.x - 110 * s, base.y - 40 * s, 220 * s, 34 * s}, vertical(base.y - 40 * s, base.y, stone, stoneDark));
    p.ellipse(oval({base.x, base.y - 6 * s}, 110 * s, 14 * s), solid(stoneDark), solid(c::outline), 2);
    p.line({{base.x - 110 * s, base.y - 40 * s}, {base.x - 110 * s, base.y - 6 * s}}, c::outline, 2.5);
    p.line({{base.x + 110 * s, base.y - 40 * s}, {base.x + 110 * s, base.y - 6 * s}}, c::outline, 2.5);
    p.ellipse(oval({base.x, base.y - 42 * s}, 96 * s, 22 * s), solid(water > 0 ? c::water : 0xB8B09A));
    if (drain && water <= 0) p.ellipse(oval({base.x + 40 * s, base.y - 40 * s}, 10 * s, 4 * s), solid(0x1A1A1A));
    // the stem and the bowl
    p.rect({base.x - 12 * s, base.y - 130 * s, 24 * s, 80 * s}, horizontal(base.x - 12 * s, base.x + 12 * s, stone, stoneDark),
           solid(c::outline), 2);
    p.ellipse(oval({base.x, base.y - 134 * s}, 50 * s, 14 * s), vertical(base.y - 148 * s, base.y - 120 * s, stone, stoneDark),
              solid(c::outline), 2.5);
    p.ellipse(oval({base.x, base.y - 138 * s}, 42 * s, 8 * s), solid(water > 0 ? c::water : 0x8A8472));
    if (water > 0) {  // the water rising from the bowl and falling into the basin
        const double h = 50 * s * water;
        p.rect({base.x - 3 * s, base.y - 140 * s - h, 6 * s, h}, solid(c::waterLight, 0.9));
        for (int k : {-1, 1})
            p.line({{base.x, base.y - 140 * s - h}, {base.x + k * 30 * s, base.y - 150 * s - h * 0.5}, {base.x + k * 50 * s, base.y - 130 * s},
                    {base.x + k * 70 * s * water, base.y - 50 * s}},
                   c::waterLight, 4 * s, 0.8);
    }
}

// The fountain's spot: dry, drained once the maze is solved, running once the can is poured, with
// the marble's marker hit1 and the coin on the rim.
void defineFountainSpot(Library& lib) {
    SymbolBuilder b(lib, kNames.spot(6), 3);
    b.stopped();
    for (int s = 1; s <= 3; ++s) {
        b.label(s, "a" + std::to_string(s));
        Pen p{b, s, s};
        fountain(p, {340, 392}, 0.9, s == 3 ? 1 : 0, s >= 2);
    }
    b.place("hit1", defineMarker(lib, "L2.Spot6.marker", [](Pen& p) { p.circle({300, 352}, 6, solid(0x6A6452), solid(c::outline), 1); },
                                 [](Pen& p) { p.circle({300, 352}, 6, solid(pal::amber), solid(c::outline), 1); }),
            1, 1);
    zoom::placePickup(b, kNames, 7, {420, 356}, 0.8, 3, 3);  // big enough to be seen on the rim
}

// The maze's channels drawn from its plan, as the stone walls the puzzle's own art draws.
void mazeFloor(Pen& p, const art::MazeArt& m) {
    const double cell = m.cell, t = m.wall;
    const int cols = int(m.plan[0].size() - 1) / 3, rows = int(m.plan.size() - 1) / 2;
    p.rect({m.origin.x - t, m.origin.y - t, cols * cell + 2 * t, rows * cell + 2 * t}, vertical(m.origin.y, m.origin.y + rows * cell, pal::tealDark, pal::night));
    const Paint stone = vertical(m.origin.y, m.origin.y + rows * cell, pal::stoneLight, pal::stoneDark);
    for (int r = 0; r <= rows; ++r)
        for (int k = 0; k < cols; ++k)
            if (m.plan[size_t(2 * r)][size_t(3 * k + 1)] == '-')
                p.rrect({m.origin.x + k * cell - t / 2, m.origin.y + r * cell - t / 2, cell + t, t}, t * 0.3, stone);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k <= cols; ++k)
            if (m.plan[size_t(2 * r + 1)][size_t(3 * k)] == '|')
                p.rrect({m.origin.x + k * cell - t / 2, m.origin.y + r * cell - t / 2, t, cell + t}, t * 0.3, stone);
    p.circle(mazeGoal(m), cell * 0.36, none(), solid(pal::amber, 0.8), 3);
}

// The fountain's floor, looked down upon: the tiled maze of the close-up drawn as a plain disc.
void fountainFloor(Pen& p) {
    p.rrect({30, 84, 402, 296}, 30, vertical(84, 380, 0xD8D2C2, 0x9A9482), solid(c::outline), 3);
}

void innerFountain(Library& lib) {
    const zoom::Frames fr = zoom::Frames::of({1, 1, kAnimation, 1, kAnimation, 1, 24, 1});
    const int a1 = fr.at(1), a2 = fr.at(2), a3 = fr.at(3), a3e = fr.end(3), a4 = fr.at(4), a5 = fr.at(5), a5e = fr.end(5),
              a6 = fr.at(6), a7 = fr.at(7), a7e = fr.end(7), a8 = fr.at(8);
    SymbolBuilder b(lib, kNames.inner(6), fr.total);
    fr.label(b);
    closeupBackdrop(b);
    const art::MazeArt maze = fountainMaze();
    const Point start = mazeStart(maze);
    eachStretch(b, fr, [&](Pen& p, int label, double t) {
        if (label == 1) {
            p.rect({20, 420, 640, 40}, solid(c::tileLight));
            fountain(p, {340, 440}, 1.9, 0, false);
        } else if (label <= 4) {
            fountainFloor(p);
            if (label < 4) mazeFloor(p, maze);  // the maze before the marble brings it to life
        } else if (label == 5) {
            fountainFloor(p);
            p.circle(mazeGoal(maze), 12 + 18 * t, solid(0x1A1A1A));  // the drain opens
        } else {
            p.rect({20, 420, 640, 40}, solid(c::tileLight));
            fountain(p, {340, 440}, 1.9, label == 7 ? t : label == 8 ? 1 : 0, true);
        }
    });
    // "a1": the basin, its floor to look at; the marker shows the marble once it is in.
    caption(b, "A dry fountain with a maze on its floor", a1, a1);
    // The marker: the marble's hole in the basin's rim, empty or holding the marble.
    b.place("hit1",
            defineMarker(lib, "L2.Inner6.marker", [](Pen& p) { p.circle({250, 345}, 12, solid(0x4A463A), solid(c::outline), 1.5); },
                         [](Pen& p) { p.circle({250, 345}, 12, vertical(333, 357, pal::amberLight, pal::amber), solid(c::outline), 1.5); }),
            a1, a1);
    placeClick(lib, b, kNames.inner(6), {160, 240, 360, 110}, {{a1, a1}}, fr.total);
    // "a2", "a3": the marble goes in at the start of the maze.
    // Beside the maze, not over its top row.
    captionAt(b, "A marble could roll", {548, 126}, a2, a2);
    captionAt(b, "along these channels", {548, 160}, a2, a2);
    placeHitArea(lib, b, kNames.inner(6), {start.x - 46, start.y - 46, 92, 92}, a2, a2);
    flyIn(b, 5, start, 0.6, a3, a3e);
    // "a4": the maze itself.
    captionAt(b, "Touch the marble,", {548, 126}, a4, a4);
    captionAt(b, "then hold the arrows", {548, 160}, a4, a4);
    art::addMaze(lib, b, maze, a4, a4);
    // "a5", "a6": the drain opens; the bowl above is dry.
    caption(b, "The drain opens with a gurgle", a5, a5e);
    caption(b, "The fountain's bowl is dry", a6, a6);
    placeHitArea(lib, b, kNames.inner(6), {270, 130, 140, 90}, a6, a6);
    flyIn(b, 6, {400, 140}, 1.4, a7, a7e);
    caption(b, "The water runs, and something bobs up", a7, a8, true);
}

// ---------------------------------------------------------------- 7, the raised bed

void raisedBed(Pen& p, Rect r, double dug) {
    p.rect(r, vertical(r.y, r.bottom(), c::woodLight, c::woodDark), solid(c::outline), 2.5);
    for (int i = 1; i < 3; ++i) p.line({{r.x, r.y + r.h * i / 3}, {r.right(), r.y + r.h * i / 3}}, c::woodDark, 2);
    p.ellipse({r.x + 4, r.y - r.h * 0.14, r.w - 8, r.h * 0.3}, vertical(r.y - r.h * 0.14, r.y + r.h * 0.16, c::soil, c::soilDark));
    for (int i = 0; i < 4; ++i) {
        Point base{r.x + r.w * (0.15 + i * 0.23), r.y};
        leafShape(p, base, {base.x - r.w * 0.06, base.y - r.h * 0.5}, r.w * 0.05);
        leafShape(p, base, {base.x + r.w * 0.07, base.y - r.h * 0.45}, r.w * 0.05, c::leafLight);
    }
    if (dug > 0) {
        p.ellipse(oval({r.x + r.w * 0.55, r.y}, r.w * 0.12 * dug, r.h * 0.06 * dug), solid(0x140C06));
        p.ellipse(oval({r.x + r.w * 0.75, r.y - r.h * 0.08}, r.w * 0.1 * dug, r.h * 0.08 * dug), solid(c::soil));
    }
}

void bedSpot(Pen& p, int state) { raisedBed(p, {76, 330, 150, 66}, state == 2 ? 1 : 0); }

void innerBed(Library& lib) {
    UseScene s;
    s.zoom = 7, s.used = 1, s.useAt = {380, 220}, s.offer = 2, s.offerAt = {470, 190}, s.offerScale = 1.6;
    s.hit = {300, 190, 150, 120};
    s.before = "A raised bed of soft soil";
    s.after = "Something brass in the soil";
    s.draw = [](Pen& p, double t) { raisedBed(p, {80, 260, 520, 190}, t); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 8, the grate and the rose

void grate(Pen& p, Point ctr, double r) {
    p.circle(ctr, r, vertical(ctr.y - r, ctr.y + r, 0x5A6268, 0x2A3034), solid(c::outline), 3);
    for (int i = -3; i <= 3; ++i) {
        double dx = i * r / 4, h = std::sqrt(std::max(0.0, r * r - dx * dx)) * 0.92;
        p.line({{ctr.x + dx, ctr.y - h}, {ctr.x + dx, ctr.y + h}}, 0x1A1E22, std::max(2.0, r * 0.07));
    }
    for (double a : {45.0, 135.0, 225.0, 315.0}) {
        double rad = a * 3.14159 / 180;
        screwHead(p, {ctr.x + std::cos(rad) * r * 0.82, ctr.y + std::sin(rad) * r * 0.82}, std::max(3.0, r * 0.08));
    }
}

void boss(Pen& p, Point ctr, double r, double open) {
    p.circle(ctr, r, vertical(ctr.y - r, ctr.y + r, c::brassLight, c::brassDark), solid(c::outline), 2.5);
    if (open > 0) p.circle(ctr, r * 0.8 * open, solid(0x1A1208));
    else p.circle(ctr, r * 0.5, none(), solid(c::brassDark), 2);
}

// The grate's spot: shut (its marker hit1 shows the rose once the grate is off), then the rose
// whole with the key in its boss.
void defineGrateSpot(Library& lib) {
    const Point ctr{520, 352};
    SymbolBuilder b(lib, kNames.spot(8), 2);
    b.stopped();
    b.label(1, "a1").label(2, "a2");
    // A pale stone surround set in the bricks, so the grate reads as a hatch of its own and not
    // as a part of the table the chest stands on.
    for (int s = 1; s <= 2; ++s) {
        Pen rim{b, s, s};
        rim.circle(ctr, 44, vertical(ctr.y - 44, ctr.y + 44, 0xE8E2D0, 0xA8A290), solid(c::outline), 2.5);
        for (int k = 0; k < 4; ++k) {
            const double a = k * 3.14159 / 2 + 3.14159 / 4;
            rim.circle({ctr.x + std::cos(a) * 40, ctr.y + std::sin(a) * 40}, 2.5, solid(c::ironDark));
        }
    }
    Pen shut{b, 1, 1};
    shut.circle(ctr, 36, solid(0x3A2A20), solid(c::outline), 2);
    b.place("hit1", defineMarker(lib, "L2.Spot8.marker", [ctr](Pen& p) { grate(p, ctr, 32); },
                                 [ctr](Pen& p) {
                                     p.circle(ctr, 36, solid(0x3A2A20), solid(c::outline), 2);
                                     drawRose(p, {ctr.x - 30, ctr.y - 30}, 20);
                                 }),
            1, 1);
    Pen open{b, 2, 2};
    open.circle(ctr, 36, solid(0x3A2A20), solid(c::outline), 2);
    drawRose(open, {ctr.x - 30, ctr.y - 30}, 20);
    boss(open, ctr, 8, 1);
    zoom::placePickup(b, kNames, 22, ctr, 0.3, 2, 2);
}

void innerRose(Library& lib) {
    const zoom::Frames fr = zoom::Frames::of({1, 1, kAnimation, 1, 20, 1});
    const int a1 = fr.at(1), a2 = fr.at(2), a3 = fr.at(3), a3e = fr.end(3), a4 = fr.at(4), a5 = fr.at(5), a5e = fr.end(5),
              a6 = fr.at(6);
    SymbolBuilder b(lib, kNames.inner(8), fr.total);
    fr.label(b);
    closeupBackdrop(b);
    const Point o{340 - 1.5 * kRoseStep, 106};  // the rose's top-left
    const Point mid{340, o.y + 1.5 * kRoseStep};
    auto bricks = [](Pen& p) {
        p.rect({20, 20, 640, 440}, vertical(20, 460, 0xB0583A, 0x7A3A24));
        for (int row = 0; row < 18; ++row) {
            double y = 30 + row * 24;
            p.line({{20, y}, {660, y}}, 0x5A2A18, 2, 0.6);
            for (double x = 20 + (row % 2) * 30; x < 660; x += 60) p.line({{x, y}, {x, y + 24}}, 0x5A2A18, 2, 0.5);
        }
    };
    eachStretch(b, fr, [&](Pen& p, int label, double t) {
        bricks(p);
        p.circle(mid, 160, solid(0x2A1A12), solid(c::outline), 3);
        if (label == 2) grate(p, mid, 150);  // on "a1" the marker hit1 shows it
        if (label == 3) grate(p, {mid.x + 420 * ease::quadOut(t), mid.y + 60 * t}, 150);
        if (label >= 4) drawRoseCentre(p, o, kRoseStep);
        if (label >= 5) drawRose(p, o, kRoseStep);
        boss(p, mid, 30, label == 5 ? t : label == 6 ? 1 : 0);
        if (label == 5) p.circle(mid, 150, none(), solid(c::brassLight, 1 - t), 6);
    });
    b.place("hit1",
            defineMarker(lib, "L2.Inner8.marker", [mid](Pen& p) { grate(p, mid, 150); },
                         [mid](Pen& p) { drawRose(p, {mid.x - 138, mid.y - 138}, 92); }),
            a1, a1);
    placeClick(lib, b, kNames.inner(8), {190, 100, 300, 250}, {{a1, a1}}, fr.total);
    // over the grate, whose rim reaches up to it
    caption(b, "A round iron grate in the brickwork", a1, a1);
    caption(b, "Its screws have rusted in; it needs prising off", a2, a2);
    placeHitArea(lib, b, kNames.inner(8), {mid.x - 90, mid.y - 90, 180, 180}, a2, a2);
    flyIn(b, 21, {mid.x + 110, mid.y}, 2, a3, a3e);
    caption(b, "Behind it, a compass rose in pieces", a4, a4);
    {
        // Beside it, a little enamel plaque of the rose whole: the corner tiles' leaves sit in the
        // outer corners and their white arcs join into one ring through N, E, S and W.
        Pen p{b, a4, a4};
        const Rect plaque{526, 150, 118, 146};
        p.rrect({plaque.x + 3, plaque.y + 4, plaque.w, plaque.h}, 8, solid(pal::black, 0.3));
        p.rrect(plaque, 8, vertical(plaque.y, plaque.bottom(), c::brassLight, c::brassDark), solid(c::outline), 2.5);
        drawRose(p, {plaque.x + 10, plaque.y + 10}, 32.7);
        p.rrect({plaque.x + 22, plaque.bottom() - 28, plaque.w - 44, 20}, 5, solid(0xFFF4DD), solid(c::outline), 1.2);
        p.text("Whole", plaque.x, plaque.w, plaque.bottom() - 18, 14, 0x3A2408);
    }
    for (int i = 1; i <= 8; ++i) {
        Point cell = roseCell(i);
        b.place("m" + std::to_string(i), roseTileSymbol(lib), a4, a4).at(o.x + cell.x * kRoseStep, o.y + cell.y * kRoseStep);
    }
    caption(b, "The rose is whole; the brass hub turns open", a5, a5e);
    caption(b, "A key inside the brass hub", a6, a6, true);
    zoom::placePickup(b, kNames, 22, mid, 1.2, a6, a6);
}

// ---------------------------------------------------------------- 9, the vent opener

// The vent: a pane on a hinge at its top, pushed open by an arm geared to a wheel; `open` 0..1.
void ventOpener(Pen& p, Rect r, double open, bool gear) {
    p.rect(r, solid(c::sky, 0.5), solid(c::iron), 6);
    const double lift = r.h * 0.45 * open;
    p.poly({{r.x + 4, r.y + 4}, {r.right() - 4, r.y + 4}, {r.right() - 4, r.bottom() - 4 - lift}, {r.x + 4, r.bottom() - 4 - lift}},
           solid(c::glass, 0.8), solid(c::ironShade), 3);
    const Point hub{r.x + r.w * 0.5, r.bottom() + r.h * 0.28};
    p.rod({hub, {hub.x, r.bottom() - lift}}, c::iron, r.w * 0.05);
    p.circle(hub, r.w * 0.16, none(), solid(c::ironShade), 4);
    if (gear) p.circle(hub, r.w * 0.14, vertical(hub.y - 20, hub.y + 20, c::brassLight, c::brassDark), solid(c::outline), 2);
    else p.circle(hub, r.w * 0.05, solid(c::ironDark));
}

void ventSpot(Pen& p, int state) { ventOpener(p, {112, 86, 96, 60}, state == 2 ? 1 : 0, state == 2); }

void innerVent(Library& lib) {
    UseScene s;
    // The vent low enough for the caption over it, its wheel's ring ending above the Down button.
    static constexpr Rect vent{190, 116, 300, 130};
    s.zoom = 9, s.used = 14, s.useAt = {340, vent.bottom() + vent.h * 0.28}, s.offer = 16, s.offerAt = {540, 350}, s.offerScale = 1.4;
    s.hit = {280, s.useAt.y - 55, 120, 110};
    s.before = "The vent's opener lacks its gear wheel";
    s.after = "The vent opens; a letter falls from the frame";
    s.draw = [](Pen& p, double t) { ventOpener(p, vent, t, t > 0.1); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 10, the vines

void vines(Pen& p, Rect r, double cut) {
    p.rrect(r, r.w * 0.5, vertical(r.y, r.bottom(), 0x8A8272, 0x5A5448), solid(c::outline), 2.5);
    p.rrect({r.x + r.w * 0.1, r.y + r.h * 0.12, r.w * 0.8, r.h * 0.8}, r.w * 0.4, solid(0x2A2620));
    p.rect({r.x + r.w * 0.1, r.y + r.h * 0.7, r.w * 0.8, r.h * 0.05}, solid(0x8A8272));
    for (int i = 0; i < 7; ++i) {
        const double x = r.x + r.w * (0.05 + i * 0.15), drop = (1 - cut) * r.h, off = cut * r.h * 0.9;
        std::vector<Point> v{{x, r.y + off}, {x + r.w * 0.05, r.y + off + drop * 0.3}, {x - r.w * 0.04, r.y + off + drop * 0.6},
                             {x + r.w * 0.03, r.y + off + drop * 0.95}};
        if (drop < 4) continue;
        p.line(v, c::leafDark, std::max(2.0, r.w * 0.025));
        for (int k = 1; k < 4; ++k)
            leafShape(p, v[size_t(k)], {v[size_t(k)].x + (k % 2 ? 1 : -1) * r.w * 0.09, v[size_t(k)].y - r.h * 0.04}, r.w * 0.06,
                      k % 2 ? c::leaf : c::leafLight);
    }
}

void vinesSpot(Pen& p, int state) { vines(p, {284, 70, 110, 150}, state == 2 ? 1 : 0); }

void innerVines(Library& lib) {
    UseScene s;
    s.zoom = 10, s.used = 3, s.useAt = {380, 250}, s.offer = 4, s.offerAt = {340, 300}, s.offerScale = 1.6;
    s.hit = {280, 170, 160, 160};
    s.before = "Thick vines hang over a niche";
    s.after = "A notebook was hidden in the niche";
    s.draw = [](Pen& p, double t) { vines(p, {210, 110, 260, 340}, t); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 11, the painted chest

void chest(Pen& p, Rect r, double open, bool panels) {
    const double lid = r.h * 0.28;
    p.rect({r.x, r.y + lid, r.w, r.h - lid}, vertical(r.y + lid, r.bottom(), 0x3A6AA0, 0x1E3A60), solid(c::outline), 3);
    const double rise = lid * 1.6 * open;
    p.rrect({r.x - 4, r.y - rise, r.w + 8, lid + 4}, lid * 0.4, vertical(r.y - rise, r.y + lid, 0x4A7AB0, 0x2A4A7A), solid(c::outline), 3);
    if (open > 0) p.rect({r.x + 6, r.y + lid - 2, r.w - 12, 8 * open + 2}, solid(0x0E1A2A));
    if (panels) {
        const double tw = (r.w - 24) / 3, th = r.h - lid - 16;
        const int shown[] = {2, 3, 1};  // the panels as first found
        for (int k = 0; k < 3; ++k) {
            Rect t{r.x + 12 + k * tw, r.y + lid + 8, tw, th};
            drawButterflyPart(p, shown[k], {t.x + 2, t.y + (th - tw) / 2 + 2, tw - 4, tw - 4});
        }
    }
    for (double x : {r.x + r.w * 0.2, r.x + r.w * 0.8}) p.rect({x - 6, r.bottom() - 4, 12, 8}, solid(c::brassDark));
}

void chestSpot(Pen& p, int state) { chest(p, {470, 196, 120, 80}, state == 2 ? 1 : 0, state == 1); }

// The brass plate over the chest's panels: the mosaic of room 1 drawn small with its middle tile
// missing, and the words that its picture is the one to copy once it is whole. The panels' halves
// alone would give the order away, and the lock keeps shut until the mosaic has its tile, so the
// player looks for the tile first.
void chestPlate(Pen& p) {
    const Rect plate{172, 110, 336, 60};
    p.rrect({plate.x + 3, plate.y + 4, plate.w, plate.h}, 8, solid(pal::black, 0.25));
    p.rrect(plate, 8, vertical(plate.y, plate.bottom(), c::brassLight, c::brassDark), solid(c::outline), 2.5);
    for (double x : {plate.x + 8, plate.right() - 8}) screwHead(p, {x, plate.y + plate.h / 2}, 3.5);
    const Rect mini{plate.x + 20, plate.y + 12, 108, 36};
    p.rect({mini.x - 3, mini.y - 3, mini.w + 6, mini.h + 6}, solid(c::ironShade), solid(c::outline), 1.5);
    const double tw = mini.w / 3;
    drawButterflyPart(p, 1, {mini.x, mini.y, tw, mini.h});
    drawButterflyPart(p, 3, {mini.x + 2 * tw, mini.y, tw, mini.h});
    const Rect gap{mini.x + tw, mini.y, tw, mini.h};
    p.rect(gap, solid(0x5A5448), solid(c::outline), 1.2);
    p.text("?", gap.x, gap.w, gap.y + gap.h / 2, 24, 0xFFF4C0);
    p.text("Copy the mosaic", plate.x + 136, plate.w - 150, plate.y + 21, 15, 0x3A2408);
    p.text("once it is whole", plate.x + 136, plate.w - 150, plate.y + 41, 15, 0x3A2408);
}

void innerChest(Library& lib) {
    SubViewScene s;
    s.zoom = 11, s.offer = 20, s.offerAt = {340, 230}, s.offerScale = 1.8;
    s.click = {150, 150, 380, 200};
    s.closed = "A chest painted with three panels";
    s.puzzle = "Swap neighbouring panels to make the picture";
    s.open = "The lid lifts: a glass prism";
    s.draw = [](Pen& p, int stage, double t) {
        p.rect({20, 420, 640, 40}, solid(c::tileLight));
        chest(p, {150, 180, 380, 240}, stage == 3 ? t : stage == 4 ? 1 : 0, stage == 1);
        if (stage == 2) chestPlate(p);
    };
    s.pieces = [&lib](SymbolBuilder& b, int first, int last) {
        for (int k = 1; k <= 3; ++k)
            b.place("m" + std::to_string(k), butterflyTileSymbol(lib), first, last).at(340 - 1.5 * kChestTile - 6 + (k - 1) * (kChestTile + 6), 214);
    };
    defineSubViewScene(lib, s);
}

}  // namespace

void addLevel2Room2(Library& lib) {
    defineFountainSpot(lib);
    zoom::defineSpot(lib, kNames, 7, 2, bedSpot, {2, {170, 324}, 0.45, {2}});
    defineGrateSpot(lib);
    zoom::defineSpot(lib, kNames, 9, 2, ventSpot, {16, {160, 132}, 0.4, {2}});  // the letter on the sill
    zoom::defineSpot(lib, kNames, 10, 2, vinesSpot, {4, {339, 166}, 0.5, {2}});
    zoom::defineSpot(lib, kNames, 11, 2, chestSpot, {20, {530, 214}, 0.4, {2}});
    innerFountain(lib);
    innerBed(lib);
    innerRose(lib);
    innerVent(lib);
    innerVines(lib);
    innerChest(lib);
    for (int z = 6; z <= 11; ++z) zoom::defineZoom(lib, kNames, z, true);
    zoom::defineRoom(lib, kNames, 2, 6, 11, [](Pen& p) {
        roomShell(p);
        // the wall shelf the painted chest stands on, on two brackets, with the plinth below it free
        p.rect({462, 280, 136, 10}, vertical(280, 290, c::woodLight, c::wood), solid(c::outline), 2);
        for (double x : {470.0, 590.0}) {
            const double d = x < 530 ? 1 : -1;
            p.poly({{x, 290}, {x + d * 22, 290}, {x, 306}}, solid(c::woodDark), solid(c::outline), 1.5);
        }
        pottedPlant(p, {640, 396}, 50, 100, c::pink);
        pottedPlant(p, {250, 396}, 34, 60);
    });
}

}  // namespace vm
