#pragma once
// The faces of level 3's locks and the clues that give them away, in one place, so that every clue
// shows its lock's answer in the very shapes and colours of the lock's dials and buttons.
//
// Dial locks (zoom views 1, 3, 5, 7, 13, 15, 19, 24, 26, 27, 29, 30): dial c<k> is one symbol of
// its lock, "L3.Dial<z>", whose frame f shows position f: a digit drum, a glyph drum, a clock
// face, a colour drum, or a lever (frame 1 up, frame 2 down). Every dial of a lock has the lock's
// own rim colour. Ordered-click locks (zoom views 8 and 14): button c<k> is "L3.Button<z>_<k>",
// frame 1 up, frame 2 pressed.
#include <string>
#include <vector>

#include "assets/level1/locks.h"
#include "assets/level3/shop.h"

namespace vm::art::shop {

using study::Glyph;

enum class DialKind { Digits, Glyphs, Clock, Colours, Lever };

struct DialLock {
    int zoom = 0;
    DialKind kind = DialKind::Digits;
    int positions = 0;         // frames of each dial
    std::vector<int> targets;  // the answer, from dial 1: the level's puzzle row
    uint32_t rim = 0;          // the lock's own colour, on every dial and on its clue
    std::vector<Glyph> glyphs;  // glyph drums: position f shows glyphs[f - 1]
};
// The dial lock of zoom view z; its zoom is 0 when z has none.
const DialLock& dialLock(int zoom);
const std::vector<int>& dialZooms();

// Position `pos` of lock `zoom`'s dial, `h` tall, centred on c.
void drawDialFace(Pen& p, int zoom, int pos, Point c, double h);
// The dial symbol "L3.Dial<z>" (frame f shows position f), about 0.7h x h, centred on its origin.
std::string dialSymbol(Library& lib, int zoom);
double dialHeight(int zoom);
// The answer of lock `zoom` as a row of its dials at their targets, `h` tall, centred on c, at
// most `perRow` to a row.
void drawDialClue(Pen& p, int zoom, Point c, double h, int perRow = 12);

// Ordered-click locks.
struct ClickLock {
    int zoom = 0;
    std::vector<int> order;  // the level's puzzle row
    std::vector<uint32_t> colours;  // per button
    std::vector<Glyph> glyphs;      // per button
};
const ClickLock& clickLock(int zoom);
// Button k of lock `zoom`, `size` across, centred on c; pressed sinks it.
void drawButtonFace(Pen& p, int zoom, int k, Point c, double size, bool pressed = false);
std::string buttonSymbol(Library& lib, int zoom, int k);
// The order of lock `zoom` as its buttons in a row, `size` across, centred on c, at most
// `perRow` to a row.
void drawClickClue(Pen& p, int zoom, Point c, double size, int perRow = 12);

}  // namespace vm::art::shop
