// Room 3 of the study, the window wall: the tall window over the night sea with a desk before it,
// the corner cabinet, the rusted hatch, the ship painting and the telescope. Zoom views 18 to 26.
//
//   18 the bowl of shells       open pick-up: the brass key lies among the shells
//   19 the parcel under the desk use scene: the scissors cut its twine; the trowel inside
//   20 the corner cabinet       sub-view: three dials (1..8) on its lock plate; the poker inside
//   21 the desk drawer          sub-view: six pads on its keypad; the torn note inside
//   22 the ship painting        lock scene: three lantern pads; behind it zoom view 4's order
//   23 the rusted hatch         use scene: oil frees its hinge; inside, the tile picture of zoom 5
//   24 the music box            sub-view: two pads; the battery inside
//   25 the clockwork box        use scene: the gear sets it going; its drawer holds the crank
//   26 the telescope            use scene: the lens fitted, it shows zoom view 33's order
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/level1/locks.h"
#include "assets/level1/rooms.h"
#include "assets/level1/study.h"

namespace vm {

namespace {

using namespace art;
using namespace art::study;
using namespace art::zoom;
namespace c = art::study::col;

// ---------------------------------------------------------------- the wall

// The night outside the window: sky, moon, stars, the sea and the lighthouse on its point.
void nightView(Pen& p, Rect g) {
    p.rect(g, vertical(g.y, g.bottom(), pal::night, pal::indigoLight));
    const double sea = g.y + g.h * 0.68;
    const Point moon{g.x + g.w * 0.74, g.y + g.h * 0.24};
    for (int i = 0; i < 5; ++i) p.circle(moon, 12 + i * 7.0, solid(pal::amberLight, 0.05));
    p.circle(moon, 12, vertical(moon.y - 12, moon.y + 12, pal::cream, pal::amberLight));
    const double stars[][2] = {{0.1, 0.12}, {0.28, 0.3}, {0.4, 0.1}, {0.55, 0.34}, {0.9, 0.1}, {0.18, 0.5}, {0.62, 0.16}};
    for (auto& s : stars) p.circle({g.x + s[0] * g.w, g.y + s[1] * g.h}, 1.4, solid(pal::cream, 0.85));
    p.rect({g.x, sea, g.w, g.bottom() - sea}, vertical(sea, g.bottom(), pal::tealDark, pal::night));
    for (int i = 0; i < 4; ++i) {
        double y = sea + 5 + i * 7.0, w = 26 - i * 4.0;
        p.rect({moon.x - w / 2, y, w, 2}, solid(pal::amberLight, 0.5 - i * 0.1));
    }
    // the lighthouse on its rock at the left, its beam across the sky
    const double lx = g.x + g.w * 0.16;
    p.poly({{lx - 22, sea + 2}, {lx + 18, sea + 2}, {lx + 8, sea - 8}, {lx - 14, sea - 10}}, solid(0x0A1A22));
    p.poly({{lx - 4, sea - 8}, {lx + 4, sea - 8}, {lx + 3, sea - 34}, {lx - 3, sea - 34}}, solid(pal::cream, 0.85));
    p.rect({lx - 4, sea - 40, 8, 6}, solid(pal::amberLight));
    p.poly({{lx + 2, sea - 38}, {g.right(), sea - 62}, {g.right(), sea - 44}}, solid(pal::amberLight, 0.12));
}

void drawWindowWall(Pen& p) {
    studyWall(p);
    // lamplight pooled over the desk
    for (int i = 0; i < 7; ++i) p.ellipse(oval({330, 300}, 260 - i * 30.0, 150 - i * 18.0), solid(c::lamp, 0.03));
    // the window: frame, glass, glazing bars, sill
    p.rimmed({{214, 70}, {466, 70}, {466, 252}, {214, 252}}, vertical(70, 252, c::woodLight, c::wood), 3);
    nightView(p, {228, 82, 224, 160});
    p.rect({336, 82, 8, 160}, solid(c::wood));
    p.rect({228, 158, 224, 7}, solid(c::wood));
    p.line({{236, 90}, {300, 150}}, pal::white, 2, 0.08);
    p.rimmed({{204, 246}, {476, 246}, {480, 260}, {200, 260}}, vertical(246, 260, c::woodLight, c::wood), 2.5);
    // the curtains, tied back, on their brass rod
    p.rod({{178, 66}, {502, 66}}, c::brass, 4);
    p.circle({176, 66}, 6, solid(c::brass), solid(c::outline), 2);
    p.circle({504, 66}, 6, solid(c::brass), solid(c::outline), 2);
    auto drape = [&](double x0, double x1, double inner) {
        p.rimmed({{x0, 68}, {x1, 68}, {inner, 160}, {x1 - (x1 - x0) * 0.2, 244}, {x0, 244}},
                 horizontal(x0, x1, 0x8E2B38, 0x5E1A26), 2);
        p.line({{(x0 * 2 + x1) / 3, 72}, {(x0 * 2 + x1) / 3, 240}}, 0x3E0E18, 2, 0.6);
    };
    drape(188, 234, 220);
    p.rimmed({{446, 68}, {492, 68}, {492, 244}, {455, 244}, {460, 160}}, horizontal(446, 492, 0x5E1A26, 0x8E2B38), 2);
    p.line({{476, 72}, {476, 240}}, 0x3E0E18, 2, 0.6);
    p.rrect({186, 150, 40, 8}, 3, solid(c::brass), solid(c::outline), 1.5);
    p.rrect({454, 150, 40, 8}, 3, solid(c::brass), solid(c::outline), 1.5);
    // the oil lamp on the sill, the room's one light
    glowSpot(p.b, {262, 214}, 70, c::lamp, 0.5, p.first, p.last);
    p.rimmed({{250, 244}, {274, 244}, {270, 234}, {254, 234}}, solid(c::brass), 2);
    p.ellipse(oval({262, 218}, 10, 14), solid(c::glass, 0.45), solid(c::outline), 2);
    p.ellipse(oval({262, 222}, 3, 6), solid(c::lamp));
    p.rect({257, 200, 10, 5}, solid(c::brassDark), solid(c::outline), 1.5);

    // the rug and the desk
    p.poly({{150, 470}, {540, 470}, {500, 404}, {190, 404}}, solid(0x5E1A26, 0.8));
    p.poly({{166, 462}, {524, 462}, {492, 410}, {198, 410}}, none(), solid(c::brass, 0.35), 2);
    p.rimmed({{166, 296}, {494, 296}, {498, 310}, {162, 310}}, vertical(296, 310, c::woodLight, c::wood), 2.5);
    p.rimmed({{176, 310}, {310, 310}, {310, 398}, {176, 398}}, vertical(310, 398, c::wood, c::woodDark), 2.5);
    p.rimmed({{310, 310}, {488, 310}, {488, 324}, {310, 324}}, solid(c::woodDark), 2);
    p.rimmed({{468, 324}, {484, 324}, {484, 398}, {468, 398}}, solid(c::woodDark), 2);
    p.rrect({186, 366, 114, 26}, 3, none(), solid(c::woodDeep, 0.7), 2);
    p.rect({310, 324, 158, 76}, solid(pal::black, 0.28));
    // papers and the inkwell between the desk's props
    p.poly({{296, 290}, {348, 286}, {354, 298}, {300, 300}}, solid(c::paper), solid(c::outline), 1.5);
    p.line({{304, 291}, {340, 288}}, 0x4A3A6A, 1, 0.6);
    p.rimmed({{364, 284}, {380, 284}, {382, 298}, {362, 298}}, solid(c::ironDark), 2);
    p.line({{372, 284}, {388, 262}}, pal::cream, 2);
}

// The table top a close-up's prop stands on, from y down to the frame, its back edge in shadow.
void ledge(SymbolBuilder& b, double y) {
    Pen p{b};
    p.rect({14, y, 652, 466 - y}, vertical(y, 466, c::woodLight, c::woodDark));
    p.rect({14, y - 4, 652, 6}, solid(c::woodDeep));
}

// ---------------------------------------------------------------- 18: the bowl of shells on the sill

// A fan-ribbed scallop shell standing on its hinge at `base`.
void scallop(Pen& p, Point base, double s, uint32_t tone) {
    std::vector<Point> fan{{base.x - 4 * s, base.y}, {base.x + 4 * s, base.y}};
    for (Point q : arc(base.x, base.y - 2 * s, 18 * s, 20 * s, -20, -160, 16)) fan.push_back(q);
    p.rimmed(fan, vertical(base.y - 22 * s, base.y, mix(tone, pal::white, 0.35), tone), std::max(1.0, 1.6 * s));
    for (int i = 1; i < 6; ++i) {
        double a = (-160 + i * 140.0 / 6) * kPi / 180;
        p.line({{base.x, base.y - 1 * s}, {base.x + 16 * s * std::cos(a), base.y - 2 * s + 18 * s * std::sin(a)}}, mix(tone, pal::black, 0.3),
               std::max(0.8, 1.1 * s));
    }
    p.rimmed({{base.x - 7 * s, base.y}, {base.x + 7 * s, base.y}, {base.x + 4 * s, base.y - 5 * s}, {base.x - 4 * s, base.y - 5 * s}}, solid(tone),
             std::max(1.0, 1.2 * s));
}

// A spiral conch lying with its point to the right.
void conch(Pen& p, Point c, double s) {
    p.rimmed({{c.x - 16 * s, c.y - 8 * s}, {c.x + 4 * s, c.y - 12 * s}, {c.x + 22 * s, c.y - 2 * s}, {c.x + 4 * s, c.y + 8 * s}, {c.x - 14 * s, c.y + 8 * s}},
             vertical(c.y - 12 * s, c.y + 8 * s, 0xF4D8C0, 0xC88A6A), std::max(1.0, 1.6 * s));
    p.ellipse(oval({c.x - 8 * s, c.y}, 7 * s, 6 * s), solid(0xF0A08A), solid(c::outline), std::max(0.8, 1.2 * s));
    for (int i = 0; i < 3; ++i) p.line({{c.x + (2 + i * 6) * s, c.y - (10 - i * 2.5) * s}, {c.x + (4 + i * 6) * s, c.y + (6 - i * 2) * s}}, 0xA86A4A, std::max(0.8, s));
}

void starfish(Pen& p, Point c, double s) {
    p.poly(star(c, 15 * s, solid(0xE8843A)).points, solid(0xE8843A), solid(c::outline), std::max(1.0, 1.4 * s));
    p.circle(c, 2.5 * s, solid(0xF8B87A));
}

// The glazed bowl with its heap of shells; the key lies on top of them in the close-up.
void shellBowl(Pen& p, Point c, double s) {
    const double w = 60 * s, h = 22 * s;
    p.ellipse(oval({c.x + 4 * s, c.y + h * 0.9}, w * 0.8, 5 * s), solid(pal::black, 0.3));
    scallop(p, {c.x - 30 * s, c.y - 4 * s}, s, 0xE8C8A0);
    conch(p, {c.x + 24 * s, c.y - 10 * s}, s);
    scallop(p, {c.x + 2 * s, c.y - 3 * s}, s * 1.15, 0xF0B0B8);
    starfish(p, {c.x - 14 * s, c.y - 6 * s}, s);
    std::vector<Point> bowl;
    for (Point q : arc(c.x, c.y, w, h, 0, 180, 20)) bowl.push_back(q);
    p.rimmed(bowl, vertical(c.y, c.y + h, 0x3A7AB0, 0x1E4A7A), std::max(1.0, 2 * s));
    p.ellipse(oval(c, w, 4 * s), solid(0x5A9AD0), solid(c::outline), std::max(1.0, 1.6 * s));
    p.line(arc(c.x, c.y + 2 * s, w * 0.8, h * 0.6, 30, 70, 8), pal::white, std::max(1.0, 2 * s), 0.35);
}

void spot18(ZoomView& v) {
    SymbolBuilder& b = v.spot();
    Pen p{b};
    shellBowl(p, {340, 236}, 0.7);
    Pen shine{b, 1, 1};
    shine.rimmed(box({352, 222}, 14, 4, -30), solid(c::brass), 1);
    glint(shine, {358, 218}, 9);
}

void inner18(Library&, ZoomView& v) {
    v.layout();
    SymbolBuilder& b = v.inner();
    closeUp(b, c::wallLight, c::wallDark);
    Pen p{b};
    nightView(p, {60, 40, 560, 260});
    p.rect({60, 40, 560, 260}, none(), solid(c::wood), 14);
    p.rect({334, 40, 12, 260}, solid(c::wood));
    p.rimmed({{30, 296}, {650, 296}, {660, 330}, {20, 330}}, vertical(296, 330, c::woodLight, c::wood), 3);
    p.rect({20, 330, 640, 136}, vertical(330, 466, c::wood, c::woodDeep));
    shellBowl(p, {340, 280}, 4.2);
    closeUpFrame(b);
    caption(b, "A bowl of sea shells", pal::mist, 1, 1, false, true);
    v.pickup({380, 214}, 1.6);
}

// ---------------------------------------------------------------- 19: the parcel under the desk

// A cardboard parcel: front face, right side and top, with its flaps open by `open` (0..1).
void parcel(Pen& p, Point o, double s, double open, bool tied) {
    const double w = 1.0 * s, h = 0.62 * s, d = 0.3 * s;
    const uint32_t card = 0xC8955A, cardDark = 0x8E6236, cardLight = 0xE0B47A;
    Point tl{o.x - w / 2, o.y - h}, tr{o.x + w / 2, o.y - h};
    Point btl{tl.x + d, tl.y - d * 0.8}, btr{tr.x + d, tr.y - d * 0.8};
    p.rimmed({tr, btr, {btr.x, btr.y + h}, {tr.x, o.y}}, solid(cardDark), 2);
    p.rimmed({tl, tr, {tr.x, o.y}, {tl.x, o.y}}, vertical(tl.y, o.y, cardLight, card), 2);
    if (open <= 0) {
        p.rimmed({tl, tr, btr, btl}, solid(cardLight), 2);
        p.line({{(tl.x + btl.x) / 2, (tl.y + btl.y) / 2}, {(tr.x + btr.x) / 2, (tr.y + btr.y) / 2}}, cardDark, 1.5);
    } else {
        // the dark inside, then the four flaps standing up and out
        p.poly({tl, tr, btr, btl}, solid(0x3A2418), solid(c::outline), 2);
        const double lift = h * 0.55 * open;
        p.rimmed({btl, btr, {btr.x + d * 0.2 * open, btr.y - lift}, {btl.x - d * 0.2 * open, btl.y - lift}}, solid(cardDark), 2);
        p.rimmed({tl, btl, {btl.x - d * 0.9 * open, btl.y - lift * 0.5}, {tl.x - d * 0.9 * open, tl.y - lift * 0.5}},
                 solid(card), 2);
        p.rimmed({tr, btr, {btr.x + d * 0.9 * open, btr.y - lift * 0.5}, {tr.x + d * 0.9 * open, tr.y - lift * 0.5}},
                 solid(card), 2);
    }
    if (tied) {
        const double tw = std::max(2.0, s * 0.025);
        const uint32_t twine = 0xE8D6A0;
        Point ft{o.x, tl.y}, bt{o.x + d, btl.y};
        p.line({{o.x, o.y}, ft, bt}, twine, tw);
        Point lm{tl.x + d / 2, (tl.y + btl.y) / 2}, rm{tr.x + d / 2, (tr.y + btr.y) / 2};
        p.line({lm, rm, {rm.x, rm.y + h}}, twine, tw);
        p.line({{tl.x, o.y - h * 0.5}, {tr.x, o.y - h * 0.5}, {btr.x, btr.y + h * 0.5}}, twine, tw);
        // the knot and its bow where the bands cross on top
        Point k{o.x + d / 2, (tl.y + btl.y) / 2};
        p.ellipse(oval({k.x - s * 0.07, k.y - s * 0.02}, s * 0.07, s * 0.04), none(), solid(twine), tw);
        p.ellipse(oval({k.x + s * 0.07, k.y - s * 0.02}, s * 0.07, s * 0.04), none(), solid(twine), tw);
        p.line({k, {k.x - s * 0.05, k.y + s * 0.08}}, twine, tw);
        p.line({k, {k.x + s * 0.06, k.y + s * 0.07}}, twine, tw);
        p.circle(k, s * 0.025, solid(0xD8C690), solid(c::outline), 1);
    }
}

void spot19(ZoomView& v) {
    shutOpenSpot(v, Pickup{{370, 362}, 0.55}, [](Pen& p, bool open) { parcel(p, {360, 402}, 68, open ? 1 : 0, !open); });
}

void inner19(Library& lib, ZoomView& v) {
    const Frames s = useFrames(16, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDark, c::floor);
    floorboards(b, 300, 452, 26);
    // small enough that its open flaps stay below the caption, and standing clear above the
    // Down button
    const Point o{330, 352};
    const double size = 200;
    const Point knot{o.x + size * 0.15, o.y - size * 0.62 - size * 0.12};
    {
        Pen p{b, s.at(1), s.at(2) + 6};
        parcel(p, o, size, 0, true);
    }
    // a2: the scissors come to the knot and snip; the twine falls away and the flaps spring open
    {
        auto sc = b.place("", names().item(19), s.at(2), s.at(2) + 8);
        sc.key(s.at(2), 560, 120, 1.6).tweenTo(s.at(2) + 5, knot.x + 30, knot.y - 10, 1.6).key(s.at(2) + 6, knot.x + 24, knot.y - 6, 1.6)
            .tweenTo(s.at(2) + 8, 580, 90, 1.4, 0);
    }
    for (int f = s.at(2) + 7; f <= s.end(2); ++f) {
        Pen p{b, f, f};
        double t = double(f - (s.at(2) + 7)) / (s.end(2) - (s.at(2) + 7));
        parcel(p, o, size, ease::cubicOut(t), false);
    }
    {
        Pen p{b, s.at(3), s.end(3)};
        parcel(p, o, size, 1, false);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A parcel tied up with twine", "A trowel was packed inside");
    dropZone(lib, v, "L1.R3.Hit19", knot, 130);
    v.pickup({knot.x, knot.y + 6}, 2);
}

// ---------------------------------------------------------------- 20: the corner cabinet

// The cabinet's door panel over r: raised panel and the brass plate with its three small windows.
void cabinetDoor(Pen& p, Rect r, double s, bool plate) {
    p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, vertical(r.y, r.bottom(), c::wood, c::woodDark),
             std::max(1.5, 2.5 * s));
    const double m = 12 * s;
    p.rrect({r.x + m, r.y + m, r.w - 2 * m, r.h * 0.42}, 4 * s, none(), solid(c::woodDeep, 0.7), 2.5 * s);
    p.rrect({r.x + m, r.y + r.h * 0.5, r.w - 2 * m, r.h * 0.5 - m}, 4 * s, none(), solid(c::woodDeep, 0.7), 2.5 * s);
    p.line({{r.x + m + 4 * s, r.y + m + 4 * s}, {r.x + m + 4 * s, r.y + r.h * 0.4}}, c::woodLight, 2 * s, 0.5);
    if (plate) {
        Rect pl{r.right() - 38 * s, r.y + r.h * 0.4, 30 * s, 22 * s};
        p.rrect(pl, 3 * s, vertical(pl.y, pl.bottom(), c::brassLight, c::brassDark), solid(c::outline), std::max(1.0, 1.5 * s));
        for (int i = 0; i < 3; ++i) p.rect({pl.x + (3 + i * 9) * s, pl.y + 6 * s, 6 * s, 10 * s}, solid(pal::ink));
    }
}

// The tall cabinet: crown, body, feet; `open` swings the door to the left (0..1).
void cabinet(Pen& p, Rect r, double s, double open, bool plate) {
    p.rimmed({{r.x - 6 * s, r.y}, {r.right() + 6 * s, r.y}, {r.right() + 6 * s, r.y + 12 * s}, {r.x - 6 * s, r.y + 12 * s}},
             solid(c::woodLight), 2 * s);
    p.rimmed({{r.x, r.y + 12 * s}, {r.right(), r.y + 12 * s}, {r.right(), r.bottom() - 8 * s}, {r.x, r.bottom() - 8 * s}},
             solid(c::woodDark), 2 * s);
    p.rect({r.x + 6 * s, r.bottom() - 8 * s, 10 * s, 8 * s}, solid(c::woodDeep));
    p.rect({r.right() - 16 * s, r.bottom() - 8 * s, 10 * s, 8 * s}, solid(c::woodDeep));
    Rect door{r.x + 6 * s, r.y + 18 * s, r.w - 12 * s, r.h - 32 * s};
    if (open <= 0) {
        cabinetDoor(p, door, s, plate);
        return;
    }
    // the dark inside with its shelf and hooks, then the door turned on its left hinge
    p.rect(door, vertical(door.y, door.bottom(), 0x1A0E08, 0x3A2214));
    p.rect({door.x, door.y + door.h * 0.16, door.w, 5 * s}, solid(c::wood));
    p.line({{door.x + door.w * 0.3, door.y + door.h * 0.16 + 5 * s}, {door.x + door.w * 0.3, door.y + door.h * 0.22}}, c::brass, 2 * s);
    p.line({{door.x + door.w * 0.7, door.y + door.h * 0.16 + 5 * s}, {door.x + door.w * 0.7, door.y + door.h * 0.22}}, c::brass, 2 * s);
    swingLeft(p, door, open, vertical(door.y, door.bottom(), c::wood, c::woodDark), horizontal(door.x - door.w, door.x, c::woodLight, c::woodDark),
              std::max(1.5, 2 * s));
}

void spot20(ZoomView& v) {
    shutOpenSpot(v, Pickup{{128, 300}, 1.1},
                 [](Pen& p, bool open) { cabinet(p, {88, 190, 76, 210}, 0.55, open ? 0.9 : 0, !open); });
}

void inner20(Library& lib, ZoomView& v) {
    const Frames s = subViewFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    // its crown below the caption, its foot beyond the frame
    const Rect body{200, 110, 280, 370};
    const double sc = 1.9;
    {
        Pen p{b, s.at(1), s.end(1)};
        cabinet(p, body, sc, 0, false);
    }
    // the lock plate, tapped to look closer
    const Rect plate{body.right() - 100, 240, 76, 58};
    v.switchPart(switchArt(lib, "L1.R3.Z20.Plate", {plate.right() - 4, plate.bottom() - 2}, [&](Pen& p) {
        p.rrect(plate, 6, vertical(plate.y, plate.bottom(), c::brassLight, c::brassDark), solid(c::outline), 2.5);
        for (int i = 0; i < 3; ++i) {
            drawDialWindow(p, 20, 1, {plate.x + 10 + i * 20.0, plate.y + 10, 14, 24});
        }
        drawDialEmblem(p, 20, {plate.x + plate.w / 2, plate.y + 46}, 12);
        for (double x : {plate.x + 6, plate.right() - 6}) p.circle({x, plate.y + 6}, 2.5, solid(c::brassDark));
    }));
    // a2 and the start of a3: the plate close up with its dials and the bolt
    const int bolt = s.at(3) + 6;
    {
        Pen p{b, s.at(2), bolt};
        lockPlate(p, {120, 110, 440, 240});
    }
    for (int f = s.at(2); f <= bolt; ++f) {
        Pen p{b, f, f};
        double t = f <= s.at(3) ? 0 : double(f - s.at(3)) / (bolt - s.at(3));
        p.rrect({492 + t * 50, 228, 60, 24}, 5, vertical(228, 252, c::steel, c::ironLight), solid(c::outline), 2);
    }
    const std::string dial = lockDialSymbol(lib, 20);
    for (int k = 0; k < 3; ++k) v.piece(k + 1, dial, Stretch{s.at(2), bolt}).at(240 + k * 100.0, 240).scale(1.2);
    // the rest of a3: the door swings open; a4: the poker stands inside
    for (int f = bolt + 1; f <= s.end(3); ++f) {
        Pen p{b, f, f};
        double t = double(f - bolt) / (s.end(3) - bolt);
        cabinet(p, body, sc, ease::quadOut(t), false);
    }
    {
        Pen p{b, s.at(4), s.end(4)};
        cabinet(p, body, sc, 1, false);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A tall cabinet with a lock plate", "A poker stood inside", "Turn the wheels");
    v.pickup({340, 262}, 2.4);
}


// ---------------------------------------------------------------- 21: the desk drawer

// The keypad's pads by place: top row 4, 1, 6; bottom row 3, 5, 2.
constexpr int kKeypadOrder[] = {4, 1, 6, 3, 5, 2};

// The drawer front over r with its brass pull and, when `pad`, the little keypad beside it.
void drawerFront(Pen& p, Rect r, double s, bool pad) {
    p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, vertical(r.y, r.bottom(), c::woodLight, c::wood),
             std::max(1.5, 2.5 * s));
    p.rrect({r.x + 8 * s, r.y + 6 * s, r.w - 16 * s, r.h - 12 * s}, 3 * s, none(), solid(c::woodDeep, 0.5), 2 * s);
    const Point h{r.x + r.w * 0.4, r.y + r.h * 0.5};
    p.rrect({h.x - 22 * s, h.y - 5 * s, 44 * s, 10 * s}, 5 * s, vertical(h.y - 5 * s, h.y + 5 * s, c::brassLight, c::brassDark),
            solid(c::outline), std::max(1.0, 1.5 * s));
    if (pad) {
        Rect k{r.right() - 34 * s, r.y + r.h * 0.5 - 12 * s, 24 * s, 24 * s};
        p.rrect(k, 3 * s, vertical(k.y, k.bottom(), c::brassLight, c::brassDark), solid(c::outline), std::max(1.0, 1.5 * s));
        for (int i = 0; i < 6; ++i) {
            const Point at{k.x + (5 + (i % 3) * 7) * s, k.y + (8 + (i / 3) * 8) * s};
            // close up the pads show their shapes, as on the keypad itself; from across the room
            // they are plain buttons
            if (s >= 2)
                drawPadDot(p, lockPads(21)[size_t(kKeypadOrder[i] - 1)], at, 5.6 * s);
            else
                p.circle(at, 2.2 * s, solid(c::paper));
        }
    }
}

// The drawer pulled out by `out` (0..1), seen from a little above: the front drops and the inside
// opens above it.
void drawerOut(Pen& p, Rect shut, double out, double s) {
    const double drop = shut.h * 0.75 * out, grow = shut.w * 0.05 * out;
    Rect front{shut.x - grow, shut.y + drop, shut.w + 2 * grow, shut.h * (1 - 0.25 * out)};
    if (out > 0) {
        p.poly({{shut.x + 4 * s, shut.y}, {shut.right() - 4 * s, shut.y}, {front.right() - 6 * s, front.y}, {front.x + 6 * s, front.y}},
               vertical(shut.y, front.y, 0x2A1A0E, c::woodDark), solid(c::outline), 2 * s);
        p.poly({{shut.x + 4 * s, shut.y}, {front.x + 6 * s, front.y}, {front.x, front.y}, {shut.x, shut.y}}, solid(c::wood));
        p.poly({{shut.right() - 4 * s, shut.y}, {front.right() - 6 * s, front.y}, {front.right(), front.y}, {shut.right(), shut.y}},
               solid(c::wood));
    }
    drawerFront(p, front, s, true);
}

void spot21(ZoomView& v) {
    const Rect shut{186, 318, 114, 40};
    shutOpenSpot(v, Pickup{{236, 326}, 0.42}, [&](Pen& p, bool open) {
        if (open)
            drawerOut(p, shut, 0.55, 0.8);
        else
            drawerFront(p, shut, 0.8, true);
    });
}

void inner21(Library& lib, ZoomView& v) {
    const Frames s = subViewFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::woodDark, c::woodDeep);
    // high enough that the drawer's front, once pulled out, ends above the Down button
    const Rect shut{110, 150, 460, 136};
    const double sc = 3.6;
    {
        Pen p{b};
        // the desk: its top along the view's head and the pedestal round the drawer
        p.rect({14, 14, 652, 44}, vertical(14, 58, c::woodLight, c::wood));
        p.rect({14, 58, 652, 6}, solid(c::woodDeep));
        p.rect({80, 130, 520, 336}, vertical(130, 466, c::wood, c::woodDeep));
    }
    {
        Pen p{b, s.at(1), s.end(1)};
        drawerFront(p, shut, sc, false);
    }
    const auto& pads = lockPads(21);
    // the keypad, tapped to look closer
    const Rect pad{shut.right() - 34 * sc, shut.y + shut.h * 0.5 - 12 * sc, 24 * sc, 24 * sc};
    v.switchPart(switchArt(lib, "L1.R3.Z21.Keypad", {pad.right() + 4, pad.bottom() + 4}, [&](Pen& p) {
        p.rrect(pad, 10, vertical(pad.y, pad.bottom(), c::brassLight, c::brassDark), solid(c::outline), 2.5);
        for (int i = 0; i < 6; ++i)
            drawPadDot(p, pads[size_t(kKeypadOrder[i] - 1)], {pad.x + (5 + (i % 3) * 7) * sc, pad.y + (8 + (i / 3) * 8) * sc}, 5.6 * sc);
    }));
    // a2: the keypad close up with its six pads; they stay a moment into a3 while it clicks open
    const int click = s.at(3) + 5;
    {
        Pen p{b, s.at(2), click};
        lockPlate(p, {130, 118, 420, 234});
    }
    for (int i = 0; i < 6; ++i) {
        const int piece = kKeypadOrder[i];
        v.piece(piece, padSymbol(lib, 21, piece), Stretch{s.at(2), click})
            .at(230 + (i % 3) * 110.0, 184 + (i / 3) * 102.0)
            .scale(1.2);
    }
    // the rest of a3: the drawer slides out; a4: the torn note lies in it
    eachFrame(b, click + 1, s.end(3), [&](Pen& p, double t) { drawerOut(p, shut, ease::cubicOut(t), sc * 0.9); });
    {
        Pen p{b, s.at(4), s.end(4)};
        drawerOut(p, shut, 1, sc * 0.9);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A desk drawer with a keypad", "A torn note lay in the drawer", "Press the pads in the right order");
    v.pickup({340, 198}, 1.7);
}

// ---------------------------------------------------------------- 22: the ship painting

// A ship under sail at night on a gilt-framed canvas over r; the lanterns hang where the pads go.
void shipPainting(Pen& p, Rect r, double s) {
    p.rect({r.x + 6 * s, r.y + 8 * s, r.w, r.h}, solid(pal::black, 0.35));
    p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}},
             vertical(r.y, r.bottom(), c::brassLight, c::brassDark), std::max(1.5, 3 * s));
    const double m = 12 * s;
    Rect cv{r.x + m, r.y + m, r.w - 2 * m, r.h - 2 * m};
    p.rect(cv, vertical(cv.y, cv.bottom(), 0x0E1838, 0x24346A), solid(c::brassDark), std::max(1.0, 2 * s));
    const double sea = cv.y + cv.h * 0.7;
    p.rect({cv.x, sea, cv.w, cv.bottom() - sea}, vertical(sea, cv.bottom(), 0x14506A, 0x0A2436));
    for (int i = 0; i < 3; ++i) p.line({{cv.x + cv.w * (0.1 + i * 0.3), sea + (8 + i * 6) * s}, {cv.x + cv.w * (0.2 + i * 0.3), sea + (8 + i * 6) * s}},
                                       0x7FD0D8, std::max(1.0, 1.5 * s), 0.5);
    p.circle({cv.x + cv.w * 0.85, cv.y + cv.h * 0.16}, 8 * s, solid(pal::cream));
    // hull, masts, sails
    const double cx = cv.x + cv.w * 0.5, hy = sea - 2 * s;
    p.rimmed({{cx - 80 * s, hy - 14 * s}, {cx + 86 * s, hy - 14 * s}, {cx + 64 * s, hy + 8 * s}, {cx - 62 * s, hy + 8 * s}},
             solid(0x4A2A16), std::max(1.0, 2 * s));
    p.line({{cx - 40 * s, hy - 14 * s}, {cx - 40 * s, cv.y + cv.h * 0.14}}, 0x2E1A0E, std::max(1.0, 3 * s));
    p.line({{cx + 40 * s, hy - 14 * s}, {cx + 40 * s, cv.y + cv.h * 0.2}}, 0x2E1A0E, std::max(1.0, 3 * s));
    p.poly({{cx - 38 * s, cv.y + cv.h * 0.18}, {cx - 6 * s, cv.y + cv.h * 0.3}, {cx - 38 * s, hy - 20 * s}}, solid(c::paper, 0.85));
    p.poly({{cx + 42 * s, cv.y + cv.h * 0.24}, {cx + 76 * s, cv.y + cv.h * 0.36}, {cx + 42 * s, hy - 20 * s}}, solid(c::paper, 0.85));
    p.line({{cx - 40 * s, cv.y + cv.h * 0.14}, {cx + 40 * s, cv.y + cv.h * 0.2}}, 0x2E1A0E, std::max(1.0, 1.5 * s));
}

// The painting in the close-up, and where its lantern pads hang there: piece 1 in the raised
// middle, 2 on the right, 3 on the left.
constexpr Rect kShipFrame{110, 112, 460, 288};
constexpr Point kShipLanterns[] = {{340, 176}, {454, 238}, {226, 238}};

void spot22(ZoomView& v) {
    const Rect r{506, 86, 94, 96};
    shutOpenSpot(v, std::nullopt, [&](Pen& p, bool open) {
        if (!open) {
            shipPainting(p, r, 0.28);
            // Its lanterns where the close-up hangs its pads, the painting there five times as
            // large: the room shows them in no other order than the close-up does.
            const auto& pads = lockPads(22);
            for (int i = 0; i < 3; ++i) {
                const Point at = kShipLanterns[i];
                p.circle({r.x + (at.x - kShipFrame.x) * 0.2, r.y + (at.y - kShipFrame.y) * 0.2}, 4, solid(pads[size_t(i)].colour),
                         solid(c::outline), 1);
            }
            return;
        }
        p.rrect({r.x + 4, r.y + 20, 50, 56}, 4, solid(0x10162E), solid(c::outline), 2);
        p.rect({r.x + 12, r.y + 38, 34, 20}, vertical(r.y + 38, r.y + 58, c::brassLight, c::brassDark), solid(c::outline), 1.5);
        shipPainting(p, {r.x + 52, r.y + 8, r.w, r.h}, 0.28);
    });
}

void inner22(Library& lib, ZoomView& v) {
    const Frames s = useFrames(16, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    {
        // the niche in the wall behind the painting, and the brass plate with the mantel box's order
        Pen p{b};
        p.rrect({190, 130, 300, 200}, 12, vertical(130, 330, 0x0A0F24, 0x1A2244), solid(c::outline), 3);
        p.rect({190, 318, 300, 12}, solid(pal::stoneDark));
        lockPlate(p, {210, 170, 260, 120});
        drawLockAnswer(p, 4, {340, 230}, 58, c::woodDeep);
    }
    const std::string painting = defineArt(lib, "L1.R3.Z22.Painting", [&](Pen& p) {
        shipPainting(p, kShipFrame, 1.4);
        // a lantern cage round each pad
        for (Point q : kShipLanterns) {
            p.line({{q.x, q.y - 64}, {q.x, q.y - 40}}, c::brassDark, 3);
            p.circle(q, 42, solid(c::lamp, 0.25), solid(c::brassDark), 4);
        }
    });
    const int slide = s.end(2) - 2;
    auto pic = b.place("", painting, s.at(1), s.end(2));
    art::easeOut(pic, s.at(2), {0, 0}, slide, {560, -20});
    // pads by place: left 3 (blue), middle 1 (red), right 2 (yellow)
    const auto& at = kShipLanterns;
    for (int i = 0; i < 3; ++i) {
        auto pad = v.piece(i + 1, padSymbol(lib, 22, i + 1), Stretch{s.at(1), s.end(2)}).at(at[i].x, at[i].y);
        art::easeOut(pad, s.at(2), {at[i].x, at[i].y}, slide, {at[i].x + 560, at[i].y - 20});
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A ship at night, three lanterns lit", "A brass plate hid behind the painting");
}

// ---------------------------------------------------------------- 23: the rusted hatch

// A riveted iron hatch over r, hinged on the left; `rust` marks its seized hinges.
void hatchDoor(Pen& p, Rect r, double s, bool rust) {
    p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, vertical(r.y, r.bottom(), c::ironLight, c::iron),
             std::max(1.5, 3 * s));
    p.rect({r.x + 10 * s, r.y + 10 * s, r.w - 20 * s, r.h - 20 * s}, none(), solid(c::ironDark, 0.7), std::max(1.0, 3 * s));
    for (double fx : {0.1, 0.9})
        for (double fy : {0.1, 0.9}) p.circle({r.x + r.w * fx, r.y + r.h * fy}, 3.5 * s, solid(c::steel), solid(c::outline), std::max(1.0, s));
    for (double fy : {0.22, 0.78}) {
        p.rimmed({{r.x - 8 * s, r.y + r.h * fy - 7 * s}, {r.x + r.w * 0.4, r.y + r.h * fy - 5 * s}, {r.x + r.w * 0.4, r.y + r.h * fy + 5 * s},
                  {r.x - 8 * s, r.y + r.h * fy + 7 * s}},
                 solid(c::ironDark), std::max(1.0, 2 * s));
        p.rrect({r.x - 12 * s, r.y + r.h * fy - 10 * s, 10 * s, 20 * s}, 3 * s, solid(c::iron), solid(c::outline), std::max(1.0, 1.5 * s));
        if (rust) {
            p.circle({r.x + r.w * 0.05, r.y + r.h * fy - 4 * s}, 7 * s, solid(0xB0562A, 0.85));
            p.circle({r.x + r.w * 0.16, r.y + r.h * fy + 3 * s}, 5 * s, solid(0x8E3E1A, 0.85));
            p.circle({r.x + r.w * 0.26, r.y + r.h * fy - 1 * s}, 3.5 * s, solid(0xC86A34, 0.8));
        }
    }
    p.rrect({r.right() - 22 * s, r.y + r.h * 0.42, 10 * s, r.h * 0.16}, 4 * s, solid(c::steel), solid(c::outline), std::max(1.0, 1.5 * s));
}

// The hatch's recess with the little picture pinned inside it.
void hatchRecess(Pen& p, Rect r, double s) {
    p.rect(r, vertical(r.y, r.bottom(), 0x080A14, 0x1A1E30), solid(c::ironDark), std::max(1.5, 3 * s));
}

void spot23(ZoomView& v) {
    const std::string picture = swapPictureSymbol(v.library());
    const Rect r{104, 94, 64, 58};
    shutOpenSpot(v, std::nullopt, [&](Pen& p, bool open) {
        if (!open) {
            hatchDoor(p, r, 0.3, true);
            return;
        }
        hatchRecess(p, r, 0.3);
        p.b.place("", picture, 2, 2).at(r.x + 8, r.y + 11).scale(0.16);
        swingLeft(p, r, 1, solid(c::iron), horizontal(r.x - r.w, r.x, c::ironLight, c::ironDark), 1.5);
    });
}

void inner23(Library& lib, ZoomView& v) {
    const std::string picture = swapPictureSymbol(lib);
    const Frames s = useFrames(16, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    const Rect r{200, 124, 300, 260};
    const double sc = 1.6;
    const int swing = s.at(2) + 9;
    {
        Pen p{b};
        p.rect({r.x - 14, r.y - 14, r.w + 28, r.h + 28}, solid(c::ironDark), solid(c::outline), 3);
        hatchRecess(p, r, sc);
    }
    {
        Pen p{b, s.at(1), swing};
        hatchDoor(p, r, sc, true);
    }
    // a2: the oil can goes to each hinge in turn, its spout over the knuckle, and oil runs down
    // it; then the hatch swings free
    const double knuckleX = r.x - 7 * sc;
    const Point tips[] = {{knuckleX + 4, r.y + r.h * 0.22 - 18 * sc}, {knuckleX + 4, r.y + r.h * 0.78 - 18 * sc}};
    // the can's picture has its spout's tip 26 right of and 24 above its middle
    const double canScale = 2.2;
    auto canAt = [&](Point tip) { return Point{tip.x - 26 * canScale, tip.y + 24 * canScale}; };
    const int top = s.at(2) + 1, down = s.at(2) + 4, low = s.at(2) + 6;
    {
        auto can = b.place("", names().item(2), s.at(2), swing);
        const Point high = canAt(tips[0]), under = canAt(tips[1]);
        can.key(s.at(2), r.x + 10, r.y + 70, canScale).tweenTo(top, high.x, high.y, canScale).key(down, high.x, high.y, canScale)
            .tweenTo(low, under.x, under.y, canScale).key(swing - 1, under.x, under.y, canScale)
            .tweenTo(swing, under.x - 20, under.y + 14, canScale, 0);
    }
    auto oil = [&](int from, int to, Point tip) {
        for (int f = from; f <= to; ++f) {
            Pen p{b, f, f};
            for (int i = 0; i < 3; ++i) {
                const double y = tip.y + 6 + std::fmod((f - from) * 9.0 + i * 13, 38);
                p.ellipse(oval({tip.x - 2, y}, 4, 6), solid(0xF4CC50), solid(c::outline), 1.2);
            }
        }
        // the oiled knuckle shines from then on
        Pen wet{b, from + 1, swing};
        wet.rrect({knuckleX - 5 * sc, tip.y + 18 * sc - 10 * sc, 10 * sc, 20 * sc}, 3 * sc, solid(0xD8B040, 0.35));
    };
    oil(top, down, tips[0]);
    oil(low, swing - 1, tips[1]);
    eachFrame(b, swing + 1, s.end(2), [&](Pen& p, double t) {
        swingLeft(p, r, ease::cubicOut(t), vertical(r.y, r.bottom(), c::ironLight, c::iron), horizontal(r.x - r.w, r.x, c::ironLight, c::ironDark), 4);
    });
    // a3: the picture pinned in the hatch: the lighthouse the tiles of the mantel's puzzle make
    {
        Pen p{b, swing + 1, s.end(3)};
        p.rect({r.x + 24, r.y + 60, 252, 172}, solid(pal::black, 0.4));
        p.rect({r.x + 18, r.y + 52, 252, 172}, solid(c::paper), solid(c::outline), 2.5);
    }
    b.place("", picture, swing + 1, s.end(3)).at(r.x + 26, r.y + 60).scale(0.787);
    {
        Pen p{b, s.at(3), s.end(3)};
        swingLeft(p, r, 1, solid(c::iron), horizontal(r.x - r.w, r.x, c::ironLight, c::ironDark), 4);
        for (int i = 1; i < 3; ++i) p.line({{r.x + 26 + i * 78.7, r.y + 60}, {r.x + 26 + i * 78.7, r.y + 217}}, c::paper, 1.5, 0.6);
        p.line({{r.x + 26, r.y + 138.7}, {r.x + 262, r.y + 138.7}}, c::paper, 1.5, 0.6);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A rusted hatch, its hinges seized", "A picture was pinned inside");
    dropZone(lib, v, "L1.R3.Hit23", {r.x + 10, r.y + 70}, 130);
}


// ---------------------------------------------------------------- 24: the music box

// A music box over r seen a little from above: lid (opened by `open`, 0..1), body, brass feet,
// and the little brass panel on its front.
void musicBox(Pen& p, Rect r, double s, double open, bool panel) {
    const double top = r.h * 0.28;  // depth of the lid's top seen from above
    Rect body{r.x, r.y + top, r.w, r.h - top};
    p.rect({body.x + 8 * s, body.bottom() - 2 * s, body.w, 6 * s}, solid(pal::black, 0.3));
    if (open > 0) {
        // the lid's underside rising behind, then the velvet inside
        const double lift = r.h * 0.7 * open;
        p.rimmed({{r.x + 4 * s, body.y}, {r.right() - 4 * s, body.y}, {r.right() - 10 * s, body.y - lift}, {r.x + 10 * s, body.y - lift}},
                 vertical(body.y - lift, body.y, 0x8E2B38, 0x5E1A26), std::max(1.0, 2 * s));
        p.rect({r.x + 10 * s, body.y - lift + 8 * s, r.w - 20 * s, 4 * s}, solid(c::brass));
        p.poly({{r.x, body.y}, {r.right(), body.y}, {r.right() - 12 * s, r.y}, {r.x + 12 * s, r.y}}, solid(0x5E1A26), solid(c::outline),
               std::max(1.0, 2 * s));
    } else {
        p.rimmed({{r.x, body.y}, {r.right(), body.y}, {r.right() - 12 * s, r.y}, {r.x + 12 * s, r.y}}, vertical(r.y, body.y, c::woodLight, c::wood),
                 std::max(1.0, 2 * s));
        p.ellipse(oval({r.x + r.w / 2, r.y + top / 2}, r.w * 0.18, top * 0.28), none(), solid(c::brass), std::max(1.0, 1.5 * s));
    }
    p.rimmed({{body.x, body.y}, {body.right(), body.y}, {body.right(), body.bottom()}, {body.x, body.bottom()}},
             vertical(body.y, body.bottom(), c::wood, c::woodDark), std::max(1.0, 2.5 * s));
    p.rect({body.x, body.y + 4 * s, body.w, 3 * s}, solid(c::brass));
    for (double x : {body.x + 6 * s, body.right() - 6 * s}) p.circle({x, body.bottom()}, 5 * s, solid(c::brass), solid(c::outline), std::max(1.0, s));
    if (panel) {
        Rect pl{r.x + r.w / 2 - 22 * s, body.y + body.h * 0.35, 44 * s, 24 * s};
        p.rrect(pl, 3 * s, vertical(pl.y, pl.bottom(), c::brassLight, c::brassDark), solid(c::outline), std::max(1.0, 1.5 * s));
        p.circle({pl.x + 14 * s, pl.y + 12 * s}, 5 * s, solid(c::paper), solid(c::outline), std::max(1.0, s));
        p.circle({pl.right() - 14 * s, pl.y + 12 * s}, 5 * s, solid(c::paper), solid(c::outline), std::max(1.0, s));
    }
}

void spot24(ZoomView& v) {
    shutOpenSpot(v, Pickup{{438, 266}, 0.42},
                 [](Pen& p, bool open) { musicBox(p, {398, 262, 80, 36}, 0.5, open ? 1 : 0, true); });
}

// A quaver rising out of the open box.
void note(Pen& p, Point c, double s, double alpha) {
    p.ellipse(oval(c, 7 * s, 5 * s), solid(c::lamp, alpha));
    p.line({{c.x + 6 * s, c.y}, {c.x + 6 * s, c.y - 24 * s}, {c.x + 16 * s, c.y - 16 * s}}, c::lamp, 3 * s, alpha);
}

void inner24(Library& lib, ZoomView& v) {
    const Frames s = subViewFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    ledge(b, 330);
    const Rect box{150, 110, 380, 270};
    const double sc = 4.2;
    // Open, its lid stands as high as the caption lets it.
    const double lidOpen = 0.38;
    {
        Pen p{b, s.at(1), s.end(1)};
        musicBox(p, box, sc, 0, false);
    }
    const double top = box.h * 0.28;
    const Rect panel{box.x + box.w / 2 - 22 * sc, box.y + top + (box.h - top) * 0.35, 44 * sc, 24 * sc};
    v.switchPart(switchArt(lib, "L1.R3.Z24.Panel", {panel.right() - 4, panel.bottom() - 14}, [&](Pen& p) {
        p.rrect(panel, 10, vertical(panel.y, panel.bottom(), c::brassLight, c::brassDark), solid(c::outline), 2.5);
        drawPadDot(p, lockPads(24)[0], {panel.x + 14 * sc, panel.y + 12 * sc}, 10 * sc);
        drawPadDot(p, lockPads(24)[1], {panel.right() - 14 * sc, panel.y + 12 * sc}, 10 * sc);
    }));
    // a2: the panel close up with its two pads
    const int click = s.at(3) + 4;
    {
        Pen p{b, s.at(2), click};
        lockPlate(p, {150, 120, 380, 220});
        for (int i = 0; i < 3; ++i) note(p, {322 + i * 14.0, 300 - (i % 2) * 6.0}, 0.6, 0.8);
    }
    v.piece(1, padSymbol(lib, 24, 1), Stretch{s.at(2), click}).at(250, 220).scale(1.4);
    v.piece(2, padSymbol(lib, 24, 2), Stretch{s.at(2), click}).at(430, 220).scale(1.4);
    // the rest of a3: the lid rises and the tune floats out; a4: the battery on the velvet
    eachFrame(b, click + 1, s.end(3), [&](Pen& p, double t) {
        musicBox(p, box, sc, lidOpen * ease::cubicOut(t), false);
        for (int i = 0; i < 3; ++i) note(p, {250 + i * 90.0, box.y + 40 - t * 90 - i * 10}, 1.2, 1 - t * 0.6);
    });
    {
        Pen p{b, s.at(4), s.end(4)};
        musicBox(p, box, sc, lidOpen, false);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A music box with a brass panel", "A battery lay on the velvet", "Play its tune on the two buttons");
    v.pickup({340, 150}, 1.6);
}

// ---------------------------------------------------------------- 25: the clockwork box

// The clockwork box over r: its glass window on the wheels (turned by `turn` degrees, and the
// third on its peg once `fitted`), the drawer in its base pulled out by `out`.
void clockBox(Pen& p, Rect r, double s, double turn, bool fitted, double out) {
    p.rect({r.x + 8 * s, r.bottom() - 2 * s, r.w, 6 * s}, solid(pal::black, 0.3));
    p.rimmed({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, vertical(r.y, r.bottom(), c::wood, c::woodDark),
             std::max(1.0, 2.5 * s));
    p.rect({r.x - 4 * s, r.y - 6 * s, r.w + 8 * s, 8 * s}, solid(c::woodLight), solid(c::outline), std::max(1.0, 2 * s));
    for (Point q : {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.x, r.bottom()}, Point{r.right(), r.bottom()}})
        p.rect({q.x - 5 * s, q.y - 5 * s, 10 * s, 10 * s}, solid(c::brass), solid(c::outline), std::max(1.0, s));
    Rect win{r.x + 8 * s, r.y + 8 * s, r.w - 16 * s, r.h * 0.58};
    p.rect(win, vertical(win.y, win.bottom(), 0x1A1E30, 0x2A2E44), solid(c::brassDark), std::max(1.0, 2.5 * s));
    const double g = win.h * 0.3;
    cog(p, {win.x + win.w * 0.27, win.y + win.h * 0.52}, g, 10, turn);
    cog(p, {win.x + win.w * 0.27 + g * 1.72, win.y + win.h * 0.52 - g * 0.5}, g * 0.75, 8, -turn * 1.33 + 10, c::steel, c::ironLight);
    const Point peg{win.x + win.w * 0.78, win.y + win.h * 0.5};
    if (fitted) {
        cog(p, peg, g, 10, turn + 18);
    } else {
        p.circle(peg, g, none(), solid(c::brassLight, 0.35), std::max(1.0, 1.5 * s));
        p.circle(peg, g * 0.16, solid(c::steel), solid(c::outline), std::max(1.0, s));
    }
    p.line({{win.x + 6 * s, win.y + 6 * s}, {win.x + win.w * 0.3, win.bottom() - 6 * s}}, pal::white, std::max(1.0, 2 * s), 0.12);
    // the drawer in the base
    const double dh = r.h * 0.22, dy = r.bottom() - dh - 6 * s;
    Rect shut{r.x + 14 * s, dy, r.w - 28 * s, dh};
    if (out > 0) {
        const double drop = dh * 1.4 * out;
        p.poly({{shut.x, shut.y}, {shut.right(), shut.y}, {shut.right() + 6 * s * out, shut.y + drop}, {shut.x - 6 * s * out, shut.y + drop}},
               vertical(shut.y, shut.y + drop, 0x1A0E08, c::woodDark), solid(c::outline), std::max(1.0, 1.5 * s));
        shut = {shut.x - 6 * s * out, shut.y + drop, shut.w + 12 * s * out, dh};
    } else {
        p.rect(shut, solid(pal::black, 0.3));
    }
    p.rimmed({{shut.x, shut.y}, {shut.right(), shut.y}, {shut.right(), shut.bottom()}, {shut.x, shut.bottom()}}, solid(c::woodLight),
             std::max(1.0, 2 * s));
    p.circle({shut.x + shut.w / 2, shut.y + shut.h / 2}, 4 * s, solid(c::brass), solid(c::outline), std::max(1.0, s));
}

void spot25(ZoomView& v) {
    shutOpenSpot(v, Pickup{{233, 296}, 0.42},
                 [](Pen& p, bool open) { clockBox(p, {194, 236, 78, 58}, 0.3, 0, open, open ? 1 : 0); });
}

void inner25(Library& lib, ZoomView& v) {
    const Frames s = useFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    ledge(b, 320);
    // its crown below the caption, standing on the ledge high enough that its drawer, once out,
    // is clear of the Down button
    const Rect r{165, 134, 350, 186};
    const double sc = 4.0;
    const Rect win{r.x + 8 * sc, r.y + 8 * sc, r.w - 16 * sc, r.h * 0.58};
    const Point peg{win.x + win.w * 0.78, win.y + win.h * 0.5};
    const int fit = s.at(2) + 6;
    eachFrame(b, s.at(1), fit, [&](Pen& p, double) { clockBox(p, r, sc, 0, false, 0); });
    // a2: the gear goes onto its peg; the wheels turn and the drawer slides out
    {
        auto g = b.place("", names().item(8), s.at(2), fit - 1);
        g.key(s.at(2), 600, 120, 1.4).tweenTo(fit - 1, peg.x, peg.y, 1.6);
    }
    eachFrame(b, fit, s.end(2), [&](Pen& p, double t) { clockBox(p, r, sc, t * 140, true, ease::cubicOut(std::max(0.0, t * 1.6 - 0.6))); });
    {
        Pen p{b, s.at(3), s.end(3)};
        clockBox(p, r, sc, 140, true, 1);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A clockwork box, one wheel missing", "The wheels turned and a drawer slid out");
    dropZone(lib, v, "L1.R3.Hit25", peg, 130);
    v.pickup({340, 296}, 1.6);
}

// ---------------------------------------------------------------- 26: the telescope

// The brass telescope on its tripod: the tube from the wide end `front` back to the eyepiece
// `eye`, `glass` when the lens sits in its front ring.
void telescope(Pen& p, Point front, Point eye, double s, bool glass) {
    const Point mid{(front.x + eye.x) / 2, (front.y + eye.y) / 2};
    const Point hub{mid.x + 6 * s, mid.y + 10 * s};
    p.rod({hub, {hub.x - 34 * s, hub.y + 140 * s}}, c::wood, 5 * s);
    p.rod({hub, {hub.x + 4 * s, hub.y + 146 * s}}, c::wood, 5 * s);
    p.rod({hub, {hub.x + 34 * s, hub.y + 138 * s}}, c::woodDark, 5 * s);
    // the tray between the legs, for the eyepieces
    p.rimmed({{hub.x - 22 * s, hub.y + 50 * s}, {hub.x + 24 * s, hub.y + 50 * s}, {hub.x + 20 * s, hub.y + 58 * s}, {hub.x - 18 * s, hub.y + 58 * s}},
             solid(c::woodLight), std::max(1.0, 2 * s));
    p.circle({hub.x - 6 * s, hub.y + 47 * s}, 4 * s, solid(c::brass), solid(c::outline), std::max(1.0, s));
    const double dx = eye.x - front.x, dy = eye.y - front.y, len = std::hypot(dx, dy);
    const Point n{-dy / len, dx / len};
    auto section = [&](double a, double b, double r0, double r1, uint32_t light, uint32_t dark) {
        Point pa{front.x + dx * a, front.y + dy * a}, pb{front.x + dx * b, front.y + dy * b};
        p.rimmed({{pa.x + n.x * r0, pa.y + n.y * r0}, {pb.x + n.x * r1, pb.y + n.y * r1}, {pb.x - n.x * r1, pb.y - n.y * r1},
                  {pa.x - n.x * r0, pa.y - n.y * r0}},
                 Paint::linear({pa.x + n.x * r0, pa.y + n.y * r0}, {pa.x - n.x * r0, pa.y - n.y * r0},
                               {{0, Color::rgb(light)}, {1, Color::rgb(dark)}}),
                 std::max(1.0, 2 * s));
    };
    section(0.02, 0.55, 15 * s, 13 * s, c::brassLight, c::brassDark);
    section(0.55, 0.85, 11 * s, 10 * s, c::brassLight, c::brassDark);
    section(0.85, 1.0, 7 * s, 6 * s, c::ironLight, c::ironDark);
    p.circle(hub, 6 * s, solid(c::brass), solid(c::outline), std::max(1.0, 1.5 * s));
    // the front ring, seen a little from the side
    const Rect ring = oval({front.x, front.y}, 9 * s, 17 * s);
    p.ellipse(ring, glass ? vertical(ring.y, ring.bottom(), 0xD8F0F8, c::glass) : solid(0x0A0E1A), solid(c::brassDark), std::max(1.0, 3 * s));
    if (glass) p.ellipse(oval({front.x - 2 * s, front.y - 6 * s}, 3 * s, 5 * s), solid(pal::white, 0.8));
}

void spot26(ZoomView& v) {
    shutOpenSpot(v, std::nullopt, [](Pen& p, bool open) { telescope(p, {520, 226}, {592, 262}, 1.0, open); });
}

// A signal flag hanging from the ship's line, bearing one pad's glyph.
void signalFlag(Pen& p, Point top, double w, Glyph g, uint32_t colour) {
    p.line({{top.x, top.y - 6}, {top.x, top.y}}, pal::cream, 2);
    p.rimmed({{top.x - w / 2, top.y}, {top.x + w / 2, top.y}, {top.x + w / 2, top.y + w * 1.1}, {top.x, top.y + w * 1.4},
              {top.x - w / 2, top.y + w * 1.1}},
             vertical(top.y, top.y + w * 1.4, 0xFFF8E6, 0xE0D0A8), 2.5);
    drawGlyph(p, g, {top.x, top.y + w * 0.6}, w * 0.7, colour);
}

void inner26(Library& lib, ZoomView& v) {
    const Frames s = useFrames(18, 3);
    SymbolBuilder& b = closeUpScene(v, s, c::wallLight, c::wallDark);
    const Point front{190, 170}, eye{560, 330};
    const int fit = s.at(2) + 6, look = s.at(2) + 10;
    {
        Pen p{b, s.at(1), look};
        // the window below the caption
        nightView(p, {30, 112, 300, 200});
        p.rect({30, 112, 300, 200}, none(), solid(c::wood), 12);
        p.rect({174, 112, 12, 200}, solid(c::wood));
    }
    eachFrame(b, s.at(1), look, [&](Pen& p, double) { telescope(p, front, eye, 3.0, false); });
    eachFrame(b, fit, look, [&](Pen& p, double) {
        const Rect ring = oval(front, 27, 51);
        p.ellipse(ring, vertical(ring.y, ring.bottom(), 0xD8F0F8, c::glass), solid(c::brassDark), 9);
    });
    // a2: the lens goes into the front ring, then the view through the telescope opens
    {
        auto lens = b.place("", names().item(12), s.at(2), fit - 1);
        lens.key(s.at(2), 560, 110, 1.6).tweenTo(fit - 1, front.x, front.y, 1.7);
    }
    // The round view opens to radius R, its brass rim below the caption and above the Down
    // button; the ship is drawn to its size.
    auto view = [&](Pen& p, double reveal) {
        const Point c{340, 232};
        const double R = 118, q = R / 180, r = R * (1 + 2 * reveal) / 3;
        p.rect({0, 0, 680, 480}, solid(0x04060E, std::min(1.0, 0.3 + reveal)));
        p.circle(c, r + 10, solid(c::brassDark));
        // the sea at night in the round view, with the signal ship on it
        p.circle(c, r, vertical(c.y - r, c.y + r, pal::night, pal::indigoLight));
        const double sea = c.y + r * 0.35;
        const double dip = std::asin(0.35) * 180 / kPi;
        std::vector<Point> seaPts = arc(c.x, c.y, r, r, dip, 180 - dip, 24);
        p.poly(seaPts, vertical(sea, c.y + r, pal::tealDark, pal::night));
        if (reveal < 1) return;
        // hull and two masts with the line of flags between them
        const double mast = 110 * q, line = c.y - 0.62 * R;
        p.rimmed({{c.x - 130 * q, sea - 16 * q}, {c.x + 130 * q, sea - 16 * q}, {c.x + 104 * q, sea + 10 * q}, {c.x - 100 * q, sea + 10 * q}},
                 solid(0x4A2A16), 2.5);
        p.line({{c.x - mast, sea - 16 * q}, {c.x - mast, line - 8}}, 0x2E1A0E, 4);
        p.line({{c.x + mast, sea - 16 * q}, {c.x + mast, line - 8}}, 0x2E1A0E, 4);
        p.line({{c.x - mast, line}, {c.x + mast, line}}, pal::cream, 2);
        const auto& pads = lockPads(33);
        const auto& order = lockAnswer(33);
        const double flag = 36, step = 50;
        for (size_t k = 0; k < order.size(); ++k) {
            const PadLook& look = pads[size_t(order[k] - 1)];
            signalFlag(p, {c.x - step + double(k) * step, line + 6}, flag, look.glyph, look.colour);
            if (k + 1 < order.size()) {
                double ax = c.x - step / 2 + double(k) * step, ay = line + 6 + flag * 0.7;
                p.poly({{ax - 6, ay - 7}, {ax + 7, ay}, {ax - 6, ay + 7}}, solid(pal::amberLight));
            }
        }
    };
    eachFrame(b, look + 1, s.end(2), [&](Pen& p, double t) { view(p, ease::cubicOut(t)); });
    {
        Pen p{b, s.at(3), s.end(3)};
        view(p, 1);
    }
    closeUpFrame(b);
    sceneCaptions(b, s, "A telescope with no lens in it", "Through the lens: a ship's signal flags");
    dropZone(lib, v, "L1.R3.Hit26", front, 140);
}

}  // namespace

void addLevel1Room3(Library& lib) {
    defineWall(lib, 3, 18,
               {{spot18, inner18}, {spot19, inner19}, {spot20, inner20}, {spot21, inner21}, {spot22, inner22},
                {spot23, inner23}, {spot24, inner24}, {spot25, inner25}, {spot26, inner26}},
               drawWindowWall);
}

}  // namespace vm
