// Room 1 of the glasshouse: the potting bench, with zoom views 1 to 5.
//
//   1 the tool cupboard on the wall: the brass key opens it; inside, the shears
//   2 the seed drill: its crank has rusted; oiled, its hopper opens on a sunflower seed
//   3 the butterfly mosaic, its middle tile missing; put back, the picture is whole
//   4 the seed box on the bench: five pads holding one to five seeds; inside, the trowel
//   5 the strongbox under the bench: three number drums; inside, the crowbar
// The watering can stands on the floor.
#include "assets/level2/puzzles.h"
#include "assets/level2/rooms.h"
#include "assets/level2/scenes.h"

namespace vm {

namespace {

using namespace art;
using namespace art::glasshouse;
namespace c = art::glasshouse::col;

// ---------------------------------------------------------------- 1, the tool cupboard

// The cupboard: body r, doors opening (0 shut .. 1 wide), the shears on its shelf when `full`.
void cupboard(Pen& p, Rect r, double open, bool keyhole_) {
    p.rrect({r.x - 6, r.y - 10, r.w + 12, 14}, 3, vertical(r.y - 10, r.y + 4, c::woodLight, c::woodDark), solid(c::outline), 2);
    p.rect(r, vertical(r.y, r.bottom(), 0x2E4A36, 0x1A2E22), solid(c::outline), 3);
    // The shelf is painted before the doors, so shut doors hide it.
    p.rect({r.x + r.w * 0.06, r.y + r.h * 0.5, r.w * 0.88, r.h * 0.04}, solid(c::woodDark));
    // Each door is half the cupboard wide when shut and shrinks to 18% of that when wide open. At
    // a width of 320 that is 160 down to about 29.
    const double dw = r.w / 2 * (1 - open * 0.82);
    for (int s : {0, 1}) {
        // The left door keeps its left edge and the right door its right edge, so the gap opens
        // from the middle.
        Rect d = s == 0 ? Rect{r.x, r.y, dw, r.h} : Rect{r.right() - dw, r.y, dw, r.h};
        p.rect(d, horizontal(d.x, d.right(), 0x5AA070, 0x3A7A52), solid(c::outline), 2.5);
        p.rect({d.x + d.w * 0.15, d.y + r.h * 0.1, d.w * 0.7, r.h * 0.8}, none(), solid(0x2A5A3A), 2);
    }
    // Sits on the right door near the middle, at a fixed place that doesn't follow the door.
    // Callers must therefore switch it off once the door moves away.
    if (keyhole_) keyhole(p, {r.x + r.w / 2 + r.w * 0.08, r.y + r.h * 0.55}, r.h * 0.16);
}

// State 1 is locked, shut with its keyhole; state 2 is opened. The other spot drawings below use
// the same two states.
void cupboardSpot(Pen& p, int state) { cupboard(p, {96, 96, 110, 130}, state == 2 ? 1 : 0, state == 1); }

void innerCupboard(Library& lib) {
    UseScene s;
    s.zoom = 1, s.used = 2, s.useAt = {382, 270}, s.offer = 3, s.offerAt = {340, 200}, s.offerScale = 1.8;
    // Covers the keyhole, which the cupboard drawn below puts at about (366, 297).
    s.hit = {322, 210, 120, 120};
    s.before = "The tool cupboard is locked";
    s.after = "Shears on the shelf";
    // The opening amount is t itself. At t = 0.2 the right door's edge has reached about x 366,
    // the keyhole's own middle, so the keyhole goes just then instead of hanging over the gap.
    s.draw = [](Pen& p, double t) { cupboard(p, {180, 110, 320, 340}, t, t < 0.2); };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 2, the seed drill

// The seed drill: a green hopper on two wheels with a crank; `oiled` 0 rusted .. 1 turned and
// its lid open.
void seedDrill(Pen& p, Point base, double s, double oiled) {
    // base is the point on the ground midway between the wheels; everything is measured up from it
    // and scaled by s. The wheels' centres lie 22 s above it with a radius of 22 s, so they touch
    // the ground.
    const double w = 120 * s, h = 70 * s;
    Rect hopper{base.x - w / 2, base.y - 40 * s - h, w, h};
    p.poly({{hopper.x, hopper.y}, {hopper.right(), hopper.y}, {hopper.right() - 14 * s, hopper.bottom()},
            {hopper.x + 14 * s, hopper.bottom()}},
           vertical(hopper.y, hopper.bottom(), 0x5AA070, 0x2E6A44), solid(c::outline), 2.5);
    p.text("SEEDS", hopper.x, w, hopper.y + h * 0.5, 16 * s, 0xF6EED6);
    for (int k : {-1, 1}) {
        Point wc{base.x + k * 40 * s, base.y - 22 * s};
        p.circle(wc, 22 * s, none(), solid(c::outline), 7 * s);
        p.circle(wc, 22 * s, none(), solid(0x3A3A3A), 4 * s);
        for (int i = 0; i < 4; ++i) p.line({wc, {wc.x + 20 * s * std::cos(i * 0.8), wc.y + 20 * s * std::sin(i * 0.8)}}, 0x3A3A3A, 2 * s);
    }
    // The crank on the side: rusty brown, or steel turned a half round.
    const double a = oiled * 3.14159 + 0.6;
    Point hub{hopper.right() + 4 * s, hopper.y + h * 0.5};
    // Angles turn clockwise on screen because y grows downwards. At 0 the grip is below and right
    // of the hub, at 1 above and left of it.
    Point grip{hub.x + std::cos(a) * 30 * s, hub.y + std::sin(a) * 30 * s};
    // Blends from rust to steel along with the turn, so colour and movement share the one value.
    uint32_t metal = mix(c::rust, c::steel, oiled);
    p.rod({hub, grip}, metal, 6 * s);
    p.rod({grip, {grip.x + 14 * s, grip.y}}, c::wood, 7 * s);
    p.circle(hub, 7 * s, solid(metal), solid(c::outline), 2);
    if (oiled < 0.5)
        for (int i = 0; i < 3; ++i) p.circle({hub.x - 4 * s + i * 5 * s, hub.y + 10 * s}, 2.5 * s, solid(0x7A3A1A, 0.9));
    // The lid lifts once the crank turns.
    const double lift = std::max(0.0, oiled - 0.5) * 2;
    // The lid stays down for the first half of the turn, then lifts at double rate: at oiled 0.75
    // it is half up. Only its left end rises; the right end acts as the hinge.
    p.poly({{hopper.x - 4 * s, hopper.y - lift * 26 * s}, {hopper.right() + 4 * s, hopper.y}, {hopper.right() + 4 * s, hopper.y - 8 * s},
            {hopper.x - 4 * s, hopper.y - 8 * s - lift * 26 * s}},
           solid(0x3A7A52), solid(c::outline), 2);
    // Soil shows as soon as the lid leaves the hopper, and not before.
    if (lift > 0) p.rect({hopper.x + 10 * s, hopper.y - 2 * s, w - 20 * s, 6 * s}, solid(c::soilDark));
}

// At this scale the hopper's top edge is at y 297, close to where the room places the seed at
// (500, 300).
void drillSpot(Pen& p, int state) { seedDrill(p, {500, 396}, 0.9, state == 2 ? 1 : 0); }

void innerDrill(Library& lib) {
    UseScene s;
    s.zoom = 2, s.used = 10, s.useAt = {530, 190}, s.offer = 13, s.offerAt = {330, 170}, s.offerScale = 1.4;
    // Covers the crank's hub, which the drill below puts at about (496, 215). Moving or rescaling
    // the drill means moving this box too.
    s.hit = {430, 170, 130, 120};
    s.before = "The seed drill's crank has rusted fast";
    s.after = "The hopper opens: one big seed inside";
    s.draw = [](Pen& p, double t) {
        p.rect({20, 400, 640, 60}, solid(c::tileLight));
        // t goes in as oiled, so it drives the crank, the colour and the lid together.
        seedDrill(p, {330, 410}, 2.6, t);
    };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 3, the mosaic

void mosaic(Pen& p, Rect r, bool whole) {
    p.rect({r.x - 8, r.y - 8, r.w + 16, r.h + 16}, vertical(r.y, r.bottom(), c::iron, c::ironShade), solid(c::outline), 2.5);
    // The tiles come out square only if r is three times as wide as it is high, as both callers
    // make it. The butterfly is scaled by width, so another shape would leave the tiles badly
    // filled.
    const double tw = r.w / 3;
    for (int part = 1; part <= 3; ++part) {
        Rect t{r.x + (part - 1) * tw, r.y, tw, r.h};
        // The gap gets a dark bed and an inner edge, then skips the picture and the tile rim.
        if (part == 2 && !whole) {
            p.rect(t, solid(0x5A5448), solid(c::outline), 1.5);
            p.rect({t.x + 4, t.y + 4, t.w - 8, t.h - 8}, none(), solid(0x3A342A), 2);
            continue;
        }
        drawButterflyPart(p, part, t);
        p.rect(t, none(), solid(c::woodDark), 2);
    }
}

void mosaicSpot(Pen& p, int state) { mosaic(p, {376, 110, 120, 40}, state == 2); }

// Sets no offer, unlike the cupboard and the drill: mending the mosaic shows a clue and gives no
// item.
void innerMosaic(Library& lib) {
    UseScene s;
    s.zoom = 3, s.used = 19, s.useAt = {340, 250};
    // Exactly the middle tile: the picture starts at x 160 and each tile is 120 wide, so it begins
    // at 280. The item's place (340, 250) is its centre.
    s.hit = {280, 190, 120, 120};
    s.before = "A mosaic of three tiles; the middle one is gone";
    s.after = "The butterfly is whole again";
    s.draw = [](Pen& p, double t) {
        // The middle tile appears when t reaches 1, with no half-placed picture on the way.
        mosaic(p, {160, 190, 360, 120}, t >= 1);
        if (t >= 1) p.text("Its three parts, left to right", 40, 600, 150, 16, c::caption, false);
    };
    defineUseScene(lib, s);
}

// ---------------------------------------------------------------- 4, the seed box

void seedBox(Pen& p, Rect r, double open) {
    p.rect(r, vertical(r.y, r.bottom(), c::woodLight, c::wood), solid(c::outline), 2.5);
    for (int i = 1; i < 4; ++i) p.line({{r.x, r.y + r.h * i / 4}, {r.right(), r.y + r.h * i / 4}}, c::woodDark, 1.5, 0.6);
    // Both states take their lid from this height, so the box keeps its proportions at any size.
    const double lid = r.h * 0.35;
    if (open > 0) {
        p.rect({r.x + 6, r.y + 4, r.w - 12, r.h * 0.3}, solid(c::soilDark));
        // The open lid stands up from the box's top edge, narrowing a little, and grows with open.
        // For a box 140 high it rises 98 when fully open, from y 220 to 122.
        p.poly({{r.x, r.y}, {r.right(), r.y}, {r.right() - r.w * 0.05, r.y - lid * 2 * open}, {r.x + r.w * 0.05, r.y - lid * 2 * open}},
               vertical(r.y - lid * 2, r.y, c::woodLight, c::woodDark), solid(c::outline), 2.5);
    } else {
        p.rect({r.x - 4, r.y - lid * 0.3, r.w + 8, lid * 0.4}, vertical(r.y - lid * 0.3, r.y + lid * 0.1, c::woodLight, c::woodDark),
               solid(c::outline), 2);
    }
}

void seedBoxSpot(Pen& p, int state) {
    seedBox(p, {250, 258, 100, 34}, state == 2 ? 1 : 0);
    // Five plain dots stand for the pads while the box is shut, from x 262 to 338, inside its 250
    // to 350. The opened box leaves them off.
    if (state == 1)
        for (int i = 0; i < 5; ++i) p.circle({262.0 + i * 19, 268}, 6, solid(c::potLight), solid(c::outline), 1);
}

void innerSeedBox(Library& lib) {
    SubViewScene s;
    s.zoom = 4, s.offer = 1, s.offerAt = {340, 250}, s.offerScale = 1.8;
    s.click = {170, 200, 340, 130};
    s.closed = "A seed box; five pads on its lid";
    s.puzzle = "Sow them in order: fewest seeds first";
    s.open = "The lid springs up: a trowel";
    s.draw = [](Pen& p, int stage, double t) {
        benchTop(p, 360);
        // Stage 1 is the shut box, 2 the close-up of the lid, 3 the lid rising with t; the last
        // branch also serves later stages, fully open.
        if (stage == 1) {
            seedBox(p, {170, 220, 340, 140}, 0);
            for (int i = 1; i <= 5; ++i) drawPad(p, 4, i, {220.0 + (i - 1) * 60 + 0, 238}, 40);
        } else if (stage == 2) {
            // Only the bare lid is painted here. The pads on it are separate symbols placed by the
            // pieces function below, because they have to change frame when pressed.
            p.rrect({110, 200, 460, 180}, 18, vertical(200, 380, c::woodLight, c::wood), solid(c::outline), 3);
        } else {
            seedBox(p, {170, 220, 340, 140}, stage == 3 ? t : 1);
        }
    };
    s.pieces = [&lib](SymbolBuilder& b, int first, int last) {
        for (int i = 1; i <= 5; ++i) {
            // padCentres counts from 0 and the pads from 1. Names c1 to c5 follow the number of
            // seeds, not the place on the lid, so pads can be moved in that table without touching
            // the names.
            Point at = padCentres(4)[size_t(i - 1)];
            b.place("c" + std::to_string(i), padSymbol(lib, 4, i), first, last).at(at.x, at.y);
        }
    };
    defineSubViewScene(lib, s);
}

// ---------------------------------------------------------------- 5, the strongbox

void strongbox(Pen& p, Rect r, double open, bool drums) {
    p.rrect(r, 8, vertical(r.y, r.bottom(), 0x6A7480, 0x3A4250), solid(c::outline), 3);
    p.rrect({r.x + 8, r.y + 8, r.w - 16, r.h - 16}, 6, none(), solid(0x8A94A0), 2);
    // The dark inside goes down first, then the door over it, narrowing towards its left edge.
    // Fully open, 15% of the door's width is left.
    if (open > 0) {
        Rect in{r.x + 12, r.y + 12, r.w - 24, r.h - 24};
        p.rect(in, solid(0x1A1E24));
        const double dw = in.w * (1 - open * 0.85);
        p.rect({in.x, in.y, dw, in.h}, horizontal(in.x, in.x + dw + 1, 0x7A8490, 0x4A5260), solid(c::outline), 2);
    }
    // The drums vanish as soon as the door moves, since they are drawn at fixed places and would
    // float over the opening. They show 1 each, the same face as the first frame of the live
    // drums.
    if (drums && open == 0)
        for (int k = 0; k < 3; ++k) drawDialFace(p, 5, 1, {r.x + r.w * (0.3 + 0.2 * k), r.y + r.h * 0.5}, r.h * 0.45);
}

void strongboxSpot(Pen& p, int state) {
    // The bench above it.
    strongbox(p, {206, 326, 96, 66}, state == 2 ? 1 : 0, true);
}

void innerStrongbox(Library& lib) {
    SubViewScene s;
    s.zoom = 5, s.offer = 21, s.offerAt = {330, 290}, s.offerScale = 2;
    s.click = {150, 150, 380, 200};
    s.closed = "A strongbox with three number drums";
    s.puzzle = "Turn the drums";
    s.open = "Inside lies a crowbar";
    s.draw = [](Pen& p, int stage, double t) {
        p.rect({20, 420, 640, 40}, solid(c::tileLight));
        if (stage == 2) {
            // The close-up shows the plate without drums; the live ones come from the pieces
            // function.
            p.rrect({130, 170, 420, 220}, 14, vertical(170, 390, 0x6A7480, 0x3A4250), solid(c::outline), 3);
            p.rrect({150, 190, 380, 180}, 10, none(), solid(0x8A94A0), 2);
        } else {
            strongbox(p, {150, 160, 380, 250}, stage == 1 ? 0 : stage == 3 ? t : 1, true);
        }
    };
    s.pieces = [&lib](SymbolBuilder& b, int first, int last) {
        // The middle drum is at x 340 and the others 100 to each side, at 240 and 440. Scaled by
        // 1.1 a drum is about 65 wide, so roughly 35 stays free between neighbours.
        for (int k = 1; k <= 3; ++k) b.place("c" + std::to_string(k), dialSymbol(lib, 5), first, last).at(340 + (k - 2) * 100, 280).scale(1.1);
    };
    defineSubViewScene(lib, s);
}

// ---------------------------------------------------------------- the room

void bench(Pen& p) {
    // The bench top's upper edge at y 292 is also where the seed box spot stands (258 + 34), so
    // the two must move together.
    p.rect({180, 292, 260, 14}, vertical(292, 306, c::woodLight, c::wood), solid(c::outline), 2);
    for (double x : {192.0, 420.0}) p.rect({x, 306, 12, 94}, solid(c::woodDark), solid(c::outline), 1.5);
    p.rect({192, 380, 240, 8}, solid(c::woodDark));
    pottedPlant(p, {410, 292}, 36, 60, c::pink);
    pottedPlant(p, {210, 292}, 30, 50);
}

}  // namespace

void addLevel2Room1(Library& lib) {
    // The braces give the item to pick up, its place, its scale and the state in which it lies
    // there. The shears appear in state 2, once the cupboard is open, at its middle (96 + 55 =
    // 151).
    zoom::defineSpot(lib, kNames, 1, 2, cupboardSpot, {3, {151, 150}, 0.55, {2}});
    zoom::defineSpot(lib, kNames, 2, 2, drillSpot, {13, {500, 300}, 0.5, {2}});
    // No item in braces, in keeping with the inner scene, which offers none.
    zoom::defineSpot(lib, kNames, 3, 2, mosaicSpot);
    zoom::defineSpot(lib, kNames, 4, 2, seedBoxSpot, {1, {300, 262}, 0.5, {2}});
    zoom::defineSpot(lib, kNames, 5, 2, strongboxSpot, {21, {254, 360}, 0.5, {2}});
    innerCupboard(lib);
    innerDrill(lib);
    innerMosaic(lib);
    innerSeedBox(lib);
    innerStrongbox(lib);
    // Runs over the same numbers 1 to 5 as the spots and inner scenes above; a sixth view would
    // need this bound and the one given to defineRoom raised.
    for (int z = 1; z <= 5; ++z) zoom::defineZoom(lib, kNames, z, true);
    zoom::defineRoom(lib, kNames, 1, 1, 5, [](Pen& p) {
        // Painted from back to front: the shell first, then the bench, then what stands before
        // them.
        roomShell(p);
        bench(p);
        pottedPlant(p, {650, 396}, 56, 84, c::tulip);  // low enough to leave the Right button clear
        zoom::placePickup(p.b, kNames, 6, {120, 376}, 0.9);  // the watering can on the floor
    });
}

}  // namespace vm
