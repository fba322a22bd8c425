// The overlap tester remembers the pixels of the clips it tested. Every change to what a clip draws
// must be seen: each case here changes one thing about a clip between two tests with the same
// tester so that the answer flips, and checks it against a fresh tester too.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/render/overlap.h"
#include "render_scene.h"

namespace vm::test {
namespace {

const Paint kFill = Paint::solid(0x000000);

Shape square(double x, double y, double w, double h) { return Shape::rect({x, y, w, h}, kFill); }
// A long bar well below the others: it makes a clip's bounds meet b's, so that the tester looks at
// (and remembers) the clip's pixels even while none of them lie on b's.
Shape bar() { return square(-100, 60, 300, 2); }

// Both orders, with the long-lived tester and with one that has seen nothing.
::testing::AssertionResult overlaps(OverlapTester& kept, const Clip& a, const Clip& b, bool want) {
    const bool ab = kept.overlap(a, b), ba = kept.overlap(b, a), fresh = OverlapTester().overlap(a, b);
    if (ab == want && ba == want && fresh == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "kept a-b " << ab << ", kept b-a " << ba << ", fresh " << fresh
                                         << ", want " << want;
}

// "a" holds a 20x20 square child "c" over a bar, and sits inside "mid" on the root; "b", a 20x20
// square, sits on the root itself.
struct World {
    Scene s;
    Clip mid, a, c, b;
    OverlapTester kept;
    explicit World(Point pa = {0, 0}, Point pb = {30, 0}) {
        s.shapes("Sq", {square(0, 0, 20, 20)});
        s.symbol("Holder").shape(bar()).place("c", "Sq");
        s.symbol("Mid").place("a", "Holder").at(pa.x, pa.y);
        SymbolBuilder root = s.symbol("Root");
        root.place("mid", "Mid");
        root.place("b", "Sq").at(pb.x, pb.y);
        Clip r = s.show("Root");
        mid = r.child("mid"), a = mid.child("a"), c = a.child("c"), b = r.child("b");
    }
    ::testing::AssertionResult is(bool want) { return overlaps(kept, a, b, want); }
};

TEST(OverlapMemory, WholePixelMoves) {
    World w;
    EXPECT_TRUE(w.is(false));
    w.a.setX(15);
    EXPECT_TRUE(w.is(true));
    w.a.setX(5);
    EXPECT_TRUE(w.is(false));
    w.a.setX(11);
    EXPECT_TRUE(w.is(true));
    w.a.setX(10);  // edge to edge
    EXPECT_TRUE(w.is(false));
    w.a.setPos(11, 300);
    EXPECT_TRUE(w.is(false));
    w.a.setPos(11, 19);
    EXPECT_TRUE(w.is(true));
    w.a.setPos(-19, -19);
    w.b.setPos(0, 0);
    EXPECT_TRUE(w.is(true));
}

TEST(OverlapMemory, FractionalMoves) {
    World w({0, 0}, {20, 0});
    EXPECT_TRUE(w.is(false));
    w.a.setX(0.6);  // covers 0.6 of the pixel b starts on
    EXPECT_TRUE(w.is(true));
    w.a.setX(0.4);
    EXPECT_TRUE(w.is(false));
    w.a.setX(1.4);
    EXPECT_TRUE(w.is(true));
    w.a.setX(-0.6);
    EXPECT_TRUE(w.is(false));
    w.a.setX(0.5001);
    EXPECT_TRUE(w.is(true));
}

TEST(OverlapMemory, Frames) {
    Scene s;
    SymbolBuilder grow = s.symbol("Grow", 2);
    grow.shape(bar()).shape(square(0, 0, 5, 5), 1, 1).shape(square(0, 0, 40, 20), 2, 2);
    s.shapes("Sq", {square(0, 0, 20, 20)});
    SymbolBuilder root = s.symbol("Root");
    root.place("g", "Grow");
    root.place("b", "Sq").at(30, 0);
    Clip r = s.show("Root");
    Clip g = r.child("g"), b = r.child("b");
    OverlapTester kept;
    g.gotoAndStop(1);
    EXPECT_TRUE(overlaps(kept, g, b, false));
    g.gotoAndStop(2);
    EXPECT_TRUE(overlaps(kept, g, b, true));
    g.gotoAndStop(1);
    EXPECT_TRUE(overlaps(kept, g, b, false));
}

TEST(OverlapMemory, ShapesAddedToTheSymbol) {
    Scene s;
    SymbolBuilder grow = s.symbol("Grow");
    grow.shape(bar()).shape(square(0, 0, 5, 5));
    s.shapes("Sq", {square(0, 0, 20, 20)});
    SymbolBuilder root = s.symbol("Root");
    root.place("g", "Grow");
    root.place("b", "Sq").at(30, 0);
    Clip r = s.show("Root");
    OverlapTester kept;
    EXPECT_TRUE(overlaps(kept, r.child("g"), r.child("b"), false));
    grow.shape(square(25, 0, 10, 10));
    EXPECT_TRUE(overlaps(kept, r.child("g"), r.child("b"), true));
}

TEST(OverlapMemory, DescendantPose) {
    World w;
    EXPECT_TRUE(w.is(false));
    w.c.setX(15);
    EXPECT_TRUE(w.is(true));
    w.c.setX(0);
    EXPECT_TRUE(w.is(false));
    w.c.setScale(2);
    EXPECT_TRUE(w.is(true));
    w.c.setScaleXY(1, 2);
    EXPECT_TRUE(w.is(false));
    w.c.setPos(10.6, 0);
    EXPECT_TRUE(w.is(true));
}

TEST(OverlapMemory, DescendantVisibilityAndAlpha) {
    World w;
    w.c.setX(15);
    EXPECT_TRUE(w.is(true));
    w.c.setVisible(false);
    EXPECT_TRUE(w.is(false));
    w.c.setVisible(true);
    EXPECT_TRUE(w.is(true));
    w.c.setAlpha(0);
    EXPECT_TRUE(w.is(false));
    w.c.setAlpha(0.9);
    EXPECT_TRUE(w.is(true));
    w.c.setAlpha(0.3);  // under half covered
    EXPECT_TRUE(w.is(false));
    w.c.setAlpha(1);
    EXPECT_TRUE(w.is(true));
}

TEST(OverlapMemory, OwnAlphaAndVisibility) {
    World w({15, 0});
    EXPECT_TRUE(w.is(true));
    w.a.setAlpha(0.1);  // a faded clip still has its pixels
    EXPECT_TRUE(w.is(true));
    w.a.setVisible(false);
    EXPECT_TRUE(w.is(false));
    w.a.setVisible(true);
    EXPECT_TRUE(w.is(true));
    w.mid.setVisible(false);
    EXPECT_TRUE(w.is(false));
}

TEST(OverlapMemory, Glows) {
    World w({0, 0}, {23, 0});
    EXPECT_TRUE(w.is(false));
    w.a.setGlow(Glow{0xFF0000, 1, 10, 10, 8, 1});
    EXPECT_TRUE(w.is(true));
    w.a.setGlow(Glow{0xFF0000, 0.3, 10, 10, 8, 1});  // too faint to count
    EXPECT_TRUE(w.is(false));
    w.a.setGlow(Glow{0xFF0000, 1, 10, 10, 8, 1});
    EXPECT_TRUE(w.is(true));
    w.a.setGlow(Glow{0xFF0000, 1, 10, 10, 8, 1, false, true});  // knockout keeps the glow outside
    EXPECT_TRUE(w.is(true));
    w.a.setGlow(Glow{0xFF0000, 1, 10, 10, 8, 1, true});  // inner: nothing outside the square
    EXPECT_TRUE(w.is(false));
    w.a.clearEffects();
    EXPECT_TRUE(w.is(false));
    w.c.setGlow(Glow{0xFF0000, 1, 10, 10, 8, 1});
    EXPECT_TRUE(w.is(true));
    w.c.setGlow(Glow{0xFF0000, 1, 2, 2, 8, 1});
    EXPECT_TRUE(w.is(false));
}

TEST(OverlapMemory, Masks) {
    World w({15, 0}, {30, 0});
    EXPECT_TRUE(w.is(true));
    w.a.setMask(Rect{0, 0, 15.4, 20});  // leaves no pixel centre of b's first column
    EXPECT_TRUE(w.is(false));
    w.a.setMask(Rect{0, 0, 15.6, 20});
    EXPECT_TRUE(w.is(true));
    w.a.setMask(std::nullopt);
    EXPECT_TRUE(w.is(true));
    w.a.setMask(Rect{0, 0, 15.4, 20});
    EXPECT_TRUE(w.is(false));
    w.a.setMask(std::nullopt);
    w.c.setMask(Rect{0, 0, 14, 20});
    EXPECT_TRUE(w.is(false));
    w.c.setMask(Rect{0, 0, 15.6, 20});
    EXPECT_TRUE(w.is(true));
    w.c.setMask(std::nullopt);
    w.mid.setMask(Rect{0, 0, 30, 480});  // an ancestor's mask
    EXPECT_TRUE(w.is(false));
    w.mid.setMask(Rect{0, 0, 31, 480});
    EXPECT_TRUE(w.is(true));
    w.mid.setMask(std::nullopt);
    EXPECT_TRUE(w.is(true));
}

TEST(OverlapMemory, ScaleOnTheStage) {
    World w({0, 0}, {25, 0});
    EXPECT_TRUE(w.is(false));
    w.a.setScale(1.5);
    EXPECT_TRUE(w.is(true));
    w.a.setScale(1);
    EXPECT_TRUE(w.is(false));
    w.mid.setScale(2);  // an ancestor's scale, with b outside it
    EXPECT_TRUE(w.is(true));
    w.mid.setScale(1);
    EXPECT_TRUE(w.is(false));
    w.mid.setX(6);  // an ancestor moved by whole pixels moves the clip with it
    EXPECT_TRUE(w.is(true));
    w.mid.setX(5.4);  // b's first pixel under half covered
    EXPECT_TRUE(w.is(false));
    w.mid.setX(5.6);
    EXPECT_TRUE(w.is(true));
}

TEST(OverlapMemory, Text) {
    Scene s;
    s.symbol("Label").shape(bar()).text("t", {0, 0, 160, 40}, {32, Color::rgb(0x000000), TextAlign::Left}, "");
    s.shapes("Sq", {square(0, 0, 60, 40)});
    SymbolBuilder root = s.symbol("Root");
    root.place("l", "Label").at(100, 100);
    root.place("b", "Sq").at(160, 100);  // over the right of the text box
    Clip r = s.show("Root");
    Clip l = r.child("l"), b = r.child("b"), t = l.child("t");
    OverlapTester kept;
    EXPECT_TRUE(overlaps(kept, l, b, false));
    t.setText("WWWW");
    EXPECT_TRUE(overlaps(kept, l, b, true));
    t.setText("W");
    EXPECT_TRUE(overlaps(kept, l, b, false));
    t.setText("WWWW");
    EXPECT_TRUE(overlaps(kept, l, b, true));
    t.setTextColor(Color::rgb(0x000000, 0.2));
    EXPECT_TRUE(overlaps(kept, l, b, false));
}

TEST(OverlapMemory, NewScenesWithTheSameTester) {
    OverlapTester kept;
    for (int i = 0; i < 6; ++i) {
        World w({i % 2 ? 15.0 : 0.0, 0});
        EXPECT_TRUE(overlaps(kept, w.a, w.b, i % 2 == 1)) << "scene " << i;
    }
}

TEST(OverlapMemory, ManyClips) {
    // More clips than the tester remembers, tested in turn.
    Scene s;
    s.shapes("Sq", {square(0, 0, 20, 20)});
    SymbolBuilder root = s.symbol("Root");
    for (int i = 0; i < 9; ++i) root.place("q" + std::to_string(i), "Sq").at(i * 30, 0);
    root.place("b", "Sq").at(0, 100);
    Clip r = s.show("Root");
    Clip b = r.child("b");
    OverlapTester kept;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 9; ++i) {
            b.setPos(i * 30 + (round == 1 ? 10 : 25), round == 2 ? 100 : 5);
            EXPECT_TRUE(overlaps(kept, r.child("q" + std::to_string(i)), b, round == 1));
        }
}

// A glowing piece with a marker stepped about among walls, with its pose, glow, marker and the
// walls' frame changing along the way: the kept tester answers as a fresh one does every time.
TEST(OverlapMemory, RandomSteering) {
    Scene s;
    SymbolBuilder walls = s.symbol("Walls", 2);
    walls.shape(square(0, 0, 200, 6)).shape(square(0, 0, 6, 200)).shape(square(60, 40, 8, 100));
    walls.shape(Shape::ellipse({120, 90, 30, 30}, kFill), 1, 1).shape(square(100, 150, 90, 7), 2, 2);
    s.shapes("Marker", {Shape::ellipse({-3, -3, 6, 6}, kFill)});
    SymbolBuilder piece = s.symbol("Piece");
    piece.shape(Shape::ellipse({-9, -9, 18, 18}, Paint::solid(0xC08040)));
    piece.place("hit", "Marker");
    SymbolBuilder root = s.symbol("Root");
    root.place("walls", "Walls").at(20, 20);
    root.place("piece", "Piece").at(100, 100);
    Clip r = s.show("Root");
    Clip w = r.child("walls"), p = r.child("piece"), hit = p.child("hit");
    OverlapTester kept;
    std::mt19937 rng(11);
    int flips = 0;
    bool last = false;
    for (int i = 0; i < 1500; ++i) {
        const int op = int(rng() % 20);
        if (op < 12) {
            const double step = op < 10 ? double(int(rng() % 11) - 5) : (int(rng() % 21) - 10) / 4.0;
            if (rng() % 2) p.setX(std::clamp(p.x() + step, 0.0, 260.0));
            else p.setY(std::clamp(p.y() + step, 0.0, 260.0));
        } else if (op == 12) {
            if (rng() % 2) p.setGlow(Glow{0xFF0000, 8, 5, 5, 5, 5});
            else p.clearEffects();
        } else if (op == 13) {
            hit.setPos(int(rng() % 21) - 10, int(rng() % 21) - 10);
        } else if (op == 14) {
            hit.setScale(rng() % 2 ? 1 : 3);
        } else if (op == 15) {
            w.gotoAndStop(int(rng() % 2) + 1);
        } else if (op == 16) {
            p.setScale(rng() % 4 == 0 ? 1.5 : 1);
        } else if (op == 17) {
            hit.setVisible(rng() % 3 != 0);
        } else if (op == 18) {
            if (rng() % 2) w.setMask(Rect{0, 0, 100 + double(rng() % 100), 200});
            else w.setMask(std::nullopt);
        } else {
            w.setX(20 + int(rng() % 5));
        }
        const bool want = OverlapTester().overlap(w, p);
        ASSERT_EQ(kept.overlap(w, p), want) << "step " << i;
        ASSERT_EQ(kept.overlap(p, w), want) << "step " << i;
        ASSERT_EQ(kept.overlap(hit, w), OverlapTester().overlap(hit, w)) << "step " << i;
        flips += want != last;
        last = want;
    }
    EXPECT_GT(flips, 40);  // the walk went in and out of the walls often
}

}  // namespace
}  // namespace vm::test
