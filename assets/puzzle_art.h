#pragma once
// The puzzle-piece kit: the pieces of the five puzzle kinds, placed in a close-up m<n>_1 under the
// names the puzzles work on (pads and buttons c<i>, dials c<k>, tiles m<i>, the maze's HitMc, box,
// BoxMc/ObjectMc and arrows r<k>).
//
// Two layers. The first defines piece symbols of any look and places them: a level's art draws
// the faces (its glyphs, its digits, its picture) and the kit makes the symbols, their frames and
// the placements. The second is a ready look for each kind (numbered stone pads, a stone dial, a
// moon over hills cut into tiles, a maze drawn from a text plan), for levels and tests that need
// no look of their own. Functions that place take the close-up's frames first..last (last = 0:
// through its last frame); coordinates are the close-up's.
//
//   // A level's own look: four glyph pads, one symbol each, and a dial of digits 1..9 and a wrap.
//   std::vector<std::string> pads;
//   for (int i = 1; i <= 4; ++i)
//       pads.push_back(art::pieceSymbol(lib, "L2.Pad13_" + std::to_string(i), 2,
//                                       [&](art::Pen& p, int frame) { drawGlyphPad(p, i, frame == 2); }));
//   art::placePieces(inner, "c", pads, {{200, 240}, {300, 240}, {400, 240}, {500, 240}}, 1.2, a2, a2);
//   std::string dial = art::dialSymbol(lib, "L2.Dial5", 9, true, [](art::Pen& p, int face) { drawDigit(p, face); });
//   art::placePieces(inner, "c", {dial}, {{240, 240}, {340, 240}, {440, 240}}, 1, a2, a2);
//
//   // The ready looks.
//   art::addPressPieces(lib, inner, {"T4", {{200, 240}, {300, 240}, {400, 240}}});
//
// Every piece, dial, tile, button and arrow should be covered by its shapes edge to edge, so a tap
// anywhere on it lands on it (the ready looks are).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "assets/kit.h"
#include "assets/pen.h"

namespace vm::art {

// ---------------------------------------------------------------- pieces of any look

// A piece symbol `name` of `frames` frames, frame f drawn by draw(pen, f) with a pen on frame f,
// its frames labelled `labels` from frame 1 on (fewer labels than frames: the rest unlabelled).
// Defined on first use, so every close-up that shows the piece may ask for it; returns its name.
std::string pieceSymbol(Library& lib, const std::string& name, int frames, const std::function<void(Pen&, int)>& draw,
                        const std::vector<std::string>& labels = {});
// A dial symbol: frame f shows face f for f = 1..positions; with `wrapFrame` one frame more that
// shows face 1 again (the wrap frame of a cycling lock of form A). Defined on first use.
std::string dialSymbol(Library& lib, const std::string& name, int positions, bool wrapFrame,
                       const std::function<void(Pen&, int face)>& drawFace);
// The pieces <stem>1..<stem>N of a close-up (stem "c" for pads, buttons and dials, "m" for
// tiles): piece i a clip of symbols[i - 1], or of symbols[0] for every piece when one is given,
// its origin (the centre of a pad or dial, the top-left corner of a tile) at at[i - 1] (N is the
// number of places), scaled, on frames first..last.
void placePieces(SymbolBuilder& inner, const std::string& stem, const std::vector<std::string>& symbols,
                 const std::vector<Point>& at, double scale = 1, int first = 1, int last = 0);

// ---------------------------------------------------------------- the ready looks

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
    bool veiled = false;  // the tiles carry a plain veil, shown while the puzzle's preconditions are 0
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
// The tile symbol `name` of a swap puzzle over `picture`: drawPictureTiles on cols * rows frames,
// and, when `veil` names a symbol, that symbol as the tile's child NeighbourSwapRow::kVeil at 0,0
// on every frame (the puzzle shows it while its preconditions are 0). Defined on first use;
// returns its name.
std::string tileSymbol(Library& lib, const std::string& name, const std::vector<PicturePiece>& picture, int cols, int rows,
                       double w, double h, const Shape& border, const std::string& veil = "");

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
