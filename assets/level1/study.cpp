/*
 * Paints the scenery that level 1's walls and close-ups have in common, as shapes laid back to
 * front, so the order of the calls decides what covers what. A zoom view starts from its row in
 * the level data; the helpers then draw into its close-up or give it a drop area built as a symbol
 * of its own.
 */
#include "assets/level1/study.h"

#include <stdexcept>

#include "engine/zoom_shape.h"
#include "packages/Level1.h"

namespace vm::art::study {

const zoom::Names& names() {
    // Built on the first call, so callers need not care about static initialisation order.
    static const zoom::Names n{"L1."};
    return n;
}

zoom::ZoomView zoomView(Library& lib, int z) {
    const LevelData& d = level1Data();
    const ZoomRow* row = d.zoomRow(z);
    // Stops here with the number in the message, because the next line dereferences the row.
    if (!row) throw std::logic_error("level 1 has no zoom view " + std::to_string(z));
    return zoom::ZoomView(lib, names(), zoomShape(d, *row));
}

void closeupBackdrop(SymbolBuilder& b, uint32_t top, uint32_t bottom, int first, int last) {
    Pen p{b, first, last};
    p.rect({0, 0, 680, 480}, solid(0x070A18));
    // With kFrameTop at 52 the card runs from y 58 to 466, and its 6-unit wooden border starts
    // exactly at 52.
    const Rect card{16, kFrameTop + 6, 648, 466 - kFrameTop - 6};
    p.rrect({card.x - 6, card.y - 6, card.w + 12, card.h + 12}, 26, vertical(card.y, card.bottom(), col::woodLight, col::woodDeep));
    p.rrect(card, 20, vertical(card.y, card.bottom(), top, bottom), solid(col::woodDark), 3);
    // Lamplight falling on the middle of the view.
    glowSpot(b, {340, 220}, 300, col::lamp, 0.16, first, last);
    p.rrect({card.x + 4, card.y + 4, card.w - 8, card.h - 8}, 17, none(), solid(col::lamp, 0.15), 2);
}

void closeupTable(SymbolBuilder& b, double y, int first, int last) {
    Pen p{b, first, last};
    // The height works out as 460 - y, so the table ends at 460 wherever it starts; y must stay
    // above that.
    p.rect({20, y, 640, 448 - y + 12}, vertical(y, 460, col::wood, col::woodDeep));
    p.rect({20, y, 640, 10}, vertical(y, y + 10, col::woodLight, col::wood));
    p.line({{20, y + 10}, {660, y + 10}}, col::woodDeep, 2);
    for (int i = 0; i < 4; ++i) p.line({{40.0 + i * 170, y + 30 + i * 9}, {150.0 + i * 170, y + 34 + i * 9}}, col::woodDark, 2, 0.6);
}

void roomShell(SymbolBuilder& b, double wainscot) {
    Pen p{b};
    p.rect({0, 0, 800, 400}, vertical(0, 400, col::wallLight, col::wallDark));
    // Wallpaper: faint stripes with a small lozenge between them.
    for (double x = 20; x < 800; x += 40) {
        // The gap between two stripes runs from x + 3 to x + 40, which puts the lozenge's centre
        // at x + 21.5.
        p.rect({x, 64, 3, wainscot - 64}, solid(pal::white, 0.035));
        for (double y = 100; y < wainscot - 20; y += 60)
            p.poly({{x + 21.5, y - 5}, {x + 25.5, y}, {x + 21.5, y + 5}, {x + 17.5, y}}, solid(col::lamp, 0.06));
    }
    // Cornice and picture rail.
    p.rect({0, 0, 800, 52}, vertical(0, 52, col::wallDark, col::wall));
    p.rect({0, 52, 800, 12}, vertical(52, 64, col::woodLight, col::woodDark));
    // Wainscot panels, the dado rail on top.
    p.rect({0, wainscot, 800, 400 - wainscot}, vertical(wainscot, 400, col::wood, col::woodDark));
    // Panels end at y 380 whatever the wainscot: at 300 they are 60 high, and at 360 no height is
    // left.
    for (double x = 14; x < 800; x += 112)
        p.rrect({x, wainscot + 20, 92, 400 - wainscot - 40}, 4, vertical(wainscot + 20, 380, col::woodDark, col::wood),
                solid(col::woodDeep, 0.8), 2);
    // Drawn after the panelling to cover its joint with the wallpaper.
    p.rect({0, wainscot - 8, 800, 12}, vertical(wainscot - 8, wainscot + 4, col::woodLight, col::woodDark));
    // Floor boards and the skirting.
    p.rect({0, 400, 800, 80}, vertical(400, 480, col::floorLight, col::floor));
    for (double y : {418.0, 440.0, 464.0}) p.line({{0, y}, {800, y}}, col::woodDeep, 1.5, 0.6);
    // Board ends take the upper three rows in turn, odd ones shifted by 30 to stagger them: i = 2
    // gives x 234, from 440 to 464.
    for (int i = 0; i < 9; ++i) {
        double y0 = i % 3 == 0 ? 400 : i % 3 == 1 ? 418 : 440, y1 = y0 + (i % 3 == 2 ? 24 : 18);
        double x = 40 + i * 97 + (i % 2) * 30;
        p.line({{x, y0}, {x, y1}}, col::woodDeep, 1.5, 0.6);
    }
    p.rect({0, 392, 800, 10}, vertical(392, 402, col::woodDark, col::woodDeep));
}

void caption(SymbolBuilder& b, const std::string& text, uint32_t colour, int first, int last, bool bold, bool onPlate) {
    const TextStyle style = textStyle(18, colour, bold);
    // The plate goes down before the letters and is measured with their own style.
    if (onPlate) Pen{b, first, last}.rrect(captionPlate(text, style), 12, solid(col::woodDeep), solid(col::brassDark), 2);
    shadowedLine(b, "", 40, 600, 92, text, style, pal::black, 0.6, 2, first, last);
}

void sceneCaptions(SymbolBuilder& b, const zoom::Frames& beats, const std::string& look, const std::string& found,
                   const std::string& subView, bool onPlate) {
    // Labels count from 1, so the size is also the last label. A sub-view caption needs at least
    // three labels, or it would share "a2" with the closing one.
    const int last = int(beats.start.size());
    caption(b, look, pal::mist, beats.at(1), beats.end(1), false, onPlate);
    if (!subView.empty()) caption(b, subView, pal::cream, beats.at(2), beats.end(2), true, onPlate);
    caption(b, found, col::lamp, beats.at(last), beats.end(last), true, onPlate);
}

void placeHitArea(Library& lib, zoom::ZoomView& v, const std::string& owner, Rect area) {
    const std::string name = owner + ".hit";
    SymbolBuilder h(lib, name);
    Pen p{h};
    // Drawn from the symbol's own origin, since the placement below adds the area's corner. The
    // area's corners fall outside the ring.
    p.ellipse({0, 0, area.w, area.h}, solid(col::lamp, 0.05), solid(col::lamp, 0.35), 2.5);
    p.ellipse({8, 8, area.w - 16, area.h - 16}, none(), solid(col::lamp, 0.15), 1.5);
    v.dropArea(name, {area.x, area.y});
}

SymbolBuilder& closeUpScene(zoom::ZoomView& v, const zoom::Frames& beats, uint32_t top, uint32_t bottom) {
    // The frames are laid out before the ground is drawn, and what the caller adds afterwards lies
    // over it.
    v.layout(beats);
    closeUp(v.inner(), top, bottom);
    return v.inner();
}

std::string switchArt(Library& lib, const std::string& name, Point hand, const std::function<void(Pen&)>& draw, double scale) {
    SymbolBuilder b(lib, name);
    Pen p{b};
    draw(p);
    // Drawn last to lie on top. A switch placed at 0.5 gets a mark of scale 2, which shows at 1;
    // scale must not be 0.
    zoom::placeTapHand(lib, names(), {col::brass, col::outline}, b, hand, 1 / scale);
    return name;
}

void dropZone(Library& lib, zoom::ZoomView& v, const std::string& symbol, Point c, double size) {
    {
        SymbolBuilder h(lib, symbol);
        Pen p{h};
        const double r = size / 2;
        // The faint discs add up towards the middle: size 100 gives radii 50, 44, 38, 32 and 26,
        // so opacity grows from 0.035 to about 0.16.
        for (int i = 0; i < 5; ++i) p.circle({0, 0}, r * (1 - i * 0.12), solid(col::lamp, 0.035));
        p.circle({0, 0}, r * 0.62, none(), solid(col::lamp, 0.22), 2);
    }
    v.dropArea(symbol, c);
}

}  // namespace vm::art::study
