#pragma once
// The colours and drawing helpers of level 2's glasshouse: white-painted iron and glass over a
// black-and-white tiled floor, terracotta pots, green leaves and brass fittings, in daylight.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/easing.h"
#include "assets/pen.h"
#include "assets/zoom_kit.h"

namespace vm::art::glasshouse {

// The symbol names of level 2's art: "L2.Room<r>", "L2.Zoom<z>", "L2.Item<k>" and so on.
inline const zoom::Names kNames{"L2."};

namespace col {
inline constexpr uint32_t sky = 0xBFE3F2;        // the sky through the panes
inline constexpr uint32_t skyDeep = 0x7FB8D8;
inline constexpr uint32_t glass = 0xDDF1F4;
inline constexpr uint32_t iron = 0xF2F0E6;       // the white-painted iron of the frames
inline constexpr uint32_t ironShade = 0xB9BBB0;
inline constexpr uint32_t ironDark = 0x5E6A66;
inline constexpr uint32_t leaf = 0x4FA34A;
inline constexpr uint32_t leafLight = 0x8BD06A;
inline constexpr uint32_t leafDark = 0x24622E;
inline constexpr uint32_t pot = 0xC8643A;        // terracotta
inline constexpr uint32_t potLight = 0xE88C5A;
inline constexpr uint32_t potDark = 0x80381C;
inline constexpr uint32_t soil = 0x4A3222;
inline constexpr uint32_t soilDark = 0x2A1A10;
inline constexpr uint32_t wood = 0x9A6A40;
inline constexpr uint32_t woodLight = 0xC8965E;
inline constexpr uint32_t woodDark = 0x5A3A20;
inline constexpr uint32_t brass = 0xD4A53C;
inline constexpr uint32_t brassLight = 0xF6DA8A;
inline constexpr uint32_t brassDark = 0x7A5A1A;
inline constexpr uint32_t steel = 0xB8C4CC;
inline constexpr uint32_t steelDark = 0x5A6670;
inline constexpr uint32_t rust = 0xA0522D;
inline constexpr uint32_t tileDark = 0x2E3436;   // the floor's black tiles
inline constexpr uint32_t tileLight = 0xE8E4D8;
inline constexpr uint32_t water = 0x4AA8D8;
inline constexpr uint32_t waterLight = 0xA8DCF0;
inline constexpr uint32_t paper = 0xF6EED6;
inline constexpr uint32_t paperDark = 0xD0C09A;
inline constexpr uint32_t inkBlue = 0x24345A;
inline constexpr uint32_t tulip = 0xE23B4A;      // the three flowers of the seed dials
inline constexpr uint32_t daisy = 0xFFFFFF;
inline constexpr uint32_t daisyEye = 0xF4C430;
inline constexpr uint32_t bluebell = 0x4A5CD8;
inline constexpr uint32_t pink = 0xF07AB0;
inline constexpr uint32_t outline = 0x1E2420;    // the dark line round props and items
inline constexpr uint32_t caption = 0x1E3A2A;    // caption text, on the pale card
}  // namespace col

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Rect around(Point c, double w, double h) { return {c.x - w / 2, c.y - h / 2, w, h}; }

// ---------------------------------------------------------------- the close-up

// The close-up's ground on frames first..last: the whole 680 x 480 room area covered, a pale
// green card framed in white iron with the shadow of the glazing bars across it.
void closeupBackdrop(SymbolBuilder& b, int first = 1, int last = 0);
// The dark plaque the HUD's score and countdown stand on, so they read on the pale glass.
void scorePlaque(Pen& p);
// A potting bench top across the lower close-up, for props that stand on something.
void benchTop(Pen& p, double y);
// The caption line across the top of a close-up (capitals centred on y 92).
void caption(SymbolBuilder& b, const std::string& text, int first, int last, bool found = false);
// A caption line centred on c, for close-ups whose top holds something else.
void captionAt(SymbolBuilder& b, const std::string& text, Point c, int first, int last);

// ---------------------------------------------------------------- the rooms

// The glasshouse wall behind a room's furniture: sky through tall panes between white iron
// bars, a low brick plinth from y 300, and the tiled floor below y 400.
void roomShell(Pen& p);
// A potted plant: a terracotta pot `w` wide standing on `base`, its leaves `h` high.
void pottedPlant(Pen& p, Point base, double w, double h, uint32_t flower = 0);
// A pointed leaf from `base` to `tip`, `w` wide at its middle.
void leafShape(Pen& p, Point base, Point tip, double w, uint32_t colour = col::leaf);

// ---------------------------------------------------------------- shared little things

// Five-petalled flower centred on c, r across.
void flower(Pen& p, Point c, double r, uint32_t petals, uint32_t eye = col::daisyEye);
// A tulip head (cup of three petals) over c, h tall.
void tulipHead(Pen& p, Point c, double h, uint32_t colour = col::tulip);
// A bluebell stem bending over c with three bells, h tall.
void bluebellStem(Pen& p, Point c, double h, uint32_t colour = col::bluebell);
// A screw head, r across, slot turned by deg.
void screwHead(Pen& p, Point c, double r, double deg = 30);
// A brass keyhole plate h tall centred on c.
void keyhole(Pen& p, Point c, double h);
// Rings of light widening round c (t 0..1 spreads them and fades them out).
void glint(Pen& p, Point c, double t);

}  // namespace vm::art::glasshouse
