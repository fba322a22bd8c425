// Room 2 of the study: the door wall, with zoom views 10 to 17. Each close-up says in a caption
// across its top what the thing is and what happened, its props drawn between that caption and
// the Down button.
//
//   10 the front door in the middle: the door key turns its lock, and the door swings open
//   11 the letter box: the brass key opens it; a postcard inside tells the order of two pads
//   12 the suitcase: three number wheels; inside, a pair of scissors
//   13 the radio without its left knob: with the knob on, its dial lights up with an order
//   14 the small engraving: under the magnifier its tiny caption is an order of pads
//   15 the fuse box: a fuse in its clips, the lever up, and its lamps show an order
//   16 the wall cupboard: four coloured pads; on its shelf, a bulb
//   17 the service hatch of the little lift: the crank winds it up with a locket in its car
#include <cmath>

#include "assets/level1/locks.h"
#include "assets/level1/rooms.h"
#include "assets/level1/study.h"

namespace vm {

namespace {

using namespace art;
using namespace art::study;
using namespace art::zoom;
namespace c = art::study::col;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Rect around a centre.
Rect around(Point c, double w, double h) { return {c.x - w / 2, c.y - h / 2, w, h}; }

// Sparks around c, t 0..1.
void sparks(Pen& p, Point c, double t) {
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4 + 0.3, r = 14 + t * 40;
        Point q{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
        p.line({q, {q.x + std::cos(a) * 10 * (1 - t), q.y + std::sin(a) * 10 * (1 - t)}}, i % 2 ? c::lamp : pal::white, 3,
               1 - t * 0.7);
    }
}

// A brass keyhole escutcheon, h tall, centred on c.
void keyhole(Pen& p, Point c, double h) {
    p.ellipse(oval(c, h * 0.42, h * 0.62), vertical(c.y - h * 0.6, c.y + h * 0.6, c::brassLight, c::brassDark),
              solid(c::outline), std::max(1.0, h * 0.05));
    p.circle({c.x, c.y - h * 0.12}, h * 0.14, solid(0x0A0604));
    p.poly({{c.x - h * 0.07, c.y - h * 0.06}, {c.x + h * 0.07, c.y - h * 0.06}, {c.x + h * 0.12, c.y + h * 0.32},
            {c.x - h * 0.12, c.y + h * 0.32}},
           solid(0x0A0604));
}

// A key standing in a keyhole whose round top is at c, seen from the front and turned by `turn`
// (0 upright, its bow above the hole, .. 1 a quarter turn to the left): its shank runs out of the
// hole to the bow, the iron door key's three-lobed bow or the brass key's ring, as their items
// look. The collar of the shank fills the hole it goes into.
enum class KeyBow { Ring, Trefoil };
void keyInLock(Pen& p, Point c, double s, double turn, KeyBow look, uint32_t metal, uint32_t light) {
    Pen k = p.at(c.x, c.y, s);
    const double deg = -90 * turn;
    auto at = [&](double x, double y) { return turned({{x, y}}, {0, 0}, deg)[0]; };
    k.circle({0, 1}, 7.5, solid(0x0A0604));
    k.rimmed(turned({{-3, 0}, {3, 0}, {3, -30}, {-3, -30}}, {0, 0}, deg), solid(metal), 2);
    k.circle({0, 0}, 5.5, solid(metal), solid(c::outline), 1.8);
    k.circle(at(-1.5, -1.5), 1.8, solid(light, 0.7));
    k.rimmed(box(at(0, -27), 12, 4, deg), solid(metal), 1.5);
    if (look == KeyBow::Trefoil) {
        for (Point q : {Point{-7, -39}, Point{7, -39}, Point{0, -47}}) k.circle(at(q.x, q.y), 7, solid(metal), solid(c::outline), 2.2);
        k.circle(at(0, -40), 6, solid(metal));
        k.circle(at(0, -40), 2.6, solid(0x0A0604, 0.8));
    } else {
        k.circle(at(0, -41), 12, solid(metal), solid(c::outline), 2.2);
        k.circle(at(0, -41), 5.5, solid(0x0A0604, 0.8), solid(c::brassDark), 1.2);
    }
    k.line(turned({{-1, -4}, {-1, -26}}, {0, 0}, deg), light, 1.2, 0.6);
}

// ---------------------------------------------------------------- zoom 10, the front door

// The outside seen through the open doorway: the night sky over the sea, the moon on the water
// and the path down to the shore.
void outside(Pen& p, Rect r) {
    p.rect(r, vertical(r.y, r.bottom(), 0x0B1430, 0x2C3B86));
    p.circle({r.x + r.w * 0.68, r.y + r.h * 0.2}, r.w * 0.1, solid(pal::cream));
    p.circle({r.x + r.w * 0.68, r.y + r.h * 0.2}, r.w * 0.17, solid(pal::cream, 0.15));
    for (auto [sx, sy] : {std::pair{0.2, 0.1}, {0.4, 0.28}, {0.86, 0.08}, {0.14, 0.36}, {0.9, 0.4}})
        p.circle({r.x + r.w * sx, r.y + r.h * sy}, 1.8, solid(pal::cream));
    p.rect({r.x, r.y + r.h * 0.5, r.w, r.h * 0.2}, vertical(r.y + r.h * 0.5, r.y + r.h * 0.7, 0x1E5A7A, 0x0E2A44));
    p.rect({r.x + r.w * 0.6, r.y + r.h * 0.5, r.w * 0.16, r.h * 0.2}, solid(pal::cream, 0.25));
    p.rect({r.x, r.y + r.h * 0.7, r.w, r.h * 0.3}, vertical(r.y + r.h * 0.7, r.bottom(), 0x1E4A3A, 0x0E2018));
    p.poly({{r.x + r.w * 0.3, r.bottom()}, {r.x + r.w * 0.7, r.bottom()}, {r.x + r.w * 0.54, r.y + r.h * 0.7},
            {r.x + r.w * 0.46, r.y + r.h * 0.7}},
           solid(0xC8B48A, 0.6));
}

// The door leaf, hinged on the left edge of `r`: `open` 0 shut .. 1 swung right back.
void doorLeaf(Pen& p, Rect r, double open) {
    const double w = r.w * (1 - open * 0.9), flare = r.h * 0.07 * open;
    const double x0 = r.x, x1 = r.x + w;
    auto at = [&](double u, double v) {  // u 0..1 across the leaf, v 0..1 down it
        double x = lerp(x0, x1, u), top = r.y - flare * u, bottom = r.bottom() + flare * u;
        return Point{x, lerp(top, bottom, v)};
    };
    auto quad = [&](double u0, double v0, double u1, double v1) {
        return std::vector<Point>{at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
    };
    p.poly(quad(0, 0, 1, 1), horizontal(x0, x1 + 1, c::woodLight, c::wood), solid(c::outline), 3);
    // four raised panels
    for (auto [u0, v0, u1, v1] : {std::tuple{0.14, 0.08, 0.46, 0.44}, {0.54, 0.08, 0.86, 0.44}, {0.14, 0.54, 0.46, 0.92},
                                  {0.54, 0.54, 0.86, 0.92}})
        p.poly(quad(u0, v0, u1, v1), horizontal(x0, x1 + 1, c::wood, c::woodDark), solid(c::woodDeep), 2);
    if (open < 0.6) {
        Point knob = at(0.88, 0.52);
        double k = 1 - open;
        p.ellipse(oval(knob, 6 * k + 2, 7), vertical(knob.y - 7, knob.y + 7, c::brassLight, c::brassDark), solid(c::outline), 1.5);
        Point hole = at(0.88, 0.6);
        p.ellipse(oval(hole, 3 * k + 1, 6), solid(c::brassDark), solid(c::outline), 1);
    }
}

void addZoom10(Library& lib) {
    ZoomView v = zoomView(lib, 10);
    const Rect doorway{274, 124, 132, 276};
    {
        // The door in the room once its lock is open: frame 1 shut, 2..21 swinging, 22 and 23 open.
        SymbolBuilder d(lib, "L1.Z10.Door", 23);
        d.label(1, "a1").label(2, "a2").label(22, "a3").label(23, "a4");
        eachFrame(d, 1, 23, [&](Pen& q, double) {
            int f = q.first;
            double t = f <= 1 ? 0 : f >= 22 ? 1 : double(f - 1) / 21;
            doorLeaf(q, doorway, t * t * (3 - 2 * t));
        });
    }
    {
        SymbolBuilder& b = v.spot();
        Pen a{b, 1, 1};
        doorLeaf(a, doorway, 0);
        Pen o{b, 2, 2};
        outside(o, doorway);
        v.spotPart("door", "L1.Z10.Door");
    }
    const Frames s = useFrames(18);
    v.layout(s);
    SymbolBuilder& b = v.inner();
    // A darker door face than the room's, so that the caption over it reads.
    closeupBackdrop(b, c::wood, c::woodDark);
    Pen p{b};
    // the door face, its edge and the frame it shuts against
    for (double x = 40; x < 500; x += 92) p.rect({x, 30, 2, 420}, solid(c::woodDeep, 0.35));
    p.rrect({60, 60, 170, 160}, 6, none(), solid(c::woodDeep, 0.6), 3);
    p.rrect({60, 260, 170, 160}, 6, none(), solid(c::woodDeep, 0.6), 3);
    p.rect({500, 20, 160, 440}, horizontal(500, 660, c::woodDark, c::woodDeep), solid(c::outline), 3);
    p.rect({500, 20, 12, 440}, solid(pal::black, 0.35));
    // the bolt housing on the door's edge and the strike plate in the frame
    p.rect({420, 234, 80, 60}, vertical(234, 294, c::brass, c::brassDark), solid(c::outline), 2);
    p.rect({512, 226, 50, 76}, vertical(226, 302, c::brass, c::brassDark), solid(c::outline), 2);
    p.rect({522, 248, 30, 32}, solid(0x0A0604));
    // the lock plate with the knob above the keyhole, drawn at 0.85 of its first size between the
    // caption and the Down button
    auto lockPen = [](Pen q) { return q.at(48, 49.1, 0.85); };
    const Point drawnHole{320, 264};                     // on the plate as first drawn
    const Point hole = lockPen(Pen{b}).map(drawnHole);  // in the view
    {
        Pen q = lockPen(p);
        q.rrect({250, 74, 140, 270}, 20, vertical(74, 344, c::brassLight, c::brassDark), solid(c::outline), 3);
        q.rrect({262, 86, 116, 246}, 14, none(), solid(c::brassDark), 2);
        q.circle({320, 154}, 48, vertical(106, 202, c::brassLight, c::brassDark), solid(c::outline), 3);
        q.circle({306, 140}, 16, solid(pal::white, 0.3));
        keyhole(q, drawnHole, 60);
    }
    // the bolt: out into the frame while locked, drawn back as the key turns
    const int turn0 = s.at(2) + 7, turn1 = s.at(2) + 12;
    eachFrame(b, 1, s.total, [&](Pen& q, double) {
        int f = q.first;
        double k = f <= turn0 ? 0 : f >= turn1 ? 1 : double(f - turn0) / (turn1 - turn0);
        double right = lerp(548, 498, k);
        q.rect({440, 250, right - 440, 28}, vertical(250, 278, c::steel, c::ironLight), solid(c::outline), 2);
    });
    // the key: carried to the keyhole, then standing in it and turning
    // it arrives upright over the keyhole, its bow where the key in the lock shows it
    const Point holeTop{drawnHole.x, drawnHole.y - 60 * 0.12};
    const Point flyTo = lockPen(Pen{b}).map(Point{holeTop.x, holeTop.y - 20 * 1.4});
    b.place("key", "L1.Item22", s.at(2), s.at(2) + 5).at(560, 150).scale(1.8).tweenTo(s.at(2) + 5, flyTo.x, flyTo.y, 1.2);
    eachFrame(b, s.at(2) + 6, s.total, [&](Pen& q, double) {
        int f = q.first;
        double k = f <= turn0 ? 0 : f >= turn1 ? 1 : double(f - turn0) / (turn1 - turn0);
        Pen onPlate = lockPen(q);
        keyInLock(onPlate, holeTop, 1.4, k, KeyBow::Trefoil, c::ironLight, pal::white);
    });
    // unlocked: moonlight through the gap between the door and its frame
    eachFrame(b, turn1 + 1, s.total, [](Pen& q, double t) {
        q.rect({500, 20, 6 + 6 * t, 440}, solid(0xB9D4FF, 0.55));
        glowSpot(q.b, {503, 220}, 60, 0xB9D4FF, 0.3, q.first, q.last);
    });
    placeHitArea(lib, v, "L1.Z10", around(hole, 130, 150));
    sceneCaptions(b, s, "The front door, locked fast", "The key turns: the door opens", "", true);
}

// ---------------------------------------------------------------- zoom 11, the letter box

void addZoom11(Library& lib) {
    ZoomView v = zoomView(lib, 11);
    {
        SymbolBuilder& b = v.spot();
        Pen p{b};
        p.rrect({186, 136, 62, 72}, 5, vertical(136, 208, c::woodLight, c::woodDark), solid(c::outline), 2);
        p.rect({198, 146, 38, 6}, solid(0x0A0604), solid(c::brassDark), 1.5);
        Pen a{b, 1, 1};
        a.rect({192, 160, 50, 42}, vertical(160, 202, c::wood, c::woodDark), solid(c::woodDeep), 1.5);
        a.ellipse(oval({217, 186}, 4, 6), solid(c::brass), solid(c::outline), 1);
        Pen o{b, 2, 2};
        o.rect({192, 160, 50, 42}, solid(0x1A100A));
        o.rect({198, 166, 36, 26}, solid(c::paper), solid(c::outline), 1);
        o.circle({209, 179}, 5, solid(0xE0A010));
        o.circle({223, 179}, 5, solid(0x2E9A4A));
        o.poly({{192, 202}, {242, 202}, {246, 216}, {188, 216}}, vertical(202, 216, c::wood, c::woodDark), solid(c::outline), 1.5);
    }
    const Frames s = useFrames(18);
    v.layout(s);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    // The box drawn at 0.78 of its first size, between the caption and the Down button (its flap
    // falls open to y 378 as first drawn).
    auto boxPen = [](Pen q) { return q.at(74.8, 55.4, 0.78); };
    Pen p = boxPen(Pen{b});
    const Rect box{190, 70, 300, 284};
    p.rect({box.x + 8, box.y + 10, box.w, box.h}, solid(pal::black, 0.3));
    p.rrect(box, 12, vertical(box.y, box.bottom(), c::woodLight, c::woodDark), solid(c::outline), 3);
    // the slot for letters
    p.rrect({box.x + 60, box.y + 22, 180, 22}, 4, solid(0x0A0604), solid(c::brassDark), 3);
    p.text("LETTERS", box.x, box.w, box.y + 60, 15, c::brassLight);
    const Rect front{box.x + 20, box.y + 76, box.w - 40, box.h - 92};
    // inside: a postcard of the lighthouse with an order of two pads written on it
    const int open0 = s.at(2) + 9;
    {
        Pen q = boxPen(Pen{b, open0, s.total});
        q.rect(front, vertical(front.y, front.bottom(), 0x1A100A, 0x2A1A10));
        const Rect card{front.x + 20, front.y + 20, front.w - 40, front.h - 50};
        q.rect({card.x + 4, card.y + 5, card.w, card.h}, solid(pal::black, 0.4));
        q.rect(card, vertical(card.y, card.bottom(), c::paper, c::paperDark), solid(c::outline), 2);
        q.rect({card.x + 10, card.y + 10, 70, 60}, vertical(card.y + 10, card.y + 70, 0x0E1838, 0x2C4A7A));
        q.circle({card.x + 56, card.y + 26}, 8, solid(pal::cream));
        q.rect({card.x + 36, card.y + 36, 8, 34}, solid(pal::cream));
        q.rect({card.x + 36, card.y + 48, 8, 7}, solid(c::red));
        for (int i = 0; i < 3; ++i) q.rect({card.x + 94, card.y + 18 + i * 14.0, 110 - i * 24.0, 3}, solid(0x6A5A3A, 0.7));
        drawLockAnswer(q, 28, {card.x + card.w / 2, card.y + card.h - 44}, 52, 0x2A1A40);
    }
    // the front flap, shut on its lock, falling open on its bottom hinge
    eachFrame(b, 1, s.total, [&](Pen& onFrame, double) {
        Pen q = boxPen(onFrame);
        int f = q.first;
        double t = f < open0 ? 0 : f >= s.end(2) ? 1 : double(f - open0 + 1) / (s.end(2) - open0 + 1);
        t = ease::quadOut(t);
        const double top = lerp(front.y, front.bottom() + 40, t);
        const double spread = 30 * t;
        q.poly({{front.x - spread, top}, {front.right() + spread, top}, {front.right(), front.bottom()}, {front.x, front.bottom()}},
               vertical(std::min(top, front.bottom()) - 1, std::max(top, front.bottom()) + 1, t > 0.5 ? c::woodDark : c::wood,
                        t > 0.5 ? c::wood : c::woodDark),
               solid(c::outline), 2.5);
        if (t < 0.3) {
            q.rrect({front.x + 14, front.y + 14, front.w - 28, front.h - 28}, 6, none(), solid(c::woodDeep, 0.7), 2);
        }
    });
    const Point drawnHole{340, front.y + front.h / 2 + 10};
    const Point hole = p.map(drawnHole);
    {
        Pen q = boxPen(Pen{b, 1, open0 - 1});
        keyhole(q, drawnHole, 56);
    }
    b.place("key", "L1.Item1", s.at(2), s.at(2) + 4).at(560, 130).scale(1.6).tweenTo(s.at(2) + 4, hole.x + 24, hole.y - 24, 1);
    eachFrame(b, s.at(2) + 5, open0 - 1, [&](Pen& q, double t) {
        Pen onBox = boxPen(q);
        keyInLock(onBox, {drawnHole.x, drawnHole.y - 56 * 0.12}, 1.2, t, KeyBow::Ring, c::brass, c::brassLight);
    });
    placeHitArea(lib, v, "L1.Z11", around(hole, 130, 140));
    sceneCaptions(b, s, "A letter box, its flap locked", "The flap falls open on a postcard");
}

// ---------------------------------------------------------------- zoom 12, the suitcase

void suitcase(Pen& p, Rect r, double lid) {
    // A leather case seen from the front: lid 0 shut .. 1 thrown open (the lining showing).
    const double s = r.w / 460;
    p.rrect({r.x + r.w * 0.36, r.y - 34 * s, r.w * 0.28, 44 * s}, 16 * s, none(), solid(c::outline), 16 * s);
    p.rrect({r.x + r.w * 0.36, r.y - 34 * s, r.w * 0.28, 44 * s}, 16 * s, none(), solid(0x5A3420), 10 * s);
    if (lid > 0) {
        const double top = lerp(r.y, r.y - r.h * 0.55, lid);
        p.poly({{r.x + 8 * s, r.y + r.h * 0.3}, {r.right() - 8 * s, r.y + r.h * 0.3}, {r.right() - 20 * s, top}, {r.x + 20 * s, top}},
               vertical(top, r.y + r.h * 0.3, 0x2E6A6A, 0x12464A), solid(c::outline), 2.5);
    }
    p.rrect(r, 22 * s, vertical(r.y, r.bottom(), 0x9A5A30, 0x5A3018), solid(c::outline), 3);
    p.rect({r.x, r.y + r.h * 0.3, r.w, 6 * s}, solid(0x3A1E0E));
    for (double x : {r.x + r.w * 0.16, r.right() - r.w * 0.16}) {
        p.rect({x - 4 * s, r.y, 8 * s, r.h}, solid(0x7A4424));
        p.rrect({x - 18 * s, r.y + r.h * 0.22, 36 * s, 30 * s}, 6 * s, vertical(r.y, r.y + r.h * 0.4, c::brassLight, c::brassDark),
                solid(c::outline), 2);
    }
    for (double x : {r.x + 14 * s, r.right() - 14 * s})
        for (double y : {r.y + 14 * s, r.bottom() - 14 * s}) p.circle({x, y}, 5 * s, solid(c::brass));
    if (lid > 0) {
        p.rrect({r.x + 20 * s, r.y + 10 * s, r.w - 40 * s, r.h * 0.28 - 10 * s}, 10 * s, vertical(r.y, r.y + r.h * 0.3, 0x12464A, 0x2E6A6A),
                solid(c::outline), 2);
    }
}

void addZoom12(Library& lib) {
    ZoomView v = zoomView(lib, 12);
    const Rect roomCase{456, 340, 132, 60};
    {
        SymbolBuilder& b = v.spot();
        Pen a{b, 1, 1};
        suitcase(a, roomCase, 0);
        a.rect({514, 354, 16, 9}, solid(c::brassLight), solid(c::outline), 1);
        Pen o{b, 2, 2};
        suitcase(o, roomCase, 1);
        v.spotItem({522, 349}, 0.42);
    }
    const Frames s = subViewFrames(18);
    const std::string dial = lockDialSymbol(lib, 12);
    v.layout(s);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b, c::wallLight, c::floor);
    // The case stands on a table raised clear of the Down button.
    closeupTable(b, 352);
    const Rect bigCase{120, 142, 440, 210};
    // a1: the whole case; its combination lock is what the player taps
    {
        Pen q{b, s.at(1), s.end(1)};
        suitcase(q, bigCase, 0);
    }
    const Rect lock{286, bigCase.y + 12, 108, 70};
    switchArt(lib, "L1.Z12.Lock", {lock.right() - 6, lock.bottom() - 6}, [&](Pen& q) {
        const double y = lock.y;
        q.rrect(lock, 10, vertical(y, y + 70, c::brassLight, c::brassDark), solid(c::outline), 2.5);
        for (int i = 0; i < 3; ++i) {
            drawDialWindow(q, 12, 1, {302 + i * 26.0, y + 10, 20, 34});
        }
        drawDialEmblem(q, 12, {340, y + 56}, 14);
    });
    // One clip over the whole timeline, parked out of sight after a1: the script keeps the clip it
    // finds when the view opens, and the player comes back to it from the sub-view.
    v.switchPart("L1.Z12.Lock");
    // a2: the lock close, its three wheels are the dials, on the case's leather inside the frame
    closeupBackdrop(b, 0x9A5A30, 0x5A3018, s.at(2), s.end(2));
    {
        Pen q{b, s.at(2), s.end(2)};
        q.rrect({110, 112, 460, 240}, 30, vertical(112, 352, c::brassLight, c::brassDark), solid(c::outline), 4);
        q.rrect({126, 128, 428, 208}, 22, none(), solid(c::brassDark), 2.5);
        q.rect({180, 162, 320, 140}, solid(0x3A2416), solid(c::outline), 2);
        for (double x : {144.0, 536.0})
            for (double y : {146.0, 318.0}) q.circle({x, y}, 7, solid(c::brassDark));
    }
    for (int k = 1; k <= 3; ++k)
        v.piece(k, dial).at(250 + (k - 1) * 90.0, 232).scale(1.3);
    // a3: the catches spring and the lid is thrown back; a4: the scissors lie inside
    const double hinge = bigCase.y + 70;
    eachFrame(b, s.at(3), s.total, [&](Pen& q, double) {
        int f = q.first;
        double t = f >= s.end(3) ? 1 : double(f - s.at(3)) / (s.end(3) - s.at(3));
        double lid = ease::quadOut(std::max(0.0, (t - 0.15) / 0.85));
        const double top = lerp(bigCase.y, bigCase.y - 30, lid);
        // the handle stays on the lid's back
        if (lid <= 0) {
            suitcase(q, bigCase, 0);
            return;
        }
        q.poly({{bigCase.x + 10, hinge}, {bigCase.right() - 10, hinge}, {bigCase.right() - 30, top}, {bigCase.x + 30, top}},
               vertical(top, hinge, 0x2E7A7A, 0x12464A), solid(c::outline), 3);
        q.rrect({bigCase.x + 70, top + 20, bigCase.w - 140, (hinge - top) * 0.45}, 10, solid(0x12464A), solid(0x0A2A2E), 2);
        q.rect({bigCase.x, hinge - 4, bigCase.w, 50}, vertical(hinge, hinge + 46, 0x0A2A2E, 0x1E5A5A), solid(c::outline), 3);
        q.rrect({bigCase.x, hinge + 40, bigCase.w, bigCase.bottom() - hinge - 40}, 22,
                vertical(hinge + 40, bigCase.bottom(), 0x9A5A30, 0x5A3018), solid(c::outline), 3);
        for (double x : {bigCase.x + bigCase.w * 0.16, bigCase.right() - bigCase.w * 0.16}) {
            q.rect({x - 4, hinge + 40, 8, bigCase.bottom() - hinge - 40}, solid(0x7A4424));
            q.rrect({x - 18, hinge + 44, 36, 26}, 6, vertical(hinge + 44, hinge + 70, c::brassLight, c::brassDark), solid(c::outline), 2);
        }
        q.rrect({294, hinge + 48, 92, 40}, 8, vertical(hinge + 48, hinge + 88, c::brassLight, c::brassDark), solid(c::outline), 2);
    });
    v.pickup({340, hinge + 6}, 1.7, Stretch{s.at(3) + 10, s.total});
    sceneCaptions(b, s, "A leather suitcase with a number lock", "The lid springs open on a pair of scissors",
                  "Set the three number wheels");
}

// ---------------------------------------------------------------- zoom 13, the radio

void radioCabinet(Pen& p, Rect r, bool leftKnob, double light) {
    // A wooden cabinet radio with an arched top: speaker cloth, dial window, two knobs below.
    const double s = r.w / 340;
    std::vector<Point> body{{r.x, r.bottom()}, {r.x, r.y + r.h * 0.3}};
    for (Point q : arc(r.x + r.w / 2, r.y + r.h * 0.3, r.w / 2, r.h * 0.3, 180, 360, 24)) body.push_back(q);
    body.push_back({r.right(), r.bottom()});
    p.poly(body, horizontal(r.x, r.right(), c::woodLight, c::woodDark), solid(c::outline), std::max(1.5, 3 * s));
    // the speaker behind its fretwork
    std::vector<Point> cloth{{r.x + r.w * 0.14, r.y + r.h * 0.52}, {r.x + r.w * 0.14, r.y + r.h * 0.32}};
    for (Point q : arc(r.x + r.w / 2, r.y + r.h * 0.32, r.w * 0.36, r.h * 0.22, 180, 360, 20)) cloth.push_back(q);
    cloth.push_back({r.x + r.w * 0.86, r.y + r.h * 0.52});
    p.poly(cloth, vertical(r.y, r.y + r.h * 0.52, 0xC8A878, 0x8A6A44), solid(c::woodDeep), std::max(1.0, 2 * s));
    for (int i = 1; i < 6; ++i) {
        double x = r.x + r.w * (0.14 + i * 0.12);
        p.line({{x, r.y + r.h * 0.16 + std::abs(i - 3) * r.h * 0.03}, {x, r.y + r.h * 0.52}}, c::woodDark, std::max(1.5, 6 * s));
    }
    // the dial window
    const Rect win{r.x + r.w * 0.12, r.y + r.h * 0.58, r.w * 0.76, r.h * 0.17};
    p.rrect(win, 6 * s, vertical(win.y, win.bottom(), light > 0 ? mix(0x3A2A1A, 0xFFD37A, light) : 0x3A2A1A,
                                 light > 0 ? mix(0x2A1A10, 0xF5A623, light) : 0x2A1A10),
            solid(c::brassDark), std::max(1.0, 3 * s));
    for (int i = 0; i <= 12; ++i) {
        double x = win.x + win.w * (0.06 + i * 0.073);
        p.line({{x, win.y + win.h * 0.12}, {x, win.y + win.h * (i % 2 ? 0.28 : 0.4)}}, light > 0.3 ? c::woodDeep : 0x8A7A5A,
               std::max(1.0, 1.5 * s));
    }
    // knobs: the right one always there, the left one once it is put back
    radioKnob(p, {r.x + r.w * 0.76, r.y + r.h * 0.87}, r.w * 0.075, 30);
    if (leftKnob) {
        radioKnob(p, {r.x + r.w * 0.24, r.y + r.h * 0.87}, r.w * 0.075, -40);
    } else {
        p.circle({r.x + r.w * 0.24, r.y + r.h * 0.87}, r.w * 0.03, solid(c::steel), solid(c::outline), 1.5);
    }
}

void addZoom13(Library& lib) {
    ZoomView v = zoomView(lib, 13);
    const Rect roomRadio{108, 228, 116, 72};
    {
        SymbolBuilder& b = v.spot();
        Pen a{b, 1, 1};
        radioCabinet(a, roomRadio, false, 0);
        Pen o{b, 2, 2};
        radioCabinet(o, roomRadio, true, 0.2);
        Pen d{b, 3, 3};
        glowSpot(b, {166, 277}, 40, c::lamp, 0.3, 3, 3);
        radioCabinet(d, roomRadio, true, 1);
    }
    // The dial stays lit about four seconds, time to read its order before it fades.
    const Frames s = switchFrames(16, 126);
    v.layout(s);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    // The radio between the caption and the Down button, on a table raised clear of the button.
    closeupTable(b, 351);
    const Rect big{200, 111, 280, 240};
    const Point spindle{big.x + big.w * 0.24, big.y + big.h * 0.87};
    const Rect win{big.x + big.w * 0.12, big.y + big.h * 0.58, big.w * 0.76, big.h * 0.17};
    // a1: the radio waiting for its knob
    {
        Pen q{b, s.at(1), s.end(2) - 8};
        radioCabinet(q, big, false, 0);
    }
    // the ring round the knob's spindle, raised a little so it ends above the Down button
    placeHitArea(lib, v, "L1.Z13", around({spindle.x, spindle.y - 12}, 120, 100));
    b.place("knob", "L1.Item15", s.at(2), s.end(2) - 8).at(600, 140).scale(1.6).tweenTo(s.end(2) - 8, spindle.x, spindle.y - 6, 1.1);
    // the knob on, the dial warming up
    eachFrame(b, s.end(2) - 7, s.end(2), [&](Pen& q, double t) { radioCabinet(q, big, true, 0.3 * t); });
    // a3: the knob is the switch; a lamplit ring and two turning arrows round it say "turn me"
    {
        Pen q{b, s.at(3), s.end(3)};
        radioCabinet(q, big, false, 0.3);
        const double r = big.w * 0.075 * 1.7;
        q.glow(spindle, r * 1.6, c::lamp, 0.35);
        q.circle(spindle, r, none(), solid(c::lamp, 0.9), 3);
        for (double from : {200.0, 20.0}) {
            const std::vector<Point> bend = arc(spindle.x, spindle.y, r + 12, r + 12, from, from + 70, 10);
            q.line(bend, c::lamp, 4);
            const Point tip = bend.back(), before = bend[bend.size() - 2];
            const double dx = tip.x - before.x, dy = tip.y - before.y, len = std::hypot(dx, dy);
            const double ux = dx / len, uy = dy / len;
            q.poly({{tip.x + ux * 10, tip.y + uy * 10}, {tip.x - uy * 8, tip.y + ux * 8}, {tip.x + uy * 8, tip.y - ux * 8}}, solid(c::lamp));
        }
    }
    // Its tap mark at the lower left, clear of the turning arrows and the dial window.
    switchArt(lib, "L1.Z13.Knob", {spindle.x - 40, spindle.y + 24}, [&](Pen& q) { radioKnob(q, spindle, big.w * 0.075, -40); });
    // One clip over the whole timeline (the script finds it when the view opens), shown only on
    // the switch view a3.
    v.switchPart("L1.Z13.Knob");
    // a4: the knob turns, the dial lights and beeps out the order of the clock's two pads
    const int lit = s.at(4) + 6, fade = s.end(4) - 6;
    eachFrame(b, s.at(4), s.total, [&](Pen& q, double) {
        int f = q.first;
        double light = f < lit ? 0.3 + 0.7 * (f - s.at(4)) / 6.0 : f > fade ? std::max(0.3, 1 - 0.7 * (f - fade) / 6.0) : 1;
        double knob = f < lit ? -40 + 120.0 * (f - s.at(4)) / 6.0 : f > fade ? 80 - 120.0 * std::min(1.0, (f - fade) / 6.0) : 80;
        radioCabinet(q, big, false, light);
        radioKnob(q, spindle, big.w * 0.075, knob);
        if (f >= lit && f <= fade) {
            drawLockAnswer(q, 6, {win.x + win.w / 2, win.y + win.h / 2}, 34, c::woodDeep);
            for (int i = 0; i < 3; ++i) {
                double k = std::fmod((f - lit) / 12.0 + i / 3.0, 1.0);
                q.line(arc(340, big.y + 66, 60 + k * 100, 30 + k * 36, 200, 340, 16), c::lamp, 3, 0.6 * (1 - k));
            }
        }
    });
    caption(b, "An old radio with one knob missing", pal::mist, s.at(1), s.end(1), false);
    // The dial lights only while the knob is held turned; the words say it can be turned again.
    caption(b, "The knob is on: turn it to light the dial", pal::mist, s.at(3), s.end(3), false);
    caption(b, "An order on the dial: turn again to see it once more", c::lamp, lit, fade, true);
}

// ---------------------------------------------------------------- zoom 14, the engraving

void engraving(Pen& p, Rect r) {
    // A print of the house on its cliff over the sea, in a black frame with a tiny caption.
    const double t = r.w * 0.06;
    p.rect({r.x - t, r.y - t, r.w + 2 * t, r.h + 2 * t * 1.9}, vertical(r.y, r.bottom(), 0x2A2A34, 0x0E0E14), solid(c::outline), 2);
    p.rect(r, vertical(r.y, r.bottom(), 0xF0E8D4, 0xD8CCAE));
    const auto ink = solid(0x3A3020);
    // cliff, house and sea in line work
    p.poly({{r.x, r.y + r.h * 0.55}, {r.x + r.w * 0.45, r.y + r.h * 0.5}, {r.x + r.w * 0.55, r.bottom()}, {r.x, r.bottom()}},
           solid(0x8A7A5A, 0.5), ink, std::max(1.0, r.w * 0.006));
    p.rect({r.x + r.w * 0.14, r.y + r.h * 0.3, r.w * 0.22, r.h * 0.2}, none(), ink, std::max(1.0, r.w * 0.006));
    p.poly({{r.x + r.w * 0.12, r.y + r.h * 0.3}, {r.x + r.w * 0.25, r.y + r.h * 0.14}, {r.x + r.w * 0.38, r.y + r.h * 0.3}}, none(),
           ink, std::max(1.0, r.w * 0.006));
    for (int i = 0; i < 4; ++i) {
        double y = r.y + r.h * (0.66 + i * 0.08);
        p.line({{r.x + r.w * (0.55 + i * 0.02), y}, {r.x + r.w * 0.75, y - r.h * 0.02}, {r.x + r.w * 0.97, y}}, 0x3A3020,
               std::max(1.0, r.w * 0.005));
    }
    p.circle({r.x + r.w * 0.78, r.y + r.h * 0.2}, r.w * 0.06, none(), ink, std::max(1.0, r.w * 0.006));
    // the caption: print too small to read
    const double cy = r.bottom() + t * 0.95;
    for (int i = 0; i < 14; ++i)
        p.rect({r.x + r.w * (0.12 + i * 0.055), cy - r.h * 0.012, r.w * 0.04, r.h * 0.024}, solid(0xB8AC90, 0.9));
}

void addZoom14(Library& lib) {
    ZoomView v = zoomView(lib, 14);
    // The glass is held over the caption about three seconds, time to read the order.
    const Frames s = useFrames(130);
    v.layout(s);
    Pen prop{v.zoomClip(), 1, 1};
    engraving(prop, {100, 100, 64, 42});
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    Pen p{b};
    // The print with its frame below the caption; the magnifier's glass over it stops above the
    // Down button.
    const Rect pic{200, 124, 280, 160};
    engraving(p, pic);
    const Point printAt{340, pic.bottom() + 280 * 0.06 * 0.95};
    placeHitArea(lib, v, "L1.Z14", around(printAt, 200, 112));
    // the magnifier: its glass shows the caption large, the order of the two numbered pads
    defineArt(lib, "L1.Z14.Glass", [](Pen& q) {
        q.rod({{80, 80}, {160, 160}}, 0x5A3420, 22);
        q.circle({0, 0}, 130, vertical(-130, 130, c::brassLight, c::brassDark), solid(c::outline), 3);
        q.circle({0, 0}, 118, vertical(-118, 118, 0xFFFBF0, 0xEADFC4));
        // two rows of large pads, the numerals as big as the lock's own
        drawLockAnswer(q, 24, {0, 0}, 54, 0x3A3020, 3);
        q.ellipse(oval({-44, -56}, 36, 18), solid(pal::white, 0.45));
    });
    const int in = s.at(2) + 10, out = s.end(2) - 10;
    const Point glassAt{printAt.x, printAt.y - 66};
    b.place("glass", "L1.Z14.Glass", s.at(2), s.end(2)).at(620, 470).scale(0.5).alpha(0.6).tweenTo(in, glassAt.x, glassAt.y, 0.9)
        .key(out, glassAt.x, glassAt.y, 0.9).tweenTo(s.end(2), 640, 480, 0.5, 0.4);
    caption(b, "An engraving, its caption too small to read", pal::mist, s.at(1), s.end(1), false);
    caption(b, "While the glass is held over it, its caption is an order", c::lamp, in, out, true);
    caption(b, "An engraving, its caption too small to read", pal::mist, s.at(3), s.total, false);
}

// ---------------------------------------------------------------- zoom 15, the fuse box

void fuseBox(Pen& p, Rect r, int state) {
    // The box on the wall seen whole: its door, the lightning sign and the lever on its side.
    // state 1 no fuse, 2 fuse in (amber lamp), 3 lever up (green lamp).
    p.rect({r.right(), r.y + r.h * 0.3, r.w * 0.14, r.h * 0.4}, solid(c::ironDark), solid(c::outline), 1.5);
    const double ly = r.y + r.h * (state == 3 ? 0.34 : 0.62);
    p.rod({{r.right() + r.w * 0.07, r.y + r.h * 0.5}, {r.right() + r.w * 0.07, ly}}, c::steel, std::max(2.0, r.w * 0.05));
    p.circle({r.right() + r.w * 0.07, ly}, std::max(3.0, r.w * 0.07), solid(c::red), solid(c::outline), 1.5);
    p.rrect(r, r.w * 0.06, vertical(r.y, r.bottom(), 0x9AA4B4, 0x5A6474), solid(c::outline), 2);
    p.rrect({r.x + r.w * 0.1, r.y + r.h * 0.08, r.w * 0.8, r.h * 0.84}, r.w * 0.04, none(), solid(0x3A4250), 1.5);
    const Point m{r.x + r.w * 0.5, r.y + r.h * 0.42};
    const double k = r.w * 0.18;
    p.poly({{m.x + k * 0.2, m.y - k * 1.2}, {m.x - k * 0.7, m.y + k * 0.15}, {m.x - k * 0.05, m.y + k * 0.15}, {m.x - k * 0.3, m.y + k * 1.2},
            {m.x + k * 0.7, m.y - k * 0.2}, {m.x + k * 0.05, m.y - k * 0.2}},
           solid(0xF0C020), solid(c::outline), 1.2);
    const Point lamp{r.x + r.w * 0.5, r.y + r.h * 0.8};
    uint32_t lc = state == 1 ? 0x3A3A3A : state == 2 ? pal::amber : 0x4AE060;
    p.circle(lamp, std::max(3.0, r.w * 0.07), solid(lc), solid(c::outline), 1.2);
}

void leverArm(Pen& p, Point pivot, double up) {
    // The big switch lever: pointing down when off (up = 0), up when on (1).
    const double a = lerp(180, 0, up) * kPi / 180;
    const Point end{pivot.x + 90 * std::sin(a), pivot.y - 90 * std::cos(a)};
    p.rod({pivot, end}, c::steel, 14);
    p.rrect(around(end, 46, 26), 10, vertical(end.y - 13, end.y + 13, 0xE4605A, 0x8E2B28), solid(c::outline), 2.5);
    p.circle(pivot, 18, solid(c::ironLight), solid(c::outline), 2.5);
}

void addZoom15(Library& lib) {
    ZoomView v = zoomView(lib, 15);
    {
        SymbolBuilder& b = v.spot();
        for (int st = 1; st <= 3; ++st) {
            Pen q{b, st, st};
            fuseBox(q, {442, 110, 58, 86}, st);
        }
    }
    const Frames s = switchFrames(16, 36);
    v.layout(s);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    // The box drawn at three quarters of its first size, between the caption and the Down button.
    auto boxPen = [](Pen q) { return q.at(85, 50, 0.75); };
    Pen p = boxPen(Pen{b});
    // the open box: its door folded back on the left, the fuse clips, the lever, the lamp panel
    p.poly({{150, 80}, {110, 100}, {110, 380}, {150, 400}}, vertical(80, 400, 0x8A94A4, 0x4A5464), solid(c::outline), 3);
    p.rrect({150, 80, 380, 320}, 14, vertical(80, 400, 0x5A6474, 0x3A4250), solid(c::outline), 3);
    p.rrect({168, 98, 344, 284}, 10, vertical(98, 382, 0x2A303C, 0x1A1E28), solid(0x0E1018), 2);
    const Point clip{270, 170};
    p.rect({clip.x - 70, clip.y - 34, 140, 68}, solid(0xE8DCC0), solid(c::outline), 2);
    for (double x : {clip.x - 44, clip.x + 44}) {
        p.rect({x - 10, clip.y - 24, 20, 48}, vertical(clip.y - 24, clip.y + 24, c::brassLight, c::brassDark), solid(c::outline), 1.5);
    }
    p.text("FUSE", clip.x - 70, 140, clip.y + 48, 13, pal::cream);
    // the lamp panel below: dark until the lever is up, then it lights with the order
    const Rect panel{186, 246, 234, 94};
    p.rrect(panel, 10, solid(0x0E1018), solid(c::outline), 2);
    const Point clipAt = p.map(clip);  // in the view
    placeHitArea(lib, v, "L1.Z15", around(clipAt, 150, 100));
    // The fuse flies in as the item looks, then lies level in its clips, their spring jaws
    // gripping its two caps.
    const int seated = s.at(2) + 7;
    b.place("fuse", "L1.Item3", s.at(2), seated - 1).at(600, 120).scale(1.4).tweenTo(seated - 1, clipAt.x, clipAt.y, 1.5);
    {
        Pen q = boxPen(Pen{b, seated, s.total});
        cartridgeFuse(q, clip, 2.2, 0);
        for (double x : {clip.x - 44, clip.x + 44})
            for (double y : {clip.y - 19, clip.y + 13}) q.rrect({x - 11, y, 22, 6}, 2, vertical(y, y + 6, c::brassLight, c::brassDark), solid(c::outline), 1.2);
    }
    eachFrame(b, seated, s.at(2) + 12, [&](Pen& q, double t) {
        Pen inBox = boxPen(q);
        sparks(inBox, clip, t);
    });
    const Point pivot{468, 224};
    leverArm(p, pivot, 0);  // beneath: the lever at rest, covered while it is up
    switchArt(lib, "L1.Z15.Lever", {pivot.x + 26, pivot.y + 104}, [&](Pen& q) {
        q.rect({436, 190, 70, 150}, solid(c::lamp, 0.01));
        leverArm(q, pivot, 0);
    }, 0.75);
    v.switchPart("L1.Z15.Lever", {85, 50}, 0.75);
    const int up = s.at(4) + 5, lit = s.at(4) + 10;
    eachFrame(b, s.at(4), s.total, [&](Pen& onFrame, double) {
        Pen q = boxPen(onFrame);
        int f = q.first;
        double k = std::min(1.0, double(f - s.at(4)) / (up - s.at(4)));
        q.rect({pivot.x - 40, 100, 80, 280}, vertical(98, 382, 0x2A303C, 0x1A1E28));
        leverArm(q, pivot, ease::quadOut(k));
        if (f >= lit) {
            q.rrect(panel, 10, vertical(panel.y, panel.bottom(), 0x3A3010, 0x1A1608), solid(pal::amber), 2);
            drawLockAnswer(q, 21, panel.centre(), 52, pal::amberLight);
        }
    });
    caption(b, "A fuse box with its fuse missing", pal::mist, s.at(1), s.end(1), false);
    caption(b, "The fuse is in: now the lever", pal::mist, s.at(3), s.end(3), false);
    caption(b, "Its lamps light up in an order", c::lamp, lit, s.total, true);
}

// ---------------------------------------------------------------- zoom 16, the wall cupboard

void cupboardDoor(Pen& p, Rect r, bool left, double open) {
    // One of the two doors, hinged on its outer edge; open 0 shut .. 1 swung back flat.
    const double w = r.w * (1 - open * 0.82), flare = r.h * 0.06 * open;
    const double hx = left ? r.x : r.right(), fx = left ? r.x + w : r.right() - w;
    std::vector<Point> leaf{{hx, r.y}, {fx, r.y - flare}, {fx, r.bottom() + flare}, {hx, r.bottom()}};
    p.poly(leaf, horizontal(std::min(hx, fx), std::max(hx, fx) + 1, left ? c::woodLight : c::wood, left ? c::wood : c::woodLight),
           solid(c::outline), 2.5);
    if (open < 0.7) {
        const double inset = 14 * (1 - open);
        const double ix0 = left ? hx + inset : fx + inset, ix1 = left ? fx - inset : hx - inset;
        p.poly({{ix0, r.y + 18}, {ix1, r.y + 18 - flare * 0.7}, {ix1, r.bottom() - 18 + flare * 0.7}, {ix0, r.bottom() - 18}}, none(),
               solid(c::woodDeep, 0.7), 2);
    }
}

void addZoom16(Library& lib) {
    ZoomView v = zoomView(lib, 16);
    const Rect roomBox{530, 108, 76, 92};
    {
        SymbolBuilder& b = v.spot();
        Pen p{b};
        p.rect({roomBox.x - 4, roomBox.y - 6, roomBox.w + 8, 8}, vertical(roomBox.y - 6, roomBox.y + 2, c::woodLight, c::woodDark),
               solid(c::outline), 1.5);
        p.rect(roomBox, solid(0x1A100A), solid(c::outline), 2);
        Pen a{b, 1, 1};
        cupboardDoor(a, {roomBox.x, roomBox.y, roomBox.w / 2, roomBox.h}, true, 0);
        cupboardDoor(a, {roomBox.x + roomBox.w / 2, roomBox.y, roomBox.w / 2, roomBox.h}, false, 0);
        a.rect({roomBox.x + 10, roomBox.y + 42, roomBox.w - 20, 12}, solid(c::brass), solid(c::outline), 1);
        const auto& pads = lockPads(16);
        for (int i = 0; i < 4; ++i) a.circle({roomBox.x + 17 + i * 14.0, roomBox.y + 48}, 4, solid(pads[size_t(i)].colour));
        Pen o{b, 2, 2};
        o.rect({roomBox.x + 4, roomBox.y + 56, roomBox.w - 8, 4}, solid(c::woodDark));
        cupboardDoor(o, {roomBox.x, roomBox.y, roomBox.w / 2, roomBox.h}, true, 1);
        cupboardDoor(o, {roomBox.x + roomBox.w / 2, roomBox.y, roomBox.w / 2, roomBox.h}, false, 1);
        v.spotItem({568, 42 + 108 - 4}, 0.45);
    }
    const Frames s = useFrames(18);
    v.layout(s);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    // The cupboard drawn at 0.83 of its first size, between the caption and the Down button.
    const double k = 0.83;
    auto boxPen = [k](Pen q) { return q.at(340 * (1 - k), 61.9, k); };
    Pen p = boxPen(Pen{b});
    const Rect box{170, 80, 340, 270};
    p.rect({box.x - 16, box.y - 22, box.w + 32, 22}, vertical(box.y - 22, box.y, c::woodLight, c::woodDark), solid(c::outline), 2.5);
    p.rect({box.x + 8, box.y + 10, box.w, box.h}, solid(pal::black, 0.3));
    p.rect(box, vertical(box.y, box.bottom(), 0x2A1A10, 0x140C06), solid(c::outline), 3);
    // inside: two bare shelves, and the bulb on the upper one
    for (double y : {box.y + 136, box.bottom() - 12})
        p.rect({box.x + 6, y, box.w - 12, 12}, vertical(y, y + 12, c::woodLight, c::wood), solid(c::outline), 1.5);
    p.rect({box.x + 6, box.y + 148, box.w - 12, box.h - 160}, solid(pal::black, 0.35));
    v.pickup(p.map(Point{box.x + box.w / 2, box.y + 98}), 1.3 * k, Stretch{s.at(2) + 8, s.total});
    // the doors: shut on the lock, swinging out once it opens
    eachFrame(b, 1, s.total, [&](Pen& onFrame, double) {
        Pen q = boxPen(onFrame);
        int f = q.first;
        double t = f <= s.at(2) ? 0 : f >= s.end(2) ? 1 : double(f - s.at(2)) / (s.end(2) - s.at(2));
        t = ease::quadOut(t);
        cupboardDoor(q, {box.x, box.y, box.w / 2, box.h}, true, t);
        cupboardDoor(q, {box.x + box.w / 2, box.y, box.w / 2, box.h}, false, t);
        if (t == 0) {
            q.rrect({box.x + 14, box.y + 104, box.w - 28, 92}, 16, vertical(box.y + 104, box.y + 196, c::brassLight, c::brassDark),
                    solid(c::outline), 2.5);
            for (double x : {box.x + 24, box.right() - 24}) q.circle({x, box.y + 150}, 4, solid(c::brassDark));
        }
    });
    for (int i = 1; i <= 4; ++i) {
        const Point at = p.map(Point{box.x + 55 + (i - 1) * 77.0, box.y + 150});
        v.piece(i, padSymbol(lib, 16, i), Stretch{s.at(1), s.at(2)}).at(at.x, at.y).scale(k);
    }
    sceneCaptions(b, s, "A wall cupboard with four coloured buttons", "The doors swing open on a bulb");
}

// ---------------------------------------------------------------- zoom 17, the service hatch

// The hatch of the little lift in the wall: a moulded frame round the dark shaft, and the winch
// with its square socket to the right.
void hatchFrame(Pen& p, Rect r) {
    const double s = r.w / 300;
    p.rect({r.x - 18 * s, r.y - 18 * s, r.w + 36 * s, r.h + 36 * s}, vertical(r.y, r.bottom(), c::woodLight, c::woodDark),
           solid(c::outline), std::max(1.5, 3 * s));
    p.rect(r, vertical(r.y, r.bottom(), 0x0A0604, 0x1A100A), solid(c::outline), std::max(1.0, 2 * s));
    const Point w{r.right() + 60 * s, r.y + r.h * 0.55};
    p.circle(w, 40 * s, vertical(w.y - 40 * s, w.y + 40 * s, c::ironLight, c::ironDark), solid(c::outline), std::max(1.0, 2.5 * s));
    p.circle(w, 26 * s, none(), solid(c::iron), std::max(1.0, 4 * s));
    p.rect(around(w, 16 * s, 16 * s), solid(0x0A0604), solid(c::brass), std::max(1.0, 2 * s));
}

// The sliding panel over the shaft, drawn up into the wall by `open` (0 shut .. 1 gone).
void hatchPanel(Pen& p, Rect r, double open) {
    const double s = r.w / 300;
    const double bottom = lerp(r.bottom(), r.y, open);
    if (bottom <= r.y + 2) return;
    p.rect({r.x, r.y, r.w, bottom - r.y}, vertical(r.y, r.bottom(), c::wood, c::woodDark), solid(c::outline), std::max(1.0, 2 * s));
    for (double y = bottom - 30 * s; y > r.y + 2; y -= 30 * s) p.rect({r.x + 4 * s, y, r.w - 8 * s, std::max(1.0, 2 * s)}, solid(c::woodDeep, 0.7));
    if (bottom - r.y > 16 * s)
        p.rrect({r.x + r.w * 0.4, bottom - 22 * s, r.w * 0.2, 12 * s}, 5 * s, solid(c::brass), solid(c::outline), 1.5);
}

// The lift's little car with its floor at y, cut to what shows inside the shaft r.
void liftCar(Pen& p, Rect r, double y) {
    auto in = [&](Rect a, Paint fill) {
        Rect c2 = a.intersection(r);
        if (!c2.empty()) p.rect(c2, std::move(fill));
    };
    in({r.x + 6, y - 10, r.w - 12, 12}, vertical(y - 10, y + 2, c::woodLight, c::wood));
    in({r.x + 6, y + 2, r.w - 12, 46}, vertical(y, y + 48, c::wood, c::woodDeep));
    in({r.x + 6, y + 2, r.w - 12, 3}, solid(c::outline));
    in({r.x + 14, y - 90, 4, 80}, solid(0x8A7A5A));
    in({r.right() - 18, y - 90, 4, 80}, solid(0x8A7A5A));
    in({r.x + 10, y - 96, r.w - 20, 6}, solid(0x8A7A5A));
    in({r.x + r.w / 2 - 2, r.y, 4, y - 96 - r.y}, solid(0x8A7A5A));
}

void crankAt(Pen& p, Point socket, double deg) {
    // The crank in the winch socket, seen from the front: the arm turning round, the grip at its end.
    const double a = deg * kPi / 180;
    Point end{socket.x + std::cos(a) * 62, socket.y + std::sin(a) * 62};
    p.rod({socket, end}, c::ironLight, 10);
    p.circle(end, 13, vertical(end.y - 13, end.y + 13, 0xA86E3E, 0x6A3A1E), solid(c::outline), 2);
    p.circle(socket, 11, solid(c::steel), solid(c::outline), 2);
}

void addZoom17(Library& lib) {
    ZoomView v = zoomView(lib, 17);
    const Rect roomHatch{446, 232, 62, 56};
    {
        SymbolBuilder& b = v.spot();
        Pen p{b};
        hatchFrame(p, roomHatch);
        Pen a{b, 1, 1};
        hatchPanel(a, roomHatch, 0);
        Pen o{b, 2, 2};
        liftCar(o, roomHatch, roomHatch.bottom() - 8);
        v.spotItem({roomHatch.x + roomHatch.w / 2, roomHatch.bottom() - 20}, 0.36);
    }
    const Frames s = useFrames(22);
    v.layout(s);
    SymbolBuilder& b = v.inner();
    closeupBackdrop(b);
    // The shaft between the caption and the Down button (its frame reaches 18 beyond it).
    const Rect big{130, 128, 300, 206};
    const Point socket{big.right() + 60, big.y + big.h * 0.55};
    const int turn0 = s.at(2) + 5;
    const double carRest = big.bottom() - 56;
    // the panel goes up as the winch turns, and the car rises into the shaft with the locket
    eachFrame(b, 1, s.total, [&](Pen& q, double) {
        int f = q.first;
        double t = f <= turn0 ? 0 : f >= s.end(2) ? 1 : double(f - turn0) / (s.end(2) - turn0);
        hatchFrame(q, big);
        if (t > 0) liftCar(q, big, lerp(big.bottom() + 150, carRest, ease::quadOut(std::min(1.0, t * 1.25))));
        hatchPanel(q, big, ease::quadOut(std::min(1.0, t * 1.6)));
        if (f >= turn0) crankAt(q, socket, -90 + (std::min(f, s.end(2)) - turn0) * 50.0);
    });
    v.pickup({big.x + big.w / 2, carRest - 30}, 1.3, Stretch{s.end(2) - 3, s.total});
    b.place("crank", "L1.Item9", s.at(2), turn0 - 1).at(620, 140).scale(1.5).tweenTo(turn0 - 1, socket.x + 10, socket.y - 20, 1.2);
    placeHitArea(lib, v, "L1.Z17", around(socket, 120, 120));
    sceneCaptions(b, s, "A little lift's hatch, its winch without a handle", "The lift comes up with a locket");
}

// ---------------------------------------------------------------- the room

void doorFrame(Pen& p, Rect doorway) {
    // The architrave round the doorway, a fanlight above it and the step below.
    p.rect({doorway.x - 16, doorway.y - 16, doorway.w + 32, doorway.h + 16}, vertical(doorway.y, doorway.bottom(), c::woodLight, c::woodDark),
           solid(c::outline), 2.5);
    p.rect({doorway.x - 26, doorway.y - 30, doorway.w + 52, 16}, vertical(doorway.y - 30, doorway.y - 14, c::woodLight, c::wood),
           solid(c::outline), 2);
    p.rect({doorway.x - 4, doorway.y - 4, doorway.w + 8, doorway.h + 4}, solid(0x0A0604));
    p.rect({doorway.x - 22, doorway.bottom() - 2, doorway.w + 44, 8}, vertical(doorway.bottom(), doorway.bottom() + 8, 0x8A8274, 0x4A443C),
           solid(c::outline), 1.5);
}

void consoleTable(Pen& p) {
    p.rect({84, 298, 166, 10}, vertical(298, 308, c::woodLight, c::wood), solid(c::outline), 2);
    p.rect({92, 308, 150, 18}, vertical(308, 326, c::wood, c::woodDark), solid(c::outline), 1.5);
    p.circle({167, 317}, 3, solid(c::brass));
    for (double x : {94.0, 232.0}) p.rect({x, 326, 8, 74}, solid(c::woodDark), solid(c::outline), 1.5);
}

}  // namespace

void addLevel1Room2(Library& lib) {
    addZoom10(lib);
    addZoom11(lib);
    addZoom12(lib);
    addZoom13(lib);
    addZoom14(lib);
    addZoom15(lib);
    addZoom16(lib);
    addZoom17(lib);

    defineRoom(lib, names(), 2, 10, 17, [](Pen& p) {
        SymbolBuilder& b = p.b;
        roomShell(b);
        glowSpot(b, {340, 250}, 260, c::lamp, 0.12);
        doorFrame(p, {274, 124, 132, 276});
        consoleTable(p);
        // a runner on the floor before the door
        p.poly({{250, 470}, {430, 470}, {412, 410}, {268, 410}}, solid(0x2E5A5A), solid(0x12363A), 2);
        p.poly({{262, 462}, {418, 462}, {404, 416}, {276, 416}}, none(), solid(c::brass, 0.5), 1.5);
    });
}

}  // namespace vm
