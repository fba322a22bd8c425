/*
 * Builds the game's artwork by adding shapes, text fields and placements to a SymbolBuilder, where
 * order is layering: shadows, outlines and bodies go in before whatever must lie over them. Larger
 * pieces are made of smaller ones, so a dialog is a dimmed stage, a card, an icon and text lines,
 * and text helpers end in one routine that centres capitals on a given y. Layout works from
 * measurements taken while building: text widths size the button groups, and symbol bounds space a
 * dialog's buttons. A dialog's button symbols must therefore be in the Library before the dialog
 * is defined.
 */
#include "assets/kit.h"

#include <algorithm>
#include <cmath>

#include "assets/easing.h"
#include "platform/render/text.h"

namespace vm::art {

// Blends red, green and blue separately and rounds each to the nearest step, so black to white at
// t = 0.25 gives 63.75, rounded to 64, or 0x404040. Keep t within 0..1: the mask wraps a channel
// that leaves 0..255 instead of clamping it.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = double((a >> shift) & 0xFF), y = double((b >> shift) & 0xFF);
        return uint32_t(std::lround(x + (y - x) * t)) & 0xFF;
    };
    return ch(16) << 16 | ch(8) << 8 | ch(0);
}

// ---------------------------------------------------------------- paints and plain shapes

Paint vertical(double y0, double y1, uint32_t top, uint32_t bottom, double alpha) {
    // Both ends share x = 0, so the colour changes with y alone. The y values must be those of the
    // shape being filled, which is why callers pass its own top and bottom.
    return Paint::linear({0, y0}, {0, y1}, {{0, Color::rgb(top, alpha)}, {1, Color::rgb(bottom, alpha)}});
}

Paint horizontal(double x0, double x1, uint32_t left, uint32_t right, double alpha) {
    return Paint::linear({x0, 0}, {x1, 0}, {{0, Color::rgb(left, alpha)}, {1, Color::rgb(right, alpha)}});
}

void backdrop(SymbolBuilder& b, uint32_t top, uint32_t bottom, int first, int last) {
    b.shape(Shape::rect({0, 0, kStageW, kStageH}, vertical(0, kStageH, top, bottom)), first, last);
}

// Returns steps + 1 points, both ends included, so steps must be at least 1. From 180 to 360
// degrees in 16 steps gives 17 points 11.25 degrees apart, passing over the top because y grows
// downwards.
std::vector<Point> arc(double cx, double cy, double rx, double ry, double fromDeg, double toDeg, int steps) {
    std::vector<Point> pts;
    for (int i = 0; i <= steps; ++i) {
        double a = (fromDeg + (toDeg - fromDeg) * i / steps) * kPi / 180;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// Ten corners 36 degrees apart, starting at -90 so that the first points straight up. Even corners
// lie on the outer radius and odd ones on the inner: with r = 10 and inner = 0.45 they alternate
// between 10 and 4.5.
Shape star(Point c, double r, Paint fill, Paint stroke, double width, double inner) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        double a = (-90 + 36 * i) * kPi / 180, rr = i % 2 ? r * inner : r;
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return Shape::polygon(std::move(pts), std::move(fill), std::move(stroke), width);
}

// Sixteen discs share one centre, with radii from r down to r / 16, each carrying a sixteenth of
// alpha. The rim is covered by one disc and the middle by all of them, and that stacking makes the
// fade.
void glowSpot(SymbolBuilder& b, Point c, double r, uint32_t colour, double alpha, int first, int last) {
    const int rings = 16;
    for (int i = 0; i < rings; ++i) {
        double rr = r * (1 - double(i) / rings);
        b.shape(Shape::ellipse({c.x - rr, c.y - rr, 2 * rr, 2 * rr}, Paint::solid(colour, alpha / rings)), first, last);
    }
}

// ---------------------------------------------------------------- text

TextStyle textStyle(double size, uint32_t colour, bool bold, TextAlign align) {
    TextStyle s;
    s.size = size;
    s.color = Color::rgb(colour);
    s.align = align;
    s.bold = bold;
    return s;
}

// Uses the advance rather than the ink, so the width includes the space around the outer letters.
double textWidth(const std::string& text, const TextStyle& style) {
    return measureText(text, style, {0, 0, style.size * 2, style.size * 2}).advance.w;
}

// Measures an H in a box whose top is 0, finds the middle of its ink and moves the box up by that
// much. If the ink ran from 5 to 23, its middle would be 14, and y = 80 would give a top of 66.
// Measuring a fixed letter keeps lines level whatever descenders their own words have.
double capCentredTop(double y, const TextStyle& style) {
    TextMetrics m = measureText("H", style, {0, 0, style.size * 2, style.size * 2});
    return y - (m.ink.y + m.ink.h / 2);
}

// The field's box starts at 0,0 and the placement carries the position. The placement is returned
// so that a caller can go on to adjust it.
PlacementBuilder centredLine(SymbolBuilder& b, std::string instance, double x, double w, double cy,
                             std::string text, TextStyle style, int first, int last) {
    double top = capCentredTop(cy, style);
    return b.text(std::move(instance), {0, 0, w, style.size * 1.4}, style, std::move(text), first, last).at(x, top);
}

// The 36 extra units leave 18 on each side: words 200 wide give a plate 236 wide, from x = 222 to
// 458. At the 620 limit it runs from 30 to 650, and longer text no longer widens it.
Rect captionPlate(const std::string& text, const TextStyle& style) {
    const double w = std::min(620.0, textWidth(text, style) + 36);
    return {340 - w / 2, 76, w, 34};
}

// The shadow goes in first so that it lies beneath. A named line gets a shadow named with
// "_shadow", while an unnamed line keeps an unnamed shadow. The strings are moved only in the
// second call, because the first still needs them.
void shadowedLine(SymbolBuilder& b, std::string instance, double x, double w, double cy, std::string text,
                  TextStyle style, uint32_t shadow, double shadowAlpha, double offset, int first, int last) {
    TextStyle s = style;
    s.color = Color::rgb(shadow, shadowAlpha);
    centredLine(b, instance.empty() ? "" : instance + "_shadow", x + offset, w, cy + offset, text, s, first, last);
    centredLine(b, std::move(instance), x, w, cy, std::move(text), style, first, last);
}

// The outline is twelve copies of the text set 30 degrees apart on a circle of radius thickness,
// with the real line covering their middles. Only that top line carries the instance name; the
// shadow and ring are separate unnamed fields with their own copies of the words.
void outlinedLine(SymbolBuilder& b, std::string instance, double x, double w, double cy, std::string text,
                  TextStyle style, uint32_t outline, double thickness, int first, int last) {
    TextStyle ring = style;
    ring.color = Color::rgb(outline);
    TextStyle shadow = style;
    shadow.color = Color::rgb(pal::black, 0.5);
    centredLine(b, "", x + thickness + 2, w, cy + thickness + 3, text, shadow, first, last);
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        centredLine(b, "", x + thickness * std::cos(a), w, cy + thickness * std::sin(a), text, ring, first, last);
    }
    centredLine(b, std::move(instance), x, w, cy, std::move(text), style, first, last);
}

// With top = 100 and step = 28, three lines are centred on 100, 128 and 156, and 184 is returned.
// An empty list returns top unchanged.
double textLines(SymbolBuilder& b, double x, double w, double top, const std::vector<std::string>& lines,
                 TextStyle style, double step, int first, int last) {
    double cy = top;
    for (const auto& line : lines) {
        centredLine(b, "", x, w, cy, line, style, first, last);
        cy += step;
    }
    return cy;
}

// ---------------------------------------------------------------- icons

void drawIcon(SymbolBuilder& b, Icon icon, Point c, double size, uint32_t colour, int first, int last) {
    // Icons are laid out in fractions of the size or half size around c, so they scale as a whole,
    // stroke widths included.
    const double h = size / 2;
    const Paint fill = Paint::solid(colour);
    switch (icon) {
        case Icon::None:
            return;
        case Icon::Play:
            b.shape(Shape::polygon({{c.x - h * 0.62, c.y - h * 0.8}, {c.x + h * 0.82, c.y}, {c.x - h * 0.62, c.y + h * 0.8}},
                                   fill, fill, size * 0.08),
                    first, last);
            return;
        case Icon::Star:
            b.shape(star(c, h, fill, fill, size * 0.05), first, last);
            return;
        case Icon::Arrow:
            b.shape(Shape::polygon({{c.x - h * 0.85, c.y - h * 0.24},
                                    {c.x + h * 0.1, c.y - h * 0.24},
                                    {c.x + h * 0.1, c.y - h * 0.7},
                                    {c.x + h * 0.9, c.y},
                                    {c.x + h * 0.1, c.y + h * 0.7},
                                    {c.x + h * 0.1, c.y + h * 0.24},
                                    {c.x - h * 0.85, c.y + h * 0.24}},
                                   fill),
                    first, last);
            return;
        case Icon::Check:
            b.shape(Shape::line({{c.x - h * 0.7, c.y}, {c.x - h * 0.2, c.y + h * 0.5}, {c.x + h * 0.75, c.y - h * 0.6}},
                                fill, size * 0.18),
                    first, last);
            return;
        case Icon::Cross:
            b.shape(Shape::line({{c.x - h * 0.6, c.y - h * 0.6}, {c.x + h * 0.6, c.y + h * 0.6}}, fill, size * 0.18), first,
                    last);
            b.shape(Shape::line({{c.x + h * 0.6, c.y - h * 0.6}, {c.x - h * 0.6, c.y + h * 0.6}}, fill, size * 0.18), first,
                    last);
            return;
        case Icon::Padlock: {
            // The shackle, then the body over its feet, then the keyhole cut in a darker tone.
            double bw = size * 0.78, bh = size * 0.56, top = c.y - h + size * 0.42;
            // The arc passes over the top from left to right, and the two short legs carry it down
            // into the body. At size 100 around y = 0 the legs end at 2 while the body starts at
            // -6, so the body must be drawn afterwards to hide their ends.
            b.shape(Shape::line(arc(c.x, top, bw * 0.3, size * 0.3, 180, 360, 16), fill, size * 0.12), first, last);
            b.shape(Shape::line({{c.x - bw * 0.3, top}, {c.x - bw * 0.3, top + size * 0.1}}, fill, size * 0.12), first, last);
            b.shape(Shape::line({{c.x + bw * 0.3, top}, {c.x + bw * 0.3, top + size * 0.1}}, fill, size * 0.12), first, last);
            Rect body{c.x - bw / 2, c.y + h - bh, bw, bh};
            b.shape(Shape::roundRect(body, size * 0.1, vertical(body.y, body.bottom(), mix(colour, pal::white, 0.25),
                                                                mix(colour, pal::black, 0.15))),
                    first, last);
            uint32_t hole = mix(colour, pal::black, 0.6);
            double kr = size * 0.08, ky = body.y + bh * 0.4;
            b.shape(Shape::ellipse({c.x - kr, ky - kr, 2 * kr, 2 * kr}, Paint::solid(hole)), first, last);
            b.shape(Shape::polygon({{c.x - kr * 0.5, ky}, {c.x + kr * 0.5, ky}, {c.x + kr * 0.8, ky + bh * 0.38},
                                    {c.x - kr * 0.8, ky + bh * 0.38}},
                                   Paint::solid(hole)),
                    first, last);
            return;
        }
        case Icon::Clock: {
            // A round face in the colour, a darker rim, twelve and three o'clock marks and two hands.
            const uint32_t dark = mix(colour, pal::black, 0.7);
            const double r = h * 0.92;
            b.shape(Shape::ellipse({c.x - r, c.y - r, 2 * r, 2 * r}, fill, Paint::solid(dark), size * 0.08), first, last);
            // q from 0 to 3 points up, right, down and left, which puts a mark at each quarter of
            // the face.
            for (int q = 0; q < 4; ++q) {
                const double dx = q == 1 ? 1 : q == 3 ? -1 : 0, dy = q == 0 ? -1 : q == 2 ? 1 : 0;
                b.shape(Shape::line({{c.x + dx * r * 0.62, c.y + dy * r * 0.62}, {c.x + dx * r * 0.8, c.y + dy * r * 0.8}},
                                    Paint::solid(dark), size * 0.07),
                        first, last);
            }
            // Both hands are one line bent at the centre, the longer one pointing to twelve.
            b.shape(Shape::line({{c.x, c.y - r * 0.55}, {c.x, c.y}, {c.x + r * 0.42, c.y + r * 0.18}}, Paint::solid(dark),
                                size * 0.09),
                    first, last);
            return;
        }
        case Icon::Key: {
            // A ring bow on the left, the shaft to the right with two teeth below.
            double r = size * 0.2, bx = c.x - h + r + size * 0.04;
            b.shape(Shape::ellipse({bx - r, c.y - r, 2 * r, 2 * r}, Paint::none(), fill, size * 0.1), first, last);
            // The width is worked back from the icon's right edge. At size 100 around x = 0 the
            // bow's centre is -26 and its radius 20, so the shaft starts at -6 and is 54 wide,
            // ending at 48. The teeth start on its centre line, so they join it without a gap.
            b.shape(Shape::rect({bx + r, c.y - size * 0.05, h + c.x - bx - r - size * 0.02, size * 0.1}, fill), first, last);
            double end = c.x + h - size * 0.04;
            b.shape(Shape::rect({end - size * 0.1, c.y, size * 0.09, size * 0.2}, fill), first, last);
            b.shape(Shape::rect({end - size * 0.26, c.y, size * 0.08, size * 0.14}, fill), first, last);
            return;
        }
    }
}

void videoBadge(SymbolBuilder& b, Point c, double r, uint32_t fill, uint32_t mark, int first, int last) {
    b.shape(Shape::ellipse({c.x - r, c.y - r, 2 * r, 2 * r}, Paint::solid(fill), Paint::solid(mix(fill, pal::black, 0.35)),
                           std::max(1.5, r * 0.12)),
            first, last);
    // The triangle's centre of mass lies left of its own centre by about 0.07 r at this size, so
    // the nudge of 0.08 r to the right makes it look centred in the circle.
    drawIcon(b, Icon::Play, {c.x + r * 0.08, c.y}, r * 0.95, mark, first, last);
}

// ---------------------------------------------------------------- buttons

ButtonStyle amberButton() { return {pal::amberLight, pal::amber, pal::amberDark, pal::ink}; }
// The four values are, in order, face top, face bottom, outline and text; radius, outline width,
// text size and weight keep the ButtonStyle defaults.
ButtonStyle tealButton() { return {pal::tealLight, pal::teal, pal::tealDark, pal::cream}; }
ButtonStyle stoneButton() { return {pal::stoneLight, pal::stone, pal::stoneDark, pal::white}; }
ButtonStyle roseButton() { return {0xF28A7E, pal::rose, pal::roseDark, pal::white}; }

void buttonFace(SymbolBuilder& b, Rect box, const std::string& label, const ButtonStyle& st, Icon icon, int first,
                int last, const std::string& labelInstance) {
    const double r = std::min(st.radius, box.h / 2);
    // Shadow under the lower edge, inside the box so the whole box stays the button's.
    const double depth = std::max(3.0, box.h * 0.07);
    // The face gives up its lowest strip to the shadow. For a box 76 high the depth is 5.32 and
    // the face 70.68, and the label is later centred on the face, not on the box.
    Rect face{box.x, box.y, box.w, box.h - depth};
    b.shape(Shape::roundRect(box, r, Paint::solid(st.outline)), first, last);
    b.shape(Shape::roundRect(face, r, vertical(face.y, face.bottom(), st.top, st.bottom), Paint::solid(st.outline),
                             st.outlineWidth),
            first, last);
    // Gloss on the upper half of the face.
    Rect gloss{face.x + st.outlineWidth + 3, face.y + st.outlineWidth + 2, face.w - 2 * st.outlineWidth - 6,
               face.h * 0.42};
    b.shape(Shape::roundRect(gloss, std::max(2.0, r - st.outlineWidth - 2),
                             Paint::linear({0, gloss.y}, {0, gloss.bottom()},
                                           {{0, Color::rgb(pal::white, 0.38)}, {1, Color::rgb(pal::white, 0.04)}})),
            first, last);

    TextStyle ts = textStyle(st.textSize, st.text, st.bold);
    double cy = face.y + face.h / 2;
    if (icon == Icon::None) {
        centredLine(b, labelInstance, box.x, box.w, cy, label, ts, first, last);
        return;
    }
    // Icon and label centred together as one group.
    double iconSize = st.textSize * 1.05, gap = st.textSize * 0.4;
    // At text size 24 the icon is 25.2 wide and the gap 9.6, so a label 60 wide makes a group of
    // 94.8. In a box 220 wide at x = 0 the group starts at 62.6, the icon's centre is 75.2 and the
    // label starts at 97.4. Without a label the gap is dropped too, leaving the icon centred
    // alone.
    double textW = label.empty() ? 0 : textWidth(label, ts);
    double groupW = iconSize + (label.empty() ? 0 : gap + textW);
    double x0 = box.x + (box.w - groupW) / 2;
    drawIcon(b, icon, {x0 + iconSize / 2, cy}, iconSize, st.text, first, last);
    if (!label.empty()) {
        // The group is already centred, so the label must start exactly at its x; the style's
        // centre alignment would shift it within the slightly wider field.
        TextStyle left = ts;
        left.align = TextAlign::Left;
        centredLine(b, labelInstance, x0 + iconSize + gap, textW + 4, cy, label, left, first, last);
    }
}

void defineButton(Library& lib, std::string name, double w, double h, const std::string& label,
                  const ButtonStyle& style, Icon icon) {
    SymbolBuilder b(lib, std::move(name));
    buttonFace(b, {0, 0, w, h}, label, style, icon);
}

void defineLinkButton(Library& lib, std::string name, double w, double h, const std::string& label, uint32_t colour,
                      double textSize) {
    SymbolBuilder b(lib, std::move(name));
    b.shape(Shape::roundRect({0, 0, w, h}, h / 2, Paint::solid(pal::white, 0.07), Paint::solid(colour, 0.35), 1.5));
    TextStyle ts = textStyle(textSize, colour);
    double textW = textWidth(label, ts);
    centredLine(b, "label", 0, w, h / 2, label, ts);
    // The underline uses the measured width, centred just as the label is: text 120 wide in a link
    // 200 wide is underlined from 40 to 160.
    double ux = (w - textW) / 2, uy = h / 2 + textSize * 0.5;
    b.shape(Shape::line({{ux, uy}, {ux + textW, uy}}, Paint::solid(colour, 0.8), 1.5));
}

// Joins the bounds of every shape and placement present on the frame, calling itself for child
// symbols. A symbol must not contain itself, directly or through its children, or the recursion
// would not end. A frame with nothing on it gives an empty Rect.
Rect symbolBoundsOn(const Symbol& s, int frame) {
    Rect r;
    for (const auto& sp : s.shapes)
        if (sp.covers(frame)) r = r.unite(sp.shape.bounds());
    for (const auto& p : s.placements) {
        if (!p.covers(frame)) continue;
        Keyframe k = p.poseAt(frame);
        // A text field counts with its whole box, however little of it the words fill. A child
        // symbol is measured on its frame 1 whatever frame the parent is on.
        Rect inner = p.text ? p.text->box : p.symbol ? symbolBoundsOn(*p.symbol, 1) : Rect{};
        Transform t{k.scaleX, k.scaleY, k.x, k.y};
        if (!inner.empty()) r = r.unite(t.apply(inner));
    }
    return r;
}

// A name the Library does not know gives an empty Rect rather than an error.
Rect symbolBounds(const Library& lib, const std::string& name) {
    const Symbol* s = lib.symbol(name);
    return s ? symbolBoundsOn(*s, 1) : Rect{};
}

// ---------------------------------------------------------------- panels and dialogs

void panelCard(SymbolBuilder& b, Rect box, uint32_t top, uint32_t bottom, uint32_t rim, double radius, int first,
               int last) {
    // The shadow is three faint layers, largest first, reaching 6, 4 and 2 units beyond the card
    // and all moved 6 down. They overlap most near the card, which softens the outer edge. The
    // corner radius grows with each layer to keep the curves parallel.
    for (int i = 3; i >= 1; --i) {
        double g = i * 4;
        b.shape(Shape::roundRect({box.x - g / 2, box.y - g / 2 + 6, box.w + g, box.h + g}, radius + g / 2,
                                 Paint::solid(pal::black, 0.12)),
                first, last);
    }
    b.shape(Shape::roundRect(box, radius, vertical(box.y, box.bottom(), top, bottom), Paint::solid(rim), 3), first, last);
    Rect inner{box.x + 8, box.y + 8, box.w - 16, box.h - 16};
    b.shape(Shape::roundRect(inner, std::max(4.0, radius - 7), Paint::none(), Paint::solid(rim, 0.35), 1.2), first, last);
}

void dimStage(SymbolBuilder& b, double alpha, int first, int last) {
    b.shape(Shape::rect({0, 0, kStageW, kStageH}, Paint::solid(0x050814, alpha)), first, last);
}

// The card does not grow with its content: the title and lines run down from its top and the
// buttons are set up from its bottom. The layout's height must leave room for both.
void defineDialog(Library& lib, std::string name, const DialogLayout& layout) {
    SymbolBuilder b(lib, std::move(name));
    dimStage(b);
    Rect box{(kStageW - layout.width) / 2, (kStageH - layout.height) / 2, layout.width, layout.height};
    panelCard(b, box);

    // At the default size the card's top is 105, so the title is centred on 153 and the first line
    // on 199. A medallion, whose lower half hangs 34 units into the card, moves both down by 26.
    double y = box.y + 48;
    if (layout.icon != Icon::None) {
        // A medallion sitting on the card's top edge.
        double r = 34;
        Point c{kStageW / 2, box.y};
        b.shape(Shape::ellipse({c.x - r - 4, c.y - r - 2, 2 * r + 8, 2 * r + 8}, Paint::solid(pal::black, 0.25)));
        b.shape(Shape::ellipse({c.x - r, c.y - r, 2 * r, 2 * r}, vertical(c.y - r, c.y + r, pal::amberLight, pal::amber),
                               Paint::solid(pal::amberDark), 3));
        drawIcon(b, layout.icon, c, r * 1.1, pal::ink);
        y += 26;
    }
    shadowedLine(b, "title", box.x, box.w, y, layout.title, textStyle(30, pal::cream, true));
    y += 46;
    y = textLines(b, box.x + 20, box.w - 40, y, layout.lines, textStyle(19, pal::mist), 28);

    if (layout.buttons.empty()) return;
    const double gap = 26;
    // Starting at minus one gap cancels the extra gap the loop adds, since n buttons have n - 1
    // gaps. Two buttons 180 wide total 386, so in the default card, whose left edge is 160, the
    // row starts at x = 207.
    double total = -gap, rowH = 0;
    std::vector<Rect> sizes;
    for (const auto& btn : layout.buttons) {
        Rect r = symbolBounds(lib, btn.symbol);
        sizes.push_back(r);
        total += r.w + gap;
        rowH = std::max(rowH, r.h);
    }
    double x = box.x + (box.w - total) / 2, top = box.bottom() - 26 - rowH;
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        // Subtracting the measured x and y lines up what is drawn, even if a symbol's drawing does
        // not start at 0,0. Shorter buttons are centred in the row: one 60 high in a row of 76
        // sits 8 lower.
        b.place(layout.buttons[i].instance, layout.buttons[i].symbol).at(x - sizes[i].x, top + (rowH - sizes[i].h) / 2 - sizes[i].y);
        x += sizes[i].w + gap;
    }
}

// Places keys along the cubic curve and joins them with straight tweens. From frame 1 to 13 in 6
// steps the keys fall every 2 frames, and the first already covers 1 - (5/6)^3, about 42 percent
// of the way. If to is not after from, only pose a is set.
void easeOut(PlacementBuilder& p, int from, Pose a, int to, Pose b, int steps) {
    p.key(from, a.x, a.y, a.scale, a.alpha);
    int last = from;
    for (int i = 1; i <= steps; ++i) {
        int f = from + int(std::lround(double(to - from) * i / steps));
        // On short stretches several steps round to the same frame: from 1 to 4 in 6 steps gives
        // 2, 2, 3, 3, 4, 4, and the repeats are skipped so that each frame gets one key. Progress
        // is taken from the rounded frame, which keeps the keys on the curve.
        if (f <= last) continue;
        double e = ease::cubicOut(ease::progress(f, from, to));
        auto lerp = [e](double u, double v) { return u + (v - u) * e; };
        p.tweenTo(f, lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.scale, b.scale), lerp(a.alpha, b.alpha));
        last = f;
    }
}

// Here last must be a real frame number: 0 does not mean the symbol's end, because the loop would
// not run.
void growingBar(SymbolBuilder& b, Rect track, Paint fill, int first, int last, int hold) {
    const double r = track.h / 2;
    for (int f = first; f <= last; ++f) {
        // A track 100 wide over frames 1 to 5 has widths 0, 25, 50, 75 and 100. Widths under 1 are
        // skipped, so the first frame shows no bar unless the stretch is a single frame, which is
        // full at once.
        double t = last > first ? double(f - first) / (last - first) : 1;
        double w = track.w * t;
        if (w < 1) continue;
        // Short stubs stay round: the radius never exceeds half the width.
        Shape s = Shape::roundRect({track.x, track.y, w, track.h}, std::min(r, w / 2), fill);
        // Each shape lives for one frame, so two widths never overlap; only the full bar stays on
        // for the hold frames.
        b.shape(std::move(s), f, f == last ? last + hold : f);
    }
}

}  // namespace vm::art
