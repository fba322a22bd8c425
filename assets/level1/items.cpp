#include "assets/level1/items.h"

#include <functional>

#include "assets/kit.h"
#include "assets/level1/locks.h"
#include "assets/level1/study.h"

namespace vm {

namespace {

using namespace art;
using namespace art::study;
namespace c = art::study::col;

void brassKey(Pen& p) {
    // A long brass key lying corner to corner: the ring bow at the top left, teeth bottom right.
    const Point bow{-15, -13};
    const double deg = 42;
    p.circle(bow, 12, solid(c::brass), solid(c::outline), 2.5);
    p.circle(bow, 5.5, solid(pal::card), solid(c::brassDark), 1.5);
    p.rimmed(box({5, 4}, 34, 6, deg), solid(c::brass));
    p.rimmed(turned({{12, 7}, {21, 7}, {21, 15}, {17, 15}, {17, 11}, {12, 11}}, {5, 4}, deg), solid(c::brass), 2);
    p.rimmed(turned({{3, 7}, {8, 7}, {8, 13}, {3, 13}}, {5, 4}, deg), solid(c::brass), 2);
    p.circle({bow.x - 4, bow.y - 5}, 2.5, solid(c::brassLight));
    p.line(turned({{-8, 2}, {15, 2}}, {5, 4}, deg), c::brassLight, 1.5);
}

void oilCan(Pen& p) {
    // A green oil can with a brass spout reaching up to the right and a loop handle on the left.
    p.rod({{6, -6}, {26, -24}}, c::brass, 4);
    p.line({{-18, -4}, {-26, -2}, {-26, 14}, {-18, 16}}, c::outline, 6);
    p.line({{-18, -4}, {-26, -2}, {-26, 14}, {-18, 16}}, c::ironLight, 3);
    p.rimmed({{-18, -6}, {10, -6}, {16, 20}, {-24, 20}}, vertical(-6, 20, 0x5CB06A, 0x2E6A3A));
    p.rimmed({{-10, -14}, {4, -14}, {8, -6}, {-14, -6}}, solid(c::brass), 2);
    p.rect({-20, 6, 34, 5}, solid(c::brassLight, 0.8));
    p.line({{-14, -2}, {-17, 16}}, pal::white, 2, 0.35);
}

void fuse(Pen& p) {
    // The glass cartridge fuse lying slanted.
    cartridgeFuse(p, {0, 0}, 1, -20);
}

void tornNote(Pen& p) {
    // A scrap of old paper with a ragged right edge and lines of ink.
    p.rimmed({{-22, -24}, {16, -24}, {12, -16}, {20, -8}, {13, 0}, {21, 9}, {14, 16}, {19, 24}, {-22, 24}},
             vertical(-24, 24, c::paper, c::paperDark), 2);
    for (int i = 0; i < 5; ++i) {
        double y = -15 + i * 8;
        p.line({{-16, y}, {i % 2 ? 4.0 : 8.0, y}}, 0x4A3A6A, 2);
    }
    p.text("?", -20, 16, 16, 10, c::red, true);
}

void screwdriver(Pen& p) {
    // A red-handled screwdriver lying corner to corner, the flat blade to the top right.
    const Point ctr{0, 0};
    const double deg = -40;
    p.rimmed(box(turned({{8, 0}}, ctr, deg)[0], 28, 5, deg), solid(c::steel), 2);
    p.rimmed(box(turned({{23, 0}}, ctr, deg)[0], 4, 8, deg), solid(c::ironLight), 1.5);
    p.rimmed(turned({{-28, -7}, {-8, -6}, {-4, -4}, {-4, 4}, {-8, 6}, {-28, 7}}, ctr, deg), vertical(-7, 7, 0xE05A4A, 0x8E2420));
    p.line(turned({{-25, -2}, {-10, -2}}, ctr, deg), pal::white, 1.6, 0.45);
    p.line(turned({{-25, 3}, {-10, 3}}, ctr, deg), 0x5A1010, 1.2, 0.6);
}

void matches(Pen& p) {
    // A matchbox with its drawer half open and three red-headed matches.
    p.rimmed({{-24, -2}, {20, -2}, {24, 18}, {-20, 18}}, vertical(-2, 18, 0xE0B040, 0xB07A20));
    p.rect({-14, 3, 24, 9}, solid(c::red));
    p.text("M", -14, 24, 7.5, 8, c::paper, true);
    p.rimmed({{-20, -14}, {14, -14}, {20, -2}, {-24, -2}}, solid(c::paperDark), 2);
    for (int i = 0; i < 3; ++i) {
        double x = -12 + i * 9;
        p.line({{x, -8}, {x + 10, -24}}, 0xE8D6A0, 3);
        p.circle({x + 10, -24}, 3.6, solid(c::red), solid(c::outline), 1.2);
    }
}

void smallKey(Pen& p) {
    // A little silver key, upright, with a clover bow.
    p.circle({-4, -16}, 7, solid(c::steel), solid(c::outline), 2);
    p.circle({4, -16}, 7, solid(c::steel), solid(c::outline), 2);
    p.circle({0, -22}, 7, solid(c::steel), solid(c::outline), 2);
    p.circle({0, -17}, 3, solid(pal::card));
    p.rimmed({{-2.5, -10}, {2.5, -10}, {2.5, 22}, {-2.5, 22}}, solid(c::steel), 2);
    p.rimmed({{2.5, 10}, {10, 10}, {10, 14}, {6, 14}, {6, 18}, {10, 18}, {10, 22}, {2.5, 22}}, solid(c::steel), 2);
    p.line({{-1, -8}, {-1, 18}}, pal::white, 1, 0.6);
}

void gear(Pen& p) {
    // The brass cog with ten teeth and three spokes, the same wheel that turns in the clockwork box.
    cog(p, {0, 0}, 26, 10, 18);
}

void crank(Pen& p) {
    // A crank handle: a square socket at the end of a bent iron arm, a wooden grip at the other.
    p.rod({{-18, 16}, {-18, -4}, {14, -16}}, c::ironLight, 6);
    p.rimmed(box({-18, 18}, 12, 12), solid(c::iron), 2.5);
    p.rect({-21, 15, 6, 6}, solid(pal::card));
    p.rimmed({{10, -22}, {22, -26}, {26, -14}, {14, -10}}, vertical(-26, -10, c::woodLight, c::woodDark));
    p.rimmed(box({18, -6}, 10, 22, -20), vertical(-18, 6, c::woodLight, c::wood));
    p.line({{-16, 12}, {-16, -2}, {10, -12}}, pal::white, 1.5, 0.4);
}

void locketClosed(Pen& p) {
    // A gold locket on its chain, shut: an oval case with an engraved rose.
    p.line(arc(0, -10, 18, 20, 200, 340, 12), c::brassDark, 2);
    for (auto pt : arc(0, -10, 18, 20, 200, 340, 8)) p.circle(pt, 2.2, solid(c::brassLight), solid(c::brassDark), 1);
    p.circle({0, -22}, 4, none(), solid(c::brass), 2.5);
    p.ellipse(oval({0, 6}, 19, 21), vertical(-15, 27, c::brassLight, c::brassDark), solid(c::outline), 2.5);
    p.ellipse(oval({0, 6}, 13, 15), none(), solid(c::brassDark), 1.5);
    p.circle({0, 6}, 5, solid(c::red), solid(0x6A1410), 1.2);
    p.line({{0, 11}, {0, 17}}, c::green, 2);
    p.ellipse(oval({-7, -2}, 4, 3), solid(pal::white, 0.45));
}

void locketOpen(Pen& p) {
    // The locket opened: the lid on the left, and inside the case three numbers scratched in,
    // in the figure colour of the tall cabinet's wheels.
    p.ellipse(oval({-14, 2}, 13, 19), vertical(-17, 21, c::brassLight, c::brassDark), solid(c::outline), 2.5);
    p.ellipse(oval({-14, 2}, 8, 13), solid(c::brassDark, 0.5));
    p.circle({-14, 2}, 3.5, solid(c::red));
    p.ellipse(oval({11, 2}, 16, 21), vertical(-19, 23, c::brassLight, c::brassDark), solid(c::outline), 2.5);
    p.ellipse(oval({11, 2}, 12, 17), solid(c::paper), solid(c::brassDark), 1.5);
    p.text("8", 3, 16, -8, 10, study::dialLook(20).figure, true);
    p.text("4", 3, 16, 2.5, 10, study::dialLook(20).figure, true);
    p.text("6", 3, 16, 13, 10, study::dialLook(20).figure, true);
    p.line({{-2, -4}, {-1, 8}}, c::brassDark, 3);
}

void poker(Pen& p) {
    // A fireplace poker lying corner to corner: a turned brass handle with a round knob at the
    // bottom left, a long iron rod, and at the top right a sharp spike with a hook curling back
    // from beside it.
    p.rod({{-13, 13}, {22, -22}}, c::iron, 3.5);
    p.line({{-10, 9}, {18, -19}}, c::ironLight, 1.2, 0.7);
    // The spike: the rod drawn to a point.
    p.rimmed({{19, -23}, {23, -19}, {28, -28}}, solid(c::iron), 1.5);
    // The hook: out from the rod below the spike, curling back towards the handle.
    p.rod({{15, -15}, {21, -9}, {22, -3}, {18, 0}}, c::iron, 3);
    // The handle and its knob.
    p.rimmed(box({-17, 17}, 16, 8, -45), vertical(10, 24, c::brassLight, c::brassDark), 2);
    p.rimmed(box({-10.5, 10.5}, 3, 10, -45), solid(c::brassDark), 1.5);
    p.circle({-25, 25}, 4.5, solid(c::brass), solid(c::outline), 2);
    p.circle({-26, 23.5}, 1.5, solid(pal::white, 0.6));
}

void lens(Pen& p) {
    // A loose round glass lens in a thin brass ring.
    p.circle({0, 0}, 23, solid(c::glass, 0.55), solid(c::outline), 3);
    p.circle({0, 0}, 21, none(), solid(c::brass), 3);
    p.ellipse(oval({-7, -8}, 8, 5), solid(pal::white, 0.7));
    p.ellipse(oval({9, 9}, 4, 3), solid(pal::white, 0.35));
    p.line(arc(0, 0, 15, 15, 20, 80, 8), pal::white, 1.5, 0.5);
}

void magnifier(Pen& p) {
    // A magnifying glass: black handle to the bottom right, brass rim, glinting glass.
    p.rod({{8, 8}, {24, 24}}, 0x2A1A10, 7);
    p.line({{14, 14}, {22, 22}}, 0x5A3A20, 2);
    p.circle({-6, -6}, 19, solid(c::glass, 0.5), solid(c::outline), 3);
    p.circle({-6, -6}, 17, none(), solid(c::brass), 3.5);
    p.ellipse(oval({-12, -12}, 6, 4), solid(pal::white, 0.7));
    p.rimmed(box({9, 9}, 8, 6, 45), solid(c::brass), 1.5);
}

void battery(Pen& p) {
    // A big cell battery standing upright: copper top, black body, a plus sign.
    p.rimmed({{-4, -26}, {4, -26}, {4, -20}, {-4, -20}}, solid(c::steel), 2);
    p.rrect({-13, -21, 26, 46}, 4, vertical(-21, 25, 0x3A3A44, 0x15151C), solid(c::outline), 2.5);
    p.rrect({-13, -21, 26, 14}, 4, vertical(-21, -7, 0xE08A3A, 0xA0561A));
    p.line({{-5, 8}, {5, 8}}, pal::amberLight, 3);
    p.line({{0, 3}, {0, 13}}, pal::amberLight, 3);
    p.line({{-8, -4}, {-8, 20}}, pal::white, 2, 0.3);
}

void knob(Pen& p) {
    // The radio's lost knob, face on, its pointer to the upper left as it sits on the radio.
    radioKnob(p, {0, 0}, 24, -40);
}

void bulb(Pen& p) {
    // An electric bulb: round glass with its filament, a threaded brass base.
    p.circle({0, -8}, 18, solid(0xFFF1B0, 0.8), solid(c::outline), 2.5);
    p.poly({{-9, 4}, {9, 4}, {7, 12}, {-7, 12}}, solid(0xFFF1B0, 0.8));
    p.line({{-5, 4}, {-3, -6}, {0, -10}, {3, -6}, {5, 4}}, 0x8A6A20, 1.6);
    p.rimmed(box({0, 16}, 16, 10), vertical(11, 21, c::brassLight, c::brassDark), 2);
    p.line({{-7, 14}, {7, 16}}, c::brassDark, 1.5);
    p.line({{-7, 18}, {7, 20}}, c::brassDark, 1.5);
    p.rimmed({{-4, 21}, {4, 21}, {2, 26}, {-2, 26}}, solid(c::iron), 1.5);
    p.ellipse(oval({-7, -15}, 5, 4), solid(pal::white, 0.8));
}

void coin(Pen& p) {
    // A gold coin seen a little from the side, a star struck on its face.
    p.ellipse(oval({0, 4}, 23, 21), solid(c::brassDark), solid(c::outline), 2.5);
    p.ellipse(oval({0, 0}, 23, 21), vertical(-21, 21, c::brassLight, c::brass), solid(c::outline), 2.5);
    p.ellipse(oval({0, 0}, 17, 15), none(), solid(c::brassDark), 1.5);
    p.poly(star({0, 0}, 10, solid(c::brassDark)).points, solid(c::brassDark));
    p.ellipse(oval({-9, -9}, 5, 3), solid(pal::white, 0.55));
}

void uvTorch(Pen& p) {
    // A torch lying corner to corner, its violet lens and beam to the top right.
    const Point ctr{-2, 2};
    const double deg = -35;
    p.poly(turned({{14, -6}, {34, -16}, {34, 16}, {14, 6}}, ctr, deg), solid(c::violet, 0.35));
    p.rimmed(turned({{-24, -6}, {2, -6}, {8, -10}, {14, -10}, {14, 10}, {8, 10}, {2, 6}, {-24, 6}}, ctr, deg),
             vertical(-10, 10, 0x4A4A5A, 0x22222C));
    p.rimmed(box(turned({{15, 0}}, ctr, deg)[0], 4, 20, deg), solid(c::violet), 1.5);
    p.rimmed(box(turned({{-6, 0}}, ctr, deg)[0], 5, 8, deg), solid(c::red), 1.5);
    p.line(turned({{-20, -3}, {0, -3}}, ctr, deg), pal::white, 1.2, 0.35);
}

void scissors(Pen& p) {
    // Open scissors: two steel blades crossing at the pivot, two red finger loops.
    p.rimmed({{-2, 2}, {26, -20}, {22, -14}, {2, 6}}, solid(c::steel), 2);
    p.rimmed({{-2, -2}, {26, 20}, {20, 20}, {-2, 4}}, solid(c::steel), 2);
    p.circle({-16, -10}, 9, none(), solid(c::outline), 7);
    p.circle({-16, -10}, 9, none(), solid(c::red), 4);
    p.circle({-16, 12}, 9, none(), solid(c::outline), 7);
    p.circle({-16, 12}, 9, none(), solid(c::red), 4);
    p.line({{-9, -5}, {-2, 0}}, c::red, 4);
    p.line({{-9, 7}, {-2, 2}}, c::red, 4);
    p.circle({0, 1}, 3, solid(c::brass), solid(c::outline), 1.5);
}

void trowel(Pen& p) {
    // A garden trowel: pointed steel blade up, wooden handle down.
    p.rimmed({{0, -27}, {13, -12}, {12, 2}, {2, 6}, {-2, 6}, {-12, 2}, {-13, -12}}, vertical(-27, 6, c::steel, c::ironLight));
    p.line({{0, -22}, {0, 2}}, c::ironLight, 1.5);
    p.rimmed(box({0, 9}, 5, 8), solid(c::ironLight), 1.5);
    p.rrect({-5, 12, 10, 16}, 4, vertical(12, 28, c::woodLight, c::woodDark), solid(c::outline), 2);
    p.ellipse(oval({-5, -12}, 3, 6), solid(pal::white, 0.35));
}

void wrench(Pen& p) {
    // An open-ended spanner lying corner to corner, a jaw at each end.
    const Point ctr{0, 0};
    const double deg = 40;
    auto head = [&](double x, double dir) {
        std::vector<Point> pts = arc(x, 0, 10, 10, dir > 0 ? 35 : 145, dir > 0 ? 325 : -145, 16);
        for (Point q : {Point{3, -3.5}, Point{-2, -3.5}, Point{-2, 3.5}, Point{3, 3.5}}) pts.push_back({x + dir * q.x, q.y});
        return turned(pts, ctr, deg);
    };
    p.rimmed(box(ctr, 30, 8, deg), vertical(-4, 4, c::steel, c::ironLight), 2);
    p.rimmed(head(17, 1), solid(c::steel), 2);
    p.rimmed(head(-17, -1), solid(c::steel), 2);
    p.poly(box(ctr, 30, 8, deg), vertical(-4, 4, c::steel, c::ironLight));
    p.line(turned({{-10, -1.5}, {10, -1.5}}, ctr, deg), pal::white, 1.2, 0.5);
}

void doorKey(Pen& p) {
    // The big iron door key, upright: an ornate trefoil bow, a long shank, a heavy bit, and a
    // red tassel so it is not taken for the brass key.
    p.line({{10, -14}, {20, -4}, {18, 8}}, c::red, 3);
    p.poly({{14, 6}, {22, 6}, {24, 16}, {12, 16}}, solid(c::red), solid(c::outline), 1.5);
    for (Point q : {Point{-7, -18}, Point{7, -18}, Point{0, -26}})
        p.circle(q, 7, solid(c::ironLight), solid(c::outline), 2.5);
    p.circle({0, -19}, 6, solid(c::iron));
    p.circle({0, -19}, 3, solid(pal::card));
    p.rimmed({{-3, -12}, {3, -12}, {3, 24}, {-3, 24}}, solid(c::ironLight), 2);
    p.rimmed({{3, 12}, {14, 12}, {14, 16}, {9, 16}, {9, 20}, {14, 20}, {14, 26}, {3, 26}}, solid(c::ironLight), 2);
    p.rimmed(box({0, -8}, 12, 4), solid(c::iron), 1.5);
    p.line({{-1, -6}, {-1, 20}}, pal::white, 1, 0.4);
}

}  // namespace

const std::vector<std::string>& level1ItemNames() {
    static const std::vector<std::string> names = {
        "",        "Brass key", "Oil can",   "Fuse",   "Torn note", "Screwdriver", "Matches", "Small key",
        "Gear",    "Crank",     "Locket",    "Poker",  "Lens",      "Magnifier",  "Battery", "Knob",
        "Bulb",    "Coin",      "UV torch",  "Scissors", "Trowel",  "Wrench",     "Door key"};
    return names;
}

void addLevel1Items(Library& lib) {
    using Draw = void (*)(Pen&);
    static const Draw draws[] = {nullptr,  brassKey, oilCan, fuse,     tornNote,     screwdriver, matches, smallKey,
                                 gear,     crank,    locketClosed, poker, lens,     magnifier,   battery, knob,
                                 bulb,     coin,     uvTorch,  scissors, trowel,  wrench,      doorKey};
    for (int n = 1; n <= 22; ++n) zoom::defineItemPicture(lib, "L1.Item" + std::to_string(n), zoom::ItemGround::Shadow, draws[n]);
    zoom::defineItemPicture(lib, "L1.Item10.open", zoom::ItemGround::Shadow, locketOpen);
}

}  // namespace vm
