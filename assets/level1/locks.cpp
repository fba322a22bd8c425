/*
 * Draws the pads, dials and picture tiles of level 1's locks, together with the clues that give
 * their answers. Looks come from fixed tables keyed by zoom number, while tap orders, dial targets
 * and wrap frames are read from level1Data(), so a clue follows the puzzle rows when they change.
 * The two meet in shared drawing functions: drawPadFace serves both the tappable pad and the
 * clue's row of pads, drawDialFace both the turning dial and its clue, and lighthouse() both the
 * tiles and the whole picture. The symbol functions return a name to place from the Library, while
 * the draw functions paint straight into the caller's Pen.
 */
#include "assets/level1/locks.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "assets/puzzle_art.h"
#include "assets/zoom_kit.h"
#include "packages/Level1.h"

namespace vm::art::study {

namespace {

namespace ink {
// Values are 0xRRGGBB. Teal and navy colour dial figures as well as pad glyphs, so changing either
// alters both kinds of lock.
constexpr uint32_t red = 0xD23A30;
constexpr uint32_t blue = 0x2F6AD8;
constexpr uint32_t green = 0x2E9A4A;
constexpr uint32_t gold = 0xE0A010;
constexpr uint32_t orange = 0xF07A1A;
constexpr uint32_t violet = 0x7A3AD0;
constexpr uint32_t navy = 0x2A3A8A;
constexpr uint32_t black = 0x1A1A22;
constexpr uint32_t teal = 0x10808A;
constexpr uint32_t yellow = 0xE8C020;
}  // namespace ink

// Outline of a heart with y growing downwards: the tip at 0.45 s below the centre, then the left
// lobe from its lower left over the top to the middle, then the right lobe from the middle to its
// lower right (400 degrees is 40 after a full turn). The polygon closes back to the tip. With
// flipped set, y is mirrored and the tip points up, which gives the spade its body.
std::vector<Point> heartPoints(Point c, double s, bool flipped) {
    const double r = 0.23 * s, ly = -0.1 * s;
    std::vector<Point> pts{{0, 0.45 * s}};
    for (Point q : arc(-0.21 * s, ly, r, r, 140, 350, 12)) pts.push_back(q);
    for (Point q : arc(0.21 * s, ly, r, r, 190, 400, 12)) pts.push_back(q);
    for (auto& q : pts) q = {c.x + q.x, c.y + (flipped ? -q.y : q.y)};
    return pts;
}

}  // namespace

const std::vector<PadLook>& lockPads(int zoom) {
    // Built on the first call and kept for the whole run, so returned references stay valid. A
    // pad's place in its list is its piece number: in lock 4, Moon is 1, Star 2 and Sun 3.
    // Reordering a list therefore changes which glyph each number of the answer stands for. Locks
    // 22 and 32 repeat one glyph, so their pads differ by colour alone and those colours must stay
    // distinct.
    static const std::map<int, std::vector<PadLook>> pads = {
        {4, {{Glyph::Moon, ink::navy}, {Glyph::Star, ink::gold}, {Glyph::Sun, ink::orange}}},
        {6, {{Glyph::Circle, ink::blue}, {Glyph::Square, ink::red}}},
        {16, {{Glyph::Triangle, ink::green}, {Glyph::Diamond, ink::red}, {Glyph::Circle, ink::blue}, {Glyph::Square, ink::gold}}},
        {21,
         {{Glyph::Heart, ink::red},
          {Glyph::Star, ink::gold},
          {Glyph::Moon, ink::navy},
          {Glyph::Diamond, ink::blue},
          {Glyph::Cross, ink::green},
          {Glyph::Circle, ink::violet}}},
        {22, {{Glyph::Gem, ink::red}, {Glyph::Gem, ink::yellow}, {Glyph::Gem, ink::blue}}},
        {24, {{Glyph::One, ink::orange}, {Glyph::Two, ink::teal}}},
        {28,
         {{Glyph::Triangle, ink::gold},
          {Glyph::Circle, ink::green},
          {Glyph::Square, ink::blue},
          {Glyph::Diamond, ink::violet},
          {Glyph::Cross, ink::red}}},
        {32,
         {{Glyph::Drop, ink::violet},
          {Glyph::Drop, ink::green},
          {Glyph::Drop, ink::orange},
          {Glyph::Drop, ink::red},
          {Glyph::Drop, ink::blue},
          {Glyph::Drop, ink::yellow}}},
        {33, {{Glyph::Club, ink::black}, {Glyph::Heart, ink::red}, {Glyph::Spade, ink::black}, {Glyph::Diamond, ink::red}}},
    };
    static const std::vector<PadLook> none;
    auto it = pads.find(zoom);
    return it == pads.end() ? none : it->second;
}

const std::vector<int>& lockAnswer(int zoom) {
    static const std::vector<int> none;
    // The first row with this zoom number wins, and the result refers to the row itself rather
    // than to a copy. A zoom number without a row gives the empty list.
    for (const PressSequenceRow& r : level1Data().puzzles.pressSequences)
        if (r.zoom == zoom) return r.answer;
    return none;
}

void drawGlyph(Pen& p, Glyph g, Point c, double s, uint32_t colour) {
    const Paint fill = solid(colour);
    const Paint rim = solid(mix(colour, pal::black, 0.45));
    // Rims scale with the glyph but never get thinner than one unit: at s = 50 the width is 2,
    // while at s = 20 the computed 0.8 is raised to 1.
    const double w = std::max(1.0, s * 0.04);
    switch (g) {
        case Glyph::Circle:
            p.circle(c, 0.4 * s, fill, rim, w);
            return;
        case Glyph::Triangle:
            p.poly({{c.x, c.y - 0.44 * s}, {c.x + 0.46 * s, c.y + 0.38 * s}, {c.x - 0.46 * s, c.y + 0.38 * s}}, fill, rim, w);
            return;
        case Glyph::Square:
            p.rect({c.x - 0.36 * s, c.y - 0.36 * s, 0.72 * s, 0.72 * s}, fill, rim, w);
            return;
        case Glyph::Diamond:
            p.poly({{c.x, c.y - 0.48 * s}, {c.x + 0.34 * s, c.y}, {c.x, c.y + 0.48 * s}, {c.x - 0.34 * s, c.y}}, fill, rim, w);
            return;
        case Glyph::Star:
            // Only the outline is taken from star(); it is filled again here so that it gets the
            // same rim as the other shapes.
            p.poly(star(c, 0.5 * s, fill).points, fill, rim, w);
            return;
        case Glyph::Moon: {
            // The outer edge runs round the left side from 50 to 310 degrees, then the inner edge
            // comes back from 250 to 110 on a smaller circle shifted right. The opposite direction
            // matters: it makes one closed crescent instead of a crossing outline.
            std::vector<Point> pts = arc(c.x, c.y, 0.42 * s, 0.42 * s, 50, 310, 20);
            for (Point q : arc(c.x + 0.2 * s, c.y, 0.34 * s, 0.34 * s, 250, 110, 16)) pts.push_back(q);
            p.poly(pts, fill, rim, w);
            return;
        }
        case Glyph::Sun:
            for (int i = 0; i < 8; ++i) {
                // Eight rays, 45 degrees apart, start at 0.32 s, outside the disc's radius of 0.25
                // s.
                double a = i * kPi / 4;
                p.line({{c.x + 0.32 * s * std::cos(a), c.y + 0.32 * s * std::sin(a)},
                        {c.x + 0.47 * s * std::cos(a), c.y + 0.47 * s * std::sin(a)}},
                       colour, 0.09 * s);
            }
            p.circle(c, 0.25 * s, fill, rim, w);
            return;
        case Glyph::Heart:
            p.poly(heartPoints(c, s, false), fill, rim, w);
            return;
        case Glyph::Spade:
            // The stem goes first so that the upturned heart covers its top.
            p.poly({{c.x, c.y + 0.1 * s}, {c.x + 0.16 * s, c.y + 0.48 * s}, {c.x - 0.16 * s, c.y + 0.48 * s}}, fill);
            p.poly(heartPoints({c.x, c.y - 0.02 * s}, s * 0.92, true), fill, rim, w);
            return;
        case Glyph::Club:
            // The parts overlap, so they are drawn without rims, which would show as lines inside
            // the club. The small last circle fills the gap that the three leaves leave in the
            // middle.
            p.poly({{c.x, c.y}, {c.x + 0.16 * s, c.y + 0.48 * s}, {c.x - 0.16 * s, c.y + 0.48 * s}}, fill);
            p.circle({c.x, c.y - 0.22 * s}, 0.2 * s, fill);
            p.circle({c.x - 0.22 * s, c.y + 0.08 * s}, 0.2 * s, fill);
            p.circle({c.x + 0.22 * s, c.y + 0.08 * s}, 0.2 * s, fill);
            p.circle({c.x, c.y + 0.02 * s}, 0.14 * s, fill);
            return;
        case Glyph::Drop: {
            std::vector<Point> pts{{c.x, c.y - 0.48 * s}};
            // The round lower part runs from the right shoulder through the bottom to the left
            // one; closing the polygon to the single point at the top forms the sloping sides.
            for (Point q : arc(c.x, c.y + 0.12 * s, 0.3 * s, 0.3 * s, -30, 210, 18)) pts.push_back(q);
            p.poly(pts, fill, rim, w);
            p.ellipse(oval({c.x - 0.1 * s, c.y + 0.08 * s}, 0.06 * s, 0.1 * s), solid(pal::white, 0.55));
            return;
        }
        case Glyph::Cross:
            p.rect({c.x - 0.13 * s, c.y - 0.42 * s, 0.26 * s, 0.84 * s}, fill);
            p.rect({c.x - 0.42 * s, c.y - 0.13 * s, 0.84 * s, 0.26 * s}, fill);
            return;
        case Glyph::Gem:
            p.poly({{c.x - 0.28 * s, c.y - 0.3 * s}, {c.x + 0.28 * s, c.y - 0.3 * s}, {c.x + 0.46 * s, c.y - 0.08 * s},
                    {c.x, c.y + 0.44 * s}, {c.x - 0.46 * s, c.y - 0.08 * s}},
                   fill, rim, w);
            // The upper facets are laid over the full gem in a paler tint, then the V of lines
            // below marks the lower facets.
            p.poly({{c.x - 0.28 * s, c.y - 0.3 * s}, {c.x + 0.28 * s, c.y - 0.3 * s}, {c.x + 0.46 * s, c.y - 0.08 * s},
                    {c.x - 0.46 * s, c.y - 0.08 * s}},
                   solid(mix(colour, pal::white, 0.45)));
            p.line({{c.x - 0.16 * s, c.y - 0.08 * s}, {c.x, c.y + 0.4 * s}, {c.x + 0.16 * s, c.y - 0.08 * s}},
                   mix(colour, pal::black, 0.3), std::max(1.0, 0.04 * s));
            return;
        case Glyph::One:
        case Glyph::Two: {
            const int bars = g == Glyph::One ? 1 : 2;
            // Roman numerals nearly as tall as the glyph's square, their strokes set well apart.
            const double bw = 0.16 * s, gap = 0.16 * s, total = bars * bw + (bars - 1) * gap;
            // For Two, total is 0.48 s, so the bars start at 0.24 s left and 0.08 s right of the
            // centre. The end strokes overlap the bars by 0.02 s, leaving no seam.
            for (int i = 0; i < bars; ++i) {
                double x = c.x - total / 2 + i * (bw + gap);
                p.rect({x, c.y - 0.4 * s, bw, 0.8 * s}, fill);
            }
            p.rect({c.x - total / 2 - 0.1 * s, c.y - 0.48 * s, total + 0.2 * s, 0.1 * s}, fill);
            p.rect({c.x - total / 2 - 0.1 * s, c.y + 0.38 * s, total + 0.2 * s, 0.1 * s}, fill);
            return;
        }
    }
}

void drawPadFace(Pen& p, const PadLook& look, Point c, double size) {
    const double r = size / 2;
    p.circle(c, r, vertical(c.y - r, c.y + r, col::brassLight, col::brassDark), solid(col::outline), std::max(1.0, size * 0.04));
    p.circle(c, r * 0.8, vertical(c.y - r, c.y + r, 0xFFF8E6, 0xE0D0A8), solid(col::brassDark), std::max(1.0, size * 0.03));
    // The glyph's square has a side equal to r, so its corners lie about 0.71 r from the centre,
    // inside the cream disc of 0.8 r. The highlight follows so that it lies over the glyph as
    // well.
    drawGlyph(p, look.glyph, c, size * 0.5, look.colour);
    p.ellipse(oval({c.x - r * 0.3, c.y - r * 0.5}, r * 0.3, r * 0.14), solid(pal::white, 0.35));
}

void drawPadDot(Pen& p, const PadLook& look, Point c, double size) {
    p.circle(c, size / 2, solid(0xFFF8E6), solid(col::outline), std::max(1.0, size * 0.07));
    // Without a brass ring the glyph can take 0.62 of the width and its square still fits inside
    // the disc, the corners reaching 0.44 of the size against a radius of 0.5.
    drawGlyph(p, look.glyph, c, size * 0.62, look.colour);
}

std::string padSymbol(Library& lib, int zoom, int piece) {
    const auto& pads = lockPads(zoom);
    // Pieces count from 1. A zoom number without pads has an empty list, so every piece number
    // throws for it too.
    if (piece < 1 || piece > int(pads.size())) throw std::out_of_range("no such pad");
    const PadLook& look = pads[size_t(piece - 1)];
    return pieceSymbol(lib, "L1.Pad" + std::to_string(zoom) + "_" + std::to_string(piece), 1, [&](Pen& p, int) {
        // The shadow sits 3 units lower than the face, so it shows only along the bottom edge.
        p.circle({0, 3}, 33, solid(pal::black, 0.35));
        drawPadFace(p, look, {0, 0}, 64);
    });
}

void drawLockAnswer(Pen& p, int zoom, Point c, double size, uint32_t arrow, int perRow) {
    const auto& answer = lockAnswer(zoom);
    const auto& pads = lockPads(zoom);
    const int n = int(answer.size());
    if (perRow <= 0) perRow = n;
    // Rounds up, so a part-filled last row still counts: 6 pads with perRow 4 give 2 rows, of 4
    // and 2.
    const int rows = (n + perRow - 1) / perRow;
    const double gap = size * 0.42, pitch = size * 1.25;
    // k runs on through all the rows, while i restarts in each one.
    for (int row = 0, k = 0; row < rows; ++row) {
        const int inRow = std::min(perRow, n - k);
        const double y = c.y + (row - (rows - 1) / 2.0) * pitch;
        // Centre of the row's first pad. Three pads of size 40 have gaps of 16.8 and a width of
        // 153.6, so the centres fall at -56.8, 0 and 56.8 from c.x.
        double x = c.x - (inRow * size + (inRow - 1) * gap) / 2 + size / 2;
        for (int i = 0; i < inRow; ++i, ++k) {
            // Answers hold piece numbers from 1, the pad list counts from 0. Each number must name
            // a pad of the same lock.
            drawPadFace(p, pads[size_t(answer[size_t(k)] - 1)], {x, y}, size);
            // Arrows stand only between neighbours in a row; none follows the last pad, even when
            // another row comes below.
            if (i + 1 < inRow) {
                double ax = x + size / 2 + gap / 2;
                p.poly({{ax - gap * 0.25, y - gap * 0.3}, {ax + gap * 0.3, y}, {ax - gap * 0.25, y + gap * 0.3}}, solid(arrow));
            }
            x += size + gap;
        }
    }
}

// ---------------------------------------------------------------- dials

namespace {
// Shared lookup for the targets and the wrap frame, so both come from the same row. Null means
// that the zoom number has no dial lock.
const CyclingDialRow* dialRow(int zoom) {
    for (const CyclingDialRow& r : level1Data().puzzles.dials)
        if (r.zoom == zoom) return &r;
    return nullptr;
}
}  // namespace

const std::vector<int>& dialTargets(int zoom) {
    static const std::vector<int> none;
    const CyclingDialRow* r = dialRow(zoom);
    return r ? r->targets : none;
}

int dialWrap(int zoom) {
    const CyclingDialRow* r = dialRow(zoom);
    // Zero stands for "no dial lock here"; lockDialSymbol tests for it.
    return r ? r->wrapFrame : 0;
}

const DialLook& dialLook(int zoom) {
    // The suitcase's teal leather, the cabinet's wine red, the sea chest's navy.
    static const std::map<int, DialLook> looks = {
        {12, {ink::teal, Glyph::Square}},
        {20, {0xA8283A, Glyph::Heart}},
        {29, {ink::navy, Glyph::Star}},
    };
    auto it = looks.find(zoom);
    // There is no default look: the emblem, face and window functions all come through here and
    // throw for a zoom number that is not in the table.
    if (it == looks.end()) throw std::out_of_range("no such dial lock");
    return it->second;
}

void drawDialEmblem(Pen& p, int zoom, Point c, double size) {
    const DialLook& look = dialLook(zoom);
    // The paper disc is wider than size, 1.24 times across before its rim, so callers must leave
    // room for it.
    p.circle(c, size * 0.62, solid(0xFFF8E6), solid(mix(look.figure, pal::black, 0.3)), std::max(1.0, size * 0.08));
    drawGlyph(p, look.emblem, c, size * 0.8, look.figure);
}

void drawDialFace(Pen& p, int zoom, int digit, Point c, double h) {
    const DialLook& look = dialLook(zoom);
    const double w = h * 0.66;
    p.rrect({c.x - w / 2, c.y - h / 2, w, h}, w * 0.18, vertical(c.y - h / 2, c.y + h / 2, col::brassLight, col::brassDark),
            solid(col::outline), std::max(1.0, h * 0.03));
    // At h = 90 the window spans -27 to 21.6 from the centre and the emblem's disc about 23.8 to
    // 42.8, inside the wheel's lower edge at 45. Enlarging the window or the emblem makes them
    // collide.
    Rect win{c.x - w * 0.36, c.y - h * 0.3, w * 0.72, h * 0.54};
    // Darker at the top and bottom than in the middle, so the flat paper looks like the curved
    // side of a drum.
    p.rect(win, Paint::linear({0, win.y}, {0, win.bottom()},
                              {{0, Color::rgb(0xB8A888)}, {0.5, Color::rgb(0xFFF8E6)}, {1, Color::rgb(0xB8A888)}}),
           solid(look.figure), std::max(1.5, h * 0.04));
    // Numbers of two digits are set smaller to fit the window's width.
    p.text(std::to_string(digit), win.x, win.w, win.y + win.h / 2, h * (digit >= 10 ? 0.3 : 0.4), look.figure, true);
    drawDialEmblem(p, zoom, {c.x, c.y + h * 0.37}, h * 0.17);
}

void drawDialWindow(Pen& p, int zoom, int digit, Rect r) {
    const DialLook& look = dialLook(zoom);
    p.rect(r, solid(0xFFF8E6), solid(look.figure), std::max(1.0, r.w * 0.12));
    // The narrower limit decides the text size: a window 10 wide and 20 tall gets 11 from its
    // width, not 16 from its height.
    p.text(std::to_string(digit), r.x, r.w, r.y + r.h / 2, std::min(r.h * 0.8, r.w * 1.1), look.figure, true);
}

std::string lockDialSymbol(Library& lib, int zoom) {
    const int wrap = dialWrap(zoom);
    if (!wrap) throw std::out_of_range("no such dial lock");
    // The highest digit is one below the wrap frame: with a wrap of 10 the digits are 1 to 9 and
    // frame 10 shows 1 again. The zoom number is captured by value, so the drawing function does
    // not depend on this call's locals.
    return dialSymbol(lib, "L1.Dial" + std::to_string(zoom), wrap - 1, true, [zoom](Pen& p, int digit) {
        p.rrect({-28, -42, 60, 90}, 12, solid(pal::black, 0.35));
        drawDialFace(p, zoom, digit, {0, 0}, 90);
        // The notch above the window: tap to turn.
        p.poly({{-7, -36}, {0, -42}, {7, -36}}, solid(pal::amberLight));
    });
}

void drawDialAnswer(Pen& p, int zoom, Point c, double h) {
    const auto& t = dialTargets(zoom);
    // Wheels are 0.66 h wide and 0.8 h apart, leaving 0.14 h between them. Three wheels at h = 50
    // stand at -40, 0 and 40 from c.x. An empty target list draws nothing.
    const double step = h * 0.8, total = (int(t.size()) - 1) * step;
    for (size_t k = 0; k < t.size(); ++k) drawDialFace(p, zoom, t[k], {c.x - total / 2 + double(k) * step, c.y}, h);
}

// ---------------------------------------------------------------- the swap picture

namespace {

// A circle as a 28-step polygon, since picture pieces are lists of points.
std::vector<Point> disc(Point c, double r) { return arc(c.x, c.y, r, r, 0, 360, 28); }

// The lighthouse on its rock under the moon, 300 x 200: its beams reach across the top tiles.
std::vector<PicturePiece> lighthouse() {
    // Later pieces cover earlier ones, so the order runs from the sky to the boat. The coordinates
    // assume 3 x 2 tiles of 100 units; a change to kTileW or kTileH needs the picture redrawn to
    // match.
    std::vector<PicturePiece> v;
    v.push_back({{{0, 0}, {300, 0}, {300, 132}, {0, 132}}, vertical(0, 132, 0x0B1430, 0x2C3B86)});
    v.push_back({disc({252, 42}, 20), solid(0xFFF4DD)});
    v.push_back({disc({244, 36}, 5), solid(0xE8DCC0)});
    for (Point s : {Point{30, 24}, Point{70, 60}, Point{190, 20}, Point{280, 90}, Point{16, 96}, Point{214, 74}})
        v.push_back({{{s.x, s.y - 4}, {s.x + 2, s.y}, {s.x, s.y + 4}, {s.x - 2, s.y}}, solid(0xFFF4DD)});
    // Beams from the lamp.
    v.push_back({{{135, 52}, {0, 20}, {0, 70}}, solid(0xFFE89A, 0.72)});
    v.push_back({{{165, 52}, {300, 64}, {300, 110}}, solid(0xFFE89A, 0.72)});
    // The sea and its waves.
    v.push_back({{{0, 128}, {300, 128}, {300, 200}, {0, 200}}, vertical(128, 200, 0x12646B, 0x08203A)});
    for (int i = 0; i < 5; ++i) {
        // Every other row of waves is shifted by 40, half the spacing. In the shifted rows the
        // last wave starts at 280 and runs to 330, beyond the picture's right edge.
        double y = 140 + i * 12, x0 = (i % 2) * 40;
        for (double x = x0; x < 300; x += 80)
            v.push_back({{{x, y}, {x + 30, y - 3}, {x + 50, y}, {x + 30, y + 1.5}}, solid(0x7FD0D8, 0.55)});
    }
    // The rock.
    v.push_back({{{54, 200}, {70, 158}, {104, 138}, {150, 132}, {196, 140}, {222, 170}, {236, 200}}, vertical(132, 200, 0x6E7688, 0x2A2E3A)});
    v.push_back({{{104, 138}, {150, 132}, {170, 136}, {120, 150}}, solid(0x9AA2B4)});
    // The tower: white with red bands, narrowing upwards.
    auto towerAt = [](double y) { double t = (y - 60) / 80; return 10 + 8 * t; };  // half width
    // Both edges take their width from towerAt, so neighbouring bands meet exactly: the half width
    // is 10 at y = 60, 13.6 at y = 96 and 18 at y = 140.
    auto band = [&](double y0, double y1, uint32_t c) {
        v.push_back({{{150 - towerAt(y0), y0}, {150 + towerAt(y0), y0}, {150 + towerAt(y1), y1}, {150 - towerAt(y1), y1}}, solid(c)});
    };
    band(60, 80, 0xF4F0E8);
    band(80, 96, 0xC8342E);
    band(96, 112, 0xF4F0E8);
    band(112, 126, 0xC8342E);
    band(126, 140, 0xF4F0E8);
    v.push_back({{{146, 120}, {154, 120}, {154, 138}, {146, 138}}, solid(0x2A1A10)});
    // The lantern room and its roof.
    v.push_back({{{136, 44}, {164, 44}, {164, 60}, {136, 60}}, solid(0xFFD37A)});
    v.push_back({{{132, 60}, {168, 60}, {168, 64}, {132, 64}}, solid(0x1E222C)});
    v.push_back({{{132, 44}, {150, 28}, {168, 44}}, solid(0x1E222C)});
    v.push_back({{{148, 46}, {152, 46}, {152, 58}, {148, 58}}, solid(0xFFF4DD)});
    // A little sailing boat on the right.
    v.push_back({{{236, 160}, {284, 160}, {276, 172}, {244, 172}}, solid(0x7A4A2A)});
    v.push_back({{{258, 158}, {258, 114}, {282, 156}}, solid(0xFFF4DD)});
    v.push_back({{{254, 158}, {254, 124}, {238, 156}}, solid(0xE8DCC0)});
    return v;
}

}  // namespace

std::string swapTileSymbol(Library& lib) {
    // Until the hatch is open the tiles show their plain wooden backs: nothing to put together
    // before the picture to copy has been found.
    const std::string veil = lib.symbol("L1.Z5.TileBack") ? "L1.Z5.TileBack" : zoom::defineArt(lib, "L1.Z5.TileBack", [](Pen& p) {
        // The back is drawn once under its own name and reused by later calls.
        p.rect({0, 0, kTileW, kTileH}, vertical(0, kTileH, col::woodLight, col::wood), solid(col::woodDeep), 2);
        for (double y : {22.0, 47.0, 71.0, 93.0}) p.line({{8, y}, {kTileW - 8, y + 4}}, col::woodDark, 1.5, 0.5);
        p.rect({1, 1, kTileW - 2, kTileH - 2}, none(), solid(col::brassLight, 0.7), 2);
    });
    // The brass edge matches the one on the wooden back, so the tile's outline stays the same when
    // the picture appears.
    return tileSymbol(lib, "L1.Z5.Tile", lighthouse(), 3, 2, kTileW, kTileH,
                      Shape::rect({1, 1, kTileW - 2, kTileH - 2}, none(), solid(col::brassLight, 0.7), 2), veil);
}

std::string swapPictureSymbol(Library& lib) {
    const std::string name = "L1.Z5.Picture";
    // A second call returns the existing symbol instead of building it again.
    if (lib.symbol(name)) return name;
    SymbolBuilder b(lib, name);
    for (const PicturePiece& pc : lighthouse()) {
        // Cuts off what sticks out past the picture, such as the waves that run to 330. A piece
        // left with fewer than three points has no area and is skipped.
        auto pts = clipToBox(pc.pts, 3 * kTileW, 2 * kTileH);
        if (pts.size() >= 3) b.shape(Shape::polygon(std::move(pts), pc.fill));
    }
    return name;
}

}  // namespace vm::art::study
