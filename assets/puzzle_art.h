#pragma once
// The art of the five puzzle kinds, added by a level's zoom view to the SymbolBuilder of its inner
// clip m<n>_1. Each function defines the symbols it needs (named from `prefix`, which must be
// unique in the library) and places the named child clips the puzzle works on, on the inner
// clip's frames first..last (last = 0: through its last frame). Coordinates are the inner clip's.
//
//   SymbolBuilder inner(lib, "L1Zoom4Inner", 3);
//   inner.label(1, "a1").label(2, "a2").label(3, "a3");
//   art::addPressPieces(lib, inner, {"L1Z4", {{200, 240}, {300, 240}, {400, 240}}});
//
// Every piece, dial, tile, button and arrow is covered by its shapes edge to edge, so a tap
// anywhere on it lands on it.
#include <array>
#include <string>
#include <vector>

#include "assets/kit.h"

namespace vm::art {

// What a pad or dial position shows: an icon when set, else the text.
struct PadMark {
    std::string text;
    Icon icon = Icon::None;
};
// "from" .. "to" as marks (digits of a dial, numbers of pads).
std::vector<PadMark> numberMarks(int from, int to);

struct PadArt {
    std::string prefix;          // symbols <prefix>Pad<i>
    std::vector<Point> centres;  // c<i> is centred on centres[i - 1]
    std::vector<PadMark> marks;  // per pad; a pad without one shows its number
    bool round = true;           // round or square pads
    double size = 64;
    uint32_t face = pal::stone;
    uint32_t mark = pal::cream;
};

// Press-sequence pieces c1..cN: frame 1 "up"; frame 2 "marked", lit amber.
void addPressPieces(Library& lib, SymbolBuilder& inner, const PadArt& look, int first = 1, int last = 0);
// Ordered-click buttons c1..cN: frame 1 "up"; frame 2 "pressed", sunk in with a darker face.
void addOrderButtons(Library& lib, SymbolBuilder& inner, const PadArt& look, int first = 1, int last = 0);

struct DialArt {
    std::string prefix;          // symbol <prefix>Dial
    std::vector<Point> centres;  // c<k> is centred on centres[k - 1]
    std::vector<PadMark> faces;  // frame f shows faces[f - 1]
    bool wrapFrame = false;      // a cycling lock of form A: one frame more, the wrap, looking like frame 1
    double w = 58, h = 84;
};
// Dials c1..cK; returns their frame count (the wrap frame W when there is one).
int addDials(Library& lib, SymbolBuilder& inner, const DialArt& look, int first = 1, int last = 0);

struct TileArt {
    std::string prefix;  // symbol <prefix>Tile
    Point origin;        // top-left of tile m1's home
    int cols = 3, rows = 2;
    double tileW = 110, tileH = 110, gap = 6;
};
// Tiles m1..m<cols * rows> of one picture, a moon rising over hills with a cottage, cut into
// cols x rows parts in reading order: frame f of every tile shows part f, and tile i's home is the
// place of part i (so the picture is whole when tile i shows frame i).
void addPictureTiles(Library& lib, SymbolBuilder& inner, const TileArt& look, int first = 1, int last = 0);
// Tile i's home position (its top-left).
Point tileHome(const TileArt& look, int i);

// One polygon of a picture, with its paint.
struct PicturePiece {
    std::vector<Point> pts;
    Paint fill;
};
// The part of a polygon inside [0, w] x [0, h] (the polygon clipped edge by edge).
std::vector<Point> clipToBox(std::vector<Point> pts, double w, double h);
// A picture cut into cols x rows tiles w x h on frames 1..cols * rows of `b`: frame f shows part f
// (in reading order) at 0,0 over a night ground, with `border` drawn over it.
void drawPictureTiles(SymbolBuilder& b, const std::vector<PicturePiece>& picture, int cols, int rows, double w, double h,
                      const Shape& border);

// A maze drawn as text, two lines per row of cells and one more: "+--+" lines hold the walls
// above the cells ("--" a wall, "  " open), "|  |" lines the walls left of them ('|' a wall,
// ' ' open), and a cell's 'S' or 'G' marks the piece's start and the goal.
struct MazeArt {
    std::string prefix;
    Point origin;  // top-left of the maze
    std::vector<std::string> plan;
    double cell = 60, wall = 8;
    double pieceRadius = 10, pieceHitRadius = 5, goalHitRadius = 12;
    Point arrowsAt;  // centre of the cross of arrows
    double arrowSize = 58;
    std::array<int, 4> directions{1, 2, 3, 4};  // as the maze row: r<k> points this way
};
// A six by four maze whose way from S to G turns seven times.
std::vector<std::string> defaultMazePlan();
// The maze: its floor, and BoxMc holding the goal HitMc (child `hit`; frames "empty" and
// "reached"), the walls `box`, the piece ObjectMc (child `hit`) and the arrows r1..r4 (frames
// "active", "finished").
void addMaze(Library& lib, SymbolBuilder& inner, const MazeArt& look, int first = 1, int last = 0);
// Centre of cell (col, row) from 0, in the inner clip's coordinates; the cells of S and G.
Point mazeCell(const MazeArt& look, int col, int row);
Point mazeStart(const MazeArt& look);
Point mazeGoal(const MazeArt& look);

}  // namespace vm::art
