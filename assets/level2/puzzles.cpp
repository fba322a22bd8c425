/*
 * Draws the faces of the level's locks and of the clues to them, keyed by the lock's zoom number.
 * The symbol functions wrap the same face drawings that the clues use, one frame at a time, so a
 * lock and its clue keep the same looks. A symbol is looked up by name before it is built, which
 * lets several scenes ask for it. The two tile pictures are lists of flat polygons, built on first
 * use and cut to a tile's square when drawn. Pieces count from 1, and a zoom without a table entry
 * gets an empty list or 0.
 */
#include "assets/level2/puzzles.h"

#include <map>

namespace vm::art::glasshouse {

namespace {

namespace c = col;

// The symbol functions ask this first, so a second request returns the name without building the
// symbol again.
bool defined(const Library& lib, const std::string& name) { return lib.symbol(name) != nullptr; }

// The pot stand's grid: piece i stands in cell kPotCell[i] (reading order, four to a row).
const int kPotCell[] = {0, 5, 0, 10, 3, 7, 1, 11, 4, 2, 9, 6, 8};
// Cells run 0 to 11; the remainder by 4 is the column and the quotient the row. Pot 1 stands in
// cell 5, so column 1, row 1, which gives (290, 240).
Point potCentre(int cell) { return {190.0 + (cell % 4) * 100, 160.0 + (cell / 4) * 80}; }

// Pips of a die face: n seeds spread over a disc of radius r.
std::vector<Point> pips(int n, double r) {
    const double d = r * 0.45;
    switch (n) {
        case 1: return {{0, 0}};
        case 2: return {{-d, -d}, {d, d}};
        case 3: return {{-d, -d}, {0, 0}, {d, d}};
        case 4: return {{-d, -d}, {d, -d}, {-d, d}, {d, d}};
        // Five seeds, and also the face for a count outside 1 to 4.
        default: return {{-d, -d}, {d, -d}, {0, 0}, {-d, d}, {d, d}};
    }
}

}  // namespace

// Element 0 holds pad 1, so callers look up pad i at i - 1. The table is built on the first call
// and stays alive, so the returned reference remains valid.
const std::vector<Point>& padCentres(int zoom) {
    static const std::map<int, std::vector<Point>> centres = [] {
        std::map<int, std::vector<Point>> m;
        // The seed box: on the lid, left to right, the pads holding 3, 1, 5, 2 and 4 seeds.
        m[4] = {{250, 290}, {430, 290}, {160, 290}, {520, 290}, {340, 290}};
        m[19] = {{270, 300}, {410, 300}};
        // Filled in pot order, not cell order: the first entry is pot 1's place in cell 5. The
        // loop starts at 1 because element 0 of kPotCell is padding.
        for (int i = 1; i <= 12; ++i) m[13].push_back(potCentre(kPotCell[i]));
        return m;
    }();
    static const std::vector<Point> none;
    auto it = centres.find(zoom);
    return it == centres.end() ? none : it->second;
}

// The tune alternates flower and leaf, ten notes in all. The pot stand's answer stops at 9
// although it has twelve pots, and drawPotPlan strikes out the other three.
const std::vector<int>& pressAnswer(int zoom) {
    static const std::vector<int> a4{1, 2, 3, 4, 5}, a19{2, 1, 2, 1, 2, 1, 2, 1, 2, 1}, a13{1, 2, 3, 4, 5, 6, 7, 8, 9}, none;
    return zoom == 4 ? a4 : zoom == 19 ? a19 : zoom == 13 ? a13 : none;
}

// Sizes are fractions of the pad, so one routine serves the live pads and the small clue faces. A
// zoom other than 4 or 19 draws a pot, and there the piece number is not used: the pots all look
// alike and differ by place alone.
void drawPad(Pen& p, int zoom, int piece, Point ctr, double size, bool marked) {
    const double r = size / 2;
    if (zoom == 4) {
        p.circle(ctr, r, vertical(ctr.y - r, ctr.y + r, marked ? c::brassLight : c::potLight, marked ? c::brass : c::potDark),
                 solid(c::outline), 2.5);
        p.circle(ctr, r * 0.78, none(), solid(pal::white, 0.3), 1.5);
        for (Point q : pips(piece, r))
            p.ellipse(oval({ctr.x + q.x, ctr.y + q.y}, r * 0.12, r * 0.18), solid(0x2A1A10), solid(0xF4E0B0, 0.5), 1);
    } else if (zoom == 19) {
        p.circle(ctr, r, vertical(ctr.y - r, ctr.y + r, c::brassLight, c::brassDark), solid(c::outline), 2.5);
        p.circle(ctr, r * 0.8, solid(marked ? 0xFFFBE8 : c::paper), solid(c::brassDark), 1.5);
        if (piece == 1)
            leafShape(p, {ctr.x - r * 0.45, ctr.y + r * 0.45}, {ctr.x + r * 0.45, ctr.y - r * 0.45}, r * 0.55, c::leaf);
        else
            flower(p, ctr, r * 0.9, c::pink);
    } else {  // the pot stand: a bud, or the pot in bloom
        // The pot's measurements below are for a pad 64 across, the size padSymbol draws; s scales
        // them to other sizes.
        const double s = size / 64;
        p.rect(around(ctr, size, size), solid(0xE8F4E0, 0.01));  // the pot's whole square takes taps
        if (marked) {
            p.glow({ctr.x, ctr.y - 14 * s}, 26 * s, pal::white, 0.5);
            flower(p, {ctr.x, ctr.y - 14 * s}, 28 * s, c::pink);
        } else {
            leafShape(p, {ctr.x, ctr.y - 2 * s}, {ctr.x - 12 * s, ctr.y - 26 * s}, 8 * s);
            leafShape(p, {ctr.x, ctr.y - 2 * s}, {ctr.x + 10 * s, ctr.y - 28 * s}, 8 * s, c::leafLight);
            p.circle({ctr.x, ctr.y - 24 * s}, 5 * s, solid(c::leafDark), solid(c::outline), 1);
        }
        p.poly({{ctr.x - 22 * s, ctr.y}, {ctr.x + 22 * s, ctr.y}, {ctr.x + 16 * s, ctr.y + 28 * s}, {ctr.x - 16 * s, ctr.y + 28 * s}},
               vertical(ctr.y, ctr.y + 28 * s, c::potLight, c::pot), solid(c::outline), 2);
        p.rrect({ctr.x - 25 * s, ctr.y - 4 * s, 50 * s, 9 * s}, 2, solid(c::potLight), solid(c::outline), 2);
    }
}

// Frame 1 is the plain face and frame 2 the marked one; the clip is stopped, so it rests until
// something moves it. Piece 3 of zoom 4 is named "L2.Pad4_3".
std::string padSymbol(Library& lib, int zoom, int piece) {
    const std::string name = "L2.Pad" + std::to_string(zoom) + "_" + std::to_string(piece);
    if (defined(lib, name)) return name;
    SymbolBuilder b(lib, name, 2);
    b.stopped();
    for (int f = 1; f <= 2; ++f) {
        Pen p{b, f, f};
        drawPad(p, zoom, piece, {0, 0}, 64, f == 2);
    }
    return name;
}

void drawPressAnswer(Pen& p, int zoom, Point ctr, double size) {
    const auto& a = pressAnswer(zoom);
    // Centres the row on ctr. Five pads of size 40 step by 52, so the first stands 104 to the
    // left. The count becomes a double before 1 is taken off, so an empty answer can't wrap round;
    // it draws nothing.
    const double step = size * 1.3, x0 = ctr.x - step * (double(a.size()) - 1) / 2;
    for (size_t i = 0; i < a.size(); ++i) {
        drawPad(p, zoom, a[i], {x0 + step * double(i), ctr.y}, size);
        if (i + 1 < a.size()) {
            // The middle of the gap after pad i: for size 40 that is 20 to the pad's edge plus
            // half of the 12 between pads. The last pad has no arrow after it.
            double x = x0 + step * double(i) + size / 2 + (step - size) / 2;
            p.poly({{x - 3, ctr.y - 4}, {x + 3, ctr.y}, {x - 3, ctr.y + 4}}, solid(c::inkBlue));
        }
    }
}

void drawPotPlan(Pen& p, Rect r, bool numbered) {
    const double cw = r.w / 4, ch = r.h / 3;
    for (int cell = 0; cell < 12; ++cell) {
        Rect q{r.x + (cell % 4) * cw + 3, r.y + (cell / 4) * ch + 3, cw - 6, ch - 6};
        p.rect(q, solid(0xFFFFFF, 0.3), solid(c::inkBlue, 0.8), 1.5);
        Pen small = p;
        drawPad(small, 13, 1, {q.x + q.w / 2, q.y + q.h * 0.42}, std::min(q.w, q.h) * 0.62);
        // Looks kPotCell up backwards, from cell to pot. The search skips element 0, whose padding
        // value would also match cell 0; that cell belongs to pot 2. The twelve cells are each
        // used once, so a pot is found for each.
        int piece = 0;
        for (int i = 1; i <= 12; ++i)
            if (kPotCell[i] == cell) piece = i;
        if (!numbered) continue;
        Point at{q.x + q.w * 0.78, q.y + q.h * 0.24};
        // The 9 is the length of the pot stand's answer and has to change with it. Pots 10, 11 and
        // 12, in cells 9, 6 and 8, get the cross.
        if (piece <= 9) {
            p.circle(at, std::min(q.w, q.h) * 0.2, solid(c::paper), solid(c::inkBlue), 1.5);
            p.text(std::to_string(piece), at.x - 20, 40, at.y, std::min(q.w, q.h) * 0.26, c::inkBlue);
        } else {
            p.line({{q.x + 6, q.y + 6}, {q.right() - 6, q.bottom() - 6}}, c::tulip, 3, 0.8);
            p.line({{q.right() - 6, q.y + 6}, {q.x + 6, q.bottom() - 6}}, c::tulip, 3, 0.8);
        }
    }
}

// ---------------------------------------------------------------- dials

const std::vector<int>& dialTargets(int zoom) {
    // One target per drum, left to right. The drawer's 3, 1, 2 reads bluebell, tulip, daisy in
    // drawDialFace.
    static const std::vector<int> t5{5, 6, 7}, t15{3, 1, 2}, none;
    return zoom == 5 ? t5 : zoom == 15 ? t15 : none;
}
// The number of frames in the drum symbol, one more than its different faces: 8 for the digits 1
// to 7, 4 for three flowers.
int dialWrap(int zoom) { return zoom == 5 ? 8 : zoom == 15 ? 4 : 0; }

// The window is 0.66 as wide as it is tall, and everything in it scales with h. On the flower
// drums, a position other than 1 or 2 shows the bluebell.
void drawDialFace(Pen& p, int zoom, int pos, Point ctr, double h) {
    const double w = h * 0.66;
    const Rect r = around(ctr, w, h);
    if (zoom == 5) {
        p.rrect(r, w * 0.18, horizontal(r.x, r.right(), c::brassDark, c::brassLight), solid(c::outline), 2.5);
        p.rrect({r.x + w * 0.12, r.y + h * 0.16, w * 0.76, h * 0.68}, w * 0.1, vertical(r.y, r.bottom(), 0xFFF8E0, 0xE8D8A8),
                solid(c::brassDark), 1.5);
        p.text(std::to_string(pos), r.x, w, ctr.y, h * 0.46, 0x3A2408);
    } else {
        p.rrect(r, w * 0.18, horizontal(r.x, r.right(), 0x3A6A44, 0x6AAA6A), solid(c::outline), 2.5);
        p.rrect({r.x + w * 0.12, r.y + h * 0.16, w * 0.76, h * 0.68}, w * 0.1, solid(0xFFFBEA), solid(c::leafDark), 1.5);
        Point f{ctr.x, ctr.y - h * 0.05};
        if (pos == 1)
            tulipHead(p, {f.x, f.y - h * 0.05}, h * 0.34);
        else if (pos == 2)
            flower(p, f, h * 0.36, c::daisy);
        else
            bluebellStem(p, {f.x - h * 0.06, f.y + h * 0.06}, h * 0.5);
    }
}

std::string dialSymbol(Library& lib, int zoom) {
    const std::string name = "L2.Dial" + std::to_string(zoom);
    if (defined(lib, name)) return name;
    const int frames = dialWrap(zoom);
    SymbolBuilder b(lib, name, frames);
    b.stopped();
    for (int f = 1; f <= frames; ++f) {
        Pen p{b, f, f};
        // The last frame repeats the first face, so going from it back to frame 1 changes nothing
        // on view. Zoom 15's four frames show tulip, daisy, bluebell, tulip.
        drawDialFace(p, zoom, f == frames ? 1 : f, {0, 0}, 90);
    }
    return name;
}

void drawDialAnswer(Pen& p, int zoom, Point ctr, double h) {
    const auto& t = dialTargets(zoom);
    const double step = h * 0.8;
    // Taking 1 from k centres a row of exactly three; another number of drums would need a new
    // offset. At h 100 the windows are 66 wide and 80 apart, leaving gaps of 14.
    for (size_t k = 0; k < t.size(); ++k) drawDialFace(p, zoom, t[k], {ctr.x + step * (double(k) - 1), ctr.y}, h);
}

// ---------------------------------------------------------------- tile pictures

namespace {

// Gives round shapes as point lists, because drawPart can clip only polygons at a tile's edge.
std::vector<Point> ellipsePts(Point ctr, double rx, double ry, double from = 0, double to = 360) {
    return arc(ctr.x, ctr.y, rx, ry, from, to, 24);
}

// The butterfly over the meadow, 360 x 120.
const std::vector<PicturePiece>& butterfly() {
    // Later pieces cover earlier ones, so the order matters: sky and meadow first, wings next, and
    // the body last to hide where the wings meet.
    static const std::vector<PicturePiece> pic = [] {
        std::vector<PicturePiece> v;
        auto add = [&](std::vector<Point> pts, uint32_t colour) { v.push_back({std::move(pts), Paint::solid(colour)}); };
        add({{0, 0}, {360, 0}, {360, 120}, {0, 120}}, 0xCFEAF6);
        add({{0, 96}, {360, 92}, {360, 120}, {0, 120}}, 0x6ABA5A);
        add(ellipsePts({332, 24}, 18, 18), 0xF8D848);  // the sun, top right
        for (double x : {24.0, 58.0}) {                 // two daisies, bottom left
            add({{x - 1.5, 98}, {x + 1.5, 98}, {x + 1.5, 80}, {x - 1.5, 80}}, 0x2A6A34);
            add(ellipsePts({x, 76}, 10, 10), 0xFFFFFF);
            add(ellipsePts({x, 76}, 4, 4), 0xF4C430);
        }
        // Mirrors each wing about the middle line at 180. The left upper wing spans 58 to 178, so
        // it crosses the tile edge at 120 and ties the first two tiles together.
        for (int s : {-1, 1}) {
            const double m = 180;
            add(ellipsePts({m + s * 62, 42}, 60, 34), 0xE8742A);  // upper wings
            add(ellipsePts({m + s * 70, 36}, 30, 16), 0xF8B04A);
            add(ellipsePts({m + s * 104, 30}, 9, 9), 0x1E1A18);
            add(ellipsePts({m + s * 44, 84}, 40, 22), 0xC84A2A);  // lower wings
            add(ellipsePts({m + s * 52, 86}, 12, 8), 0xF8D848);
            add({{m + s * 2, 22}, {m + s * 4, 22}, {m + s * 26, 4}, {m + s * 24, 2}}, 0x1E1A18);  // antennae
        }
        add(ellipsePts({180, 60}, 9, 40), 0x2A221E);  // the body
        add(ellipsePts({180, 20}, 8, 8), 0x2A221E);
        return v;
    }();
    return pic;
}

// The compass rose, on a 276 x 276 square (three tiles of 92).
const std::vector<PicturePiece>& rose() {
    static const std::vector<PicturePiece> pic = [] {
        std::vector<PicturePiece> v;
        auto add = [&](std::vector<Point> pts, uint32_t colour) { v.push_back({std::move(pts), Paint::solid(colour)}); };
        const Point m{138, 138};
        add({{0, 0}, {276, 0}, {276, 276}, {0, 276}}, 0x2A4A7A);
        add(ellipsePts(m, 128, 128), 0x3A6AA0);
        add(ellipsePts(m, 118, 118), 0xE8E0C8);
        add(ellipsePts(m, 108, 108), 0x4A7AB0);
        for (int k = 0; k < 8; ++k) {  // the points: long to the four winds, short between
            // The first point aims straight up, since y grows downwards: its tip is at (138, 138 -
            // 128) = (138, 10). Even k gives the long points, odd k the short ones.
            const double a = k * kPi / 4 - kPi / 2, len = k % 2 ? 70 : 128, half = k % 2 ? 14 : 20;
            Point tip{m.x + std::cos(a) * len, m.y + std::sin(a) * len};
            Point l{m.x + std::cos(a - kPi / 2) * half, m.y + std::sin(a - kPi / 2) * half};
            Point r{m.x + std::cos(a + kPi / 2) * half, m.y + std::sin(a + kPi / 2) * half};
            // Each point is two triangles meeting along its axis, one light and one dark, which
            // makes it look folded.
            add({m, l, tip}, k % 2 ? 0x8AA0C0 : 0xF4D060);
            add({m, tip, r}, k % 2 ? 0x5A7090 : 0xB8861E);
        }
        for (int k = 0; k < 4; ++k) {  // four corner leaves
            // The remainder picks left or right and the quotient top or bottom: k = 1 is top
            // right, k = 2 bottom left.
            Point q{k % 2 ? 246.0 : 30.0, k / 2 ? 246.0 : 30.0};
            add(ellipsePts(q, 18, 18), 0x4FA34A);
            add(ellipsePts(q, 8, 8), 0xF07AB0);
        }
        return v;
    }();
    return pic;
}

// Draws the part of `pic` inside `src` (picture coordinates) into `dst`.
void drawPart(Pen& p, const std::vector<PicturePiece>& pic, Rect src, Rect dst) {
    // The scale comes from the widths alone, so dst must have src's proportions; a taller dst
    // would not be filled. A 120-wide part drawn 40 wide is scaled by a third.
    Pen q = p.at(dst.x, dst.y, dst.w / src.w);
    for (const auto& piece : pic) {
        // Shifts the piece so that src's corner is at 0,0, then cuts it to src's size. Fewer than
        // three points left means that the piece lies outside this part.
        auto pts = clipToBox(moved(piece.pts, -src.x, -src.y), src.w, src.h);
        if (pts.size() >= 3) q.poly(pts, piece.fill);
    }
}

// The rose's letters of the four winds, in the cells that hold them.
void roseLetter(SymbolBuilder& b, int cellX, int cellY, Pen& p, Point o, double tile) {
    // Indexed by column first, then row, so the rows of this table are the rose's columns: [1][0]
    // is N, top middle.
    const char* letters[3][3] = {{"", "W", ""}, {"N", "", "S"}, {"", "E", ""}};
    const char* l = letters[cellX][cellY];
    if (!*l) return;
    (void)b;
    // Pushes the letter from the cell's middle towards the rose's outer edge. With tiles of 80 and
    // o at 0,0, W lands at (22.4, 120).
    Point at{o.x + cellX * tile + tile / 2 + (cellX == 0 ? -tile * 0.22 : cellX == 2 ? tile * 0.22 : 0),
             o.y + cellY * tile + tile / 2 + (cellY == 0 ? -tile * 0.22 : cellY == 2 ? tile * 0.22 : 0)};
    p.circle(at, tile * 0.17, solid(0xFFF8E0), solid(0x7A5A1A), 2);
    p.text(l, at.x - tile / 2, tile, at.y, tile * 0.22, 0x7A2A10);
}

}  // namespace

void drawButterflyPart(Pen& p, int part, Rect r) { drawPart(p, butterfly(), {(part - 1) * 120.0, 0, 120, 120}, r); }

void drawButterfly(Pen& p, Rect r) { drawPart(p, butterfly(), {0, 0, 360, 120}, r); }

std::string butterflyTileSymbol(Library& lib) {
    const std::string name = "L2.ChestTile";
    if (defined(lib, name)) return name;
    SymbolBuilder b(lib, name, 3);
    b.stopped();
    for (int f = 1; f <= 3; ++f) {
        Pen p{b, f, f};
        drawButterflyPart(p, f, {0, 0, kChestTile, kChestTile});
        // The rim goes on after the picture, which would otherwise cover it.
        p.rect({0, 0, kChestTile, kChestTile}, none(), solid(c::woodDark), 4);
    }
    return name;
}

Point roseCell(int i) {
    // Element 0 is a filler so that places count from 1; i must stay within the table. Place 4 is
    // (2, 1), right of the middle.
    static const Point cells[] = {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    return cells[i];
}

std::string roseTileSymbol(Library& lib) {
    const std::string name = "L2.RoseTile";
    if (defined(lib, name)) return name;
    SymbolBuilder b(lib, name, 8);
    b.stopped();
    for (int f = 1; f <= 8; ++f) {
        Pen p{b, f, f};
        Point cell = roseCell(f);
        drawPart(p, rose(), {cell.x * 92, cell.y * 92, 92, 92}, {0, 0, kRoseTile, kRoseTile});
        // The origin is moved back by the tile's own cell, so the letter falls inside this tile.
        // Frame 4, cell (2, 1), passes (-160, -80), and E lands at (57.6, 40).
        roseLetter(b, int(cell.x), int(cell.y), p, {-cell.x * kRoseTile, -cell.y * kRoseTile}, kRoseTile);
        p.rect({0, 0, kRoseTile, kRoseTile}, none(), solid(0x1A2A4A), 3);
    }
    return name;
}

// Takes the middle 92-unit square of the picture and puts it one tile in from o both ways. That
// cell has no letter.
void drawRoseCentre(Pen& p, Point o, double tile) { drawPart(p, rose(), {92, 92, 92, 92}, {o.x + tile, o.y + tile, tile, tile}); }

void drawRose(Pen& p, Point o, double tile) {
    // The whole picture goes down first and the letters over it; cells without a letter return at
    // once from roseLetter.
    drawPart(p, rose(), {0, 0, 276, 276}, {o.x, o.y, tile * 3, tile * 3});
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) roseLetter(p.b, x, y, p, o, tile);
}

// ---------------------------------------------------------------- the maze

art::MazeArt fountainMaze() {
    art::MazeArt m;
    m.prefix = "L2.Maze";
    m.origin = {56, 104};
    // Seven columns and five rows, three characters to a cell across and two lines down. From S
    // the way runs down the left column, right along the fourth row, up by columns 3 and 2 to the
    // top row, right to column 6, down to the third row and back through column 5 to G. A wall
    // moved onto that route would close it.
    m.plan = {
        "+--+--+--+--+--+--+--+",
        "|S |              |  |",
        "+  +--+  +--+--+  +  +",
        "|  |     | G   |  |  |",
        "+  +  +--+  +  +  +  +",
        "|  |     |  |     |  |",
        "+  +--+  +  +--+--+  +",
        "|        |           |",
        "+--+--+--+--+--+--+  +",
        "|                    |",
        "+--+--+--+--+--+--+--+",
    };
    m.cell = 50;
    m.wall = 8;
    m.pieceRadius = 11;
    // Smaller than the drawn radius of 11, so the piece's rim may overlap a wall before its hit
    // circle does.
    m.pieceHitRadius = 5;
    m.goalHitRadius = 12;
    m.arrowsAt = {548, 276};
    m.arrowSize = 52;
    return m;
}

}  // namespace vm::art::glasshouse
