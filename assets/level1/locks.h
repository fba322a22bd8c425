#pragma once
// The faces of level 1's locks and the clues that give them away, in one place, so that every
// clue shows a lock's answer in the very shapes and colours of its pads and dials, whichever wall
// the lock and its clue hang on.
//
// Press-sequence locks (zoom views 4, 6, 16, 21, 22, 24, 28, 32, 33): piece c<i> is a round cream
// pad set in brass with the glyph of lockPads(z)[i - 1]. Cycling dials (zoom views 12, 20, 29):
// dial c<k> is a brass drum whose frame f shows the digit f, and whose wrap frame W shows 1 again.
// The swap puzzle of zoom view 5: tiles m1..m6 of one picture, the lighthouse on its rock.
//
//   SymbolBuilder inner(lib, "L1.Inner4", 3);
//   inner.place("c1", study::padSymbol(lib, 4, 1), 1, 1).at(250, 240);
//   study::Pen pen{inner, 3, 3};
//   study::drawLockAnswer(pen, 4, {340, 300}, 40);   // moon, star, sun with arrows between
#include <string>
#include <vector>

#include "assets/level1/draw.h"

namespace vm::art::study {

enum class Glyph { Circle, Triangle, Square, Diamond, Star, Moon, Sun, Heart, Spade, Club, Drop, Cross, Gem, One, Two };

struct PadLook {
    Glyph glyph;
    uint32_t colour;
};

// The pads of a press-sequence lock, from piece 1; empty for other zoom numbers.
const std::vector<PadLook>& lockPads(int zoom);
// The order in which its pieces must be tapped, as the level's puzzle row holds it.
const std::vector<int>& lockAnswer(int zoom);

// A glyph fitting a size x size square centred on c.
void drawGlyph(Pen& p, Glyph g, Point c, double size, uint32_t colour);
// A pad face (brass ring, cream face, glyph) `size` across, centred on c.
void drawPadFace(Pen& p, const PadLook& look, Point c, double size);
// A pad as a plate shows it from a step back, `size` across: a cream button with its glyph, so a
// clue's shapes can be matched to the plate before it is opened.
void drawPadDot(Pen& p, const PadLook& look, Point c, double size);

// The one-frame symbol of piece `piece` of lock `zoom`, 64 units across and centred on its
// origin; defined on first use (by the puzzle-piece kit). Every point of its disc is covered.
std::string padSymbol(Library& lib, int zoom, int piece);

// The answer of lock `zoom` as pad faces `size` across centred on c, with small arrows between
// them: in one row, or in rows of at most `perRow` read top to bottom, each row centred.
void drawLockAnswer(Pen& p, int zoom, Point c, double size, uint32_t arrow = 0xFFF4DD, int perRow = 0);

// ---- the jewel lock's two-part clue (zoom view 22)

// The crown's three jewel sockets, left, middle and right, as fractions of its width, and the
// socket that holds step k (from 0) of the jewel lock's answer. The painting shows which jewel sits
// in each socket and the lamplight shows each socket's number, so that the order is read only
// once both have been seen: it never reads left to right.
inline constexpr double kCrownSockets[3] = {0.2, 0.5, 0.8};
inline constexpr int kCrownSocketOfStep[3] = {2, 0, 1};

// ---- cycling dials

// The target digits of dial lock `zoom` (12, 20, 29), from dial 1, and its wrap frame W, as the
// level's puzzle row holds them.
const std::vector<int>& dialTargets(int zoom);
int dialWrap(int zoom);
// What sets one dial lock's wheels apart: the colour of its figures and window frame, and the
// emblem on each wheel below its window.
struct DialLook {
    uint32_t figure;
    Glyph emblem;
};
const DialLook& dialLook(int zoom);
// The emblem of dial lock `zoom`, `size` across, centred on c.
void drawDialEmblem(Pen& p, int zoom, Point c, double size);
// A wheel of dial lock `zoom` showing one digit, `h` tall, centred on c.
void drawDialFace(Pen& p, int zoom, int digit, Point c, double h);
// A small window of a dial lock seen from afar (a room view, a closed look): the digit in the
// lock's figure colour on paper, w x h at r's top-left.
void drawDialWindow(Pen& p, int zoom, int digit, Rect r);
// The dial symbol of lock `zoom`: W frames, frame f shows the digit f (W shows 1); 60 x 90,
// centred on its origin; defined on first use.
std::string lockDialSymbol(Library& lib, int zoom);
// The answer of dial lock `zoom` as dial windows in a row, `h` tall, centred on c.
void drawDialAnswer(Pen& p, int zoom, Point c, double h);

// ---- the swap puzzle of zoom view 5

inline constexpr double kTileW = 100, kTileH = 100;
// The six-frame tile symbol (frame f shows part f of the picture, top-left at 0,0) and the whole
// picture as one still symbol (3 x 2 tiles, top-left at 0,0); defined on first use.
std::string swapTileSymbol(Library& lib);
std::string swapPictureSymbol(Library& lib);

}  // namespace vm::art::study
