/*
 * Keeps the look and answers of the level's dial and ordered-click locks, and turns them into
 * playable symbols and clue pictures. Two lookup tables, each built on its first use, join the
 * colours and glyphs written here with the answers copied from level3Data(). The symbol builders
 * and the clue drawers both go through drawDialFace or drawButtonFace, so a change to a face
 * reaches the lock and its clue together. Builders register a symbol in the Library once and
 * afterwards return its name. Positions and button numbers count from 1, while the vectors behind
 * them count from 0.
 */
#include "assets/level3/locks.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "packages/Level3.h"

namespace vm::art::shop {

namespace {

namespace ink {
constexpr uint32_t red = 0xC8362C;
constexpr uint32_t green = 0x2E8A44;
constexpr uint32_t blue = 0x2F5FC8;
constexpr uint32_t violet = 0x7A3AC0;
constexpr uint32_t orange = 0xE8761A;
constexpr uint32_t teal = 0x10808A;
constexpr uint32_t plum = 0x8A2A5A;
constexpr uint32_t gold = 0xD8A018;
constexpr uint32_t yellow = 0xF0CC20;
}  // namespace ink

// The six colours of the colour drums, in position order.
constexpr uint32_t kDrumColours[] = {ink::red, ink::orange, ink::yellow, ink::green, ink::blue, ink::violet};

}  // namespace

// The same zoom numbers as the keys of the table in dialLock; a lock added to one must be added to
// the other.
const std::vector<int>& dialZooms() {
    static const std::vector<int> z = {1, 3, 5, 7, 13, 15, 19, 24, 26, 27, 29, 30};
    return z;
}

// Looks the lock up in a table that lives for the whole run, so the returned reference stays
// valid. For a zoom without a lock it returns a shared empty DialLock, whose zoom of 0 is what
// callers test.
const DialLock& dialLock(int zoom) {
    using G = Glyph;
    static const std::map<int, DialLock> locks = [] {
        // The empty braces in each row are the targets, filled in below. For a glyph drum the
        // positions count must equal the number of glyphs listed, since each position indexes one
        // glyph.
        std::map<int, DialLock> m = {
            {1, {1, DialKind::Digits, 9, {}, ink::red, {}}},
            {3, {3, DialKind::Glyphs, 8, {}, ink::teal,
                 {G::Circle, G::Triangle, G::Square, G::Diamond, G::Star, G::Moon, G::Sun, G::Heart}}},
            {5, {5, DialKind::Lever, 2, {}, ink::red, {}}},
            {7, {7, DialKind::Glyphs, 6, {}, ink::plum, {G::Drop, G::Cross, G::Gem, G::Spade, G::Club, G::Star}}},
            {13, {13, DialKind::Digits, 9, {}, ink::green, {}}},
            {15, {15, DialKind::Glyphs, 5, {}, ink::orange, {G::Sun, G::Moon, G::Heart, G::Club, G::Diamond}}},
            {19, {19, DialKind::Lever, 2, {}, ink::green, {}}},
            {24, {24, DialKind::Clock, 12, {}, ink::gold, {}}},
            {26, {26, DialKind::Lever, 2, {}, ink::blue, {}}},
            {27, {27, DialKind::Colours, 6, {}, ink::violet, {}}},
            {29, {29, DialKind::Glyphs, 6, {}, ink::blue, {G::Square, G::Triangle, G::Gem, G::Moon, G::Cross, G::Circle}}},
            {30, {30, DialKind::Digits, 9, {}, ink::blue, {}}},
        };
        // The answers are the level's own puzzle rows: a clue shows what its lock opens on.
        for (const CyclingDialRow& r : level3Data().puzzles.dials) m[r.zoom].targets = r.targets;
        return m;
    }();
    static const DialLock none;
    auto it = locks.find(zoom);
    return it == locks.end() ? none : it->second;
}

double dialHeight(int zoom) { return dialLock(zoom).kind == DialKind::Lever ? 70 : 78; }

// Lever and clock draw their whole face in the first switch and return; the drum kinds fall
// through to a shared window and add only their mark in the second. Every size is a fraction of h,
// so one routine serves both the full-size dial and a small clue.
void drawDialFace(Pen& p, int zoom, int pos, Point c, double h) {
    const DialLock& d = dialLock(zoom);
    // Outlines never get thinner than 1: at h = 78 the width is 2.73, but at h = 20 it would be
    // 0.7 and is raised to 1.
    const double w = h * 0.72, lw = std::max(1.0, h * 0.035);
    const uint32_t rimDark = mix(d.rim, pal::black, 0.45);
    switch (d.kind) {
        case DialKind::Lever: {
            // A slot plate with the lever's knob at the top (1) or the bottom (2).
            const double pw = h * 0.42;
            p.rrect({c.x - pw / 2, c.y - h / 2, pw, h}, pw * 0.3, vertical(c.y - h / 2, c.y + h / 2, col::brassLight, col::brassDark),
                    solid(col::outline), lw);
            p.rrect({c.x - pw * 0.14, c.y - h * 0.38, pw * 0.28, h * 0.76}, pw * 0.14, solid(0x1A120C));
            // Position 1 is up; any other value draws the lever down.
            const bool up = pos == 1;
            const Point knob{c.x, up ? c.y - h * 0.3 : c.y + h * 0.3};
            p.line({{c.x, c.y}, knob}, col::ironDark, h * 0.1);
            p.circle(knob, h * 0.17, vertical(knob.y - h * 0.17, knob.y + h * 0.17, mix(d.rim, pal::white, 0.35), rimDark),
                     solid(col::outline), lw);
            p.ellipse(oval({knob.x - h * 0.05, knob.y - h * 0.06}, h * 0.06, h * 0.035), solid(pal::white, 0.5));
            return;
        }
        case DialKind::Clock: {
            const double r = h * 0.46;
            p.circle(c, r, vertical(c.y - r, c.y + r, col::brassLight, col::brassDark), solid(col::outline), lw);
            p.circle(c, r * 0.84, solid(0xFFF8E8), solid(rimDark), lw);
            for (int i = 1; i <= 12; ++i) {
                // Each hour is 30 degrees, and the 90 subtracted moves the start from the right to
                // the top, as y grows downwards: 3 gives 0 degrees (right), 12 gives 270 (top).
                const double a = (i * 30 - 90) * kPi / 180;
                const double len = i % 3 == 0 ? 0.16 : 0.08;
                p.line({{c.x + r * 0.78 * std::cos(a), c.y + r * 0.78 * std::sin(a)},
                        {c.x + r * (0.78 - len) * std::cos(a), c.y + r * (0.78 - len) * std::sin(a)}},
                       col::outline, std::max(1.0, h * (i % 3 == 0 ? 0.04 : 0.025)));
            }
            // Same angle rule as the hour marks, so the hand at position 3 points exactly at the 3
            // mark.
            const double a = (pos * 30 - 90) * kPi / 180;
            const Point tip{c.x + r * 0.6 * std::cos(a), c.y + r * 0.6 * std::sin(a)};
            p.line({c, tip}, d.rim, h * 0.08);
            // The arrowhead: its point lies 0.12r beyond the end of the hand, its two base corners
            // 0.1r to either side, at right angles to it.
            p.poly({{tip.x + r * 0.12 * std::cos(a), tip.y + r * 0.12 * std::sin(a)},
                    {tip.x + r * 0.1 * std::cos(a + kPi / 2), tip.y + r * 0.1 * std::sin(a + kPi / 2)},
                    {tip.x + r * 0.1 * std::cos(a - kPi / 2), tip.y + r * 0.1 * std::sin(a - kPi / 2)}},
                   solid(d.rim));
            p.circle(c, r * 0.1, solid(col::outline));
            return;
        }
        default:
            break;
    }
    // A drum in a window: rim in the lock's colour, a cream face, the position's mark.
    p.rrect({c.x - w / 2, c.y - h / 2, w, h}, w * 0.18, vertical(c.y - h / 2, c.y + h / 2, mix(d.rim, pal::white, 0.2), rimDark),
            solid(col::outline), lw);
    const Rect face{c.x - w * 0.38, c.y - h * 0.4, w * 0.76, h * 0.8};
    p.rrect(face, w * 0.1, vertical(face.y, face.bottom(), 0xFFFBEE, 0xE6D8B4), solid(rimDark), lw * 0.7);
    // Dark strips along the top and bottom edges make the flat face look like a curved drum.
    p.rect({face.x, face.y, face.w, face.h * 0.12}, solid(pal::black, 0.12));
    p.rect({face.x, face.bottom() - face.h * 0.12, face.w, face.h * 0.12}, solid(pal::black, 0.12));
    switch (d.kind) {
        case DialKind::Digits:
            p.text(std::to_string(pos), face.x, face.w, c.y, h * 0.5, col::outline);
            break;
        case DialKind::Glyphs:
            // pos must lie between 1 and the number of glyphs; the index is not wrapped as it is
            // for colours.
            study::drawGlyph(p, d.glyphs[size_t(pos - 1)], c, h * 0.5, d.rim);
            break;
        case DialKind::Colours:
            // Position 1 is red and 6 violet; a 7 would wrap round to red.
            p.circle(c, h * 0.26, solid(kDrumColours[(pos - 1) % 6]), solid(col::outline), lw);
            p.ellipse(oval({c.x - h * 0.08, c.y - h * 0.1}, h * 0.08, h * 0.05), solid(pal::white, 0.45));
            break;
        default:
            break;
    }
}

// One symbol serves all the dials of a lock, so a repeated call finds it by name and returns at
// once.
std::string dialSymbol(Library& lib, int zoom) {
    const std::string name = "L3.Dial" + std::to_string(zoom);
    if (lib.symbol(name)) return name;
    const DialLock& d = dialLock(zoom);
    // Checked before the builder is created, so an unknown zoom leaves no half-made symbol in the
    // library.
    if (!d.zoom) throw std::out_of_range("no dial lock in zoom view " + std::to_string(zoom));
    SymbolBuilder b(lib, name, d.positions);
    b.stopped();
    const double h = dialHeight(zoom);
    for (int f = 1; f <= d.positions; ++f) {
        Pen p{b, f, f};
        // The tap area: the whole dial, also around a lever's knob.
        p.rrect({-h * 0.36, -h / 2, h * 0.72, h}, 8, solid(pal::black, 0.01));
        drawDialFace(p, zoom, f, {0, 0}, h);
    }
    return name;
}

// Lays the targets out in rows centred on c, both across and down. perRow must be above 0 because
// it is a divisor; with no targets nothing is drawn.
void drawDialClue(Pen& p, int zoom, Point c, double h, int perRow) {
    const DialLock& d = dialLock(zoom);
    const int n = int(d.targets.size());
    // Rounds up, so 7 dials at 3 to a row take 3 rows.
    const int rows = (n + perRow - 1) / perRow;
    // Levers stand closer together because their plate is only 0.42h wide, against 0.72h for a
    // drum.
    const double step = h * (d.kind == DialKind::Lever ? 0.6 : 0.86);
    for (int i = 0; i < n; ++i) {
        // The last row may be shorter and is centred by its own count: with 7 dials at 3 to a row,
        // the seventh is alone and lands at c.x.
        const int row = i / perRow, inRow = std::min(perRow, n - row * perRow);
        // Three in a row get offsets of -1, 0 and 1 steps; two get -0.5 and 0.5.
        const double x = c.x + ((i % perRow) - (inRow - 1) / 2.0) * step;
        const double y = c.y + (row - (rows - 1) / 2.0) * h * 1.15;
        drawDialFace(p, zoom, d.targets[size_t(i)], {x, y}, h);
    }
}

// Works like dialLock: built once, with an empty ClickLock of zoom 0 for a view without such a
// lock. Colours and glyphs are listed by button number, whereas order holds button numbers in the
// sequence to press.
const ClickLock& clickLock(int zoom) {
    static const std::map<int, ClickLock> locks = [] {
        std::map<int, ClickLock> m = {
            {8, {8, {}, {ink::red, ink::green, ink::blue}, {Glyph::Circle, Glyph::Triangle, Glyph::Square}}},
            {14, {14, {}, {ink::gold, ink::blue, ink::violet, ink::orange}, {Glyph::Moon, Glyph::Drop, Glyph::Star, Glyph::Sun}}},
        };
        for (const OrderedClickRow& r : level3Data().puzzles.orderedClicks) m[r.zoom].order = r.order;
        return m;
    }();
    static const ClickLock none;
    auto it = locks.find(zoom);
    return it == locks.end() ? none : it->second;
}

// zoom must have an ordered-click lock and k must be one of its buttons, as both index the lock's
// vectors directly. Zoom 8 draws bells; the other lock draws jar lids.
void drawButtonFace(Pen& p, int zoom, int k, Point c, double s, bool pressed) {
    const ClickLock& l = clickLock(zoom);
    const uint32_t colour = l.colours[size_t(k - 1)];
    const double lw = std::max(1.0, s * 0.035);
    if (zoom == 8) {
        // A counter bell: a dome on a round base, the plunger on top pushed in when pressed.
        const double sink = pressed ? s * 0.08 : 0;
        p.ellipse(oval({c.x, c.y + s * 0.34}, s * 0.48, s * 0.12), vertical(c.y + s * 0.22, c.y + s * 0.46, col::woodLight, col::woodDark),
                  solid(col::outline), lw);
        // Drawn before the dome, which covers its foot: the plunger ends at -0.24s and the dome's
        // top is at -0.26s. When pressed it slides a further 0.08s behind the dome.
        p.rect({c.x - s * 0.05, c.y - s * 0.46 + sink, s * 0.1, s * 0.22}, solid(col::steel), solid(col::outline), lw * 0.7);
        p.ellipse(oval({c.x, c.y - s * 0.46 + sink}, s * 0.1, s * 0.05), solid(col::steel), solid(col::outline), lw * 0.7);
        std::vector<Point> dome = arc(c.x, c.y + s * 0.3, s * 0.4, s * 0.56, 180, 360, 22);
        p.poly(dome, vertical(c.y - s * 0.26, c.y + s * 0.3, mix(colour, pal::white, 0.35), mix(colour, pal::black, 0.35)),
               solid(col::outline), lw);
        p.ellipse(oval({c.x - s * 0.14, c.y - s * 0.05}, s * 0.08, s * 0.14), solid(pal::white, 0.35));
        study::drawGlyph(p, l.glyphs[size_t(k - 1)], {c.x + s * 0.06, c.y + s * 0.12}, s * 0.24, pal::cream);
        if (pressed) p.glow({c.x, c.y - s * 0.1}, s * 0.5, pal::cream, 0.25);
        return;
    }
    // A jar lid seen from above, with its glyph; pressed, it sinks and darkens.
    const double r = s / 2;
    p.circle(c, r, vertical(c.y - r, c.y + r, col::brassLight, col::brassDark), solid(col::outline), lw);
    p.circle(c, r * 0.8, vertical(c.y - r, c.y + r, mix(colour, pal::white, pressed ? 0.05 : 0.3), mix(colour, pal::black, pressed ? 0.5 : 0.25)),
             solid(mix(colour, pal::black, 0.5)), lw);
    study::drawGlyph(p, l.glyphs[size_t(k - 1)], c, s * 0.42, pal::cream);
    if (!pressed) p.ellipse(oval({c.x - r * 0.3, c.y - r * 0.5}, r * 0.3, r * 0.14), solid(pal::white, 0.35));
}

// Unlike a lock's dials, its buttons differ in colour and glyph, so each gets a symbol of its own
// with k in the name.
std::string buttonSymbol(Library& lib, int zoom, int k) {
    const std::string name = "L3.Button" + std::to_string(zoom) + "_" + std::to_string(k);
    if (lib.symbol(name)) return name;
    if (!clickLock(zoom).zoom) throw std::out_of_range("no ordered-click lock in zoom view " + std::to_string(zoom));
    const double s = zoom == 8 ? 110 : 96;
    SymbolBuilder b(lib, name, 2);
    b.stopped();
    for (int f = 1; f <= 2; ++f) {
        Pen p{b, f, f};
        // A nearly invisible disc slightly wider than the button, 60.5 in radius for a bell of
        // size 110, so that taps just beside the drawing count too.
        p.circle({0, 0}, s * 0.55, solid(pal::black, 0.01));
        drawButtonFace(p, zoom, k, {0, 0}, s, f == 2);
    }
    return name;
}

// Uses the same row layout as drawDialClue, but steps through the order, so the buttons read left
// to right, then down, in the sequence to press. They are drawn unpressed, and a button that
// occurs twice in the order is drawn twice.
void drawClickClue(Pen& p, int zoom, Point c, double s, int perRow) {
    const ClickLock& l = clickLock(zoom);
    const int n = int(l.order.size());
    const int rows = (n + perRow - 1) / perRow;
    const double step = s * 1.1;
    for (int i = 0; i < n; ++i) {
        const int row = i / perRow, inRow = std::min(perRow, n - row * perRow);
        const double x = c.x + ((i % perRow) - (inRow - 1) / 2.0) * step;
        const double y = c.y + (row - (rows - 1) / 2.0) * s * 1.25;
        drawButtonFace(p, zoom, l.order[size_t(i)], {x, y}, s);
    }
}

}  // namespace vm::art::shop
