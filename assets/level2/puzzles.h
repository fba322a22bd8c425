#pragma once
// The faces of level 2's locks and puzzles and the clues that give them away, in one place, so
// that each clue shows its lock's answer in the very shapes and colours of the lock's pieces,
// whichever wall the two hang on.
//
//   zoom 4, the seed box:     five pads c1..c5, pad i holds i seeds; answer 1 2 3 4 5
//   zoom 19, the music box:   pad c1 a leaf (green), c2 a flower (pink); the notebook gives the tune
//   zoom 13, the pot stand:   twelve pots c1..c12 in four columns and three rows; frame 2 shows
//                             the pot in bloom; the folded plan numbers nine of them
//   zoom 5, the strongbox:    three brass drums, frame f shows the digit f (8 wraps to 1);
//                             the prism's rainbow spells the answer
//   zoom 15, the seed drawer: three drums of flowers, 1 tulip, 2 daisy, 3 bluebell (4 wraps);
//                             the seed machine's window shows the answer
//   zoom 11, the painted chest: three tiles of the butterfly, one picture across a row of three;
//                             the mosaic in room 1 shows it whole once its tile is back
//   zoom 8, the floor rose:   eight tiles of a compass rose in a ring round its brass boss
//   zoom 6, the fountain:     the maze on the fountain's floor
#include <string>
#include <vector>

#include "assets/level2/glasshouse.h"
#include "assets/puzzle_art.h"

namespace vm::art::glasshouse {

// ---- press-sequence pads (zooms 4, 19, 13)

// Where pad i of lock `zoom` stands in its close-up, from piece 1.
const std::vector<Point>& padCentres(int zoom);
// Its face `size` across centred on c; `marked` is its frame 2 (pressed, or in bloom).
void drawPad(Pen& p, int zoom, int piece, Point c, double size, bool marked = false);
// The two-frame symbol of pad `piece` of lock `zoom`, centred on its origin; defined on first use.
std::string padSymbol(Library& lib, int zoom, int piece);
// Lock `zoom`'s answer as a row of pad faces `size` across centred on c.
void drawPressAnswer(Pen& p, int zoom, Point c, double size);
// The pot stand's plan: its twelve places in their grid inside r, the nine of the answer numbered
// in their order, the other three struck out.
void drawPotPlan(Pen& p, Rect r, bool numbered);
const std::vector<int>& pressAnswer(int zoom);

// ---- dials (zooms 5, 15)

const std::vector<int>& dialTargets(int zoom);
int dialWrap(int zoom);
// A drum window showing position `pos` of lock `zoom`, h tall, centred on c.
void drawDialFace(Pen& p, int zoom, int pos, Point c, double h);
// The drum symbol: wrap frames, frame f shows position f (the wrap frame shows 1); 60 x 90,
// centred on its origin; defined on first use.
std::string dialSymbol(Library& lib, int zoom);
// The answer as drum windows in a row, h tall, centred on c.
void drawDialAnswer(Pen& p, int zoom, Point c, double h);

// ---- tiles (zooms 11, 8)

// Part `part` (1..3) of the butterfly, drawn into r.
void drawButterflyPart(Pen& p, int part, Rect r);
// The whole butterfly, three parts side by side in r.
void drawButterfly(Pen& p, Rect r);
inline constexpr double kChestTile = 120;
inline constexpr double kRoseTile = 80;
inline constexpr double kRoseStep = 84;  // a tile and the gap to the next
// Tile symbols: frame f shows part f, top-left at 0,0; defined on first use.
std::string butterflyTileSymbol(Library& lib);
std::string roseTileSymbol(Library& lib);
// The cell of ring place i (1..8, clockwise from the top-left) in the 3 x 3 grid of the rose.
Point roseCell(int i);
// The whole compass rose over a 3 x 3 grid of tiles `tile` wide with its top-left at o.
void drawRose(Pen& p, Point o, double tile);
// Only its middle cell, which no tile covers.
void drawRoseCentre(Pen& p, Point o, double tile);

// ---- the fountain's maze (zoom 6)

art::MazeArt fountainMaze();

}  // namespace vm::art::glasshouse
