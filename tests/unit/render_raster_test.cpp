// The rasterizer's coverage: the coverage summed over all pixels equals the area the non-zero rule
// fills, each pixel's coverage stays within 0..1, and covered pixels are exactly 1.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/raster.h"

namespace vm {
namespace {

using Contours = std::vector<std::vector<Point>>;

// Stands in for a real drawing target: it adds up the coverage the rasterizer hands on, keeps the
// extremes and remembers which pixels it has had. Use a new one for each rasterize or fillRect
// call, because a pixel handed on again counts as a failure.
struct Summer final : CoverageSink {
    double total = 0;
    // Both start at 0, so lowest moves just for negative coverage, and an empty result passes the
    // range checks.
    float lowest = 0, highest = 0;
    int full = 0;
    std::vector<float> grid;  // 100 x 100, for probing pixels
    Summer() : grid(100 * 100, 0) {}
    // The coverage pointer starts at the value for x0, not for column 0, and x1 is exclusive.
    void row(int y, int x0, int x1, const int32_t* coverage) override {
        for (int x = x0; x < x1; ++x, ++coverage) {
            const float c = float(*coverage) / kCoverageFull;
            total += c;
            lowest = std::min(lowest, c), highest = std::max(highest, c);
            full += c == 1.0f;
            EXPECT_FALSE(seen(x, y)) << "pixel " << x << "," << y << " handed on twice";
            // Pixels outside the 100 x 100 grid still count towards total, so a shape's area is
            // complete even where it can't be probed.
            if (x >= 0 && x < 100 && y >= 0 && y < 100) grid[size_t(y) * 100 + x] = c;
        }
    }
    // A span of equal coverage is expanded and passed through row, so both ways of handing on
    // pixels meet the same sums and the same duplicate check.
    void run(int y, int x0, int x1, int32_t c) override {
        std::vector<int32_t> same(size_t(x1 - x0), c);
        row(y, x0, x1, same.data());
    }
    // Index 0 is pixel (-10, -10) and the last, 209 * 210 + 209 = 44099, is (199, 199). This
    // matches the largest clip used, {-10, -10, 200, 200}; a wider one needs a larger table.
    std::vector<bool> handed = std::vector<bool>(210 * 210, false);  // pixels -10..199
    // Asking also marks the pixel, so it may be called just once for each pixel handed on.
    bool seen(int x, int y) {
        size_t i = size_t(y + 10) * 210 + size_t(x + 10);
        bool was = handed.at(i);
        handed[i] = true;
        return was;
    }
};

// The modulo joins the last point back to the first. The result is signed: positive when the
// points run clockwise on screen with y downwards, so callers whose points may run either way take
// the absolute value.
double shoelace(const std::vector<Point>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// Reversing the points flips the winding direction, which under the non-zero rule turns a square
// inside another one into a hole.
std::vector<Point> square(double x, double y, double s, bool reversed = false) {
    std::vector<Point> p{{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
    if (reversed) std::reverse(p.begin(), p.end());
    return p;
}

// Points on a circle, every `step` of n around, from angle a0 (degrees).
std::vector<Point> around(Point c, double r, int n, int step, double a0) {
    // With n 5 and step 2 the points come at 0, 144, 288, 72 and 216 degrees from a0, which draws
    // a pentagram in one stroke; step 1 gives a plain polygon.
    std::vector<Point> p;
    for (int k = 0; k < n; ++k) {
        double a = (a0 + 360.0 * ((k * step) % n) / n) * std::numbers::pi / 180;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

// A star's outline: outer points of radius r and inner ones between them.
std::vector<Point> starOutline(Point c, double r, double inner, int points, double a0) {
    std::vector<Point> p;
    for (int k = 0; k < 2 * points; ++k) {
        // Even k are tips and odd k the notches between them, 180 / points degrees apart: 36
        // degrees for five points.
        double a = (a0 + 180.0 * k / points) * std::numbers::pi / 180, rad = k % 2 ? inner : r;
        p.push_back({c.x + rad * std::cos(a), c.y + rad * std::sin(a)});
    }
    return p;
}

struct AreaCase {
    const char* name;
    Contours contours;
    double area;
    double tolerance;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class CoverageArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(CoverageArea, SumsToTheFilledArea) {
    Rasterizer r;
    // The contours go into one rasterizer before the single rasterize call, so their windings add
    // up where they overlap.
    for (const auto& c : GetParam().contours) r.addPolygon(c);
    Summer s;
    r.rasterize({-10, -10, 200, 200}, s);
    EXPECT_NEAR(s.total, GetParam().area, GetParam().tolerance);
    EXPECT_GE(s.lowest, 0);
    EXPECT_LE(s.highest, 1);
}

const Point kC{50, 50};
// The distance from the centre at which a pentagram's edges cross, for tips at radius 40: 40 *
// 0.309 / 0.809, about 15.28.
const double kPentagramInner = 40 * std::cos(72 * std::numbers::pi / 180) / std::cos(36 * std::numbers::pi / 180);

// Expected areas are worked out separately from the rasterizer. The two squares share a 19.5 x
// 19.5 corner that counts once, giving 3200 - 380.25 = 2819.75, and the hole leaves 2700. The disc
// is held against its 200-sided polygon, not the true circle, which is about 0.5 larger and would
// miss the tolerance. Stars are compared with their outer outline, so an empty centre would fail.
INSTANTIATE_TEST_SUITE_P(
    Render, CoverageArea,
    ::testing::Values(
        AreaCase{"Triangle", {{{10.3, 5.7}, {60.1, 20.2}, {25.5, 48.9}}},
                 std::abs(shoelace({{10.3, 5.7}, {60.1, 20.2}, {25.5, 48.9}})), 0.005},
        AreaCase{"SlimSliver", {{{10, 10}, {90, 10.3}, {90, 10.6}}}, 0.5 * 80 * 0.3, 0.005},
        AreaCase{"ManySidedDisc", {around(kC, 30.3, 200, 1, 0.7)}, std::abs(shoelace(around(kC, 30.3, 200, 1, 0.7))),
                 0.005},
        AreaCase{"OverlapSameWayIsAUnion", {square(10, 10, 40), square(30.5, 30.5, 40)},
                 2 * 1600 - 19.5 * 19.5, 0.005},
        AreaCase{"ReversedInnerIsAHole", {square(10, 10, 60), square(20.25, 20.25, 30, true)}, 3600 - 900, 0.005},
        AreaCase{"ClockwiseOrNot", {square(10.5, 10.5, 20, true)}, 400, 0.005},
        // Self-intersecting: the bands where edges cross are sampled.
        AreaCase{"PentagramFillsItsCentre", {around(kC, 40, 5, 2, -90)},
                 shoelace(starOutline(kC, 40, kPentagramInner, 5, -90)), 0.05},
        AreaCase{"HexagramFromTwoTriangles", {around(kC, 40, 3, 1, -90), around(kC, 40, 3, 1, 90)},
                 shoelace(starOutline(kC, 40, 40 / std::sqrt(3.0), 6, -90)), 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Coverage, EdgesThroughPixels) {
    Rasterizer r;
    r.addPolygon(square(10.5, 20.5, 30));  // edges halfway through pixels 10 and 20
    Summer s;
    r.rasterize({0, 0, 100, 100}, s);
    auto at = [&](int x, int y) { return s.grid[size_t(y) * 100 + x]; };
    EXPECT_EQ(at(10, 30), 0.5f);
    EXPECT_EQ(at(11, 30), 1.0f);
    EXPECT_EQ(at(30, 20), 0.5f);
    EXPECT_EQ(at(10, 20), 0.25f);
    EXPECT_EQ(at(40, 50), 0.25f);
    EXPECT_EQ(at(9, 30), 0.0f);
    // The square spans 10.5..40.5 by 20.5..50.5, so the whole pixels are 11..39 by 21..49. Halves
    // and quarters are exact in float, which is why the probes above can use plain equality.
    EXPECT_EQ(s.full, 29 * 29);
}

TEST(Coverage, ClipCutsWithoutChangingWhatIsInside) {
    Rasterizer r;
    r.addPolygon(std::vector<Point>{{0, 0}, {100, 7}, {40, 100}});
    Summer whole, cut;  // one sink per call: each pixel is handed on once per call
    r.rasterize({0, 0, 100, 100}, whole);
    // The polygon is not added again: rasterize leaves the contours in place, so both calls see
    // the same triangle.
    r.rasterize({30, 10, 60, 70}, cut);
    double inside = 0;
    for (int y = 10; y < 70; ++y)
        for (int x = 30; x < 60; ++x) inside += whole.grid[size_t(y) * 100 + x];
    EXPECT_NEAR(cut.total, inside, 1e-3);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (x < 30 || x >= 60 || y < 10 || y >= 70) {
                EXPECT_EQ(cut.grid[size_t(y) * 100 + x], 0.0f);
            }
}

// A rectangle filled directly gives the coverage of its contour, pixel for pixel, also cut by
// clips, off the grid, partly outside and at the limits; what was added before stays.
TEST(Coverage, RectangleFilledDirectlyIsItsContour) {
    // Besides ordinary rectangles these include one within a single pixel column (0.01 wide), one
    // of zero width, which must leave both grids empty, and one from -1e13 to 1e13, far beyond the
    // clip.
    struct Case {
        double x0, y0, x1, y1;
        IRect clip;
    } cases[] = {
        {10, 20, 40, 50, {0, 0, 100, 100}},       {10.3, 20.7, 40.25, 21.1, {0, 0, 100, 100}},
        {-5.5, -3.2, 33.3, 44.4, {0, 0, 100, 100}}, {12.2, 8.8, 130.6, 95.1, {20, 10, 70, 60}},
        {50.01, 50.01, 50.02, 80, {0, 0, 100, 100}}, {3, 4, 3, 90, {0, 0, 100, 100}},
        {-1e13, 10, 1e13, 20, {0, 0, 100, 100}},   {0.5, 0.5, 99.5, 99.5, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        Rasterizer contour, direct;
        contour.setSimple(true);
        contour.addPolygon(std::vector<Point>{{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}});
        direct.addPolygon(square(70, 70, 5));  // added before: kept, not drawn by fillRect
        Summer a, b;
        contour.rasterize(c.clip, a);
        direct.fillRect(c.x0, c.y0, c.x1, c.y1, c.clip, b);
        // Compared exactly and not within a tolerance, so the two ways of filling can replace each
        // other without a visible seam.
        EXPECT_EQ(a.grid, b.grid) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        Summer kept;
        // The 5 x 5 square added earlier must still give its area of 25; a sink of its own is
        // needed because b may already have had these pixels.
        direct.rasterize({0, 0, 100, 100}, kept);
        EXPECT_NEAR(kept.total, 25, 1e-3);
    }
}

}  // namespace
}  // namespace vm
