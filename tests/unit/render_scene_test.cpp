// The scene renderer: shapes and paints at known pixels, anti-aliased coverage, the tree's
// transforms, alpha, masks and visibility, and the exact fit to the output size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "render_scene.h"

namespace vm::test {
namespace {

const Color kWhite = Color::rgb(0xFFFFFF), kRed = Color::rgb(0xFF0000), kBlue = Color::rgb(0x0000FF),
            kBlack = Color::rgb(0x000000);

// A pixel of the rendered image and the colour expected there.
struct Probe {
    int x, y;
    Color want;
};

struct ShapeCase {
    const char* name;
    std::vector<Shape> shapes;
    std::vector<Probe> probes;
};

// Steps of 144 degrees skip every second tip, so the outline crosses itself and winds twice round
// the centre. Starting at -90 puts the first tip at the top, as y grows downwards.
std::vector<Point> star(Point c, double r) {
    std::vector<Point> pts;
    for (int k = 0; k < 5; ++k) {
        double a = (-90 + k * 144) * std::numbers::pi / 180;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

const Paint kRedFill = Paint::solid(0xFF0000);
const Paint kBlackLine = Paint::solid(0x000000);

// GoogleTest finds this by argument lookup and prints the name in failure messages in place of the
// raw bytes of the case.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapePixels : public ::testing::TestWithParam<ShapeCase> {};

// Each case becomes the root symbol's shapes, drawn at stage size on the default white background,
// so shape coordinates are pixel coordinates. The tolerance of 3 levels leaves room for rounding
// in gradients and blends.
TEST_P(ShapePixels, AtProbes) {
    Scene s;
    s.shapes("Root", GetParam().shapes);
    s.show("Root");
    Image img = s.render();
    for (const Probe& p : GetParam().probes)
        EXPECT_TRUE(colourNear(img.pixel(p.x, p.y), p.want, 3)) << "at " << p.x << "," << p.y;
}

// Probes sit on both sides of an edge: a rect from 100 with width 50 inks 100..149 and leaves 99
// and 150 white. The rounded corner has its centre at (130, 130) and radius 30, so pixel (101,
// 101), about 40 away, is cut while (111, 111), about 26 away, is filled. A line at y 300 with
// width 4 inks rows 298..301, and its round caps reach 2 px past the ends. Red at 0.5 over white
// leaves half of the white in green and blue, hence 127.
INSTANTIATE_TEST_SUITE_P(
    Render, ShapePixels,
    ::testing::Values(
        ShapeCase{"Rect",
                  {Shape::rect({100, 100, 50, 50}, kRedFill)},
                  {{100, 100, kRed}, {149, 149, kRed}, {99, 125, kWhite}, {150, 125, kWhite}, {125, 150, kWhite}}},
        ShapeCase{"RoundRectCornerIsCutAway",
                  {Shape::roundRect({100, 100, 100, 100}, 30, kRedFill)},
                  {{101, 101, kWhite}, {198, 198, kWhite}, {150, 100, kRed}, {100, 150, kRed}, {111, 111, kRed}}},
        ShapeCase{"EllipseCentreNotCorner",
                  {Shape::ellipse({100, 100, 200, 100}, kRedFill)},
                  {{200, 150, kRed}, {101, 150, kRed}, {102, 102, kWhite}, {297, 197, kWhite}, {200, 198, kRed}}},
        ShapeCase{"Polygon",
                  {Shape::polygon({{100, 100}, {200, 100}, {150, 200}}, kRedFill)},
                  {{150, 120, kRed}, {150, 195, kRed}, {105, 190, kWhite}, {195, 190, kWhite}}},
        // Under the non-zero rule a pentagram's centre is filled (even-odd would leave it empty).
        ShapeCase{"PolygonNonZeroWinding", {Shape::polygon(star({400, 240}, 100), kRedFill)}, {{400, 240, kRed}}},
        ShapeCase{"LinearGradientEndsAndMiddle",
                  {Shape::rect({100, 100, 200, 50},
                               Paint::linear({100, 0}, {300, 0}, {{0, kRed}, {1, kBlue}}))},
                  {{100, 125, kRed}, {299, 125, kBlue}, {200, 125, Color{127, 0, 128, 255}}}},
        ShapeCase{"GradientPadsBeyondItsLine",
                  {Shape::rect({0, 0, 400, 10}, Paint::linear({100, 0}, {300, 0}, {{0, kRed}, {1, kBlue}}))},
                  {{10, 5, kRed}, {390, 5, kBlue}}},
        ShapeCase{"GradientStopsInterpolated",
                  {Shape::rect({0, 0, 300, 10},
                               Paint::linear({0, 0}, {300, 0}, {{0, kRed}, {0.5, kBlack}, {1, kBlue}}))},
                  {{150, 5, kBlack}, {75, 5, Color{128, 0, 0, 255}}, {225, 5, Color{0, 0, 128, 255}}}},
        ShapeCase{"RectOutlineIsCentredOnTheEdge",
                  {Shape::rect({100, 100, 100, 100}, Paint::none(), kBlackLine, 10)},
                  {{95, 150, kBlack}, {104, 150, kBlack}, {94, 150, kWhite}, {105, 150, kWhite}, {150, 150, kWhite},
                   {95, 95, kBlack}}},
        ShapeCase{"OutlineOverFill",
                  {Shape::ellipse({100, 100, 100, 100}, kRedFill, kBlackLine, 4)},
                  {{150, 150, kRed}, {150, 100, kBlack}, {150, 97, kWhite}, {150, 103, kRed}}},
        ShapeCase{"LineWidthAndRoundCaps",
                  {Shape::line({{100, 300}, {300, 300}}, kBlackLine, 4)},
                  {{200, 298, kBlack}, {200, 301, kBlack}, {200, 297, kWhite}, {200, 302, kWhite},
                   {300, 300, kBlack}, {302, 300, kWhite}, {99, 300, kBlack}, {97, 300, kWhite}}},
        ShapeCase{"PolylineJoinsAreFilled",
                  {Shape::line({{100, 100}, {200, 100}, {200, 200}}, kBlackLine, 10)},
                  {{203, 97, kBlack}, {150, 104, kBlack}, {196, 150, kBlack}, {190, 110, kWhite}}},
        ShapeCase{"LaterShapesDrawOver",
                  {Shape::rect({0, 0, 50, 50}, kRedFill), Shape::rect({25, 0, 50, 50}, Paint::solid(0x0000FF))},
                  {{10, 10, kRed}, {30, 10, kBlue}}},
        ShapeCase{"TranslucentFillBlends",
                  {Shape::rect({0, 0, 50, 50}, Paint::solid(0xFF0000, 0.5))},
                  {{10, 10, Color{255, 127, 127, 255}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Coverage of pixels cut by an edge, on a transparent background: alpha is the covered fraction.
struct EdgeCase {
    const char* name;
    Shape shape;
    int x, y;
    // Expected alpha, from 0 for an untouched pixel to 255 for a covered one.
    int alpha;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// One shape drawn alone on a transparent 800 x 480 image.
Image drawnAlone(const Shape& shape) {
    // With an opaque paint and a transparent background, nothing but coverage decides a pixel's
    // alpha, so callers can read it straight from the image.
    Scene s;
    s.shapes("Root", {shape});
    s.show("Root");
    Image img(800, 480);
    renderStage(s.stage, img, RenderSettings{Color{0, 0, 0, 0}});
    return img;
}

class EdgeCoverage : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCoverage, AlphaIsTheCoveredFraction) {
    // A tolerance of 2 levels out of 255 allows for rounding, such as half coverage being 127.5.
    EXPECT_NEAR(drawnAlone(GetParam().shape).alpha(GetParam().x, GetParam().y), GetParam().alpha, 2);
}

// A rect starting at x 10.5 leaves half of pixel column 10, so alpha 128; starting at 10.75 it
// leaves a quarter, 64. The slim rect spans 10.25..10.75 and has both edges in one pixel, which
// must add up to one half. The triangle's slanted edge runs from corner to corner of pixel (20,
// 20) and halves it too.
INSTANTIATE_TEST_SUITE_P(
    Render, EdgeCoverage,
    ::testing::Values(EdgeCase{"VerticalEdgeHalfway", Shape::rect({10.5, 0, 40, 40}, kRedFill), 10, 20, 128},
                      EdgeCase{"VerticalEdgeInside", Shape::rect({10.5, 0, 40, 40}, kRedFill), 11, 20, 255},
                      EdgeCase{"VerticalEdgeOutside", Shape::rect({10.5, 0, 40, 40}, kRedFill), 9, 20, 0},
                      EdgeCase{"VerticalEdgeQuarter", Shape::rect({10.75, 0, 40, 40}, kRedFill), 10, 20, 64},
                      EdgeCase{"HorizontalEdgeHalfway", Shape::rect({0, 20.5, 40, 40}, kRedFill), 20, 20, 128},
                      EdgeCase{"SlimRectInOnePixel", Shape::rect({10.25, 0, 0.5, 40}, kRedFill), 10, 20, 128},
                      EdgeCase{"DiagonalThroughCorners", Shape::polygon({{0, 0}, {40, 40}, {0, 40}}, kRedFill), 20,
                               20, 128}),
    [](const auto& info) { return std::string(info.param.name); });

// Anti-aliasing against the true shapes: each pixel's alpha (on a transparent background) next
// to the share of 1024 samples inside the shape, for thin lines, small discs, and outlines of
// turned boxes, a star drawn in one stroke and a bent polygon. Flattening keeps within 0.1 px of a curve, which shows most
// in small discs (a few levels on average); a pixel is never more than 8 levels off.
struct TrueShape {
    const char* name;
    Shape shape;
    // Must describe the same geometry as shape, stroke width and caps included; the test takes it
    // as the truth and measures the renderer against it.
    std::function<bool(Point)> inside;
};

void PrintTo(const TrueShape& c, std::ostream* os) { *os << c.name; }

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // The nearest point on the segment is found by projection, with t limited to 0..1 so that
    // beyond an end the distance is measured to the end point. That makes caps and joins round.
    // For a segment of zero length t is 0, which avoids dividing by zero and gives the distance to
    // the point.
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Within `half` of the polyline through pts (closed: back to the first point too).
std::function<bool(Point)> nearLine(std::vector<Point> pts, bool closed, double half) {
    // The points are captured by value because the function outlives the arguments it was made
    // from.
    return [=](Point p) {
        // A closed line has one segment more, whose end wraps to the first point through the
        // modulo below. pts must hold at least one point, as n - 1 would wrap round for an empty
        // open line.
        const size_t n = pts.size(), segs = closed ? n : n - 1;
        for (size_t i = 0; i < segs; ++i)
            if (distanceToSegment(p, pts[i], pts[(i + 1) % n]) <= half) return true;
        return false;
    };
}

// Turns the four corners about c, keeping their order round the box so that they form an outline
// without crossings. With y downwards a positive angle turns clockwise on screen.
std::vector<Point> turnedBox(Point c, double w, double h, double deg) {
    const double a = deg * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    std::vector<Point> pts;
    for (Point q : {Point{-w / 2, -h / 2}, Point{w / 2, -h / 2}, Point{w / 2, h / 2}, Point{-w / 2, h / 2}})
        pts.push_back({c.x + q.x * cs - q.y * sn, c.y + q.x * sn + q.y * cs});
    return pts;
}

// n points going right by 0.45 px a step, up and down by 3 px.
std::vector<Point> zigzag(Point from, int n) {
    // The extra 0.1 a step makes the line drift downwards, so the turning points don't all fall on
    // the same two heights. With 28 points it is about 12 px wide and has 27 strokes.
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) pts.push_back({from.x + 0.45 * i, from.y + (i % 2 ? 3 : 0) + 0.1 * i});
    return pts;
}

class TrueCoverage : public ::testing::TestWithParam<TrueShape> {};

// Draws the shape once, estimates each pixel's true coverage by sampling, and checks both the mean
// and the largest difference. The mean catches a steady bias that stays under the limit for a
// single pixel.
TEST_P(TrueCoverage, AlphaFollowsTheSampledShape) {
    const Image img = drawnAlone(GetParam().shape);
    // The area is grown by 2 px on each side, so that ink just outside the bounds is compared as
    // well and not missed.
    const IRect area = IRect::touching(GetParam().shape.bounds()).grow(2, 2);
    double total = 0, worst = 0;
    int pixels = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            // 1024 samples, no two on one row or column (so that near-level edges are sampled as
            // finely as slanted ones), the heights the bits of the widths reversed: every
            // 1/32 by 1/32, 1/16 by 1/64, ... of the pixel holds one.
            int in = 0;
            for (int k = 0; k < 1024; ++k) {
                int rev = 0;
                // Reverses the ten bits of k: k = 1 gives 512 and k = 3 gives 768, so neighbouring
                // columns land far apart in height. Each value 0..1023 comes up once.
                for (int b = 0; b < 10; ++b) rev |= ((k >> b) & 1) << (9 - b);
                in += GetParam().inside({x + (k + 0.5) / 1024, y + (rev + 0.5) / 1024});
            }
            // Turns the sample count into an alpha level: 512 of 1024 samples inside means 127.5.
            const double want = in * 255.0 / 1024, got = img.alpha(x, y);
            // Pixels empty in both are left out, or the blank surroundings would pull the mean
            // towards zero. A pixel with stray alpha but no samples inside still counts.
            if (in == 0 && got == 0) continue;
            total += std::abs(got - want), worst = std::max(worst, std::abs(got - want)), ++pixels;
        }
    // Without this a shape that draws nothing and has no samples inside would pass, and the mean
    // below would divide by zero.
    ASSERT_GT(pixels, 0);
    EXPECT_LE(total / pixels, 3.0) << "mean difference over " << pixels << " pixels";
    EXPECT_LE(worst, 8.0);
}

const Paint kInk = Paint::solid(0x000000);

// Strokes are paired with nearLine at half their width, closed for polygon outlines and open for
// lines. The disc's box starts at (40.3, 40.6) with size 3.2, which puts its centre at (41.9,
// 42.2) and its radius at 1.6; the oval's centre is likewise (60.1 + 3.75, 30.7 + 2.15). Change a
// shape and its test function together.
INSTANTIATE_TEST_SUITE_P(
    Render, TrueCoverage,
    ::testing::Values(
        TrueShape{"ThinSlantedLine", Shape::line({{10.3, 20.2}, {180.6, 95.7}}, kInk, 1),
                  nearLine({{10.3, 20.2}, {180.6, 95.7}}, false, 0.5)},
        TrueShape{"HairlineAlmostLevel", Shape::line({{15, 150.4}, {190, 153.1}}, kInk, 0.6),
                  nearLine({{15, 150.4}, {190, 153.1}}, false, 0.3)},
        TrueShape{"BentLine", Shape::line({{20, 180}, {60, 120.5}, {110.2, 178}, {150, 110}}, kInk, 1.5),
                  nearLine({{20, 180}, {60, 120.5}, {110.2, 178}, {150, 110}}, false, 0.75)},
        TrueShape{"SmallDisc", Shape::ellipse({40.3, 40.6, 3.2, 3.2}, kInk),
                  [](Point p) { return std::hypot(p.x - 41.9, p.y - 42.2) <= 1.6; }},
        TrueShape{"SmallOval", Shape::ellipse({60.1, 30.7, 7.5, 4.3}, kInk),
                  [](Point p) { return std::pow((p.x - 63.85) / 3.75, 2) + std::pow((p.y - 32.85) / 2.15, 2) <= 1; }},
        TrueShape{"TurnedBoxOutline", Shape::polygon(turnedBox({100, 100}, 60.5, 30.2, 17), Paint::none(), kInk, 2.5),
                  nearLine(turnedBox({100, 100}, 60.5, 30.2, 17), true, 1.25)},
        TrueShape{"SmallTurnedBoxOutline", Shape::polygon(turnedBox({30, 150}, 5, 3, 40), Paint::none(), kInk, 2),
                  nearLine(turnedBox({30, 150}, 5, 3, 40), true, 1)},
        // Many short strokes close together: rows cut into more bands than they have sample lines.
        TrueShape{"TightZigzag", Shape::line(zigzag({150.3, 150.2}, 28), kInk, 1.2),
                  nearLine(zigzag({150.3, 150.2}, 28), false, 0.6)},
        TrueShape{"StarOutline", Shape::polygon(star({60, 60}, 40), Paint::none(), kInk, 2),
                  nearLine(star({60, 60}, 40), true, 1)},
        TrueShape{"BentPolygonOutline",
                  Shape::polygon({{120, 20}, {190, 30}, {150, 50}, {185, 90}, {115, 80}}, Paint::none(), kInk, 3),
                  nearLine({{120, 20}, {190, 30}, {150, 50}, {185, 90}, {115, 80}}, true, 1.5)}),
    [](const auto& info) { return std::string(info.param.name); });

// The same stage at several output sizes: a rect at stage (100, 100, 50, 50) lands on the scaled
// pixels, and stays crisp (no partial pixels on integer stage edges).
struct FitCase {
    int w, h;
    // In output pixels, with exclusive right and bottom edges, like the box that inkBox returns.
    IRect want;
};

// No name generator is given for these cases, so GoogleTest numbers them and this size is what
// tells them apart in a failure.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class ExactFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ExactFit, RectLandsOnScaledPixels) {
    Scene s;
    s.shapes("Root", {Shape::rect({100, 100, 50, 50}, kRedFill)});
    s.show("Root");
    Image img = s.render(GetParam().w, GetParam().h);
    // inkBox takes in every pixel that is not exactly white, so even a faint fringe outside the
    // expected edges would widen the box and fail.
    EXPECT_EQ(inkBox(img), GetParam().want);
    const IRect& r = GetParam().want;
    // Two opposite corner pixels must be pure red with no tolerance. The box alone would accept a
    // partly covered pixel just inside the edge.
    EXPECT_TRUE(colourNear(img.pixel(r.x0, r.y0), kRed, 0));
    EXPECT_TRUE(colourNear(img.pixel(r.x1 - 1, r.y1 - 1), kRed, 0));
}

// The two axes scale independently to fill the output, with no letterboxing: at 400 x 480 the x
// range 100..150 halves to 50..75 while y stays, and at 1200 x 240 x grows by 1.5 and y halves.
INSTANTIATE_TEST_SUITE_P(Render, ExactFit,
                         ::testing::Values(FitCase{800, 480, {100, 100, 150, 150}},
                                           FitCase{1600, 960, {200, 200, 300, 300}},
                                           FitCase{400, 480, {50, 100, 75, 150}},
                                           FitCase{1200, 240, {150, 50, 225, 75}}));

TEST(Render, ScaleToSizeResizesTheImage) {
    Scene s;
    s.shapes("Root", {});
    s.show("Root");
    Image img;
    // The image starts out empty and takes its size from the stage and the two scales: 800 * 1.5
    // by 480 * 0.5.
    renderStage(s.stage, img, 1.5, 0.5);
    EXPECT_EQ(img.width(), 1200);
    EXPECT_EQ(img.height(), 240);
}

TEST(Render, BackgroundIsASetting) {
    Scene s;
    s.shapes("Root", {});
    s.show("Root");
    Image img(80, 48);
    renderStage(s.stage, img, RenderSettings{Color::rgb(0x123456)});
    // The root has no shapes, so the centre pixel shows the background alone and can be compared
    // exactly.
    EXPECT_EQ(img.pixel(40, 20), Color::rgb(0x123456));
}

// Scenes of nested clips, probed at pixels.
struct TreeCase {
    const char* name;
    // Runs before show, which looks "Root" up in the library, so a case that doesn't define it has
    // nothing to display.
    std::function<void(Scene&)> build;  // defines "Root" and whatever it needs
    // Optional; changes the displayed clips after show and before rendering, as running code
    // would. Placement settings made in build are part of the symbols instead.
    std::function<void(Clip root)> act;
    std::vector<Probe> probes;
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class TreePixels : public ::testing::TestWithParam<TreeCase> {};

// Follows the fixed order of build, show, act and render, then probes the finished image; act
// needs the clips that show creates.
TEST_P(TreePixels, AtProbes) {
    Scene s;
    GetParam().build(s);
    Clip root = s.show("Root");
    if (GetParam().act) GetParam().act(root);
    Image img = s.render();
    for (const Probe& p : GetParam().probes)
        EXPECT_TRUE(colourNear(img.pixel(p.x, p.y), p.want, 2)) << "at " << p.x << "," << p.y;
}

// Defines the symbol as "Box", the name that the cases place. r is in the symbol's own
// coordinates, so the clip's position and scale come on top of it.
void redBox(Scene& s, Rect r = {0, 0, 100, 100}) { s.shapes("Box", {Shape::rect(r, kRedFill)}); }

INSTANTIATE_TEST_SUITE_P(
    Render, TreePixels,
    ::testing::Values(
        TreeCase{"ChildTranslatedAndScaled",
                 [](Scene& s) {
                     s.shapes("Box", {Shape::rect({0, 0, 10, 10}, kRedFill)});
                     // The 10 x 10 box becomes 20 x 30 from (100, 100), so its last inked pixel is
                     // (119, 129). Different factors on the two axes would show up a swap.
                     s.symbol("Root").place("b", "Box").at(100, 100).scaleXY(2, 3);
                 },
                 {},
                 {{100, 100, kRed}, {119, 129, kRed}, {120, 110, kWhite}, {110, 130, kWhite}, {99, 110, kWhite}}},
        TreeCase{"MirroredClip",
                 [](Scene& s) {
                     s.shapes("Box", {Shape::rect({0, 0, 50, 20}, kRedFill),
                                      Shape::rect({0, 0, 10, 20}, Paint::solid(0x0000FF))});
                     // A local x lands at 200 - x, so the box covers 150..200 and its blue strip,
                     // local 0..10, ends up on the right at 190..200. The mirrored outline winds
                     // the other way and must still be filled.
                     s.symbol("Root").place("b", "Box").at(200, 0).scaleXY(-1, 1);
                 },
                 {},
                 {{151, 10, kRed}, {195, 10, kBlue}, {189, 10, kRed}, {149, 10, kWhite}, {200, 10, kWhite}}},
        TreeCase{"OutlineWidthScalesWithTheClip",
                 [](Scene& s) {
                     s.shapes("Line", {Shape::line({{0, 0}, {100, 0}}, kBlackLine, 4)});
                     // The stroke grows from 4 to 8 px and is centred on y 100, so it inks rows
                     // 96..103.
                     s.symbol("Root").place("l", "Line").at(100, 100).scale(2);
                 },
                 {},
                 {{200, 96, kBlack}, {200, 103, kBlack}, {200, 95, kWhite}, {200, 104, kWhite}}},
        TreeCase{"GradientMovesWithTheShape",
                 [](Scene& s) {
                     s.shapes("G", {Shape::rect({0, 0, 100, 10},
                                                Paint::linear({0, 0}, {100, 0}, {{0, kRed}, {1, kBlue}}))});
                     // The gradient line is given in the shape's coordinates and follows the clip:
                     // local 0..100 becomes 300..500, with the even mix of red and blue at 400.
                     s.symbol("Root").place("g", "G").at(300, 0).scaleXY(2, 1);
                 },
                 {},
                 {{300, 5, kRed}, {499, 5, kBlue}, {400, 5, Color{127, 0, 128, 255}}}},
        TreeCase{"ChildrenDrawOverOwnShapesBottomToTop",
                 [](Scene& s) {
                     redBox(s);
                     s.shapes("Blue", {Shape::rect({0, 0, 50, 50}, Paint::solid(0x0000FF))});
                     SymbolBuilder b = s.symbol("Root");
                     // The symbol's own black shape goes underneath although the other two probes
                     // lie inside its square as well. Pixel (20, 20) is within all three and must
                     // be blue, the child placed last.
                     b.shape(Shape::rect({0, 0, 200, 200}, Paint::solid(0x000000)));
                     b.place("red", "Box").at(10, 10);
                     b.place("blue", "Blue");
                 },
                 {},
                 {{5, 60, kBlack}, {150, 150, kBlack}, {90, 90, kRed}, {20, 20, kBlue}}},
        TreeCase{"AlphaMultipliesDownTheTree",
                 [](Scene& s) {
                     redBox(s);
                     s.symbol("Mid").place("box", "Box").alpha(0.5);
                     // The two halves multiply to 0.25, so the red covers a quarter of the white
                     // and green and blue keep 255 * 0.75, about 191.
                     s.symbol("Root").place("mid", "Mid").alpha(0.5);
                 },
                 {},
                 {{50, 50, Color{255, 191, 191, 255}}}},
        TreeCase{"ParentAlphaFadesOwnShapesAndChildren",
                 [](Scene& s) {
                     // The box starts at x 100, beside Mid's own shape at 0..100. They don't
                     // overlap, so both should show the same single fade from the clip above them.
                     redBox(s, {100, 0, 100, 100});
                     s.symbol("Mid").shape(Shape::rect({0, 0, 100, 100}, kRedFill)).place("box", "Box");
                     s.symbol("Root").place("mid", "Mid").alpha(0.5);
                 },
                 {},
                 {{50, 50, Color{255, 127, 127, 255}}, {150, 50, Color{255, 127, 127, 255}}}},
        TreeCase{"AlphaZeroDrawsNothing",
                 [](Scene& s) {
                     redBox(s);
                     // The box is still placed and visible here; the zero alpha by itself must
                     // keep it out of the image.
                     s.symbol("Root").place("b", "Box").alpha(0);
                 },
                 {},
                 {{50, 50, kWhite}}},
        TreeCase{"HiddenClipSkipsItsSubtree",
                 [](Scene& s) {
                     redBox(s);
                     s.symbol("Mid").place("b", "Box");
                     // Hidden by its placement in the parent, and on the clip in between: "b" is
                     // visible in its own right and must vanish with its parent.
                     s.symbol("Root").place("mid", "Mid").hidden();
                 },
                 {},
                 {{50, 50, kWhite}}},
        TreeCase{"HiddenByCode",
                 [](Scene& s) {
                     redBox(s);
                     // Placed visible and then hidden through the displayed clip, so the renderer
                     // has to read the clip's current state and not just its placement.
                     s.symbol("Root").place("b", "Box");
                 },
                 [](Clip root) { root.child("b").setVisible(false); },
                 {{50, 50, kWhite}}},
        TreeCase{"MaskCutsInTheClipsCoordinates",
                 [](Scene& s) {
                     redBox(s);
                     // The mask set below is in the clip's own coordinates, so position and scale
                     // apply to it too: 0..25 by 0..50 becomes 100..150 by 100..200 on the stage,
                     // the box being cut on the right and at the bottom.
                     s.symbol("Root").place("b", "Box").at(100, 100).scale(2);
                 },
                 [](Clip root) { root.child("b").setMask(Rect{0, 0, 25, 50}); },
                 {{100, 100, kRed}, {149, 199, kRed}, {150, 150, kWhite}, {120, 200, kWhite}}},
        TreeCase{"AncestorMasksIntersect",
                 [](Scene& s) {
                     redBox(s);
                     s.symbol("Mid").place("b", "Box");
                     s.symbol("Root").place("mid", "Mid");
                 },
                 [](Clip root) {
                     // This mask keeps x 0..60 and the child's keeps 40..100, so just 40..60 is
                     // left. The probes at 30 and 70 each lie in one mask but not in the other,
                     // which shows that neither replaces the other.
                     root.child("mid").setMask(Rect{0, 0, 60, 100});
                     root.child("mid").child("b").setMask(Rect{40, 0, 60, 100});
                 },
                 {{50, 50, kRed}, {30, 50, kWhite}, {70, 50, kWhite}}},
        TreeCase{"OnlyTheCurrentFramesShapes",
                 [](Scene& s) {
                     // Frames count from 1, and the last two arguments give the first and last
                     // frame a shape is on. The shapes stand apart, so a leftover from frame 1
                     // would still show at (25, 25).
                     s.symbol("Flip", 2)
                         .shape(Shape::rect({0, 0, 50, 50}, kRedFill), 1, 1)
                         .shape(Shape::rect({100, 0, 50, 50}, Paint::solid(0x0000FF)), 2, 2);
                     s.symbol("Root").place("f", "Flip");
                 },
                 [](Clip root) { root.child("f").gotoAndStop(2); },
                 {{25, 25, kWhite}, {125, 25, kBlue}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Render, OverlaysDrawAboveTheRoot) {
    Scene s;
    s.shapes("Root", {Shape::rect({0, 0, 100, 100}, kRedFill)});
    s.shapes("Ad", {Shape::rect({50, 0, 100, 100}, Paint::solid(0x0000FF))});
    s.show("Root");
    // Overlays are added to the stage and not to the root's tree. Both squares cover x 50..100, so
    // the blue at pixel (75, 50) proves the order, while (25, 50) shows that the root is still
    // drawn.
    s.stage.addOverlay(*s.lib.symbol("Ad"));
    Image img = s.render();
    EXPECT_EQ(img.pixel(25, 50), kRed);
    EXPECT_EQ(img.pixel(75, 50), kBlue);
}

}  // namespace
}  // namespace vm::test
