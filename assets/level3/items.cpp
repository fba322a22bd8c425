#include "assets/level3/items.h"

#include <cmath>

#include "assets/kit.h"
#include "assets/level3/shop.h"
#include "assets/zoom_kit.h"

namespace vm {

namespace {

using namespace art;
using namespace art::shop;
namespace c = art::shop::col;

constexpr uint32_t copper = 0xC8743A, copperDark = 0x7A3A16, porcelain = 0xF4F0E6;

void copperKey(Pen& p) {
    // A copper key with a heart-shaped bow, lying corner to corner.
    const double deg = 40;
    p.rimmed(turned({{-20, -22}, {-8, -26}, {-4, -14}, {-14, -4}, {-24, -10}}, {-14, -14}, 0), solid(copper));
    p.circle({-14, -15}, 3.5, solid(pal::card));
    p.rimmed(box({6, 6}, 34, 6, deg), solid(copper));
    p.rimmed(turned({{14, 9}, {22, 9}, {22, 17}, {18, 17}, {18, 13}, {14, 13}}, {6, 6}, deg), solid(copper), 2);
    p.line(turned({{-8, 4}, {16, 4}}, {6, 6}, deg), 0xF0A878, 1.5);
}

void pliers(Pen& p) {
    // Steel jaws at the top, red handles spreading down.
    p.rimmed({{-4, -26}, {4, -26}, {5, -6}, {-5, -6}}, solid(c::steel), 2);
    p.line({{0, -24}, {0, -8}}, c::ironDark, 1.2);
    p.circle({0, -4}, 5, solid(c::ironLight), solid(c::outline), 2);
    p.rod({{-3, 0}, {-16, 26}}, c::red, 6);
    p.rod({{3, 0}, {16, 26}}, c::red, 6);
}

void token(Pen& p) {
    // A brass token with a square hole and a ring of dots.
    p.circle({0, 0}, 20, vertical(-20, 20, c::brassLight, c::brassDark), solid(c::outline), 2.5);
    p.circle({0, 0}, 15, none(), solid(c::brassDark), 1.5);
    p.rect({-5, -5, 10, 10}, solid(pal::card), solid(c::outline), 1.5);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        p.circle({11 * std::cos(a), 11 * std::sin(a)}, 1.4, solid(c::brassDark));
    }
}

void corkscrew(Pen& p) {
    // A T-shaped wooden handle and the steel spiral below it.
    p.rimmed({{-22, -24}, {22, -24}, {22, -14}, {-22, -14}}, vertical(-24, -14, c::woodLight, c::woodDark));
    p.rect({-3, -14, 6, 8}, solid(c::steel), solid(c::outline), 1.5);
    std::vector<Point> coil;
    for (int i = 0; i <= 40; ++i) coil.push_back({7 * std::sin(i * kPi / 5), -6 + i * 0.75});
    p.line(coil, c::outline, 5);
    p.line(coil, c::steel, 2.5);
}

void matchbox(Pen& p) {
    // A red and yellow matchbox, the drawer pushed out with three match heads.
    p.rimmed({{-24, -12}, {18, -12}, {18, 14}, {-24, 14}}, solid(0xE8C040));
    p.rect({-20, -8, 34, 18}, solid(c::red));
    p.poly(star({-3, 1}, 7, solid(0xE8C040)).points, solid(0xE8C040));
    p.rimmed({{18, -10}, {26, -10}, {26, 12}, {18, 12}}, solid(0xD8B070), 1.5);
    for (int i = 0; i < 3; ++i) p.circle({22, -6 + i * 8.0}, 2.5, solid(0x8A1A14));
}

void doorKey(Pen& p) {
    // A big black iron key: a round bow with a cross-bar, a long shank and two wards.
    p.circle({-16, -14}, 11, solid(c::iron), solid(c::outline), 2.5);
    p.circle({-16, -14}, 5, solid(pal::card));
    p.rimmed(box({4, 6}, 40, 7, 45), solid(c::iron));
    p.rimmed(turned({{14, 10}, {24, 10}, {24, 20}, {19, 20}, {19, 15}, {14, 15}}, {4, 6}, 45), solid(c::iron), 2);
    p.line(turned({{-14, 4}, {18, 4}}, {4, 6}, 45), c::ironLight, 1.5);
}

void drawerKnob(Pen& p) {
    // A white porcelain knob with a blue band on a brass screw.
    p.rimmed({{-3, 10}, {3, 10}, {3, 26}, {-3, 26}}, solid(c::brass), 1.5);
    for (double y = 14; y < 26; y += 4) p.line({{-3, y}, {3, y + 2}}, c::brassDark, 1);
    p.ellipse({-9, 4, 18, 8}, solid(porcelain), solid(c::outline), 2);
    p.circle({0, -8}, 16, vertical(-24, 8, pal::white, 0xC8C0B0), solid(c::outline), 2.5);
    p.ellipse({-16, -10, 32, 6}, solid(0x2F5FC8));
    p.ellipse({-8, -19, 8, 5}, solid(pal::white, 0.8));
}

void oilFlask(Pen& p) {
    // A round glass flask half full of amber oil, with a cork.
    p.rimmed({{-6, -26}, {6, -26}, {6, -16}, {-6, -16}}, solid(0xC8A070), 1.5);
    p.rimmed({{-5, -16}, {5, -16}, {5, -4}, {-5, -4}}, solid(c::glass, 0.5), 1.5);
    p.circle({0, 8}, 18, solid(c::glass, 0.4), solid(c::outline), 2.5);
    std::vector<Point> oil = arc(0, 8, 16, 16, 0, 180, 16);
    p.poly(oil, solid(0xE0961A, 0.9));
    p.ellipse({-10, -4, 7, 10}, solid(pal::white, 0.45));
    // A paper label with a cog: oil for gears, not lamp oil.
    p.rimmed({{-9, 0}, {9, 0}, {9, 16}, {-9, 16}}, solid(c::paper), 1.2);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.line({{2.5 * std::cos(a), 8 + 2.5 * std::sin(a)}, {6 * std::cos(a), 8 + 6 * std::sin(a)}}, c::ironDark, 2.4);
    }
    p.circle({0, 8}, 4.5, solid(c::ironDark));
    p.circle({0, 8}, 1.6, solid(c::paper));
}

void clockHands(Pen& p) {
    // A pair of black clock hands, long and short, joined at their hub.
    p.rimmed({{-2, 8}, {2, 8}, {3, -24}, {0, -28}, {-3, -24}}, solid(0x22222A), 1.5);
    p.rimmed(turned({{-2, 8}, {2, 8}, {3, -12}, {0, -18}, {-3, -12}}, {0, 4}, 110), solid(0x22222A), 1.5);
    p.circle({0, 4}, 5, solid(c::brass), solid(c::outline), 1.5);
}

void recipeCard(Pen& p) {
    // A cream card with a blue border and lines of script.
    p.rimmed({{-24, -18}, {24, -18}, {24, 18}, {-24, 18}}, solid(c::paper));
    p.rect({-20, -14, 40, 28}, none(), solid(0x2F5FC8), 1.5);
    p.rect({-16, -10, 20, 3}, solid(0x2F5FC8));
    for (int i = 0; i < 3; ++i) p.line({{-16, -1.0 + i * 5}, {16, -1.0 + i * 5}}, 0x5A4A3A, 1.2);
}

void crankHandle(Pen& p) {
    // A Z-shaped iron crank with a wooden grip.
    p.rod({{-20, -18}, {-20, 0}, {14, 0}, {14, 18}}, c::ironLight, 5);
    p.rimmed({{8, 14}, {20, 14}, {20, 28}, {8, 28}}, vertical(14, 28, c::woodLight, c::woodDark), 2);
    p.rimmed({{-26, -24}, {-14, -24}, {-14, -16}, {-26, -16}}, solid(c::ironDark), 1.5);
}

void scissors(Pen& p) {
    // Open steel blades above two black finger rings.
    p.rimmed({{-2, -2}, {2, -2}, {-10, -28}, {-14, -26}}, solid(c::steel), 1.5);
    p.rimmed({{-2, -2}, {2, -2}, {14, -26}, {10, -28}}, solid(c::steel), 1.5);
    p.circle({0, 0}, 3, solid(c::ironLight), solid(c::outline), 1.5);
    p.circle({-10, 16}, 9, none(), solid(c::outline), 6);
    p.circle({-10, 16}, 9, none(), solid(0x30303A), 3);
    p.circle({10, 16}, 9, none(), solid(c::outline), 6);
    p.circle({10, 16}, 9, none(), solid(0x30303A), 3);
    p.line({{-3, 2}, {-7, 8}}, c::outline, 4);
    p.line({{3, 2}, {7, 8}}, c::outline, 4);
}

void weights(Pen& p) {
    // Three brass weights stacked, big to small, each with its knob.
    p.rimmed({{-24, 10}, {24, 10}, {22, 24}, {-22, 24}}, vertical(10, 24, c::brassLight, c::brassDark));
    p.rimmed({{-16, -2}, {16, -2}, {14, 10}, {-14, 10}}, vertical(-2, 10, c::brassLight, c::brassDark));
    p.rimmed({{-9, -12}, {9, -12}, {8, -2}, {-8, -2}}, vertical(-12, -2, c::brassLight, c::brassDark));
    p.circle({0, -16}, 4, solid(c::brass), solid(c::outline), 1.5);
    p.text("5", -24, 48, 17, 9, c::outline);
}

void envelope(Pen& p) {
    // A cream envelope closed with a red wax seal.
    p.rimmed({{-26, -16}, {26, -16}, {26, 18}, {-26, 18}}, solid(c::paper));
    p.line({{-26, -16}, {0, 4}, {26, -16}}, c::paperDark, 2);
    p.circle({0, 4}, 8, solid(c::wax), solid(0x5A1010), 1.5);
    p.poly(star({0, 4}, 4, solid(0xE85050)).points, solid(0xE85050));
}

void windingKey(Pen& p) {
    // A butterfly winding key: two brass wings on a short square stem.
    p.rimmed({{-3, 4}, {3, 4}, {3, 26}, {-3, 26}}, solid(c::brass), 1.5);
    p.rect({-5, 20, 10, 6}, solid(c::brassDark));
    p.rimmed({{0, 2}, {-10, -20}, {-24, -18}, {-22, -4}}, vertical(-20, 2, c::brassLight, c::brass));
    p.rimmed({{0, 2}, {10, -20}, {24, -18}, {22, -4}}, vertical(-20, 2, c::brassLight, c::brass));
    p.circle({0, 2}, 5, solid(c::brassDark), solid(c::outline), 1.5);
}

void magnifier(Pen& p) {
    // A round glass in a brass ring on a dark wooden handle.
    p.rod({{8, 8}, {24, 24}}, c::woodDark, 7);
    p.circle({-6, -6}, 17, solid(c::glass, 0.35), solid(c::outline), 6);
    p.circle({-6, -6}, 17, none(), solid(c::brass), 3);
    p.ellipse({-16, -16, 8, 12}, solid(pal::white, 0.55));
}

void screwdriver(Pen& p) {
    // A yellow handle and a long steel shaft ending in a flat tip.
    const double deg = -45;
    p.rimmed(box({-12, 12}, 26, 12, deg), solid(0xE8C020));
    p.line(turned({{-22, 12}, {-2, 12}}, {-12, 12}, deg), 0xA88A10, 1.5);
    p.rimmed(box({10, -10}, 30, 4, deg), solid(c::steel), 1.5);
    p.rimmed(box({24, -24}, 6, 6, deg), solid(c::ironLight), 1.5);
}

void spectacles(Pen& p) {
    // Round wire spectacles with their bridge.
    for (double x : {-13.0, 13.0}) {
        p.circle({x, 2}, 11, solid(c::glass, 0.35), solid(c::outline), 4.5);
        p.circle({x, 2}, 11, none(), solid(c::brass), 2);
        p.ellipse({x - 7, -5, 6, 5}, solid(pal::white, 0.6));
    }
    p.line({{-3, -1}, {0, -4}, {3, -1}}, c::brass, 2);
    p.line({{-24, 0}, {-28, -8}}, c::brass, 2);
    p.line({{24, 0}, {28, -8}}, c::brass, 2);
}

void glassSlide(Pen& p) {
    // A lantern slide: a glass plate in a black paper frame with a round picture.
    p.rimmed({{-26, -18}, {26, -18}, {26, 18}, {-26, 18}}, solid(0x22222A));
    p.circle({0, 0}, 14, solid(c::glass, 0.7), solid(c::outline), 1.5);
    for (int i = 0; i < 5; ++i) p.rect({-10.0 + i * 4.2, -6, 2.2, 12}, solid(0x2E8A44, 0.8));
    p.ellipse({-9, -11, 7, 4}, solid(pal::white, 0.6));
}

void candle(Pen& p) {
    // A white wax candle in a copper dish, unlit.
    p.ellipse({-22, 16, 44, 12}, vertical(16, 28, copper, copperDark), solid(c::outline), 2);
    p.rimmed({{-8, -18}, {8, -18}, {8, 20}, {-8, 20}}, vertical(-18, 20, porcelain, 0xD8D0C0));
    p.ellipse({-8, -21, 16, 6}, solid(0xE8E0D0), solid(c::outline), 1.5);
    p.line({{0, -20}, {0, -27}}, c::outline, 2);
    p.line({{-4, -12}, {-4, 10}}, pal::white, 2, 0.6);
}

}  // namespace

const std::vector<std::string>& level3ItemNames() {
    static const std::vector<std::string> names = {
        "",          "Copper key",   "Pliers",   "Token",       "Corkscrew", "Matches",  "Door key",
        "Knob",      "Gear oil",     "Hands",    "Recipe",      "Crank",     "Scissors", "Weights",
        "Envelope",  "Winding key",  "Magnifier", "Screwdriver", "Glasses",  "Slide",    "Candle"};
    return names;
}

void addLevel3Items(Library& lib) {
    using Draw = void (*)(Pen&);
    static const Draw draws[] = {nullptr,   copperKey,  pliers,  token,      corkscrew,  matchbox,   doorKey,
                                 drawerKnob, oilFlask,  clockHands, recipeCard, crankHandle, scissors, weights,
                                 envelope,  windingKey, magnifier, screwdriver, spectacles, glassSlide, candle};
    for (int n = 1; n <= 20; ++n) zoom::defineItemPicture(lib, "L3.Item" + std::to_string(n), zoom::ItemGround::Shadow, draws[n]);
}

}  // namespace vm
