/*
 * Builds the boards of several puzzles out of library symbols: press pads, order buttons, dials,
 * tiles cut from one picture, and a maze steered by arrows. A board's look gives a prefix for its
 * symbol names and the places of its pieces; the pieces are then placed on the caller's clip over
 * frames first to last. Pads and dials go through pieceSymbol, which draws one frame per state,
 * and placePieces, which numbers the instances from 1. Picture tiles work the same way, but each
 * frame holds a clipped part of the picture. The maze is read from a text plan that yields both
 * its walls and its start and goal. The library is the shared state: pad, dial and tile symbols
 * are looked up by name first, so a second board with the same prefix reuses the first one's
 * drawings.
 */
#include "assets/puzzle_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "puzzles/puzzle_rows.h"

namespace vm::art {

namespace {

// Gives the circle as points and not as an ellipse shape, because the picture's pieces are cut to
// tiles by clipToBox, which works on point lists.
std::vector<Point> circle(Point c, double r, int steps = 40) { return arc(c.x, c.y, r, r, 0, 360, steps); }

// The look of a pad's or dial's mark: an icon, or a centred line of text.
void drawMark(SymbolBuilder& b, const PadMark& m, Point c, double size, uint32_t colour, int first, int last) {
    // An icon wins over text when a mark has both.
    if (m.icon != Icon::None) {
        drawIcon(b, m.icon, c, size, colour, first, last);
        return;
    }
    // A mark with neither icon nor text is allowed and leaves the face blank.
    if (m.text.empty()) return;
    TextStyle ts = textStyle(size * 0.8, colour, true);
    centredLine(b, "mark", c.x - size, 2 * size, c.y, m.text, ts, first, last);
}

// Pads beyond the end of the marks list fall back to their number, so an empty list labels the
// pads 1, 2, 3 and so on.
PadMark markFor(const PadArt& look, size_t i) {
    if (i < look.marks.size()) return look.marks[i];
    return {std::to_string(i + 1)};
}

// One pad face centred on 0,0 with `depth` of its rim showing below it.
void padFace(SymbolBuilder& b, const PadArt& look, const PadMark& mark, uint32_t top, uint32_t bottom,
             uint32_t markColour, double sink, int frame) {
    // A pad of size 60 has a depth of 4.8. Its face then runs from y -28 to 23.2 over a rim that
    // ends at 30, which leaves 6.8 of rim below. A sink of 3 moves the face down and cuts that to
    // 3.8, so the pad looks pushed in while its outline stays put.
    const double s = look.size, r = s / 2, depth = std::max(3.0, s * 0.08);
    const uint32_t rim = mix(look.face, pal::black, 0.55);
    Rect whole{-r, -r, s, s};
    Rect face{-r + 2, -r + 2 + sink, s - 4, s - 4 - depth};
    auto shape = [&](Rect box, Paint fill, Paint stroke = {}, double w = 0) {
        return look.round ? Shape::ellipse(box, std::move(fill), std::move(stroke), w)
                          : Shape::roundRect(box, s * 0.18, std::move(fill), std::move(stroke), w);
    };
    // Rim, face, gloss and mark are added from back to front; the rim shows only where the face
    // leaves it uncovered.
    b.shape(shape(whole, Paint::solid(rim)), frame, frame);
    b.shape(shape(face, vertical(face.y, face.bottom(), top, bottom), Paint::solid(mix(rim, pal::white, 0.2)), 1.5),
            frame, frame);
    Rect gloss{face.x + face.w * 0.18, face.y + face.h * 0.07, face.w * 0.64, face.h * 0.36};
    b.shape(shape(gloss, Paint::linear({0, gloss.y}, {0, gloss.bottom()},
                                       {{0, Color::rgb(pal::white, 0.32)}, {1, Color::rgb(pal::white, 0.02)}})),
            frame, frame);
    // The mark is centred on the face and not on the pad, so it sinks together with the face.
    drawMark(b, mark, {0, face.y + face.h / 2}, s * 0.42, markColour, frame, frame);
}

// Every pad gets a symbol of its own because the marks differ, and both states live in it as
// frames 1 and 2. With no centres the list of symbols stays empty and placePieces throws.
void placePads(Library& lib, SymbolBuilder& inner, const PadArt& look, bool pressed, int first, int last) {
    std::vector<std::string> pads;
    for (size_t i = 0; i < look.centres.size(); ++i) {
        const PadMark m = markFor(look, i);
        pads.push_back(pieceSymbol(
            lib, look.prefix + "Pad" + std::to_string(i + 1), 2,
            [&](Pen& p, int f) {
                // Frame 1 is the pad at rest. Frame 2 is either the pressed look, darker and sunk
                // by at least 2, or the marked look, recoloured amber at the same height.
                if (f == 1)
                    padFace(p.b, look, m, mix(look.face, pal::white, 0.3), look.face, look.mark, 0, 1);
                else if (pressed)
                    padFace(p.b, look, m, look.face, mix(look.face, pal::black, 0.3), mix(look.mark, pal::black, 0.15),
                            std::max(2.0, look.size * 0.05), 2);
                else
                    padFace(p.b, look, m, pal::amberLight, pal::amber, pal::ink, 0, 2);
            },
            {"up", pressed ? "pressed" : "marked"}));
    }
    placePieces(inner, "c", pads, look.centres, 1, first, last);
}

// ---------------------------------------------------------------- the picture of the tiles

Paint moved(Paint p, double dx, double dy) {
    // The ends of a gradient move with the shape. Without this each tile would run through its own
    // copy of the shading, and the colours would not meet across tile borders.
    p.from = {p.from.x + dx, p.from.y + dy};
    p.to = {p.to.x + dx, p.to.y + dy};
    return p;
}

// A moon rising over two hills, a cottage with a lit window, a tree and stars; W by H.
std::vector<PicturePiece> moonOverHills(double W, double H) {
    // Pieces are listed from back to front, since later ones are drawn over earlier ones. Sizes
    // and places are fractions of W and H, so the scene stretches to any board.
    std::vector<PicturePiece> v;
    v.push_back({{{0, 0}, {W, 0}, {W, H}, {0, H}}, vertical(0, H, pal::night, pal::indigoLight)});
    const double stars[][3] = {{0.08, 0.12, 1},  {0.2, 0.3, 0.7},  {0.33, 0.09, 0.9}, {0.45, 0.24, 0.6},
                               {0.56, 0.08, 0.8}, {0.9, 0.14, 1},  {0.93, 0.42, 0.6}, {0.12, 0.46, 0.6}};
    // The columns are x, y and relative size. Only the outline points of the star shape are kept;
    // its own paint is replaced by the one given here.
    for (auto& s : stars) {
        Shape st = star({s[0] * W, s[1] * H}, H * 0.028 * s[2], Paint::solid(pal::cream));
        v.push_back({st.points, Paint::solid(pal::cream, 0.9)});
    }
    const Point moon{W * 0.72, H * 0.3};
    // Two faint, wider discs under the bright one make the halo, so they have to come first.
    v.push_back({circle(moon, H * 0.2, 48), Paint::solid(pal::amberLight, 0.12)});
    v.push_back({circle(moon, H * 0.15, 48), Paint::solid(pal::amberLight, 0.18)});
    v.push_back({circle(moon, H * 0.11, 48), vertical(moon.y - H * 0.11, moon.y + H * 0.11, pal::cream, pal::amberLight)});
    v.push_back({circle({moon.x - H * 0.035, moon.y - H * 0.02}, H * 0.022), Paint::solid(pal::amber, 0.45)});
    v.push_back({circle({moon.x + H * 0.04, moon.y + H * 0.035}, H * 0.016), Paint::solid(pal::amber, 0.45)});
    // The ridge is a sine curve around `base`, measured down from the top as a fraction of H. With
    // base 0.68 and amp 0.1 the far hill's crest is at 0.58 H and its dip at 0.78 H.
    auto hill = [&](double base, double amp, double phase, double waves) {
        std::vector<Point> pts;
        for (int i = 0; i <= 48; ++i) {
            double x = W * i / 48;
            pts.push_back({x, H * (base - amp * std::sin(phase + waves * kPi * i / 48))});
        }
        // The two bottom corners close the ridge line into a filled area.
        pts.push_back({W, H});
        pts.push_back({0, H});
        return pts;
    };
    v.push_back({hill(0.68, 0.1, 0.3, 1.6), vertical(H * 0.55, H, pal::tealLight, pal::teal)});
    v.push_back({hill(0.84, 0.08, 2.2, 1.2), vertical(H * 0.72, H, pal::teal, pal::tealDark)});
    // the path up to the cottage
    v.push_back({{{W * 0.36, H}, {W * 0.27, H}, {W * 0.245, H * 0.78}, {W * 0.265, H * 0.78}},
                 Paint::solid(pal::stoneLight, 0.55)});
    // the cottage
    const double hx = W * 0.2, hy = H * 0.66, hw = W * 0.1, hh = H * 0.13;
    // The wall's foot is at 0.79 H, just below the path's upper end at 0.78 H, so the cottage
    // covers that end and no gap shows between them.
    v.push_back({{{hx, hy}, {hx + hw, hy}, {hx + hw, hy + hh}, {hx, hy + hh}}, Paint::solid(0x6B4A30)});
    // The roof overhangs the wall by 15% of its width on each side.
    v.push_back({{{hx - hw * 0.15, hy}, {hx + hw / 2, hy - hh * 0.75}, {hx + hw * 1.15, hy}}, Paint::solid(pal::roseDark)});
    v.push_back({{{hx + hw * 0.2, hy + hh * 0.25}, {hx + hw * 0.45, hy + hh * 0.25}, {hx + hw * 0.45, hy + hh * 0.55},
                  {hx + hw * 0.2, hy + hh * 0.55}},
                 Paint::solid(pal::amberLight)});
    v.push_back({{{hx + hw * 0.6, hy + hh * 0.35}, {hx + hw * 0.85, hy + hh * 0.35}, {hx + hw * 0.85, hy + hh},
                  {hx + hw * 0.6, hy + hh}},
                 Paint::solid(0x3A2A22)});
    // the tree
    const double tx = W * 0.82, ty = H * 0.74;
    v.push_back({{{tx - W * 0.008, ty}, {tx + W * 0.008, ty}, {tx + W * 0.01, ty + H * 0.12}, {tx - W * 0.01, ty + H * 0.12}},
                 Paint::solid(0x3A2A22)});
    // The crown reaches down to 0.81 H and is drawn after the trunk, hiding the trunk's top at
    // 0.74 H.
    v.push_back({arc(tx, ty - H * 0.02, W * 0.045, H * 0.09, 0, 360, 32), Paint::solid(0x0E4A3E)});
    return v;
}

// ---------------------------------------------------------------- the maze

struct Plan {
    // Both count cells, not characters. A cell is two characters wide and one line high, with one
    // character or line of wall between neighbours.
    int cols = 0, rows = 0;
    // Points into the MazeArt that the plan was read from, which therefore has to outlive the
    // Plan.
    const std::vector<std::string>* lines = nullptr;
    // A line cut short reads as blanks, so trailing spaces may be left out of a plan. The line
    // index itself is not checked.
    char at(size_t line, size_t col) const {
        const std::string& s = (*lines)[line];
        return col < s.size() ? s[col] : ' ';
    }
    // Calling this with r equal to `rows` reads the bottom edge of the maze, just as wallLeft with
    // c equal to `cols` reads the right edge. Only the first of the two dashes is looked at.
    bool wallAbove(int r, int c) const { return at(size_t(2 * r), size_t(3 * c + 1)) == '-'; }
    bool wallLeft(int r, int c) const { return at(size_t(2 * r + 1), size_t(3 * c)) == '|'; }
    // The mark may stand in either of the cell's two characters.
    bool marked(int r, int c, char m) const {
        return at(size_t(2 * r + 1), size_t(3 * c + 1)) == m || at(size_t(2 * r + 1), size_t(3 * c + 2)) == m;
    }
};

// The least plan is one cell: three lines, the first at least four characters long. The first line
// alone sets the width; 19 characters give (19 - 1) / 3 = 6 columns, and 9 lines give 4 rows.
Plan readPlan(const MazeArt& look) {
    if (look.plan.size() < 3 || look.plan[0].size() < 4) throw std::invalid_argument("maze plan too small");
    return {int(look.plan[0].size() - 1) / 3, int(look.plan.size() - 1) / 2, &look.plan};
}

// Searches row by row and takes the first match, so a repeated mark is ignored; a missing one
// throws.
Point findMark(const MazeArt& look, char m) {
    Plan p = readPlan(look);
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c)
            if (p.marked(r, c, m)) return mazeCell(look, c, r);
    throw std::invalid_argument(std::string("maze plan without ") + m);
}

// An arrow pointing along a direction of the maze row (1 right, 2 down, 3 left, 4 up).
std::vector<Point> arrowPoints(Point c, double size, int dir) {
    // The points are in units of half the size and describe an arrow to the right. Each step of
    // `dir` turns it a quarter clockwise, as y grows downwards: for dir 2 the tip at (0.75, 0)
    // goes to (0, 0.75).
    const double h = size / 2;
    const Point right[] = {{-0.7, -0.22}, {0.05, -0.22}, {0.05, -0.6}, {0.75, 0},
                           {0.05, 0.6},   {0.05, 0.22},  {-0.7, 0.22}};
    const double a = (dir - 1) * kPi / 2;
    std::vector<Point> pts;
    for (Point p : right)
        pts.push_back({c.x + h * (p.x * std::cos(a) - p.y * std::sin(a)), c.y + h * (p.x * std::sin(a) + p.y * std::cos(a))});
    return pts;
}

}  // namespace

std::string pieceSymbol(Library& lib, const std::string& name, int frames, const std::function<void(Pen&, int)>& draw,
                        const std::vector<std::string>& labels) {
    // The first drawing under a name stays. Calling again with another look, frame count or labels
    // returns the existing symbol unchanged, so different looks need different prefixes.
    if (lib.symbol(name)) return name;
    SymbolBuilder b(lib, name, frames);
    // Labels go to frames 1, 2 and on; any beyond the last frame are dropped.
    for (size_t i = 0; i < labels.size() && int(i) < frames; ++i) b.label(int(i) + 1, labels[i]);
    for (int f = 1; f <= frames; ++f) {
        // The pen covers just this frame, so whatever `draw` adds through it cannot spill into
        // another state.
        Pen p{b, f, f};
        draw(p, f);
    }
    return name;
}

std::string dialSymbol(Library& lib, const std::string& name, int positions, bool wrapFrame,
                       const std::function<void(Pen&, int face)>& drawFace) {
    if (positions < 2) throw std::invalid_argument("a dial needs two faces or more");
    // The wrap frame repeats face 1 after the last face: ten positions make 11 frames, and frame
    // 11 shows the same face as frame 1.
    return pieceSymbol(lib, name, positions + (wrapFrame ? 1 : 0),
                       [&](Pen& p, int f) { drawFace(p, f <= positions ? f : 1); });
}

void placePieces(SymbolBuilder& inner, const std::string& stem, const std::vector<std::string>& symbols,
                 const std::vector<Point>& at, double scale, int first, int last) {
    // One symbol serves any number of places; otherwise there must be at least as many symbols as
    // places, and spare ones go unused.
    if (symbols.empty() || (symbols.size() > 1 && symbols.size() < at.size()))
        throw std::invalid_argument("pieces need one symbol, or one each");
    for (size_t i = 0; i < at.size(); ++i)
        inner.place(stem + std::to_string(i + 1), symbols[symbols.size() == 1 ? 0 : i], first, last)
            .at(at[i].x, at[i].y)
            .scale(scale);
}

// Both ends are included, so 0 to 9 gives ten marks. A `from` above `to` gives none.
std::vector<PadMark> numberMarks(int from, int to) {
    std::vector<PadMark> v;
    for (int i = from; i <= to; ++i) v.push_back({std::to_string(i)});
    return v;
}

// Differs from addOrderButtons only in frame 2, "marked" here and "pressed" there. The pad symbols
// have the same names in both, so one prefix cannot serve both kinds.
void addPressPieces(Library& lib, SymbolBuilder& inner, const PadArt& look, int first, int last) {
    placePads(lib, inner, look, false, first, last);
}

void addOrderButtons(Library& lib, SymbolBuilder& inner, const PadArt& look, int first, int last) {
    placePads(lib, inner, look, true, first, last);
}

int addDials(Library& lib, SymbolBuilder& inner, const DialArt& look, int first, int last) {
    const int positions = int(look.faces.size());
    const double w = look.w, h = look.h;
    const Rect whole{-w / 2, -h / 2, w, h};
    // The inset of 14 above and below the drum leaves room for the notch at the top and the dark
    // bar at the bottom.
    const Rect drum{-w / 2 + 5, -h / 2 + 14, w - 10, h - 28};
    const std::string name = dialSymbol(lib, look.prefix + "Dial", positions, look.wrapFrame, [&](Pen& p, int face) {
        SymbolBuilder& b = p.b;
        // The pen spans a single frame, so its first frame is the one being drawn. It differs from
        // `face` on the wrap frame, where the face is 1 again.
        const int f = p.first;
        b.shape(Shape::roundRect(whole, 10, vertical(whole.y, whole.bottom(), pal::stoneLight, pal::stoneDark),
                                 Paint::solid(pal::ink), 2),
                f, f);
        // The drum: dark at its rims, light across its middle, as a turning cylinder reads.
        b.shape(Shape::rect(drum, Paint::linear({0, drum.y}, {0, drum.bottom()},
                                                {{0, Color::rgb(pal::stone)}, {0.5, Color::rgb(pal::cream)},
                                                 {1, Color::rgb(pal::stone)}}),
                            Paint::solid(pal::ink), 1.5),
                f, f);
        // A notch above it: the way it turns.
        b.shape(Shape::polygon({{-7, -h / 2 + 11}, {0, -h / 2 + 4}, {7, -h / 2 + 11}}, Paint::solid(pal::amber)), f, f);
        b.shape(Shape::rect({-w / 2 + 8, h / 2 - 10, w - 16, 3}, Paint::solid(pal::ink, 0.35)), f, f);
        drawMark(b, look.faces[size_t(face - 1)], {0, 0}, std::min(drum.h, drum.w) * 0.8, pal::ink, f, f);
    });
    // All the dials share one symbol, since they have the same faces.
    placePieces(inner, "c", {name}, look.centres, 1, first, last);
    // This is the number of frames, not of faces: the wrap frame is counted too.
    return positions + (look.wrapFrame ? 1 : 0);
}

// Tiles count from 1, along each row and then down. With 4 columns, tile 6 is in column 5 % 4 = 1
// and row 5 / 4 = 1, both from 0. The division has to stay whole; the cast to double comes after
// it.
Point tileHome(const TileArt& look, int i) {
    return {look.origin.x + ((i - 1) % look.cols) * (look.tileW + look.gap),
            look.origin.y + double((i - 1) / look.cols) * (look.tileH + look.gap)};
}

// Cuts the polygon against the left, right, top and bottom edges in turn, each pass working on the
// result of the last. A hollow outline that enters the box twice comes back as one polygon whose
// parts are joined along an edge. A shape wholly outside comes back empty.
std::vector<Point> clipToBox(std::vector<Point> pts, double w, double h) {
    auto clipEdge = [](const std::vector<Point>& in, auto inside, auto cross) {
        std::vector<Point> out;
        for (size_t i = 0; i < in.size(); ++i) {
            Point a = in[i], b = in[(i + 1) % in.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            // `cross` is called only when the two ends lie on different sides of the edge, so they
            // differ in that coordinate and the division in atX or atY cannot be by zero. Between
            // (80, 0) and (120, 40), an edge at x = 100 gives t = 0.5 and the point (100, 20).
            if (ia != ib) out.push_back(cross(a, b));
        }
        return out;
    };
    auto atX = [](double x) {
        return [x](Point a, Point b) { double t = (x - a.x) / (b.x - a.x); return Point{x, a.y + t * (b.y - a.y)}; };
    };
    auto atY = [](double y) {
        return [y](Point a, Point b) { double t = (y - a.y) / (b.y - a.y); return Point{a.x + t * (b.x - a.x), y}; };
    };
    pts = clipEdge(pts, [](Point p) { return p.x >= 0; }, atX(0));
    pts = clipEdge(pts, [w](Point p) { return p.x <= w; }, atX(w));
    pts = clipEdge(pts, [](Point p) { return p.y >= 0; }, atY(0));
    pts = clipEdge(pts, [h](Point p) { return p.y <= h; }, atY(h));
    return pts;
}

void drawPictureTiles(SymbolBuilder& b, const std::vector<PicturePiece>& picture, int cols, int rows, double w, double h,
                      const Shape& border) {
    for (int f = 1; f <= cols * rows; ++f) {
        // Shifts the picture so that the part for this frame lands at 0,0. With 3 columns, frame 5
        // is column 1, row 1, so everything moves left by w and up by h.
        const double dx = -((f - 1) % cols) * w, dy = -double((f - 1) / cols) * h;
        b.shape(Shape::rect({0, 0, w, h}, Paint::solid(pal::night)), f, f);
        for (const PicturePiece& p : picture) {
            std::vector<Point> pts;
            for (Point q : p.pts) pts.push_back({q.x + dx, q.y + dy});
            pts = clipToBox(std::move(pts), w, h);
            // Fewer than three points means that the piece has no area in this tile.
            if (pts.size() >= 3) b.shape(Shape::polygon(std::move(pts), moved(p.fill, dx, dy)), f, f);
        }
        // The border is added last, so the picture does not cover it.
        b.shape(border, f, f);
    }
}

// The symbol has a frame for each part of the picture, in the numbering that tileHome uses. The
// picture has to measure cols * w by rows * h for the parts to cover it exactly.
std::string tileSymbol(Library& lib, const std::string& name, const std::vector<PicturePiece>& picture, int cols, int rows,
                       double w, double h, const Shape& border, const std::string& veil) {
    if (lib.symbol(name)) return name;
    SymbolBuilder b(lib, name, cols * rows);
    drawPictureTiles(b, picture, cols, rows, w, h, border);
    // The veil is one child over all the frames, so it can be reached by name whichever part is
    // showing.
    if (!veil.empty()) b.place(NeighbourSwapRow::kVeil, veil, 1, cols * rows);
    return name;
}

void addPictureTiles(Library& lib, SymbolBuilder& inner, const TileArt& look, int first, int last) {
    const int parts = look.cols * look.rows;
    const double w = look.tileW, h = look.tileH;
    std::string veil;
    if (look.veiled) {
        // Frosted glass: the tile's own colourless face.
        veil = look.prefix + "TileVeil";
        if (!lib.symbol(veil)) {
            SymbolBuilder v(lib, veil);
            v.shape(Shape::rect({0, 0, w, h}, Paint::solid(0x5A6470), Paint::solid(pal::cream, 0.45), 1.5));
        }
    }
    // The picture is sized without the gaps, so the gaps spread the tiles apart and no strip of
    // the picture is lost.
    const std::string name =
        tileSymbol(lib, look.prefix + "Tile", moonOverHills(w * look.cols, h * look.rows), look.cols, look.rows, w, h,
                   Shape::rect({0.75, 0.75, w - 1.5, h - 1.5}, Paint::none(), Paint::solid(pal::cream, 0.45), 1.5), veil);
    // The tray is 10 wider than the tiles on each side. Three tiles of 80 with gaps of 4 span 3 *
    // 84 - 4 = 248, and the tray 268.
    inner.shape(Shape::roundRect({look.origin.x - 10, look.origin.y - 10, look.cols * (w + look.gap) - look.gap + 20,
                                  look.rows * (h + look.gap) - look.gap + 20},
                                 12, Paint::solid(0x3A2A22), Paint::solid(pal::amberDark), 3),
                first, last);
    std::vector<Point> homes;
    for (int i = 1; i <= parts; ++i) homes.push_back(tileHome(look, i));
    placePieces(inner, "m", {name}, homes, 1, first, last);
}

// Six columns by four rows, with S in the first cell and G in the last column of the third row. A
// blank where a wall could stand is an opening.
std::vector<std::string> defaultMazePlan() {
    return {
        "+--+--+--+--+--+--+",
        "|S    |           |",
        "+--+  +  +--+--+  +",
        "|     |  |        |",
        "+  +--+  +  +--+--+",
        "|  |     |  |    G|",
        "+  +  +--+  +  +--+",
        "|        |        |",
        "+--+--+--+--+--+--+",
    };
}

// Gives the middle of the cell in the coordinates of the clip that holds the maze. Column comes
// before row here, the reverse of the Plan methods. With origin (100, 50) and cell 40, column 2,
// row 0 is at (200, 70).
Point mazeCell(const MazeArt& look, int col, int row) {
    return {look.origin.x + (col + 0.5) * look.cell, look.origin.y + (row + 0.5) * look.cell};
}
Point mazeStart(const MazeArt& look) { return findMark(look, 'S'); }
Point mazeGoal(const MazeArt& look) { return findMark(look, 'G'); }

void addMaze(Library& lib, SymbolBuilder& inner, const MazeArt& look, int first, int last) {
    const Plan plan = readPlan(look);
    const double cell = look.cell, t = look.wall;
    // Looked up before anything is drawn, so a plan without S or G throws with nothing added to
    // the clip.
    const Point start = mazeStart(look), goal = mazeGoal(look);
    const std::string px = look.prefix;

    // The floor, beneath everything and not part of the walls.
    const Rect floor{look.origin.x - t, look.origin.y - t, plan.cols * cell + 2 * t, plan.rows * cell + 2 * t};
    inner.shape(Shape::roundRect({floor.x - 8, floor.y - 8, floor.w + 16, floor.h + 16}, 14, Paint::solid(pal::ink),
                                 Paint::solid(pal::amberDark), 3),
                first, last);
    inner.shape(Shape::rect(floor, vertical(floor.y, floor.bottom(), pal::tealDark, pal::night)), first, last);

    {  // The goal: a dark socket that lights up with a star once the piece reaches it.
        SymbolBuilder gh(lib, px + "GoalHit");
        // The hit marker has its own radius, apart from the visible ring, so the look and the
        // reach of the goal can be tuned separately.
        const double r = look.goalHitRadius;
        gh.shape(Shape::ellipse({-r, -r, 2 * r, 2 * r}, Paint::solid(pal::night), Paint::solid(pal::amberDark), 2));
        SymbolBuilder g(lib, px + "Goal", 2);
        g.label(1, "empty").label(2, "reached");
        const double R = cell * 0.36;
        g.shape(Shape::ellipse({-R, -R, 2 * R, 2 * R}, Paint::none(), Paint::solid(pal::amber, 0.8), 3), 1, 1);
        g.shape(Shape::ellipse({-R, -R, 2 * R, 2 * R}, Paint::solid(pal::amberLight, 0.35), Paint::solid(pal::amberLight), 3),
                2, 2);
        g.place("hit", px + "GoalHit");
        SymbolBuilder lit(lib, px + "GoalStar");  // over the socket: a clip's own shapes lie beneath its children
        lit.shape(star({0, 0}, R * 0.8, Paint::solid(pal::amberLight), Paint::solid(pal::amberDark), 1.5));
        g.place("star", px + "GoalStar", 2, 2);

    }
    {  // The walls: every drawn pixel of `box` blocks the piece.
        SymbolBuilder w(lib, px + "Walls");
        // The shading runs over the height of the whole maze, so each wall takes the tone of its
        // place in it.
        const Paint stone = vertical(0, plan.rows * cell, pal::stoneLight, pal::stoneDark);
        auto wallRect = [&](Rect r) { w.shape(Shape::roundRect(r, t * 0.3, stone)); };
        // Neighbouring wall pieces are merged into one bar, which avoids rounded ends and seams in
        // mid-wall. Below the first row of the default plan, column 0 makes one bar and columns 3
        // and 4 a second; the openings between them are skipped.
        for (int r = 0; r <= plan.rows; ++r)
            for (int c = 0; c < plan.cols;) {
                if (!plan.wallAbove(r, c)) {
                    ++c;
                    continue;
                }
                int e = c;
                while (e < plan.cols && plan.wallAbove(r, e)) ++e;
                // Half a wall's thickness is added at each end, so that bars meeting at a corner
                // overlap and leave no notch there.
                wallRect({c * cell - t / 2, r * cell - t / 2, (e - c) * cell + t, t});
                c = e;
            }
        // The same for the upright walls, column by column; the pass at `cols` draws the right
        // edge.
        for (int c = 0; c <= plan.cols; ++c)
            for (int r = 0; r < plan.rows;) {
                if (!plan.wallLeft(r, c)) {
                    ++r;
                    continue;
                }
                int e = r;
                while (e < plan.rows && plan.wallLeft(e, c)) ++e;
                wallRect({c * cell - t / 2, r * cell - t / 2, t, (e - r) * cell + t});
                r = e;
            }

    }
    {  // The piece: a glass bead with its hit marker at the centre.
        SymbolBuilder ph(lib, px + "PieceHit");
        const double hr = look.pieceHitRadius;
        ph.shape(Shape::ellipse({-hr, -hr, 2 * hr, 2 * hr}, Paint::solid(pal::amberDark)));
        SymbolBuilder p(lib, px + "Piece");
        const double r = look.pieceRadius;
        // A square that draws nothing lets a fingertip take hold of the small bead (walls test
        // drawn pixels, so it never touches one).
        const double reach = std::max(r, 24.0);
        p.shape(Shape::rect({-reach, -reach, 2 * reach, 2 * reach}, Paint::solid(pal::black, 0)));
        p.shape(Shape::ellipse({-r, -r, 2 * r, 2 * r}, vertical(-r, r, pal::amberLight, pal::amber), Paint::solid(pal::amberDark),
                               1.5));
        p.place("hit", px + "PieceHit");
        p.shape(Shape::ellipse({-r * 0.55, -r * 0.75, r * 0.6, r * 0.45}, Paint::solid(pal::white, 0.5)));
    }
    // BoxMc holds the whole maze: the goal, the walls, the piece and the arrows, each placed
    // relative to the maze's top-left.
    SymbolBuilder board(lib, px + "Board");
    // The board itself is placed at the origin, so its children are placed relative to it; without
    // the subtraction the origin would count twice.
    const Point o = look.origin;
    board.place("HitMc", px + "Goal").at(goal.x - o.x, goal.y - o.y);
    board.place("box", px + "Walls");
    board.place("ObjectMc", px + "Piece").at(start.x - o.x, start.y - o.y);
    // The arrows: round pads around arrowsAt, each pointing its way.
    const double s = look.arrowSize, gapc = s * 0.95;
    // The number in r1 to r4 is the position in `directions`, which needs four entries, and not
    // the way the arrow points.
    for (int k = 1; k <= 4; ++k) {
        const int dir = look.directions[size_t(k - 1)];
        SymbolBuilder a(lib, px + "Arrow" + std::to_string(k), 2);
        a.label(1, "active").label(2, "finished");
        const Rect whole{-s / 2, -s / 2, s, s}, face{-s / 2 + 3, -s / 2 + 3, s - 6, s - 8};
        for (int f = 1; f <= 2; ++f) {
            // The finished frame has the same arrow in grey stone colours.
            const uint32_t base = f == 1 ? pal::amber : pal::stone;
            a.shape(Shape::ellipse(whole, Paint::solid(mix(base, pal::black, 0.55))), f, f);
            a.shape(Shape::ellipse(face, vertical(face.y, face.bottom(), mix(base, pal::white, 0.3), base)), f, f);
            a.shape(Shape::polygon(arrowPoints({0, -2}, s * 0.62, dir), Paint::solid(f == 1 ? pal::ink : pal::stoneDark)), f, f);
        }
        // The pad stands on the side it points to: direction 4 gives three quarter turns and so a
        // place straight above the middle. At size 40 the pads are 38 from the middle, and
        // neighbours about 54 apart, so they do not overlap.
        const double ang = (dir - 1) * kPi / 2;
        board.place("r" + std::to_string(k), px + "Arrow" + std::to_string(k))
            .at(look.arrowsAt.x - o.x + gapc * std::cos(ang), look.arrowsAt.y - o.y + gapc * std::sin(ang));
    }
    inner.place("BoxMc", px + "Board", first, last).at(o.x, o.y);
}

}  // namespace vm::art
