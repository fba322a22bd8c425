/*
 * Draws the menus, the loader, the game screen's curtain and the level-complete sequence from
 * vector shapes, and stores them in a Library as named symbols. Small helpers paint into a builder
 * handed to them over a first..last frame range, while the symbol makers create builders of their
 * own. Symbols refer to one another by name only, so a name used in a placement must match the
 * name it was defined under. addShellArt works from the pieces upwards and ends with root, whose
 * five-frame MainClass holds one screen per frame. Within a frame, what is added later lies on
 * top.
 */
#include "assets/shell_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/kit.h"

namespace vm {

using namespace art;

namespace {

// ---------------------------------------------------------------- the night scene behind the menus

// Deterministic scatter for stars and sparkles.
struct Scatter {
    // The whole state of the sequence: two Scatters with equal seeds give equal numbers, which
    // keeps the star fields the same on every build.
    uint32_t seed;
    double next() {
        // Unsigned arithmetic wraps modulo 2^32, so the overflow here is well defined and part of
        // the generator.
        seed = seed * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a generator, and scales the other 24
        // to 0 <= value < 1. Seed 7 steps to 1025555898, which shifts down to 4006077 and gives
        // about 0.239.
        return double(seed >> 8) / double(1u << 24);
    }
};

// Paints the backdrop that must come first, since the gradient covers the whole stage and would
// hide anything drawn before it on the same frames.
void skyAndStars(SymbolBuilder& b, int first, int last) {
    b.shape(Shape::rect({0, 0, kStageW, kStageH},
                        Paint::linear({0, 0}, {0, kStageH},
                                      {{0, Color::rgb(pal::night)},
                                       {0.55, Color::rgb(pal::indigo)},
                                       {1, Color::rgb(mix(pal::indigo, pal::teal, 0.8))}})),
            first, last);
    Scatter s{7};
    for (int i = 0; i < 46; ++i) {
        // Four draws per star, in this order; adding, removing or swapping one changes every star
        // after it. The radius runs from 0.8 to under 2.4 and the opacity from 0.35 to under 0.95.
        double x = s.next() * kStageW, y = s.next() * 300, r = 0.8 + s.next() * 1.6, a = 0.35 + s.next() * 0.6;
        // Skips only after all four draws, so moving this rectangle leaves the remaining stars
        // where they are. It tests the centre alone, so a star just outside may reach in by its
        // radius, and fewer than 46 stars may be drawn.
        if (Rect{200, 40, 400, 160}.contains({x, y})) continue;  // keep the title clear
        b.shape(Shape::ellipse({x - r, y - r, 2 * r, 2 * r}, Paint::solid(pal::cream, a)), first, last);
    }
    // A few brighter stars with a cross of light.
    for (Point p : {Point{250, 60}, Point{655, 48}, Point{470, 26}, Point{770, 150}}) {
        // The halo goes under the star's points, which would otherwise be tinted by it.
        glowSpot(b, p, 9, pal::cream, 0.5, first, last);
        b.shape(star(p, 5, Paint::solid(pal::white), {}, 0, 0.3), first, last);
    }
}

void moon(SymbolBuilder& b, Point c, double r, int first, int last) {
    // The halo reaches 2.6 radii and is drawn before the disc, so only the part outside the disc
    // shows.
    glowSpot(b, c, r * 2.6, pal::amberLight, 0.28, first, last);
    b.shape(Shape::ellipse({c.x - r, c.y - r, 2 * r, 2 * r}, vertical(c.y - r, c.y + r, 0xFFF8E6, 0xF3DDAE)), first, last);
    // Offsets and sizes are fractions of r, so the craters keep their places at any moon size. For
    // r = 40 the first sits 14 left and 8 up with a radius of 8, well inside the disc.
    auto crater = [&](double dx, double dy, double cr) {
        b.shape(Shape::ellipse({c.x + dx - cr, c.y + dy - cr, 2 * cr, 2 * cr}, Paint::solid(0xD9BE8A, 0.55)), first, last);
    };
    crater(-r * 0.35, -r * 0.2, r * 0.2);
    crater(r * 0.3, r * 0.25, r * 0.14);
    crater(r * 0.05, -r * 0.5, r * 0.09);
}

// The house on its hill: a gabled hall with a tower, lit windows and a glowing door.
void house(SymbolBuilder& b, int first, int last) {
    const uint32_t wall = 0x0E1634, roof = 0x090E24;
    // The common floor line of tower, hall and door. Wall heights are derived from it, for example
    // 420 - 230 = 190 for the tower, so moving a wall's top keeps its foot on the hill.
    const double base = 420;
    // Drawn at its place on the hill, 30 to the right of the numbers below.
    auto shifted = [](std::vector<Point> pts) {
        // The list is taken by value, so this changes the lambda's own copy, which is then
        // returned.
        for (auto& p : pts) p.x += 30;
        return pts;
    };
    auto moved = [](Rect r) { return Rect{r.x + 30, r.y, r.w, r.h}; };
    // Tower.
    b.shape(Shape::rect(moved({610, 230, 70, base - 230}), Paint::solid(wall)), first, last);
    // The roof overhangs the tower by 10 on both sides and reaches down to y = 234, 4 below the
    // wall's top at 230, so no sky shows at the joint. The hall's roof overlaps its wall by 4 in
    // the same way.
    b.shape(Shape::polygon(shifted({{600, 234}, {645, 160}, {690, 234}}), Paint::solid(roof)), first, last);
    b.shape(Shape::line(shifted({{645, 160}, {645, 140}}), Paint::solid(roof), 3), first, last);
    // Hall.
    b.shape(Shape::rect(moved({520, 300, 230, base - 300}), Paint::solid(wall)), first, last);
    b.shape(Shape::polygon(shifted({{506, 304}, {590, 248}, {680, 248}, {764, 304}}), Paint::solid(roof)), first, last);
    b.shape(Shape::rect(moved({720, 256, 18, 34}), Paint::solid(roof)), first, last);
    // Lit windows, each with a warm glow and a cross bar.
    auto window = [&](Rect w) {
        // Shifts first, so the glow, the pane and both bars below are all derived from the final
        // place.
        w = moved(w);
        glowSpot(b, w.centre(), w.w * 1.4, pal::amber, 0.35, first, last);
        b.shape(Shape::rect(w, vertical(w.y, w.bottom(), pal::amberLight, pal::amber)), first, last);
        b.shape(Shape::line({{w.x + w.w / 2, w.y}, {w.x + w.w / 2, w.bottom()}}, Paint::solid(wall), 2), first, last);
        b.shape(Shape::line({{w.x, w.y + w.h / 2}, {w.right(), w.y + w.h / 2}}, Paint::solid(wall), 2), first, last);
    };
    window({632, 256, 26, 34});
    window({545, 326, 30, 36});
    window({700, 326, 30, 36});
    // Arched door.
    std::vector<Point> door = arc(667, 370, 20, 20, 180, 360, 12);
    // The arc runs from (647, 370) over its top at y = 350 to (687, 370), so the floor corners
    // must follow right, then left; the other order would cross the door's sides. These x values
    // are final: the door does not go through the 30 shift, unlike the walls, roofs and windows.
    door.push_back({687, base});
    door.push_back({647, base});
    glowSpot(b, {667, 392}, 46, pal::amber, 0.3, first, last);
    b.shape(Shape::polygon(door, vertical(350, base, pal::amberLight, pal::amberDark)), first, last);
}

// Layers the landscape from far to near, with the house between its own hill and the foreground.
// Changing the order would let a hill cover the building.
void hillsAndTree(SymbolBuilder& b, int first, int last) {
    // Far hill.
    std::vector<Point> far = arc(300, 520, 520, 150, 180, 360, 24);
    b.shape(Shape::polygon(far, Paint::solid(0x0D3346)), first, last);
    // The house's hill, then the near ground.
    std::vector<Point> mid = arc(670, 470, 260, 60, 180, 360, 24);
    // This hill peaks at y = 410 and is still at about 417 and 416 under the hall's ends, x = 550
    // and 780. Both are above the floor line of 420, so the house stands on it without a gap; a
    // flatter or narrower hill would leave it floating.
    b.shape(Shape::polygon(mid, Paint::solid(0x0A2836)), first, last);
    house(b, first, last);
    std::vector<Point> near = {{0, 430}};
    // Lays 21 points from the left edge to the right along a sine wave, with y between 426 and
    // 446. The two bottom corners added afterwards, right then left, close the outline.
    for (int i = 0; i <= 20; ++i) {
        double x = kStageW * i / 20;
        near.push_back({x, 436 + 10 * std::sin(i * 0.9)});
    }
    near.push_back({kStageW, kStageH});
    near.push_back({0, kStageH});
    b.shape(Shape::polygon(near, Paint::solid(0x061A24)), first, last);
    // A crooked tree on the left.
    const uint32_t bark = 0x051219;
    b.shape(Shape::polygon({{88, 440}, {98, 330}, {84, 280}, {94, 278}, {108, 326}, {112, 440}}, Paint::solid(bark)),
            first, last);
    b.shape(Shape::line({{100, 330}, {140, 296}, {162, 300}}, Paint::solid(bark), 5), first, last);
    b.shape(Shape::line({{96, 350}, {60, 318}, {44, 322}}, Paint::solid(bark), 4), first, last);
    // The crown comes after the wood so that it hides the trunk's cut top and the tip of the right
    // branch.
    for (Rect blob : {Rect{40, 210, 110, 90}, Rect{80, 190, 110, 90}, Rect{120, 250, 70, 60}, Rect{20, 260, 80, 60}})
        b.shape(Shape::ellipse(blob, Paint::solid(0x07202B)), first, last);
}

// Takes one frame range for the whole scene, so screens that share it show the same drawing. The
// sky has to be first because it fills the stage.
void nightScene(SymbolBuilder& b, int first, int last) {
    skyAndStars(b, first, last);
    moon(b, {120, 92}, 40, first, last);
    hillsAndTree(b, first, last);
}

// ---------------------------------------------------------------- buttons

constexpr double kLevelW = 190, kLevelH = 250;

// L1..L3: frame 1 open (the number in an amber disc), frame 2 locked (greyed, a padlock and the
// "watch a video" badge).
void levelButton(Library& lib, int n) {
    SymbolBuilder b(lib, "LevelButton" + std::to_string(n), 2);
    const std::string name = "Level " + std::to_string(n);
    const Rect box{0, 0, kLevelW, kLevelH};
    const Point disc{kLevelW / 2, 98};
    const double r = 56;
    // Paints the card for one frame. The dark slab has the full height of 250 and the body on it
    // only 242, so 8 units of slab stay visible below as the raised edge.
    auto face = [&](uint32_t top, uint32_t mid, uint32_t bottom, uint32_t rim, int frame) {
        b.shape(Shape::roundRect(box, 24, Paint::solid(mix(rim, pal::black, 0.35))), frame, frame);
        Rect body{0, 0, kLevelW, kLevelH - 8};
        b.shape(Shape::roundRect(body, 24,
                                 Paint::linear({0, 0}, {0, body.h},
                                               {{0, Color::rgb(top)}, {0.5, Color::rgb(mid)}, {1, Color::rgb(bottom)}}),
                                 Paint::solid(rim), 4),
                frame, frame);
        // The gloss fades to fully transparent at y = 80, exactly its lower edge, so no line shows
        // where it ends.
        b.shape(Shape::roundRect({10, 10, kLevelW - 20, 70}, 16,
                                 Paint::linear({0, 10}, {0, 80},
                                               {{0, Color::rgb(pal::white, 0.22)}, {1, Color::rgb(pal::white, 0.0)}})),
                frame, frame);
    };

    // Open.
    face(pal::tealLight, pal::teal, pal::tealDark, pal::amber, 1);
    glowSpot(b, disc, r * 1.5, pal::amberLight, 0.35, 1, 1);
    b.shape(Shape::ellipse({disc.x - r, disc.y - r, 2 * r, 2 * r}, vertical(disc.y - r, disc.y + r, pal::amberLight, pal::amber),
                           Paint::solid(pal::amberDark), 4),
            1, 1);
    // Texts of the two states reuse the names "title" and "hint" on separate frames, while
    // "number" exists on frame 1 only. Code that looks up "number" on a locked button will not
    // find one drawn here.
    centredLine(b, "number", 0, kLevelW, disc.y, std::to_string(n), textStyle(62, pal::ink, true), 1, 1);
    shadowedLine(b, "title", 0, kLevelW, 186, name, textStyle(26, pal::cream, true), pal::black, 0.4, 2, 1, 1);
    centredLine(b, "hint", 0, kLevelW, 218, "Tap to play", textStyle(15, pal::mist), 1, 1);

    // Locked.
    face(pal::stoneLight, pal::stone, pal::stoneDark, pal::stoneDark, 2);
    b.shape(Shape::ellipse({disc.x - r, disc.y - r, 2 * r, 2 * r}, vertical(disc.y - r, disc.y + r, 0x5D6475, 0x3E4352),
                           Paint::solid(0x2F333E), 4),
            2, 2);
    drawIcon(b, Icon::Padlock, {disc.x, disc.y + 2}, 64, 0xC9CED8, 2, 2);
    shadowedLine(b, "title", 0, kLevelW, 186, name, textStyle(26, 0xE2E5EB, true), pal::black, 0.35, 2, 2, 2);
    TextStyle hint = textStyle(15, pal::cream, false, TextAlign::Left);
    // The badge and the text are centred as one group, so the text has to be measured first.
    double hintW = textWidth("Watch to unlock", hint);
    // The group is the badge's diameter of 22, a gap of 6 and the text. With a text width of 106
    // it is 134 wide and x0 is 28: the badge covers 28 to 50 and the text 56 to 162, leaving 28 on
    // the right as well.
    double x0 = (kLevelW - (22 + 6 + hintW)) / 2;
    videoBadge(b, {x0 + 11, 218}, 11, pal::amber, pal::ink, 2, 2);
    // The 4 extra units widen the box to the right only; as the text is left-aligned, they do not
    // move it.
    centredLine(b, "hint", x0 + 28, hintW + 4, 218, "Watch to unlock", hint, 2, 2);
}

void buttons(Library& lib) {
    // The style comes from a lambda called on the spot, which adjusts its own copy of the preset,
    // so the changes stay with this one button.
    defineButton(lib, "PlayButton", 240, 84, "Play", [] {
        ButtonStyle s = amberButton();
        s.textSize = 36;
        s.radius = 26;
        s.outlineWidth = 4;
        return s;
    }(), Icon::Play);
    defineButton(lib, "RateButton", 136, 52, "Rate", [] {
        ButtonStyle s = tealButton();
        s.textSize = 21;
        s.radius = 18;
        return s;
    }(), Icon::Star);
    defineButton(lib, "NextButton", 176, 62, "Next", [] {
        ButtonStyle s = amberButton();
        s.textSize = 27;
        s.radius = 20;
        return s;
    }(), Icon::Arrow);
    defineLinkButton(lib, "PrivacyLink", 188, 40, "Privacy policy", pal::mist, 17);
    for (int n = 1; n <= 3; ++n) levelButton(lib, n);

    // The four dialog buttons. Their symbol names are repeated in dialogs(), and a pair has to fit
    // side by side in its dialog: 2 x 176 = 352 in a width of 500, and 2 x 150 = 300 in 460.
    ButtonStyle dialog = amberButton();
    dialog.textSize = 22;
    defineButton(lib, "WatchButton", 176, 58, "Watch", dialog, Icon::Play);
    ButtonStyle decline = stoneButton();
    decline.textSize = 22;
    defineButton(lib, "NotNowButton", 176, 58, "Not now", decline);
    ButtonStyle leave = roseButton();
    leave.textSize = 24;
    defineButton(lib, "YesButton", 150, 58, "Yes", leave);
    ButtonStyle stay = tealButton();
    stay.textSize = 24;
    defineButton(lib, "NoButton", 150, 58, "No", stay);
}

void dialogs(Library& lib) {
    // Each pair joins a name for the button with one of the symbols made in buttons(); a rename
    // there has to be repeated here.
    defineDialog(lib, "UnlockDialog",
                 {"Locked level", {"Watch a short video to unlock this level"},
                  {{"levelYes", "WatchButton"}, {"levelNo", "NotNowButton"}}, Icon::Padlock, 500, 262});
    defineDialog(lib, "ExitDialog",
                 {"Leave the game?", {"Your progress in this room is kept."},
                  {{"exYes", "YesButton"}, {"exNo", "NoButton"}}, Icon::Arrow, 460, 262});
}

// ---------------------------------------------------------------- the loader (root frame 1)

// The loader's labels: a1 rests on the still title; from a2 the key slides to the door's lock
// while the bar fills; a5 is its last frame.
constexpr int kLoaderA2 = 2, kLoaderA3 = 25, kLoaderA4 = 40, kLoaderA5 = 100;

// An arched wooden door with a glowing keyhole; (cx, top) is the middle of its arch's top.
void door(SymbolBuilder& b, double cx, double top, double w, double h, int first = 1, int last = 0) {
    const double r = w / 2;
    // Outline of the door moved inwards by inset, or outwards when it is negative, around the same
    // arch centre. With w = 104, an inset of -10 gives a radius of 62 instead of 52 and lifts the
    // top by 10, but lowers the foot by only 3, so the frame barely dips into the step.
    auto archOf = [&](double inset) {
        std::vector<Point> p = arc(cx, top + r, r - inset, r - inset, 180, 360, 20);
        p.push_back({cx + r - inset, top + h - inset * 0.3});
        p.push_back({cx - r + inset, top + h - inset * 0.3});
        return p;
    };
    glowSpot(b, {cx, top + h * 0.55}, h * 0.95, pal::amber, 0.22, first, last);
    // The larger arch lies under the door leaf drawn later, which leaves just its rim visible as
    // the frame.
    b.shape(Shape::polygon(archOf(-10), vertical(top - 10, top + h, 0x3A2A4E, 0x1D1430)), first, last);  // frame
    b.shape(Shape::roundRect({cx - r - 24, top + h + 2, w + 48, 12}, 4, vertical(top + h, top + h + 14, 0x5B6378, 0x2E3344)),
            first, last);  // the step
    b.shape(Shape::polygon(archOf(0), vertical(top, top + h, 0x8A5A32, 0x4E2F18), Paint::solid(0x2A170A), 3), first,
            last);
    // Planks and iron bands.
    for (double dx : {-r * 0.34, 0.0, r * 0.34})
        b.shape(Shape::line({{cx + dx, top + (dx == 0 ? 3 : r * 0.12)}, {cx + dx, top + h - 2}}, Paint::solid(0x3A220F, 0.8), 2),
                first, last);
    // The bands span nearly the full width, so they must lie below the curve of the arch. For the
    // loader's 104 x 170 door the curve ends 52 below the top and the bands start at 64.6 and 136;
    // a wider or lower door could push the upper band's ends outside the outline.
    for (double y : {top + h * 0.38, top + h * 0.8})
        b.shape(Shape::rect({cx - r + 2, y, w - 4, 8}, Paint::solid(0x2B2B38)), first, last);
}

void loaderArt(Library& lib) {
    {
        SymbolBuilder k(lib, "LoaderKey");
        // A darkened copy, 2 right and 3 down, serves as the shadow and must be drawn before the
        // bright key.
        drawIcon(k, Icon::Key, {2, 3}, 70, mix(pal::amberDark, pal::black, 0.3));
        drawIcon(k, Icon::Key, {0, 0}, 70, pal::amberLight);
        k.shape(Shape::ellipse({-28, -6, 10, 5}, Paint::solid(pal::white, 0.6)));
    }
    SymbolBuilder b(lib, "LoaderScreen", kLoaderA5);
    b.label(1, "a1").label(kLoaderA2, "a2").label(kLoaderA3, "a3").label(kLoaderA4, "a4").label(kLoaderA5, "a5");
    b.shape(Shape::rect({0, 0, kStageW, kStageH},
                        Paint::linear({0, 0}, {0, kStageH},
                                      {{0, Color::rgb(pal::night)}, {0.6, Color::rgb(pal::indigo)}, {1, Color::rgb(pal::tealDark)}})));
    // A seed other than the menu's, so the two star fields differ.
    Scatter s{99};
    for (int i = 0; i < 36; ++i) {
        double x = s.next() * kStageW, y = s.next() * kStageH, r = 0.8 + s.next() * 1.4;
        // The opacity is the only draw inside this call. A second one here would leave the order
        // of the two draws to the compiler, since C++ does not fix the order in which arguments
        // are evaluated.
        b.shape(Shape::ellipse({x - r, y - r, 2 * r, 2 * r}, Paint::solid(pal::cream, 0.25 + s.next() * 0.4)));
    }
    const double cx = 400, top = 44, dw = 104, dh = 170;
    door(b, cx, top, dw, dh);
    // The keyhole: dark while waiting, glowing once the key arrives.
    const Point hole{cx + 30, top + dh * 0.6};
    // The frame on which the key stops. The dark keyhole ends one frame earlier and the glow
    // starts on it, so all three stay in step when this number changes.
    const int arrive = 88;
    b.shape(Shape::ellipse({hole.x - 6, hole.y - 10, 12, 12}, Paint::solid(0x120A05)), 1, arrive - 1);
    b.shape(Shape::polygon({{hole.x - 3, hole.y - 4}, {hole.x + 3, hole.y - 4}, {hole.x + 5, hole.y + 10}, {hole.x - 5, hole.y + 10}},
                           Paint::solid(0x120A05)),
            1, arrive - 1);
    // A last frame of 0 means through the symbol's end, here frames 88 to 100.
    glowSpot(b, hole, 40, pal::amberLight, 0.8, arrive, 0);

    outlinedLine(b, "title", 0, kStageW, 282, "Vellmora", textStyle(64, pal::amber, true), 0x3A1C02, 3);
    centredLine(b, "subtitle", 0, kStageW, 330, "Escape the house", textStyle(22, pal::mist));

    // The bar: a track, the fill growing from a2 to a5, and a shine on top.
    const Rect track{250, 386, 300, 20};
    b.shape(Shape::roundRect({track.x - 4, track.y - 4, track.w + 8, track.h + 8}, 14, Paint::solid(pal::black, 0.45),
                             Paint::solid(pal::cardEdge), 2));
    // The fill grows over frames 2 to 100, between the track below it and the shine, which is
    // added afterwards so that it lies over the fill.
    growingBar(b, track, vertical(track.y, track.bottom(), pal::amberLight, pal::amber), kLoaderA2, kLoaderA5);
    b.shape(Shape::roundRect({track.x + 6, track.y + 3, track.w - 12, 5}, 2.5, Paint::solid(pal::white, 0.18)));

    // "Loading" with its dots counting up, left-aligned so the word stays still.
    TextStyle ls = textStyle(19, pal::cream, false, TextAlign::Left);
    // Centres the longest form of the word; the shorter forms start at the same x, so the dots
    // appear without moving the letters.
    double lx = cx - textWidth("Loading...", ls) / 2;
    centredLine(b, "loading", lx, 200, 438, "Loading...", ls, 1, 1);
    const char* dots[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    // Each text lasts 6 frames and the four repeat. The 17th step starts at f = 98, where i % 4
    // would give the bare word; because 98 + 6 is past 100, it shows the full "Loading..."
    // instead, and its range is cut to 98..100 to stay inside the symbol.
    for (int f = kLoaderA2, i = 0; f <= kLoaderA5; f += 6, ++i)
        centredLine(b, "loading", lx, 200, 438, f + 6 > kLoaderA5 ? "Loading..." : dots[i % 4], ls, f,
                    std::min(f + 5, kLoaderA5));

    // The key slides in from the left to the lock and stays there.
    PlacementBuilder key = b.place("key", "LoaderKey").at(-80, hole.y);
    // Holds the key beyond the left edge from frame 2 until the slide starts at frame 8.
    key.key(kLoaderA2, -80, hole.y);
    // The slide ends with the key's origin at x = 400, 30 left of the keyhole's centre at 430. No
    // later key is set, so it rests there up to frame 100.
    easeOut(key, kLoaderA2 + 6, {-80, hole.y}, arrive, {hole.x - 30, hole.y}, 8);
}

// ---------------------------------------------------------------- the game screen's loader

// Loadpan_mc: a1 (1) shows nothing; a2 (2) closes the curtains over the level with "Loading...";
// from a3 (30) they open; a4 (90) is its end, empty again.
constexpr int kPanA2 = 2, kPanA3 = 30, kPanA4 = 90, kPanOpen = 52;

// Draws one half of the curtain. The left half covers x from 0 to w; the right one starts at -10
// and is placed at the middle of the stage, so the two share a strip 20 wide and no gap shows
// between them when closed.
void curtain(Library& lib, const std::string& name, bool left) {
    SymbolBuilder b(lib, name);
    const double w = kStageW / 2 + 10;  // the halves overlap in the middle
    const double x0 = left ? 0 : -10;
    b.shape(Shape::rect({x0, 0, w, kStageH}, Paint::solid(0x241A52)));
    // Folds: bands shaded dark to light to dark.
    const int folds = 6;
    // The bands are dark at both edges and light in between, so neighbours meet dark on dark and
    // read as folds.
    for (int i = 0; i < folds; ++i) {
        double fx = x0 + w * i / folds, fw = w / folds;
        b.shape(Shape::rect({fx, 0, fw, kStageH},
                            Paint::linear({fx, 0}, {fx + fw, 0},
                                          {{0, Color::rgb(0x140E36)}, {0.45, Color::rgb(0x3C2F7E)}, {1, Color::rgb(0x17103A)}})));
    }
    // Shade from the pelmet and towards the floor.
    b.shape(Shape::rect({x0, 0, w, kStageH},
                        Paint::linear({0, 0}, {0, kStageH},
                                      {{0, Color::rgb(pal::black, 0.35)}, {0.3, Color::rgb(pal::black, 0.0)},
                                       {0.8, Color::rgb(pal::black, 0.0)}, {1, Color::rgb(pal::black, 0.4)}})));
    // The pelmet with a scalloped fringe.
    b.shape(Shape::rect({x0, 0, w, 40}, vertical(0, 40, 0x5A1E3A, 0x3A1026)));
    // The scallops share the cloth's width exactly: one hanging past its edge would be seen on its
    // own at the stage's edge as the curtain slides away.
    const int scallops = int(w / 28);
    // The division above rounds down, and both ends are computed from the index rather than by
    // adding a rounded step, so the last scallop ends exactly at the cloth's edge. A w of 410
    // gives 14 scallops of about 29.3 each.
    for (int i = 0; i < scallops; ++i) {
        const double from = x0 + w * i / scallops, to = x0 + w * (i + 1) / scallops;
        b.shape(Shape::ellipse({from, 28, to - from, 22}, vertical(28, 50, 0x5A1E3A, 0x2E0C1E)));
    }
    // Covers y = 38 to 42 and so hides the seam at 40, where the pelmet ends over the scallops.
    b.shape(Shape::rect({x0, 38, w, 4}, Paint::solid(pal::amber)));
    // The gold trim along the inner edge.
    double edge = left ? x0 + w - 12 : x0;
    // The inner edge is the right end of the left half and the left end of the right half. The
    // trim is drawn last, so it also lies over the fringe below the pelmet.
    b.shape(Shape::rect({edge, 40, 12, kStageH - 40}, horizontal(edge, edge + 12, pal::amberLight, pal::amberDark)));
}

void gameLoaderArt(Library& lib) {
    curtain(lib, "CurtainLeft", true);
    curtain(lib, "CurtainRight", false);
    {
        // The medallion between the curtains, its dots counting up on a loop of its own.
        SymbolBuilder e(lib, "LoadingEmblem", 24);
        const double r = 62;
        glowSpot(e, {0, 0}, r * 1.8, pal::amberLight, 0.4);
        e.shape(Shape::ellipse({-r - 5, -r - 5, 2 * r + 10, 2 * r + 10}, Paint::solid(pal::amberDark)));
        e.shape(Shape::ellipse({-r, -r, 2 * r, 2 * r}, vertical(-r, r, pal::amberLight, pal::amber), Paint::solid(0xFFE7A8), 2));
        e.shape(Shape::ellipse({-r + 10, -r + 10, 2 * r - 20, 2 * r - 20}, Paint::none(), Paint::solid(pal::amberDark, 0.6), 2));
        drawIcon(e, Icon::Key, {0, 0}, 74, pal::ink);
        TextStyle ls = textStyle(22, pal::cream, true, TextAlign::Left);
        double lx = -textWidth("Loading...", ls) / 2;
        const char* dots[] = {"Loading", "Loading.", "Loading..", "Loading..."};
        // Four texts of 6 frames fill the 24-frame loop exactly: 1..6, 7..12, 13..18 and 19..24.
        // Changing the length of a step means changing the symbol's frame count too.
        for (int i = 0; i < 4; ++i) {
            TextStyle sh = ls;
            sh.color = Color::rgb(pal::black, 0.6);
            // The shadow copy is 2 right and 2 down under the real line and has no name, so only
            // the line on top carries "loading".
            centredLine(e, "", lx + 2, 220, r + 42, dots[i], sh, 1 + 6 * i, 6 + 6 * i);
            centredLine(e, "loading", lx, 220, r + 40, dots[i], ls, 1 + 6 * i, 6 + 6 * i);
        }
    }
    SymbolBuilder b(lib, "GameLoader", kPanA4);
    b.label(1, "a1").label(kPanA2, "a2").label(kPanA3, "a3").label(kPanA4, "a4");
    // From a3 the medallion fades out first, and only then do the curtains part, so the medallion
    // and its word are never seen over the page between them.
    const int part = kPanA3 + 8;
    // Both curtains exist on frames 2 to 52 only, which leaves frame 1 and frames 53 to 90 empty.
    PlacementBuilder l = b.place("curtainLeft", "CurtainLeft", kPanA2, kPanOpen);
    // Pins the closed position at a3, so the curtain stays still until the parting starts at frame
    // 38.
    l.key(kPanA3, 0, 0);
    // The left half's right edge is 10 past the middle, so a move of half the stage plus 20 leaves
    // it 10 outside. The right half, ending at kStageW + 20 with its cloth starting at -10, also
    // clears the stage by 10.
    easeOut(l, part, {0, 0}, kPanOpen, {-kStageW / 2 - 20, 0});
    PlacementBuilder r = b.place("curtainRight", "CurtainRight", kPanA2, kPanOpen).at(kStageW / 2, 0);
    r.key(kPanA3, kStageW / 2, 0);
    easeOut(r, part, {kStageW / 2, 0}, kPanOpen, {kStageW + 20, 0});
    PlacementBuilder e = b.place("emblem", "LoadingEmblem", kPanA2, part).at(400, 220);
    // Fades to opacity 0 while growing to 1.15 over frames 30 to 38. Its placement ends on that
    // same frame, so it is invisible by the time it is removed.
    e.key(kPanA3, 400, 220).tweenTo(part, 400, 220, 1.15, 0);
}

// ---------------------------------------------------------------- the level-complete sequence

// ins: a1 (1) shows nothing; from a2 (2) the stage dims, the banner drops in and three stars pop
// up one after another; a3 (32) to a4 (92) it holds with sparkles; a4 is its last frame.
constexpr int kInsA2 = 2, kInsA3 = 32, kInsA4 = 92;

void completeArt(Library& lib) {
    {
        SymbolBuilder d(lib, "DimLayer");
        dimStage(d, 0.7);
    }
    {
        // Soft rays around the banner's centre.
        SymbolBuilder r(lib, "Rays");
        const int n = 14;
        for (int i = 0; i < n; ++i) {
            // Rays start every 360 / 14, about 25.7 degrees, converted to radians. The 0.12 is
            // already in radians, about 6.9 degrees, so the gaps are wider than the rays.
            double a0 = (i * 360.0 / n) * kPi / 180, a1 = a0 + 0.12;
            r.shape(Shape::polygon({{0, 0}, {420 * std::cos(a0), 420 * std::sin(a0)}, {420 * std::cos(a1), 420 * std::sin(a1)}},
                                   Paint::solid(pal::amberLight, 0.07)));
        }
        glowSpot(r, {0, 0}, 220, pal::amberLight, 0.25);
    }
    {
        // The ribbon banner, centred on its origin.
        SymbolBuilder b(lib, "CompleteBanner");
        const double w = 440, h = 96;
        for (int side : {-1, 1}) {
            // side mirrors the ribbon's tail. On the right, x is 200, the tip 276 and the notch
            // 254; as the body reaches to 220 and is drawn later, it covers the tail's inner end.
            double x = side * (w / 2 - 20), tail = side * (w / 2 + 56);
            b.shape(Shape::polygon({{x, -h / 2 + 22}, {tail, -h / 2 + 22}, {tail - side * 22, 12}, {tail, h / 2 + 18}, {x, h / 2 + 18}},
                                   Paint::solid(pal::amberDark), Paint::solid(0x6A3C04), 2));
            // The darker triangle joins the body's lower edge to the tail hanging 18 below it, so
            // the ribbon looks folded behind the banner.
            b.shape(Shape::polygon({{x, h / 2 + 18}, {side * (w / 2 - 20), h / 2}, {side * (w / 2), h / 2}},
                                   Paint::solid(0x5A3203)));
        }
        b.shape(Shape::roundRect({-w / 2, -h / 2, w, h}, 16, vertical(-h / 2, h / 2, pal::amberLight, pal::amber),
                                 Paint::solid(pal::amberDark), 4));
        b.shape(Shape::roundRect({-w / 2 + 10, -h / 2 + 8, w - 20, h * 0.38}, 10,
                                 Paint::linear({0, -h / 2}, {0, 0}, {{0, Color::rgb(pal::white, 0.4)}, {1, Color::rgb(pal::white, 0.05)}})));
        shadowedLine(b, "title", -w / 2, w, 0, "Level complete!", textStyle(40, pal::ink, true), pal::white, 0.35, 2);
    }
    {
        SymbolBuilder s(lib, "CompleteStar");
        s.shape(star({0, 3}, 38, Paint::solid(pal::black, 0.3)));
        s.shape(star({0, 0}, 38, vertical(-38, 30, 0xFFE38A, pal::amber), Paint::solid(pal::amberDark), 3));
        s.shape(star({0, -2}, 22, Paint::solid(pal::white, 0.25)));
    }
    {
        // A four-pointed twinkle growing and fading on a 24-frame loop.
        SymbolBuilder t(lib, "Sparkle", 24);
        auto twinkle = [](double r) {
            return Shape::polygon({{0, -r}, {r * 0.22, -r * 0.22}, {r, 0}, {r * 0.22, r * 0.22}, {0, r}, {-r * 0.22, r * 0.22},
                                   {-r, 0}, {-r * 0.22, -r * 0.22}},
                                  Paint::solid(pal::cream, 0.9));
        };
        const double sizes[] = {5, 10, 15, 11, 6};
        // Five sizes of 3 frames each take up frames 1 to 15; frames 16 to 24 stay blank, which is
        // the pause between two twinkles.
        for (int i = 0; i < 5; ++i) t.shape(twinkle(sizes[i]), 1 + 3 * i, 3 + 3 * i);
    }

    SymbolBuilder b(lib, "LevelComplete", kInsA4);
    b.label(1, "a1").label(kInsA2, "a2").label(kInsA3, "a3").label(kInsA4, "a4");
    // DimLayer carries the darkness of 0.7 itself, so the fade runs to full opacity and the stage
    // ends up dimmed by 0.7.
    b.place("dim", "DimLayer", kInsA2).alpha(0).tweenTo(kInsA2 + 8, 0, 0, 1, 1);
    const double by = 210;
    // The rays start on frame 14, the frame on which the banner reaches its lowest point, and lie
    // under it because they are placed first.
    PlacementBuilder rays = b.place("rays", "Rays", kInsA2 + 12).at(400, by).scale(0.2).alpha(0);
    rays.tweenTo(kInsA2 + 22, 400, by, 1, 1).tweenTo(kInsA4, 400, by, 1.15, 1);
    PlacementBuilder banner = b.place("banner", "CompleteBanner", kInsA2).at(400, -90);
    // Falls from above the stage to y = 224 at frame 14, 14 too low; the two tweens that follow
    // rebound to 204 at frame 17 and settle at 210 on frame 20.
    easeOut(banner, kInsA2, {400, -90}, kInsA2 + 12, {400, by + 14}, 4);
    banner.tweenTo(kInsA2 + 15, 400, by - 6).tweenTo(kInsA2 + 18, 400, by);
    const Point stars[] = {{300, by - 78}, {400, by - 98}, {500, by - 78}};
    for (int i = 0; i < 3; ++i) {
        // The stars start at frames 16, 20 and 24, overshoot to 1.3 times their size 4 frames
        // later and settle after 7. The last is at rest on frame 31, just before a3 at 32, so a
        // fourth star or a longer gap would run past that label.
        int f = kInsA2 + 14 + 4 * i;
        double sc = i == 1 ? 1.2 : 1.0;
        b.place("star" + std::to_string(i + 1), "CompleteStar", f)
            .at(stars[i].x, stars[i].y)
            .scale(0.1)
            .tweenTo(f + 4, stars[i].x, stars[i].y, sc * 1.3)
            .tweenTo(f + 7, stars[i].x, stars[i].y, sc);
    }
    TextStyle sub = textStyle(22, pal::cream, true);
    // The fade has to restate the line's own position, x = 0 and the top worked out from the same
    // centre and style; other values would make the text drift while it appears.
    centredLine(b, "message", 0, kStageW, by + 96, "Well done! You found the way out.", sub, kInsA2 + 20)
        .alpha(0)
        .tweenTo(kInsA3, 0, capCentredTop(by + 96, sub), 1, 1);
    const Point sparkles[] = {{210, by - 40}, {600, by - 60}, {250, by + 60}, {560, by + 50}, {400, by - 150}, {150, by + 10}};
    // The six start 4 frames apart, from 26 to 46, so they do not all twinkle at once. They carry
    // no names, as nothing here refers to them again.
    for (int i = 0; i < 6; ++i) b.place("", "Sparkle", kInsA3 - 6 + 4 * i).at(sparkles[i].x, sparkles[i].y);
}

// ---------------------------------------------------------------- the screens

void root(Library& lib) {
    {
        // A three-way switch: each level's clip is placed on its own frame alone, so the frame
        // chosen decides which level is present.
        SymbolBuilder g(lib, "GameStart", 3);
        for (int n = 1; n <= 3; ++n) {
            g.label(n, "a" + std::to_string(n));
            g.place("MainGameMc" + std::to_string(n), "Level" + std::to_string(n) + "Clip", n, n).at(0, 0);
        }
    }
    {
        SymbolBuilder e(lib, "LevelEnd", 2);
        e.label(1, "a1").label(2, "a2");
        // Frame 1 stays empty, so the sequence is absent during play and "ins" can be found only
        // on frame 2.
        e.place("ins", "LevelComplete", 2, 2).at(0, 0);
    }

    SymbolBuilder b(lib, "MainClass", 5);
    for (int f = 1; f <= 5; ++f) b.label(f, "a" + std::to_string(f));

    // Frame 1: the loader draws the whole screen.
    b.place("mainloadmc", "LoaderScreen", 1, 1);

    // Frames 2 to 4 share the night scene; the instructions and level select sit on it dimmed.
    nightScene(b, 2, 4);
    // Drawn after the night scene and before the page contents, so it darkens the scene but not
    // the text. Frame 2 is left out and keeps its full brightness.
    b.shape(Shape::rect({0, 0, kStageW, kStageH}, Paint::solid(pal::night, 0.5)), 3, 4);

    // Frame 2: the play page.
    outlinedLine(b, "title", 0, kStageW, 104, "Vellmora", textStyle(84, pal::amber, true), 0x3A1C02, 4, 2, 2);
    shadowedLine(b, "subtitle", 0, kStageW, 170, "Escape the house", textStyle(28, pal::cream), pal::black, 0.5, 2, 2, 2);
    b.place("play_btn", "PlayButton", 2, 2).at(280, 236);
    b.place("rateBtn", "RateButton", 2, 2).at(24, 404);

    // Frame 3: how to play.
    outlinedLine(b, "title", 0, kStageW, 50, "How to play", textStyle(40, pal::amber, true), pal::night, 3, 3, 3);
    panelCard(b, {44, 88, 712, 296}, pal::card, pal::night, pal::cardEdge, 22, 3, 3);
    const char* steps[] = {
        "Tap a spot in the room to take a closer look.",
        "Tap an item to pick it up.",
        "Drag an item from the panel on the right onto where it belongs.",
        "Press an item's tile without dragging to look at it closely.",
        "Work out the codes and open the locks.",
        "Find the way out of the house!",
    };
    // Rows are 46 apart, with centres from 124 to 354. The last disc ends at 371, inside the
    // card's lower edge at 384; a seventh row would not fit. The count must match the array above.
    for (int i = 0; i < 6; ++i) {
        double cy = 124 + 46 * i;
        b.shape(Shape::ellipse({80, cy - 17, 34, 34}, vertical(cy - 17, cy + 17, pal::amberLight, pal::amber),
                               Paint::solid(pal::amberDark), 2),
                3, 3);
        centredLine(b, "", 80, 34, cy, std::to_string(i + 1), textStyle(19, pal::ink, true), 3, 3);
        centredLine(b, "", 130, 610, cy, steps[i], textStyle(18, pal::cream, false, TextAlign::Left), 3, 3);
    }
    b.place("PrivacyClip", "PrivacyLink", 3, 3).at(40, 412);
    // The same name as on frame 2 but a separate placement with its own position, so moving one
    // does not move the other.
    b.place("rateBtn", "RateButton", 3, 3).at(332, 406);
    b.place("next_btns", "NextButton", 3, 3).at(584, 400);

    // Frame 4: level select; the unlock dialog waits above the stage.
    outlinedLine(b, "title", 0, kStageW, 50, "Choose a level", textStyle(40, pal::amber, true), pal::night, 3, 4, 4);
    // The cards stand at x = 75, 305 and 535; at 190 wide, that leaves 40 between them.
    for (int n = 1; n <= 3; ++n)
        b.place("L" + std::to_string(n), "LevelButton" + std::to_string(n), 4, 4).at(75 + 230 * (n - 1), 100);
    centredLine(b, "", 0, kStageW, 382, "Levels 2 and 3 open after a short video.", textStyle(16, pal::mist), 4, 4);
    // Parked 800 above its shown place, so it is out of sight until its y is changed. It is added
    // after the cards so that it covers them once lowered.
    b.place("level_ad", "UnlockDialog", 4, 4).at(0, -800);

    // Frame 5: the game screen: the level, its loader curtain and the level-complete clip.
    b.shape(Shape::rect({0, 0, kStageW, kStageH}, Paint::solid(pal::night)), 5, 5);
    // The order on this frame matters: the curtain has to cover the level, and the level-complete
    // clip lies over both.
    b.place("StartGameMc", "GameStart", 5, 5).at(0, 0);
    b.place("Loadpan_mc", "GameLoader", 5, 5).at(0, 0);
    b.place("nMc", "LevelEnd", 5, 5).at(0, 0);

    // Every frame: the exit dialog, topmost, waiting above the stage.
    b.place("ext_level", "ExitDialog", 1, 5).at(0, -800);
}

}  // namespace

// Runs from parts to wholes: the buttons before the dialogs that use them, and root last because
// it places the symbols of the other five by name.
void addShellArt(Library& lib) {
    buttons(lib);
    dialogs(lib);
    loaderArt(lib);
    gameLoaderArt(lib);
    completeArt(lib);
    root(lib);
}

}  // namespace vm
