// Pixel-accurate overlap of displayed clips.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "platform/render/overlap.h"
#include "render_scene.h"

// Counts heap allocations, for the steady-state check below.
static std::atomic<long> gAllocations{0};
// malloc(0) may return null, while operator new must hand back a usable pointer or throw, so a
// request for zero bytes is raised to one. Replacing the global operator makes the counter see
// allocations from the whole test program, those of the standard containers included.
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so it must go back through free. The sized
// form below is replaced as well, because the language may pick it when the size is known.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vm::test {
namespace {

const Paint kFill = Paint::solid(0x000000);

// Two clips "a" and "b" on the root, each a symbol of the given shapes, at the given positions.
struct Pair {
    Scene s;
    Clip a, b;
    Pair(std::vector<Shape> sa, Point pa, std::vector<Shape> sb, Point pb) {
        s.shapes("A", std::move(sa));
        s.shapes("B", std::move(sb));
        SymbolBuilder root = s.symbol("Root");
        // "b" is placed after "a" and so lies on top of it. The two can still overlap, since the
        // question is which pixels each clip has, not which of them stay visible.
        root.place("a", "A").at(pa.x, pa.y);
        root.place("b", "B").at(pb.x, pb.y);
        Clip r = s.show("Root");
        a = r.child("a"), b = r.child("b");
    }
};

struct OverlapCase {
    const char* name;
    std::vector<Shape> a;
    Point pa;
    std::vector<Shape> b;
    Point pb;
    // Runs after the scene is shown and before the overlap is taken; an empty function leaves the
    // scene as placed.
    std::function<void(Pair&)> act;
    bool overlap;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class PixelOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PixelOverlap, Case) {
    const OverlapCase& c = GetParam();
    Pair p(c.a, c.pa, c.b, c.pb);
    if (c.act) c.act(p);
    EXPECT_EQ(pixelOverlap(p.a, p.b), c.overlap);
    // Asked the other way round too, since the answer must not depend on which clip comes first.
    EXPECT_EQ(pixelOverlap(p.b, p.a), c.overlap);
}

Shape square(double x, double y, double w, double h) { return Shape::rect({x, y, w, h}, kFill); }
Shape bar(Point from, Point to, double width) { return Shape::line({from, to}, kFill, width); }
// The stroke straddles the radius: r 20 with width 4 inks distances 18 to 22 from the centre, and
// with no fill the inside has no pixels.
Shape ring(double cx, double cy, double r, double width) {
    return Shape::ellipse({cx - r, cy - r, 2 * r, 2 * r}, Paint::none(), kFill, width);
}
Shape dot(double cx, double cy, double r) { return Shape::ellipse({cx - r, cy - r, 2 * r, 2 * r}, kFill); }

// Some cases have bounding boxes that meet although the pixels don't. The parallel bars are
// shifted 12 px across, so their centre lines lie 12 / sqrt(2), about 8.5 px, apart, while the two
// half widths take up 4. Squares offset by (9, 9) share just pixel (9, 9); offset by (10, 0) they
// share none, because a rect's right edge is exclusive. In the fringe cases column 10 is covered
// by 0.4 or 0.6. Scaling by 2 stretches 0..10 to 0..20, past the other square's start at 15.
INSTANTIATE_TEST_SUITE_P(
    Render, PixelOverlap,
    ::testing::Values(
        OverlapCase{"RingAroundADot", {ring(0, 0, 20, 4)}, {100, 100}, {dot(0, 0, 5)}, {100, 100}, {}, false},
        OverlapCase{"DotOnTheRing", {ring(0, 0, 20, 4)}, {100, 100}, {dot(0, 0, 5)}, {120, 100}, {}, true},
        OverlapCase{"ParallelDiagonalBars",
                    {bar({0, 0}, {40, 40}, 4)}, {100, 100}, {bar({0, 0}, {40, 40}, 4)}, {112, 100}, {}, false},
        OverlapCase{"CrossingDiagonalBars",
                    {bar({0, 0}, {40, 40}, 4)}, {100, 100}, {bar({40, 0}, {0, 40}, 4)}, {100, 100}, {}, true},
        OverlapCase{"OnePixelCornerTouch", {square(0, 0, 10, 10)}, {0, 0}, {square(0, 0, 10, 10)}, {9, 9}, {}, true},
        OverlapCase{"SharedEdgeOnly", {square(0, 0, 10, 10)}, {0, 0}, {square(0, 0, 10, 10)}, {10, 0}, {}, false},
        // A pixel counts for a clip when more than half of it is covered.
        OverlapCase{"FringeUnderHalfDoesNotCount",
                    {square(0, 0, 10.4, 10)}, {0, 0}, {square(0, 0, 10, 10)}, {10, 0}, {}, false},
        OverlapCase{"FringeOverHalfCounts",
                    {square(0, 0, 10.6, 10)}, {0, 0}, {square(0, 0, 10, 10)}, {10, 0}, {}, true},
        // Same local shapes, far apart on the stage.
        OverlapCase{"StagePositionsCount", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {300, 200}, {},
                    false},
        OverlapCase{"ScaleCounts",
                    {square(0, 0, 10, 10)}, {0, 0}, {square(0, 0, 10, 10)}, {15, 0},
                    [](Pair& p) { p.a.setScale(2); }, true},
        OverlapCase{"HiddenHasNoPixels", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {5, 5},
                    [](Pair& p) { p.b.setVisible(false); }, false},
        OverlapCase{"HiddenAncestorHidesIt", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {5, 5},
                    [](Pair& p) { p.s.root.setVisible(false); }, false},
        OverlapCase{"FadedClipStillHasPixels", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {5, 5},
                    [](Pair& p) { p.b.setAlpha(0.1); }, true},
        OverlapCase{"OwnMaskCuts", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {15, 0},
                    [](Pair& p) { p.a.setMask(Rect{0, 0, 10, 20}); }, false},
        OverlapCase{"AncestorMaskCuts", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {15, 0},
                    [](Pair& p) { p.s.root.setMask(Rect{0, 0, 15, 480}); }, false},
        OverlapCase{"GlowCounts", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {23, 0},
                    [](Pair& p) { p.a.setGlow(Glow{0xFF0000, 1, 10, 10, 8, 1}); }, true},
        OverlapCase{"GlowAlphaAboveOneCountsAsFull", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)},
                    {22, 0}, [](Pair& p) { p.a.setGlow(Glow{0xFF0000, 3, 10, 10, 8, 1}); }, true},
        OverlapCase{"FaintGlowDoesNotCount", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {22, 0},
                    [](Pair& p) { p.a.setGlow(Glow{0xFF0000, 0.3, 10, 10, 8, 1}); }, false},
        OverlapCase{"WithoutTheGlowNoOverlap", {square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {23, 0}, {},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PixelOverlap, ChildrenMakeTheClipsPixels) {
    Scene s;
    s.shapes("Dot", {dot(0, 0, 3)});
    s.symbol("Pair").place("l", "Dot").at(0, 0);
    s.shapes("Wall", {square(0, 0, 4, 4)});
    SymbolBuilder root = s.symbol("Root");
    root.place("p", "Pair").at(100, 100);
    // The wall covers 101..105 both ways and the dot reaches 3 px from (100, 100), so they meet in
    // pixel (101, 101), whose far corner is about 2.83 px from the dot's centre.
    root.place("w", "Wall").at(101, 101);
    Clip r = s.show("Root");
    EXPECT_TRUE(pixelOverlap(r.child("p"), r.child("w")));
    // "Pair" has no shapes of its own, so hiding its one child leaves the parent without pixels
    // although the parent itself is still visible.
    r.child("p").child("l").setVisible(false);
    EXPECT_FALSE(pixelOverlap(r.child("p"), r.child("w")));
}

TEST(PixelOverlap, ClipsNoLongerDisplayedHaveNoPixels) {
    Pair p({square(0, 0, 20, 20)}, {0, 0}, {square(0, 0, 20, 20)}, {5, 5});
    Clip a = p.a;
    p.s.stage.setRoot(*p.s.lib.symbol("A"));  // the old tree leaves the stage
    // setRoot was called on the stage directly and not through Scene::show, so p.s.root still
    // refers to the old root, and both clips compared here come from the tree that left.
    EXPECT_FALSE(pixelOverlap(a, p.s.root));
    // A default-constructed Clip must give false as well, here against the root that is now
    // displayed.
    EXPECT_FALSE(pixelOverlap(Clip(), p.s.stage.root()));
}

TEST(PixelOverlap, SteadyUseAllocatesNothing) {
    Pair p({ring(0, 0, 20, 4), dot(0, 0, 5)}, {100, 100}, {square(0, 0, 40, 40)}, {110, 110});
    p.b.setGlow(Glow{});
    pixelOverlap(p.a, p.b);  // warms the buffers up
    // The counter is program-wide, so nothing but the moves and the overlap calls may run between
    // the two readings; an assertion inside the loop could add allocations of its own.
    long before = gAllocations;
    for (int i = 0; i < 20; ++i) {
        // x cycles through 110..114, so the buffers are reused for changing positions and not for
        // one unchanged scene.
        p.b.setPos(110 + i % 5, 110);
        pixelOverlap(p.a, p.b);
    }
    EXPECT_EQ(gAllocations - before, 0);
}

}  // namespace
}  // namespace vm::test
