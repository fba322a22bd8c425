#include "assets/level3/zooms.h"


#include <algorithm>

#include "assets/level3/items.h"
#include "assets/level3/locks.h"
#include "assets/puzzle_art.h"
#include "packages/Level3.h"

namespace vm::art::shop {

namespace {


constexpr uint32_t plaster = 0x2E5A4E, plasterDark = 0x16302A, copper = 0xB8683A, copperDark = 0x6A3416;

// The tap area of clickmc: a faint frame with a pale fill and a pointing hand in its corner, so
// the player sees something to tap, not a place to drop an item on (those are rings).
std::string clickSymbol(Library& lib, const std::string& owner, Rect r) {
    const std::string name = owner + ".click";
    SymbolBuilder b(lib, name);
    Pen p{b};
    p.rrect({0, 0, r.w, r.h}, 12, solid(col::lamp, 0.06), solid(col::lamp, 0.5), 2.5);
    p.rrect({6, 6, r.w - 12, r.h - 12}, 9, none(), solid(col::lamp, 0.2), 1.5);
    zoom::placeTapHand(lib, names(), {col::brass, col::outline}, b, {r.w - 18, r.h - 16});
    return name;
}

// The picture of zoom view 18's tiles: a mortar, a pestle and a sprig, cut in three upright
// strips. "L3.Tile18" frame f shows strip f (from the left); "L3.Picture18" shows it whole.
constexpr double kTileW = 110, kTileH = 160, kTilesTop = 112, kTileGap = 8;
std::vector<PicturePiece> mortarPicture() {
    const double W = kTileW * 3, H = kTileH;
    std::vector<PicturePiece> pic;
    pic.push_back({{{0, 0}, {W, 0}, {W, H}, {0, H}}, vertical(0, H, 0xF4E8C8, 0xD8C49A)});
    pic.push_back({{{0, H * 0.78}, {W, H * 0.78}, {W, H}, {0, H}}, solid(0x8A5A30)});
    pic.push_back({arc(W * 0.5, H * 0.5, W * 0.26, H * 0.34, 0, 180, 20), vertical(H * 0.5, H * 0.84, 0x9AA4B0, 0x4A525E)});
    pic.push_back({{{W * 0.22, H * 0.46}, {W * 0.78, H * 0.46}, {W * 0.78, H * 0.52}, {W * 0.22, H * 0.52}}, solid(0x6A7482)});
    pic.push_back({{{W * 0.56, H * 0.5}, {W * 0.62, H * 0.5}, {W * 0.9, H * 0.08}, {W * 0.84, H * 0.04}}, solid(col::woodLight)});
    pic.push_back({{{W * 0.08, H * 0.7}, {W * 0.12, H * 0.7}, {W * 0.2, H * 0.12}, {W * 0.16, H * 0.1}}, solid(0x2E7A3A)});
    for (int i = 0; i < 4; ++i) {
        const double y = H * (0.18 + i * 0.13);
        pic.push_back({{{W * 0.17, y}, {W * 0.3, y - H * 0.05}, {W * 0.18, y + H * 0.04}}, solid(0x3E9A4A)});
        pic.push_back({{{W * 0.15, y + H * 0.02}, {W * 0.04, y - H * 0.04}, {W * 0.14, y + H * 0.06}}, solid(0x3E9A4A)});
    }
    pic.push_back({{{W * 0.3, H * 0.58}, {W * 0.7, H * 0.58}, {W * 0.66, H * 0.62}, {W * 0.34, H * 0.62}}, solid(pal::white, 0.3)});
    return pic;
}
std::string swapTiles(Library& lib) {
    const std::string name = "L3.Tile18";
    if (lib.symbol(name)) return name;
    const Shape border = Shape::rect({0, 0, kTileW, kTileH}, Paint::none(), Paint::solid(col::outline), 3);
    {
        SymbolBuilder b(lib, name, 3);
        b.stopped();
        drawPictureTiles(b, mortarPicture(), 3, 1, kTileW, kTileH, border);
    }
    SymbolBuilder whole(lib, "L3.Picture18");
    drawPictureTiles(whole, mortarPicture(), 1, 1, kTileW * 3, kTileH,
                     Shape::rect({0, 0, kTileW * 3, kTileH}, Paint::none(), Paint::solid(col::outline), 3));
    return name;
}

}  // namespace

Frames sceneFrames(SceneKind kind, OwnLayout own) {
    switch (kind) {
        case SceneKind::SubView:
            return Frames::of({1, 1, 12, 1});
        case SceneKind::Reveal:
            return Frames::of({1, 12, 1, 15, 1});
        case SceneKind::SelfReveal:
            return Frames::of({1, 15, 1});
        case SceneKind::Own:
            if (own == OwnLayout::TilesAfterItem) return Frames::of({1, 12, 1, 15, 1});
            if (own == OwnLayout::TapThenItem) return Frames::of({1, 12, 1, 12, 1});
            return Frames::of({1});
        default:  // Use, Lock, Door: "a1" waiting, "a2" the animation, "a3" the result
            return Frames::of({1, 12, 1});
    }
}

void backdrop(Pen& p) {
    p.rect({0, 0, 680, 480}, solid(0x07100E));
    const Rect card{16, 14, 648, 452};
    p.rrect({card.x - 6, card.y - 6, card.w + 12, card.h + 12}, 26, vertical(card.y, card.bottom(), copper, copperDark));
    p.rrect(card, 20, vertical(card.y, card.bottom(), plaster, plasterDark), solid(copperDark), 3);
    p.glow({340, 230}, 300, 0xFFE0A0, 0.12);
    p.rrect({card.x + 4, card.y + 4, card.w - 8, card.h - 8}, 17, none(), solid(0xFFE0A0, 0.15), 2);
}

void caption(Pen& p, const std::string& text) {
    // Light text with a dark shadow, across the top of the card, below the HUD's buttons, on a
    // plate of the card's own plaster: unseen on the bare card, it keeps the letters clear where a
    // tall prop reaches up behind them.
    const TextStyle style = textStyle(18, pal::cream);
    p.rrect(captionPlate(text, style), 12, solid(mix(plaster, plasterDark, 0.17)), solid(copperDark, 0.6), 1.5);
    shadowedLine(p.b, "", 40, 600, 92, text, style, pal::black, 0.6, 2, p.first, p.last);
}

std::string dropLook(Library& lib, const std::string& owner, Rect area) {
    const std::string name = owner + ".hit";
    SymbolBuilder h(lib, name);
    Pen p{h};
    p.ellipse({0, 0, area.w, area.h}, solid(col::lamp, 0.05), solid(col::lamp, 0.4), 2.5);
    p.ellipse({8, 8, area.w - 16, area.h - 16}, none(), solid(col::lamp, 0.15), 1.5);
    return name;
}

void counter(Pen& p, double y) {
    p.rect({20, y, 640, 448 - y + 12}, vertical(y, 460, 0x6A4028, 0x2E1A0E));
    p.rect({20, y, 640, 10}, vertical(y, y + 10, 0x9A6A40, 0x6A4028));
    p.line({{20, y + 10}, {660, y + 10}}, 0x2E1A0E, 2);
}

void container(Pen& p, Rect r, Body body, uint32_t colour, double open) {
    const uint32_t dark = mix(colour, pal::black, 0.45), light = mix(colour, pal::white, 0.25);
    // The body and its dark inside.
    p.rect({r.x - 6, r.y - 6, r.w + 12, r.h + 12}, vertical(r.y, r.bottom(), light, dark), solid(col::outline), 3);
    p.rect({r.x + 6, r.y + 6, r.w - 12, r.h - 12}, vertical(r.y, r.bottom(), 0x1A120C, 0x2E2018));
    if (body == Body::Chest) {
        for (double x : {r.x + r.w * 0.2, r.x + r.w * 0.8}) p.rect({x - 6, r.y - 6, 12, r.h + 12}, solid(col::ironDark, 0.8));
    }
    // The door, swinging open from its left hinge: narrower as it turns.
    const double w = r.w * (1 - 0.85 * open);
    const Rect d{r.x, r.y, w, r.h};
    p.rect(d, vertical(d.y, d.bottom(), colour, dark), solid(col::outline), 2.5);
    if (w > 30) {
        p.rect({d.x + 10, d.y + 10, d.w - 20, d.h - 20}, none(), solid(light, 0.6), 2);
        if (body == Body::Safe)
            for (double y : {d.y + 16, d.bottom() - 16}) p.circle({d.x + 14, y}, 4, solid(col::steel), solid(col::outline), 1);
    }
}

void lockPlate(Pen& p, Rect r, int zoom) {
    p.rrect(r, 10, vertical(r.y, r.bottom(), col::brassLight, col::brassDark), solid(col::outline), 2.5);
    const DialLock& d = dialLock(zoom);
    const int n = int(d.targets.size());
    const double h = std::min(r.h * 0.62, (r.w - 16) / n / (d.kind == DialKind::Lever ? 0.5 : 0.8));
    const double step = (r.w - 16) / n;
    // The dials all at their first position: the lock's shape, not its answer.
    for (int k = 0; k < n; ++k) drawDialFace(p, zoom, 1, {r.x + 8 + step * (k + 0.5), r.y + r.h / 2}, h);
}

Point dialCentre(int zoom, int k) {
    const DialLock& d = dialLock(zoom);
    const int n = int(d.targets.size());
    const int perRow = n > 8 ? 6 : n;
    const int rows = (n + perRow - 1) / perRow;
    const int row = (k - 1) / perRow, inRow = std::min(perRow, n - row * perRow);
    const double step = d.kind == DialKind::Lever ? 76 : 96;
    return {340 + ((k - 1) % perRow - (inRow - 1) / 2.0) * step, 250 + (row - (rows - 1) / 2.0) * 100};
}

void dialBoard(Pen& p, int zoom) {
    p.rrect({70, 130, 540, 250}, 18, vertical(130, 380, 0x4A2E1E, 0x24140C), solid(col::outline), 3);
    p.rrect({82, 142, 516, 226}, 12, none(), solid(col::brass, 0.5), 2);
    (void)zoom;
}

Point buttonCentre(int zoom, int k) {
    const int n = int(clickLock(zoom).colours.size());
    const double step = zoom == 8 ? 150 : 120;
    return {340 + (k - 1 - (n - 1) / 2.0) * step, zoom == 8 ? 290.0 : 270.0};
}

const zoom::Names& names() {
    static const zoom::Names n{"L3."};
    return n;
}

void defineZoom(Library& lib, const ZoomArt& z) {
    const LevelData& d = level3Data();
    zoom::ZoomView v(lib, names(), zoomShape(d, *d.zoomRow(z.zoom)));
    const Frames f = sceneFrames(z.kind, z.own);
    v.layout(f);
    const std::string innerName = names().inner(z.zoom);
    SymbolBuilder& b = v.inner();
    b.stopped();
    for (int label = 1; label <= int(f.start.size()); ++label) {
        const int a = f.at(label), e = f.end(label);
        for (int fr = a; fr <= e; ++fr) {
            Pen p{b, fr, fr};
            backdrop(p);
            z.view(p, label, e > a ? double(fr - a) / (e - a) : 1.0);
            if (label < int(z.captions.size()) && !z.captions[size_t(label)].empty()) caption(p, z.captions[size_t(label)]);
        }
    }
    // The parts its row asks for, each on the label the row names for it.
    const auto& parts = v.shape().parts;
    auto asks = [&](const char* name) {
        return std::any_of(parts.begin(), parts.end(),
                           [&](const ZoomPart& p) { return p.in == ZoomPart::In::Inner && p.name == name; });
    };
    if (asks("hitMc")) v.dropArea(dropLook(lib, innerName, z.hit), {z.hit.x, z.hit.y});
    if (asks("clickmc")) v.switchPart(clickSymbol(lib, innerName, z.click), {z.click.x, z.click.y});
    if (z.offer) v.pickup(z.offerAt, 1.3);
    std::vector<std::string> symbols;
    std::vector<Point> at;
    if (z.kind == SceneKind::SubView) {
        symbols = {dialSymbol(lib, z.zoom)};
        for (int k = 1; k <= v.pieceCount(); ++k) at.push_back(dialCentre(z.zoom, k));
    } else if (z.kind == SceneKind::Lock) {
        for (int k = 1; k <= v.pieceCount(); ++k) {
            symbols.push_back(buttonSymbol(lib, z.zoom, k));
            at.push_back(buttonCentre(z.zoom, k));
        }
    } else if (z.own == OwnLayout::TilesAfterItem) {
        // Tile i rests in place 4 - i, so the picture is whole when the tiles show 3, 2, 1.
        symbols = {swapTiles(lib)};
        for (int i = 1; i <= v.pieceCount(); ++i)
            at.push_back({340 - 1.5 * kTileW - kTileGap + (3 - i) * (kTileW + kTileGap), kTilesTop});
        b.place("picture", "L3.Picture18", f.at(4), f.end(5)).at(340 - 1.5 * kTileW, kTilesTop);
    }
    if (!at.empty()) v.pieces(symbols, at);

    // The exit door's look is its spot picture m12_2, shut on "a1" and holding the door on "a2".
    if (z.kind == SceneKind::Door) {
        v.spotStates(z.prop);
        v.spotPart("door", z.door);
        return;
    }
    // Each look of the prop in the room, on the zoom clip's own labels, is a drawing of its own
    // over a faint backing of its bounds, so that a tap anywhere on the prop opens the zoom view.
    SymbolBuilder& zc = v.zoomClip();
    zc.stopped();
    const std::string n = std::to_string(z.zoom);
    for (const std::string& label : v.shape().zoomLabels) {
        if (label == "a2") continue;
        const int look = std::stoi(label.substr(1)), fr = v.zoomFrame(label);
        const std::string drawing = zoom::defineArt(lib, names().prefix + "Look" + n + "_" + std::to_string(look),
                                                    [&](Pen& p) { z.prop(p, look); });
        const Rect r = symbolBounds(lib, drawing);
        if (r.w > 0 && r.h > 0) Pen{zc, fr, fr}.rect({r.x - 3, r.y - 3, r.w + 6, r.h + 6}, solid(pal::black, 0.01));
        zc.place("look", drawing, fr, fr);
    }
    if (z.offer) v.zoomItem(z.offerInRoom, 0.55);
}

}  // namespace vm::art::shop
