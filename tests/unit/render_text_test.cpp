// Text fields: the measured ink box against the pixels drawn, alignment, line stacking, the em
// size, and glyphs drawn at the device scale.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/text.h"
#include "render_scene.h"

namespace vm::test {
namespace {

struct Field {
    const char* name;
    std::string text;
    TextStyle style;
    Rect box;
    double scale = 1;  // output scale of the stage
};

void PrintTo(const Field& f, std::ostream* os) { *os << f.name; }

// Renders a single text field on the stage.
Image renderField(const Field& f) {
    Scene s;
    s.symbol("Root").text("t", f.box, f.style, f.text);
    s.show("Root");
    return s.render(int(800 * f.scale), int(480 * f.scale));
}

TextStyle style(double size, TextAlign align = TextAlign::Left, bool bold = false) {
    return {size, Color::rgb(0x000000), align, bold};
}

class InkBounds : public ::testing::TestWithParam<Field> {};

// Every drawn pixel touches the measured box (glyphs are placed to 1/16 px), and the ink reaches
// each of its sides within a pixel.
TEST_P(InkBounds, MatchDrawnPixels) {
    const Field& f = GetParam();
    const double k = f.scale, slack = 1.0 / 16;
    Rect m = measureText(f.text, f.style, f.box).ink;
    IRect drawn = inkBox(renderField(f));
    ASSERT_FALSE(drawn.empty());
    IRect outer = IRect::touching({m.x * k - slack, m.y * k - slack, m.w * k + 2 * slack, m.h * k + 2 * slack});
    EXPECT_EQ(drawn.intersect(outer), drawn) << "drawn pixels outside the measured box";
    EXPECT_LE(drawn.x0, m.x * k + 1);
    EXPECT_LE(drawn.y0, m.y * k + 1);
    EXPECT_GE(drawn.x1, m.right() * k - 1);
    EXPECT_GE(drawn.y1, m.bottom() * k - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Render, InkBounds,
    ::testing::Values(Field{"Plain", "Hello, Vellmora!", style(16), {100, 100, 300, 30}},
                      Field{"Descender", "jig", style(30), {50, 50, 200, 50}},
                      Field{"Large", "Wq", style(90), {10, 10, 400, 120}},
                      Field{"Small", "tiny text", style(9), {300, 300, 100, 20}},
                      Field{"Bold", "Bold W", style(24, TextAlign::Left, true), {100, 200, 300, 30}},
                      Field{"Centred", "mid", style(20, TextAlign::Centre), {100, 100, 300, 30}},
                      Field{"Right", "end", style(20, TextAlign::Right), {100, 100, 300, 30}},
                      Field{"Lines", "first\nsecond, longer", style(18), {40, 40, 300, 60}},
                      Field{"Accents", "été Ünß", style(22), {40, 40, 300, 60}},
                      Field{"Scaled2x", "Scaled up", style(16), {100, 100, 300, 30}, 2},
                      Field{"Scaled3x", "Ag", style(12), {33.3, 20.7, 100, 30}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Text, AlignmentPlacesTheLineInTheBox) {
    const Rect box{100, 100, 300, 40};
    struct Case {
        TextAlign align;
        double wantLeft;  // left edge of the line's advance
    };
    const double width = measureText("Align me", style(20), box).advance.w;
    IRect left = inkBox(renderField({"l", "Align me", style(20, TextAlign::Left), box}));
    for (Case c : {Case{TextAlign::Left, box.x}, Case{TextAlign::Centre, box.x + (box.w - width) / 2},
                   Case{TextAlign::Right, box.right() - width}}) {
        TextMetrics m = measureText("Align me", style(20, c.align), box);
        EXPECT_NEAR(m.advance.x, c.wantLeft, 1e-9);
        EXPECT_NEAR(m.advance.w, width, 1e-9);
        // The same pixels, moved along.
        IRect drawn = inkBox(renderField({"a", "Align me", style(20, c.align), box}));
        EXPECT_NEAR(drawn.x0 - left.x0, c.wantLeft - box.x, 1);
        EXPECT_EQ(drawn.width(), left.width());
        EXPECT_EQ(drawn.y0, left.y0);
    }
}

TEST(Text, EachLineIsAlignedOnItsOwn) {
    const Rect box{0, 0, 400, 100};
    TextMetrics wide = measureText("a much longer line", style(20), box);
    TextMetrics both = measureText("x\na much longer line", style(20, TextAlign::Right), box);
    EXPECT_NEAR(both.advance.right(), box.right(), 1e-9);
    EXPECT_NEAR(both.advance.w, wide.advance.w, 1e-9);
}

TEST(Text, LinesStackOneLineHeightApart) {
    TextMetrics one = measureText("H", style(20), {0, 0, 100, 100});
    TextMetrics three = measureText("H\nH\r\nH", style(20), {0, 0, 100, 100});
    EXPECT_EQ(three.lines, 3);
    EXPECT_NEAR(three.advance.h, 3 * one.lineHeight, 1e-9);
    EXPECT_NEAR(three.ink.y, one.ink.y, 1e-9);
    EXPECT_NEAR(three.ink.bottom(), one.ink.bottom() + 2 * one.lineHeight, 1);  // baselines on whole units
    // DejaVu Sans: line height 1.164 em, ascent 0.928 em.
    EXPECT_NEAR(one.lineHeight, 20 * 2384.0 / 2048, 1e-6);
    EXPECT_NEAR(one.ascent, 20 * 1901.0 / 2048, 1e-6);
}

TEST(Text, SizeIsTheEmInPixels) {
    // DejaVu Sans' capital H is 1493 units tall on a 2048-unit em, standing on the baseline.
    TextMetrics m = measureText("H", style(100), {0, 0, 200, 200});
    EXPECT_NEAR(m.ink.h, 100 * 1493.0 / 2048, 0.01);
    EXPECT_NEAR(m.ink.bottom(), std::round(m.ascent), 1e-9);  // on the baseline, rounded to a whole unit
}

TEST(Text, NothingVisibleHasNoInk) {
    EXPECT_TRUE(measureText("", style(20), {0, 0, 100, 100}).ink.empty());
    TextMetrics spaces = measureText("   ", style(20), {0, 0, 100, 100});
    EXPECT_TRUE(spaces.ink.empty());
    EXPECT_GT(spaces.advance.w, 0);
}

TEST(Text, BoldIsWider) {
    TextMetrics plain = measureText("Bold", style(30), {0, 0, 300, 50});
    TextMetrics bold = measureText("Bold", style(30, TextAlign::Left, true), {0, 0, 300, 50});
    EXPECT_NEAR(bold.advance.w - plain.advance.w, 4 * 30.0 / 24, 1e-9);
}

// Count of the pixels in a row that are neither background nor full ink.
int partialPixels(const Image& img, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        Color c = img.pixel(x, y);
        n += c.r != 255 && c.r != 0;
    }
    return n;
}

TEST(Text, GlyphsAreDrawnAtTheDeviceScale) {
    // A vertical stem keeps a sharp edge when the stage is drawn at 4x: at most one partly
    // covered pixel on each side, as at 1x (an enlarged small bitmap would smear it over four).
    Field f{"I", "I", style(20), {100, 100, 50, 30}, 4};
    Image img = renderField(f);
    IRect ink = inkBox(img);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.width(), 8);
    EXPECT_LE(partialPixels(img, (ink.y0 + ink.y1) / 2, ink.x0 - 2, ink.x1 + 2), 2);
}

TEST(Text, MirroredFieldIsTheSameInkReflected) {
    auto draw = [](double sx, double x) {
        Scene s;
        s.symbol("Label").text("t", {0, 0, 300, 40}, style(24), "Mirror Ag");
        s.symbol("Root").place("l", "Label").at(x, 100).scaleXY(sx, 1);
        s.show("Root");
        return inkBox(s.render());
    };
    IRect plain = draw(1, 100), mirrored = draw(-1, 700);
    EXPECT_NEAR(mirrored.x1, 700 - (plain.x0 - 100), 1);
    EXPECT_NEAR(mirrored.width(), plain.width(), 1);
    EXPECT_EQ(mirrored.y0, plain.y0);
    EXPECT_EQ(mirrored.y1, plain.y1);
}

TEST(Text, ColourAndFieldAlpha) {
    Scene s;
    s.symbol("Label").text("t", {0, 0, 200, 100}, {80, Color::rgb(0x0000FF)}, "I");
    SymbolBuilder root = s.symbol("Root");
    root.place("a", "Label");
    root.place("b", "Label").at(200, 0).alpha(0.5);
    s.show("Root");
    Image img = s.render();
    IRect ink = inkBox(img);
    // Inside the stem of the opaque field, and of the faded one.
    int y = (ink.y0 + ink.y1) / 2;
    int x = -1;
    for (int i = ink.x0; i < 200 && x < 0; ++i)
        if (img.pixel(i, y) == Color::rgb(0x0000FF)) x = i;
    ASSERT_GE(x, 0);
    EXPECT_TRUE(colourNear(img.pixel(x + 200, y), Color{127, 127, 255, 255}, 2));
}

}  // namespace
}  // namespace vm::test
