// The items of the glasshouse, each drawn to be told apart at a glance in the panel.
#include "assets/level2/items.h"

#include "assets/level2/glasshouse.h"
#include "assets/level2/puzzles.h"

namespace vm {

namespace {

using namespace art;
using namespace art::glasshouse;
namespace c = art::glasshouse::col;

// Every picture lies on a clear disc that takes the taps, so a pick-up answers anywhere on it.
void define(Library& lib, const std::string& name, const std::function<void(Pen&)>& draw) {
    // All the item pictures below pass through here, so a change of ground applies to the whole
    // set. The drawings are centred on 0,0 and stay within roughly 36 px of it.
    zoom::defineItemPicture(lib, name, zoom::ItemGround::Clear, draw);
}

void trowel(Pen& p) {
    // The handle goes first, so the blade covers the end where they join.
    p.rod({{-4, 4}, {-22, 24}}, c::wood, 8);
    p.rimmed({{-4, 4}, {4, -22}, {14, -28}, {26, -24}, {24, -12}, {4, 6}}, vertical(-28, 6, c::steel, c::steelDark), 2);
    p.line({{2, -2}, {18, -20}}, pal::white, 2, 0.5);
}

// A key: bow at `bow`, shaft to the right, bit below its end.
void key(Pen& p, double length, uint32_t metal, uint32_t light, bool ornate) {
    // length runs from x0 to length / 2, centred on 0. For 52 the shaft spans -12..26 and the bow
    // is centred at -18. The plain bow reaches 3 px further left than x0.
    const double x0 = -length / 2;
    p.rod({{x0 + 14, 0}, {length / 2, 0}}, metal, 6);
    // The bit is stepped: 12 px wide down to y = 9, then only its outer 5 px continue to 14.
    p.rimmed({{length / 2 - 14, 2}, {length / 2 - 2, 2}, {length / 2 - 2, 14}, {length / 2 - 7, 14}, {length / 2 - 7, 9},
              {length / 2 - 14, 9}},
             solid(metal), 2);
    if (ornate) {
        for (int i = 0; i < 4; ++i) {
            // The quarter-turn offset of pi / 4 puts the four lobes on the diagonals. They still
            // cover the start of the shaft at x0 + 14, as the plain bow does, so the bow has to
            // follow the shaft.
            double a = i * kPi / 2 + kPi / 4;
            p.circle({x0 + 8 + std::cos(a) * 8, std::sin(a) * 8}, 6, solid(metal), solid(c::outline), 2);
        }
        p.circle({x0 + 8, 0}, 5, solid(light), solid(c::outline), 1.5);
    } else {
        p.circle({x0 + 8, 0}, 11, solid(metal), solid(c::outline), 2.5);
        p.circle({x0 + 8, 0}, 5, solid(0x1A1208));
    }
    p.line({{x0 + 18, -2}, {length / 2 - 4, -2}}, light, 1.5, 0.8);
}

void shears(Pen& p) {
    // s mirrors each half about x = 0: the blade's outer tip is at 14.4 for s = 1 and at -14.4 for
    // s = -1. The right half is drawn second and lies over the left.
    for (int s : {-1, 1}) {
        p.rimmed({{0, 0}, {6.0 * s, -4}, {26 * s * 0.4 + 4 * s, -30}, {2.0 * s, -26}}, vertical(-30, 0, c::steel, c::steelDark), 2);
        p.rod({{0, 0}, {14.0 * s, 22}}, c::tulip, 7);
    }
    // The pivot comes after both halves because it hides the point where they meet.
    p.circle({0, 0}, 4, solid(c::brass), solid(c::outline), 1.5);
}

void notebook(Pen& p, bool open) {
    // Closed and open are two separate pictures that share nothing but this function, so the
    // closed one returns before the pages are drawn.
    if (!open) {
        p.rrect({-20, -26, 40, 52}, 4, vertical(-26, 26, 0x3A8A5A, 0x1E5A3A), solid(c::outline), 2.5);
        p.rect({-20, -26, 7, 52}, solid(0x14402A));
        leafShape(p, {0, 12}, {4, -12}, 12, c::leafLight);
        p.line({{20, -10}, {24, -10}}, c::tulip, 3);
        return;
    }
    // Both pages use the edge from {0, -16} to {0, 22}, which forms the spine. Moving it in one
    // page alone would open a gap or an overlap.
    p.poly({{-28, -20}, {0, -16}, {0, 22}, {-28, 18}}, solid(c::paper), solid(c::outline), 2);
    p.poly({{28, -20}, {0, -16}, {0, 22}, {28, 18}}, solid(c::paper), solid(c::outline), 2);
    for (int i = 0; i < 4; ++i) {
        // Flowers stand at x = -20, -7, 6 and 19, two to a page, each with a short line of writing
        // beneath.
        flower(p, {-20.0 + i * 13, -6}, 7, i % 2 ? c::leafLight : c::pink);
        p.line({{-22.0 + i * 13, 8}, {-16.0 + i * 13, 8}}, c::inkBlue, 1.5, 0.5);
    }
}

// A clear glass marble with a green and red twist inside: glass, not one of the orange buttons.
void marble(Pen& p) {
    // The shadow is as large as the marble and shifted by {2, 3}, so only a crescent at the lower
    // right remains visible.
    p.circle({2, 3}, 18, solid(pal::black, 0.2));
    p.circle({0, 0}, 18, vertical(-18, 18, 0xE4F6F8, 0x7AB8C8), solid(0x2A5A6A), 2);
    p.poly({{-12, 6}, {-4, -4}, {8, -12}, {2, 0}, {-6, 10}}, solid(0x2A9A5A, 0.85));
    p.poly({{-4, 12}, {4, 2}, {13, -4}, {8, 6}}, solid(0xD84A5A, 0.8));
    // The highlight goes on last, over the twist, which makes the twist look enclosed in the
    // glass.
    p.ellipse({-11, -13, 10, 7}, solid(pal::white, 0.9));
}

void wateringCan(Pen& p) {
    p.rimmed({{-8, -8}, {26, -26}, {30, -22}, {4, 4}}, solid(c::leafDark), 2);  // spout
    p.rimmed({{26, -30}, {34, -24}, {30, -18}, {22, -24}}, solid(c::steel), 1.5);
    // The body is painted over the spout's root, so it must follow the spout.
    p.rrect({-26, -14, 34, 32}, 6, vertical(-14, 18, 0x5AB06A, 0x2A7A3A), solid(c::outline), 2.5);
    // The handle is an open arc without a fill, so its outline is made by stroking it twice: 6 px
    // dark, then 3 px green, leaving 1.5 px of dark on either side.
    p.poly(arc(-9, -14, 14, 14, 180, 360, 10), none(), solid(c::outline), 6);
    p.poly(arc(-9, -14, 14, 14, 180, 360, 10), none(), solid(0x5AB06A), 3);
    p.rect({-24, -2, 30, 4}, solid(pal::white, 0.3));
}

void coin(Pen& p) {
    p.circle({2, 2}, 19, solid(pal::black, 0.2));
    p.circle({0, 0}, 19, vertical(-19, 19, 0xE8C06A, 0x8A6A2A), solid(c::outline), 2);
    p.circle({0, 0}, 14, none(), solid(0x6A4A10), 1.5);
    // At h = 14 the tulip's stem ends at y = 13.4, just inside the ring of radius 14. A larger
    // head would cross the ring.
    tulipHead(p, {0, -2}, 14, 0xB08A3A);
}

void screwdriver(Pen& p) {
    // The shaft starts inside the handle, which is painted next and hides that end.
    p.rod({{-4, 4}, {22, -22}}, c::steel, 4);
    p.rimmed(box({-12, 12}, 14, 30, 45), vertical(0, 26, 0xF4C430, 0xC08A10), 2);
    p.line({{-18, 12}, {-6, 2}}, pal::white, 1.5, 0.5);
}

// The folded plan: a sheet folded in four; opened, the grid of twelve pots with nine numbers.
void plan(Pen& p, bool open) {
    if (!open) {
        p.rimmed({{-22, -18}, {22, -22}, {24, 18}, {-20, 22}}, vertical(-22, 22, c::paper, c::paperDark), 2);
        // Each crease joins the midpoints of two opposite edges: {0, -20} lies halfway between
        // {-22, -18} and {22, -22}. If a corner of the sheet moves, the creases have to move with
        // it.
        p.line({{0, -20}, {2, 20}}, c::paperDark, 1.5);
        p.line({{-21, 2}, {23, -2}}, c::paperDark, 1.5);
        p.circle({12, 10}, 5, solid(c::tulip), solid(c::outline), 1);
        return;
    }
    p.rimmed({{-28, -22}, {28, -22}, {28, 22}, {-28, 22}}, solid(c::paper), 2);
    // Twelve empty squares, 10 px wide on a 12 px pitch, cover x -24..22 and y -18..16 and leave a
    // margin inside the sheet.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) p.rect({-24.0 + k * 12, -18.0 + r * 12, 10, 10}, solid(c::potLight, 0.5), solid(c::inkBlue, 0.5), 1);
}

void oilCan(Pen& p) {
    // The spout begins inside the can's shoulder, so the body drawn after it closes the join.
    p.rod({{4, -10}, {28, -28}}, c::brassDark, 3);
    p.poly({{-22, 20}, {22, 20}, {14, -6}, {4, -12}, {-4, -12}, {-14, -6}}, vertical(-12, 20, 0xE05A3A, 0x8E2A18), solid(c::outline), 2.5);
    p.rect({-6, -18, 12, 8}, solid(c::brass), solid(c::outline), 1.5);
    p.circle({-3, 6}, 6, solid(pal::white, 0.3));
    p.ellipse({24, -32, 6, 9}, solid(0x2A1A08));  // a drop of oil at the spout
}

void tulipBulb(Pen& p) {
    p.poly({{0, -26}, {10, -8}, {16, 8}, {10, 20}, {-10, 20}, {-16, 8}, {-10, -8}}, vertical(-26, 20, 0xE0B890, 0x9A6A40), solid(c::outline),
           2);
    // The roots spread as they descend, since the lower end is 1.4 times as far from the middle: 6
    // becomes 8.4.
    for (double x : {-6.0, 0.0, 6.0}) p.line({{x, 20}, {x * 1.4, 28}}, 0xD0C0A0, 1.5);
    p.poly({{-2, -26}, {2, -26}, {4, -34}, {-1, -32}}, solid(c::leafLight), solid(c::outline), 1);
    p.line({{-6, -4}, {-10, 10}}, 0xF4E0C0, 2, 0.6);
}

void magnet(Pen& p) {
    // The bend is stroked at 16 px in the outline colour and then at 11 px in red, which leaves a
    // 2.5 px border. Its radius of 20 matches the centres of the two legs below, so all three
    // numbers belong together.
    p.poly(arc(0, -2, 20, 20, 180, 360, 12), none(), solid(c::outline), 16);
    p.poly(arc(0, -2, 20, 20, 180, 360, 12), none(), solid(c::tulip), 11);
    for (int s : {-1, 1}) {
        p.rect({20.0 * s - 7, -2, 14, 16}, solid(c::tulip), solid(c::outline), 2);
        // The steel ends start at y = 14, exactly where the red legs stop.
        p.rect({20.0 * s - 7, 14, 14, 10}, solid(c::steel), solid(c::outline), 2);
    }
}

void seed(Pen& p) {
    p.ellipse(oval({0, 0}, 13, 24), vertical(-24, 24, 0x4A4440, 0x1A1614), solid(c::outline), 2);
    // The stripes stop at 18 above and below the centre, short of the tips, where the seed becomes
    // too narrow for the outer two.
    for (double x : {-5.0, 0.0, 5.0}) p.line({{x, -18}, {x, 18}}, 0xF0ECE0, 2, 0.8);
    flower(p, {18, -16}, 9, 0xF4C430, 0x6A4A20);
}

void gear(Pen& p) {
    std::vector<Point> pts;
    // Twenty-four steps of 15 degrees alternate between radius 23 and 17, making twelve teeth. The
    // count must be even, or two equal steps would meet where the outline closes.
    for (int i = 0; i < 24; ++i) {
        double a = i * kPi / 12, r = (i % 2) ? 17 : 23;
        double a2 = a + kPi / 12;
        // Both ends of a step get the same radius, so tips and gaps are flat and the jump to the
        // next step forms a tooth's side. Step 0 ends at about {22.2, 6.0} and step 1 starts on
        // the same angle at {16.4, 4.4}.
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
        pts.push_back({std::cos(a2) * r, std::sin(a2) * r});
    }
    p.poly(pts, vertical(-23, 23, c::brassLight, c::brassDark), solid(c::outline), 2);
    p.circle({0, 0}, 7, solid(0x2A1A08), solid(c::outline), 1.5);
}

void penknife(Pen& p) {
    p.rimmed({{-2, -4}, {28, -20}, {26, -12}, {2, 2}}, vertical(-20, 2, pal::white, c::steel), 2);
    // The handle overlaps the blade's root, so the blade has to be drawn first.
    p.rrect({-28, -6, 32, 14}, 6, vertical(-6, 8, 0xD8303A, 0x8A141A), solid(c::outline), 2);
    p.poly(box({-14, 1}, 6, 6, 0), solid(pal::white));
    // Two bars, 2 by 6 and 6 by 2, cross on the white square and leave a white patch in each
    // corner.
    p.poly(box({-14, 1}, 2, 6, 0), solid(0xD8303A));
    p.poly(box({-14, 1}, 6, 2, 0), solid(0xD8303A));
}

void letter(Pen& p, bool open) {
    p.rimmed({{-26, -16}, {26, -16}, {26, 18}, {-26, 18}}, solid(open ? 0xF0E6CC : c::paper), 2);
    if (!open) {
        // The flap is stroked without a fill, so the envelope shows through. Its point at {0, 4}
        // is also where the seal and the tulip on it are centred.
        p.poly({{-26, -16}, {0, 4}, {26, -16}}, none(), solid(c::paperDark), 2);
        p.circle({0, 4}, 7, solid(0xB8242A), solid(c::outline), 1.5);
        tulipHead(p, {0, 4}, 7, 0x7A101A);
    } else {
        // The raised flap keeps the two upper corners of the envelope as its base, so it stays
        // joined to the sheet.
        p.poly({{-26, -16}, {0, -36}, {26, -16}}, solid(c::paperDark), solid(c::outline), 2);
        p.line({{-16, -2}, {16, -2}}, c::inkBlue, 1.5, 0.6);
        p.line({{-16, 6}, {10, 6}}, c::inkBlue, 1.5, 0.6);
    }
}

void matchbox(Pen& p) {
    p.rimmed({{-24, -12}, {24, -12}, {24, 14}, {-24, 14}}, vertical(-12, 14, 0xF4D040, 0xC08A10), 2);
    p.rect({-16, -8, 32, 18}, solid(0x2A5AB0), solid(c::outline), 1);
    for (int i = 0; i < 3; ++i) {
        // Each stick leans 4 px to the right on its way from the box's top edge to y = -28; the
        // head is centred above that end and covers it.
        p.line({{-8.0 + i * 8, -12}, {-4.0 + i * 8, -28}}, 0xE8D8B0, 3);
        p.circle({-4.0 + i * 8, -29}, 3.5, solid(c::tulip), solid(c::outline), 1);
    }
}

void spade(Pen& p) {
    p.rod({{0, -28}, {0, 6}}, c::wood, 6);
    // Grip and blade are drawn after the shaft because its ends, at -28 and 6, lie within them.
    p.rimmed({{-12, -32}, {12, -32}, {12, -26}, {-12, -26}}, solid(c::woodDark), 1.5);
    p.rimmed({{-12, 4}, {12, 4}, {14, 22}, {0, 30}, {-14, 22}}, vertical(4, 30, c::steel, c::steelDark), 2);
}

// The painted tile: the middle of the butterfly picture of the three-panel chest, the same
// drawing as that puzzle's middle tile.
void paintedTileItem(Pen& p) {
    p.rrect({-26, -26, 52, 52}, 4, solid(0xF4ECD8), solid(c::outline), 2.5);
    // The 44 px picture is centred in the 52 px tile, leaving a plain border of 4 px. The drawing
    // is shared, so altering it changes this item as well.
    drawButterflyPart(p, 2, {-22, -22, 44, 44});
}

void prism(Pen& p) {
    p.rimmed({{0, -26}, {24, 18}, {-24, 18}}, vertical(-26, 18, 0xF0FAFF, 0xA8D8EC, 0.9), 2);
    p.line({{0, -26}, {4, 18}}, pal::white, 2, 0.7);
    const uint32_t bands[] = {0xE84040, 0xF4A030, 0xF4E040, 0x50C050, 0x4070E0};
    // The bands leave the prism 3 px apart and end 5 px apart, so they fan out: the first goes
    // from y = 0 to 4, the last from 12 to 24.
    for (int i = 0; i < 5; ++i) p.line({{14.0, 0.0 + i * 3}, {30.0, 4.0 + i * 5}}, bands[i], 2.5);
}

// A red-painted crowbar with bare steel ends, outlined so it reads on a dark inside.
void crowbar(Pen& p) {
    // Both dark strokes come before any colour. They are 9 px wide under 6 px ones, which leaves a
    // 1.5 px edge, and a dark stroke drawn later would cut across the red bar.
    p.rod({{-20, 24}, {16, -18}, {12, -26}, {4, -26}}, c::outline, 9);
    p.line({{-24, 28}, {-28, 22}}, c::outline, 9);
    p.rod({{-20, 24}, {16, -18}, {12, -26}, {4, -26}}, 0xC8362C, 6);
    // Covers the last stretch of the red bar with steel, so it has to repeat the final two points
    // of that path.
    p.rod({{12, -26}, {4, -26}}, c::steel, 6);
    p.line({{-24, 28}, {-28, 22}}, c::steel, 6);
    p.line({{-14, 16}, {10, -12}}, 0xF08A7A, 1.5, 0.8);
}

}  // namespace

const std::vector<std::string>& level2ItemNames() {
    // The index is the item number, so entry 0 is an empty filler and the names occupy 1 to 22.
    // The static list is built on the first call and lives until the program ends, which keeps the
    // returned reference valid.
    static const std::vector<std::string> names = {"",           "Trowel",     "Brass key", "Shears",     "Notebook",
                                                   "Marble",     "Watering can", "Old coin", "Screwdriver", "Folded plan",
                                                   "Oil can",    "Tulip bulb", "Magnet",    "Seed",       "Gear wheel",
                                                   "Penknife",   "Letter",     "Matchbox",  "Spade",      "Painted tile",
                                                   "Prism",      "Crowbar",    "Door key"};
    return names;
}


void addLevel2Items(Library& lib) {
    // Follows the same numbering as level2ItemNames, so both lists must be kept in the same order.
    // Entry 0 is an empty function that would throw if called. Lambdas wrap the drawings that need
    // extra arguments, such as the two keys and the closed forms.
    const std::vector<std::function<void(Pen&)>> draw = {
        {},
        trowel,
        [](Pen& p) { key(p, 52, c::brass, c::brassLight, false); },
        shears,
        [](Pen& p) { notebook(p, false); },
        marble,
        wateringCan,
        coin,
        screwdriver,
        [](Pen& p) { plan(p, false); },
        oilCan,
        tulipBulb,
        magnet,
        seed,
        gear,
        penknife,
        [](Pen& p) { letter(p, false); },
        matchbox,
        spade,
        paintedTileItem,
        prism,
        crowbar,
        [](Pen& p) { key(p, 58, 0x4A4A5A, 0x9A9AAA, true); },
    };
    // Starts at 1 to pass over the empty entry. The bound is written out, so a new item needs a
    // change here as well as an entry in both lists.
    for (int n = 1; n <= 22; ++n) define(lib, kNames.item(n), draw[size_t(n)]);
    // The opened forms are extra pictures beside the closed ones. Their names contain the item
    // numbers 4, 9 and 16 as plain text and would not follow a reordering of the list.
    define(lib, "L2.Item4.open", [](Pen& p) { notebook(p, true); });
    define(lib, "L2.Item9.open", [](Pen& p) { plan(p, true); });
    define(lib, "L2.Item16.open", [](Pen& p) { letter(p, true); });
}

}  // namespace vm
