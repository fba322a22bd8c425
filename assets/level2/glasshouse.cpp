/*
 * Paints the glasshouse scenery and its small props from plain shapes, back to front, so a later
 * call covers an earlier one. The functions taking a SymbolBuilder make their own Pen for a frame
 * range, while those taking a Pen draw on whatever frames that pen was made for. Props are sized
 * from one or two measures given by the caller, which lets the same drawing serve a room, a
 * close-up or an item picture. Both the close-up ground and the room wall end with the score
 * plaque, so it stays on top of them.
 */
#include "assets/level2/glasshouse.h"

namespace vm::art::glasshouse {

namespace {
}

void closeupBackdrop(SymbolBuilder& b, int first, int last) {
    Pen p{b, first, last};
    p.rect({0, 0, 680, 480}, solid(0x16241C));
    const Rect card{16, 14, 648, 452};
    p.rrect({card.x - 6, card.y - 6, card.w + 12, card.h + 12}, 26, vertical(card.y, card.bottom(), col::iron, col::ironShade));
    p.rrect(card, 20, vertical(card.y, card.bottom(), 0xE4F2E0, 0xB4D2B0), solid(col::ironDark), 2);
    // The shadows of the glazing bars falling across the card.
    for (double x = 110; x < 640; x += 170) p.poly({{x, 20}, {x + 22, 20}, {x - 38, 460}, {x - 60, 460}}, solid(0x2A4A30, 0.07));
    // The cross bar's shadow, level and a little fainter than the slanted ones.
    p.rect({24, 150, 632, 12}, solid(0x2A4A30, 0.05));
    glowSpot(b, {340, 200}, 300, 0xFFFFF0, 0.25, first, last);
    scorePlaque(p);
}

// Fixed at x 292..548 and y 2..42. Rooms and close-ups both call this, so the plaque does not move
// when the view changes.
void scorePlaque(Pen& p) { p.rrect({292, 2, 256, 40}, 14, solid(0x1E3A2A, 0.85), solid(col::iron), 2); }

void benchTop(Pen& p, double y) {
    // The height comes to 460 - y, so the bench always reaches down to 460, where the gradient
    // also ends. y must be less than that.
    p.rect({20, y, 640, 452 - y + 8}, vertical(y, 460, col::wood, col::woodDark));
    p.rect({20, y, 640, 12}, vertical(y, y + 12, col::woodLight, col::wood));
    p.line({{20, y + 12}, {660, y + 12}}, col::woodDark, 2);
    for (int i = 0; i < 4; ++i) p.line({{50.0 + i * 160, y + 34 + i * 7}, {160.0 + i * 160, y + 38 + i * 7}}, col::woodDark, 2, 0.5);
}

void caption(SymbolBuilder& b, const std::string& text, int first, int last, bool found) {
    Pen p{b, first, last};
    // The text is measured with the same weight it is drawn in, since found also makes it bold.
    // The plate adds 20 px on each side: a 100 px text gets a 140 px plate from x = 270 to 410. It
    // never grows beyond 600, the width of the text field.
    const double w = std::min(600.0, textWidth(text, textStyle(18, col::caption, found)) + 40);
    p.rrect({340 - w / 2, 76, w, 32}, 14, solid(0xFFFFF6), solid(found ? col::brassDark : col::ironDark, 0.7), 1.5);
    centredLine(b, "", 40, 600, 92, text, textStyle(18, found ? 0x6A3A08 : col::caption, found), first, last);
}

void captionAt(SymbolBuilder& b, const std::string& text, Point at, int first, int last) {
    Pen p{b, first, last};
    // Here the plate has 14 px of padding on each side and no upper limit, so a long text near an
    // edge can run past the card. The plate's own width serves as the text field, which keeps the
    // two centred on the same point.
    const double w = textWidth(text, textStyle(18, col::caption)) + 28;
    p.rrect({at.x - w / 2, at.y - 16, w, 32}, 14, solid(0xFFFFF6), solid(col::ironDark, 0.7), 1.5);
    centredLine(b, "", at.x - w / 2, w, at.y, text, textStyle(18, col::caption), first, last);
}

void roomShell(Pen& p) {
    // Sky and the garden beyond the glass.
    p.rect({0, 0, 800, 400}, vertical(0, 300, col::skyDeep, col::sky));
    p.glow({620, 70}, 120, 0xFFFFE0, 0.5);
    // The bushes reach down to y = 326, but the plinth painted later hides everything below 296,
    // leaving only their rounded tops.
    for (auto [x, w] : {std::pair{40.0, 120.0}, {250.0, 160.0}, {520.0, 140.0}, {700.0, 130.0}})
        p.ellipse({x, 236, w, 90}, vertical(236, 320, 0x6AAA5A, 0x3A7A3A, 0.8));
    // The glazing: tall panes between white iron bars, a cross bar and the roof's curve.
    p.rect({0, 0, 800, 300}, solid(col::glass, 0.25));
    // The bound includes 800, so the bars at both edges are centred on the border and show half
    // their width.
    for (double x = 0; x <= 800; x += 100) {
        p.rect({x - 5, 0, 10, 300}, horizontal(x - 5, x + 5, col::iron, col::ironShade));
    }
    p.rect({0, 120, 800, 8}, vertical(120, 128, col::iron, col::ironShade));
    p.rect({0, 0, 800, 30}, vertical(0, 30, col::iron, col::ironShade));
    for (double x = 50; x < 800; x += 100)
        p.poly(arc(x, 30, 44, 22, 0, 180, 10), none(), solid(col::iron), 4);
    for (double x = 20; x < 800; x += 100) p.poly({{x, 140}, {x + 14, 140}, {x - 20, 296}, {x - 34, 296}}, solid(pal::white, 0.12));
    // Brick plinth with a stone coping.
    p.rect({0, 296, 800, 104}, vertical(296, 400, 0xB0583A, 0x7A3A24));
    // Five courses of 19 px from y = 306 end at 401, slightly past the wall; the floor and the
    // strip along its edge cover the excess.
    for (int row = 0; row < 5; ++row) {
        double y = 306 + row * 19;
        p.line({{0, y}, {800, y}}, 0x5A2A18, 1.5, 0.6);
        // Odd courses start half a brick in, 24 of 48 px, which staggers the upright joints.
        for (double x = (row % 2) * 24; x < 800; x += 48) p.line({{x, y}, {x, y + 19}}, 0x5A2A18, 1.5, 0.5);
    }
    p.rect({0, 290, 800, 14}, vertical(290, 304, 0xE0DCCC, 0x9A968A));
    // Black and white floor tiles, seen at a slant.
    p.rect({0, 400, 800, 80}, solid(col::tileLight));
    // Columns start at -2 and run to 17 because the far edge of the floor is drawn narrower.
    // Columns 0 to 15 alone would leave a gap of 40 px on each side there.
    for (int r = 0; r < 4; ++r)
        for (int c = -2; c < 18; ++c) {
            // For a negative column the remainder is 0 or -1, so testing for non-zero still skips
            // every other tile and the light ground shows through.
            if ((r + c) % 2) continue;
            double y0 = 400 + r * 20, y1 = y0 + 20;
            // Scales the 50 px columns about x = 400, by 0.9 at y = 400 and by 1.1 at y = 480. The
            // left edge of column 0 thus goes from x = 40 at the back to -40 at the front, while
            // column 8 stays at 400.
            auto xAt = [&](double cc, double y) { return 400 + (cc * 50 - 400) * (0.9 + (y - 400) / 400); };
            p.poly({{xAt(c, y0), y0}, {xAt(c + 1, y0), y0}, {xAt(c + 1, y1), y1}, {xAt(c, y1), y1}}, solid(col::tileDark));
        }
    p.rect({0, 396, 800, 6}, solid(0x6A6458));
    scorePlaque(p);
}

void leafShape(Pen& p, Point base, Point tip, double w, uint32_t colour) {
    Point mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
    // (dx, dy) is the leaf's direction turned by a right angle; scaled to w / 2 it gives the two
    // side corners. From {0, 0} to {0, -20} with w = 8 they are {-4, -10} and {4, -10}.
    double dx = tip.y - base.y, dy = base.x - tip.x, len = std::hypot(dx, dy);
    // A leaf without length has no direction, and the division below would be by zero.
    if (len == 0) return;
    dx *= w / 2 / len, dy *= w / 2 / len;
    p.poly({base, {mid.x + dx, mid.y + dy}, tip, {mid.x - dx, mid.y - dy}}, solid(colour), solid(col::leafDark), 1.5);
    p.line({base, tip}, col::leafDark, 1, 0.6);
}

void pottedPlant(Pen& p, Point base, double w, double h, uint32_t flowerColour) {
    const double ph = w * 0.85;
    const Point top{base.x, base.y - ph};
    for (int i = 0; i < 7; ++i) {
        // The angles run from 1.12 to about 1.88 pi. With y pointing down that is a fan over the
        // pot, its fourth leaf almost upright. The leaves start at the rim's centre and the pot is
        // painted afterwards to hide their roots.
        double a = kPi * (1.12 + i * 0.127);
        Point tip{top.x + std::cos(a) * w * 0.9, top.y + std::sin(a) * h};
        leafShape(p, top, tip, w * 0.28, i % 2 ? col::leaf : col::leafLight);
    }
    // Zero means no flowers, so pure black cannot be used as a flower colour.
    if (flowerColour)
        for (int i = 0; i < 3; ++i) flower(p, {top.x - w * 0.3 + i * w * 0.3, top.y - h * (0.7 + 0.12 * (i % 2))}, w * 0.16, flowerColour);
    p.poly({{base.x - w / 2, top.y + 8}, {base.x + w / 2, top.y + 8}, {base.x + w * 0.36, base.y}, {base.x - w * 0.36, base.y}},
           vertical(top.y, base.y, col::potLight, col::pot), solid(col::outline), 2);
    // The rim reaches 12 px down while the body starts at 8, an overlap that leaves no gap between
    // them.
    p.rrect({base.x - w * 0.56, top.y, w * 1.12, 12}, 3, vertical(top.y, top.y + 12, col::potLight, col::potDark), solid(col::outline), 2);
}

void flower(Pen& p, Point c, double r, uint32_t petals, uint32_t eye) {
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up. Petal centres lie 0.55 r out and petals measure 0.45
        // r, so r is the reach from the centre to a petal's tip.
        double a = i * 2 * kPi / 5 - kPi / 2;
        p.ellipse(circ({c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.55}, r * 0.45), solid(petals), solid(col::outline, 0.6), 1);
    }
    p.circle(c, r * 0.3, solid(eye), solid(col::outline, 0.6), 1);
}

void tulipHead(Pen& p, Point c, double h, uint32_t colour) {
    const double w = h * 0.8;
    // The stem comes first so that the cup covers its upper end. It reaches 1.1 h below c, so the
    // whole drawing is taller than h. The minimum widths keep the lines visible on tiny heads: at
    // h = 7 the stem would otherwise be 0.63 px.
    p.line({{c.x, c.y + h * 0.3}, {c.x, c.y + h * 1.1}}, col::leafDark, std::max(2.0, h * 0.09));
    p.poly({{c.x - w / 2, c.y - h * 0.35}, {c.x - w * 0.25, c.y - h * 0.05}, {c.x, c.y - h * 0.5}, {c.x + w * 0.25, c.y - h * 0.05},
            {c.x + w / 2, c.y - h * 0.35}, {c.x + w * 0.42, c.y + h * 0.25}, {c.x, c.y + h * 0.42}, {c.x - w * 0.42, c.y + h * 0.25}},
           vertical(c.y - h / 2, c.y + h * 0.4, mix(colour, pal::white, 0.25), colour), solid(col::outline), std::max(1.0, h * 0.05));
    p.line({{c.x, c.y - h * 0.4}, {c.x, c.y + h * 0.35}}, mix(colour, pal::black, 0.3), std::max(1.0, h * 0.04), 0.7);
}

void bluebellStem(Pen& p, Point c, double h, uint32_t colour) {
    std::vector<Point> stem = {{c.x - h * 0.1, c.y + h * 0.5}, {c.x - h * 0.05, c.y - h * 0.1}, {c.x + h * 0.1, c.y - h * 0.4},
                               {c.x + h * 0.3, c.y - h * 0.45}};
    p.line(stem, col::leafDark, std::max(2.0, h * 0.06));
    for (int i = 0; i < 3; ++i) {
        // The bells step right and slightly down, but the last is lifted by 0.1 h to stay near the
        // rising end of the stem. For h = 50 they hang from y offsets -15, -12 and -14.
        Point at{c.x - h * 0.02 + i * h * 0.14, c.y - h * 0.3 + i * h * 0.06 + (i == 2 ? -h * 0.1 : 0)};
        const double s = h * 0.16;
        p.poly({{at.x - s * 0.5, at.y}, {at.x + s * 0.5, at.y}, {at.x + s * 0.75, at.y + s * 1.3}, {at.x + s * 0.25, at.y + s * 1.1},
                {at.x, at.y + s * 1.35}, {at.x - s * 0.25, at.y + s * 1.1}, {at.x - s * 0.75, at.y + s * 1.3}},
               solid(colour), solid(col::outline), std::max(1.0, h * 0.03));
    }
}

void screwHead(Pen& p, Point c, double r, double deg) {
    p.circle(c, r, vertical(c.y - r, c.y + r, col::steel, col::steelDark), solid(col::outline), 1.5);
    p.poly(box(c, r * 1.6, r * 0.35, deg), solid(col::outline));
}

void keyhole(Pen& p, Point c, double h) {
    p.rrect(around(c, h * 0.7, h), h * 0.2, vertical(c.y - h / 2, c.y + h / 2, col::brassLight, col::brassDark), solid(col::outline), 2);
    // The round hole and the wedge below overlap and share one colour without outlines, so they
    // read as a single opening.
    p.circle({c.x, c.y - h * 0.12}, h * 0.13, solid(0x100A04));
    p.poly({{c.x - h * 0.06, c.y - h * 0.08}, {c.x + h * 0.06, c.y - h * 0.08}, {c.x + h * 0.11, c.y + h * 0.3}, {c.x - h * 0.11, c.y + h * 0.3}},
           solid(0x100A04));
}

void glint(Pen& p, Point c, double t) {
    for (int k = 0; k < 3; ++k) {
        // The rings start at radii 20, 46 and 72 and each grows by 30. Opacity falls with t and
        // with k, reaching zero at t = 1; t above 1 would make it negative.
        const double r = 20 + 26 * k + 30 * t;
        p.circle(c, r, none(), solid(k == 1 ? col::brassLight : pal::white, 0.7 * (1 - t) / (1 + k)), 3);
    }
}

}  // namespace vm::art::glasshouse
