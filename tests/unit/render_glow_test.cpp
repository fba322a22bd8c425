// The glow effect: how far it reaches, where it is drawn (outside or inside the shape), knockout,
// and its scaling with the stage.
#include <gtest/gtest.h>

#include "platform/render/glow.h"
#include "render_scene.h"

namespace vm::test {
namespace {

const Color kWhite = Color::rgb(0xFFFFFF), kRed = Color::rgb(0xFF0000);

// A red square at stage (100, 100, 50, 50) with a blue glow.
struct GlowScene {
    Scene s;
    Clip box;
    explicit GlowScene(const Glow& g, double alpha = 1) {
        s.shapes("Box", {Shape::rect({0, 0, 50, 50}, Paint::solid(0xFF0000))});
        s.symbol("Root").place("box", "Box").at(100, 100).alpha(alpha);
        box = s.show("Root").child("box");
        box.setGlow(g);
    }
};

Glow glow(double blur, int quality, bool inner = false, bool knockout = false, double alpha = 1,
          double strength = 2) {
    return Glow{0x0000FF, alpha, blur, blur, strength, quality, inner, knockout};
}

// How far past the square's right edge (stage x = 150) non-background pixels reach, in device px.
struct ReachCase {
    const char* name;
    double blur;
    int quality;
    double scale;
    int reach;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class GlowReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(GlowReach, ReachesOutByItsBlurAndNoFurther) {
    const ReachCase& c = GetParam();
    // Strong enough that the faintest tail of the blur shows in 8 bits.
    GlowScene g(glow(c.blur, c.quality, false, false, 1, 1000));
    Image img = g.s.render(int(800 * c.scale), int(480 * c.scale));
    const int edge = int(150 * c.scale), y = int(125 * c.scale);
    EXPECT_EQ(glowReach(c.blur * c.scale, c.quality), c.reach);
    EXPECT_NE(img.pixel(edge + c.reach - 1, y), kWhite);
    EXPECT_EQ(img.pixel(edge + c.reach, y), kWhite);
    // The same on the left, and above.
    EXPECT_NE(img.pixel(int(100 * c.scale) - c.reach, y), kWhite);
    EXPECT_EQ(img.pixel(int(100 * c.scale) - c.reach - 1, y), kWhite);
    EXPECT_NE(img.pixel(y, int(100 * c.scale) - c.reach), kWhite);
    EXPECT_EQ(img.pixel(y, int(100 * c.scale) - c.reach - 1), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Render, GlowReach,
                         ::testing::Values(ReachCase{"OddWidth", 11, 1, 1, 5}, ReachCase{"EvenWidth", 10, 1, 1, 5},
                                           ReachCase{"TwoPasses", 10, 2, 1, 10},
                                           ReachCase{"ThreePasses", 6, 3, 1, 9},
                                           ReachCase{"StageScaledUp", 10, 1, 2, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Glow, OuterGlowIsBehindTheShapeAndFades) {
    GlowScene g(glow(10, 1));
    Image img = g.s.render();
    EXPECT_EQ(img.pixel(125, 125), kRed);
    EXPECT_EQ(img.pixel(149, 125), kRed);  // the square's own edge is not tinted
    Color near = img.pixel(150, 125), far = img.pixel(153, 125);
    EXPECT_GT(near.b, near.r);
    EXPECT_LT(near.r, far.r);  // stronger next to the shape
}

TEST(Glow, InnerGlowStaysInside) {
    GlowScene g(glow(10, 1, true));
    Image img = g.s.render();
    EXPECT_EQ(inkBox(img), (IRect{100, 100, 150, 150}));
    Color edge = img.pixel(100, 125);
    EXPECT_GT(edge.b, 0);
    EXPECT_LT(edge.r, 255);
    EXPECT_EQ(img.pixel(125, 125), kRed);  // beyond the reach from every edge
}

TEST(Glow, KnockoutHidesTheFill) {
    {
        GlowScene g(glow(10, 1, false, true));
        Image img = g.s.render();
        EXPECT_EQ(img.pixel(125, 125), kWhite);
        EXPECT_EQ(img.pixel(110, 110), kWhite);
        EXPECT_NE(img.pixel(152, 125), kWhite);
    }
    {
        GlowScene g(glow(10, 1, true, true));
        Image img = g.s.render();
        EXPECT_EQ(img.pixel(125, 125), kWhite);  // deep inside: no glow, no fill
        EXPECT_EQ(img.pixel(152, 125), kWhite);
        Color edge = img.pixel(100, 125);
        EXPECT_EQ(edge.r, edge.g);  // blue over white, no red fill
        EXPECT_LT(edge.r, 255);
    }
}

TEST(Glow, AlphaAboveOneActsAsOne) {
    Image one = GlowScene(glow(10, 1, false, false, 1)).s.render();
    Image five = GlowScene(glow(10, 1, false, false, 5)).s.render();
    EXPECT_EQ(one.bytes(), five.bytes());
    Image half = GlowScene(glow(10, 1, false, false, 0.5)).s.render();
    EXPECT_GT(half.pixel(151, 125).r, one.pixel(151, 125).r);
}

TEST(Glow, ClipAlphaFadesShapeAndGlowTogether) {
    Image full = GlowScene(glow(10, 1)).s.render();
    Image faded = GlowScene(glow(10, 1), 0.5).s.render();
    EXPECT_TRUE(colourNear(faded.pixel(125, 125), Color{255, 127, 127, 255}, 1));
    // Half the glow's darkening of the white background.
    for (int x : {150, 152})
        EXPECT_NEAR(255 - faded.pixel(x, 125).r, (255 - full.pixel(x, 125).r) / 2.0, 1.5);
}

TEST(Glow, ContentOutsideTheMaskDoesNotGlow) {
    GlowScene g(glow(10, 1));
    g.box.setMask(Rect{0, 0, 25, 50});
    Image img = g.s.render();
    EXPECT_EQ(img.pixel(110, 125), kRed);
    EXPECT_NE(img.pixel(126, 125), kRed);  // just past the mask: glow, not fill
    EXPECT_NE(img.pixel(126, 125), kWhite);
    EXPECT_EQ(img.pixel(140, 125), kWhite);  // past the glow of the masked content
}

TEST(Glow, ReachSurvivesNesting) {
    // A glowing clip inside a glowing clip: both glows drawn, the inner one under the outer's.
    Scene s;
    s.shapes("Box", {Shape::rect({0, 0, 50, 50}, Paint::solid(0xFF0000))});
    s.symbol("Mid").place("box", "Box");
    s.symbol("Root").place("mid", "Mid").at(100, 100);
    Clip mid = s.show("Root").child("mid");
    mid.child("box").setGlow(glow(10, 1));
    mid.setGlow(Glow{0x00FF00, 1, 20, 20, 2, 1, false, false});
    Image img = s.render();
    EXPECT_NE(img.pixel(150 + 14, 125), kWhite);  // the outer glow (reach 10) around the inner (5)
    EXPECT_EQ(img.pixel(150 + 15, 125), kWhite);
}

}  // namespace
}  // namespace vm::test
