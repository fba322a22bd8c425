// Drawing in bands and drawing only what changed give the bytes of drawing the frame whole: a scene
// of every kind of thing the renderer draws (gradients, outlines, curves, text, masks, glows,
// translucent clips, an overlay), drawn on several threads at sizes cut into many bands, and
// changed in every way a frame changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/render/scene_renderer.h"
#include "render_scene.h"

namespace vm::test {
namespace {

void buildBusy(Scene& s) {
    s.shapes("Tile", {Shape::roundRect({0, 0, 36, 36}, 6, Paint::solid(0x8B5A2B), Paint::solid(0x3B2A1B), 2),
                      Shape::ellipse({8, 8, 20, 20}, Paint::solid(0xE0C080, 0.8)),
                      Shape::polygon({{18, 4}, {32, 30}, {4, 30}}, Paint::solid(0x336699, 0.6)),
                      Shape::line({{2, 34}, {18, 20}, {34, 34}}, Paint::solid(0x000000), 1.5)});
    s.symbol("Label").text("t", {0, 0, 160, 24}, {16, Color::rgb(0x202020), TextAlign::Centre}, "Find the key 12:34");
    s.shapes("Ad", {Shape::rect({0, 430, 800, 50}, Paint::solid(0xFFFFFF, 0.9), Paint::solid(0x000000), 1)});
    SymbolBuilder room = s.symbol("Root");
    room.shape(Shape::rect({0, 0, 800, 480}, Paint::linear({0, 0}, {0, 480}, {{0, Color::rgb(0xDDE8F0)},
                                                                             {1, Color::rgb(0x70808C)}})));
    room.shape(Shape::ellipse({300, 100, 200, 260}, Paint::linear({300, 0}, {500, 0}, {{0, Color::rgb(0xFF0000, 0.5)},
                                                                                      {1, Color::rgb(0x0000FF)}}),
                              Paint::solid(0x102030), 3));
    for (int i = 0; i < 40; ++i) {
        auto p = room.place("tile" + std::to_string(i), "Tile").at(15 + (i % 10) * 78, 15 + (i / 10) * 100);
        if (i % 3 == 0) p.alpha(0.6);
    }
    room.place("masked", "Tile").at(700, 400).scale(3).mask({0, 0, 20, 30});
    for (int i = 0; i < 3; ++i) room.place("label" + std::to_string(i), "Label").at(40 + i * 250, 440);
}

struct Busy : Scene {
    Busy() {
        buildBusy(*this);
        show("Root");
        root.child("tile11").setGlow(Glow{0xFFFF00, 1, 8, 8, 2, 2});
        root.child("tile25").setGlow(Glow{0x00FFFF, 1, 6, 6, 2, 1, true});
        stage.addOverlay(*lib.symbol("Ad"));
    }
};

Image whole(const Stage& stage, int w, int h) {
    Image img(w, h);
    SceneRenderer().render(stage, img);
    return img;
}

// The first frame is cut into bands of equal height, the next ones by what each row cost.
TEST(RenderBands, AnyNumberOfThreadsGivesTheSameBytes) {
    Busy s;
    for (auto [w, h] : {std::pair{800, 480}, {1600, 960}, {2000, 1200}}) {
        const Image one = whole(s.stage, w, h);
        for (int threads : {2, 3, 4, 7}) {
            SceneRenderer r;
            r.setThreads(threads);
            Image img(w, h);
            for (int frame = 0; frame < 3; ++frame) {
                img.fill(Color::rgb(0x00FF00));
                r.render(s.stage, img);
                ASSERT_EQ(img.bytes(), one.bytes()) << w << "x" << h << " on " << threads << " threads, frame " << frame;
                EXPECT_GT(r.lastTimes().bands, 1);
            }
        }
    }
}

// Bands are cut where they cost alike: a busy top quarter gets more of them than its share of the
// rows, and the bytes stay those of one thread.
TEST(RenderBands, BusyRowsAreCutFiner) {
    Scene s;
    s.shapes("Disc", {Shape::ellipse({0, 0, 30, 30}, Paint::linear({0, 0}, {30, 30}, {{0, Color::rgb(0xFF0000, 0.5)},
                                                                                     {1, Color::rgb(0x0000FF, 0.7)}}),
                                     Paint::solid(0x000000), 1.5)});
    SymbolBuilder root = s.symbol("Root");
    for (int i = 0; i < 400; ++i) root.place("d" + std::to_string(i), "Disc").at((i * 37) % 780, (i * 13) % 100);
    s.show("Root");
    SceneRenderer r;
    r.setThreads(4);
    Image img(1600, 960);
    r.render(s.stage, img);
    const std::vector<int> even = r.lastTimes().cuts;
    r.render(s.stage, img);
    const std::vector<int> cuts = r.lastTimes().cuts;
    ASSERT_GT(cuts.size(), 8u);
    EXPECT_EQ(cuts.front(), 0);
    EXPECT_EQ(cuts.back(), 960);
    EXPECT_TRUE(std::is_sorted(cuts.begin(), cuts.end()) && std::adjacent_find(cuts.begin(), cuts.end()) == cuts.end());
    const auto inTop = [](const std::vector<int>& c) { return std::count_if(c.begin(), c.end(), [](int y) { return y < 240; }); };
    EXPECT_LE(inTop(even) * 3, long(even.size())) << "the first frame's bands are of equal height";
    EXPECT_GT(inTop(cuts) * 2, long(cuts.size())) << "most bands in the busy quarter";
    EXPECT_EQ(img.bytes(), whole(s.stage, 1600, 960).bytes());
}

TEST(RenderBands, RowsDrawnAgainMatchTheWholeFrame) {
    Busy s;
    const Image want = whole(s.stage, 1600, 960);
    Image img(1600, 960);
    img.fill(Color::rgb(0x00FF00));
    SceneRenderer r;
    for (int y = 0; y < 960;) {  // uneven bands, each drawn on its own
        const int next = std::min(960, y + 1 + (y * 7) % 131);
        r.renderRows(s.stage, img, y, next);
        y = next;
    }
    EXPECT_EQ(img.bytes(), want.bytes());
}

// Each change, made after a first frame has been drawn: what renderChanges redraws must give the
// bytes of a fresh frame, within rows that cover the change.
struct Change {
    const char* name;
    std::function<void(Scene&)> act;
    int y0, y1;  // stage rows the change surely lies in (the rows drawn again must cover them)
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class RenderChanges : public ::testing::TestWithParam<Change> {};

TEST_P(RenderChanges, RedrawTheChangedRowsAlone) {
    Busy s;
    SceneRenderer r;
    r.setThreads(3);
    Image img(1600, 960);
    EXPECT_EQ(r.renderChanges(s.stage, img), (IRect{0, 0, 1600, 960})) << "the first frame is drawn whole";
    EXPECT_TRUE(r.renderChanges(s.stage, img).empty()) << "nothing changed";
    GetParam().act(s);
    const IRect rows = r.renderChanges(s.stage, img);
    EXPECT_EQ(img.bytes(), whole(s.stage, 1600, 960).bytes());
    EXPECT_LE(rows.y0, GetParam().y0 * 2);
    EXPECT_GE(rows.y1, GetParam().y1 * 2);
    EXPECT_LT(rows.height(), 960) << "not the whole frame";
    EXPECT_EQ(rows.width(), 1600);
    EXPECT_TRUE(r.renderChanges(s.stage, img).empty()) << "drawn once, then steady";
}

INSTANTIATE_TEST_SUITE_P(
    Render, RenderChanges,
    ::testing::Values(
        Change{"TextChanges", [](Scene& s) { s.root.child("label1").child("t").setText("Find the key 12:35"); }, 446,
               456},
        Change{"ClipMoves", [](Scene& s) { s.root.child("tile12").setX(s.root.child("tile12").x() + 3.25); }, 115,
               151},
        Change{"ClipHides", [](Scene& s) { s.root.child("tile0").setVisible(false); }, 15, 51},
        Change{"AlphaOfAParent", [](Scene& s) { s.root.child("tile30").setAlpha(0.2); }, 315, 351},
        Change{"GlowChanges", [](Scene& s) { s.root.child("tile11").setGlow(Glow{0xFF00FF, 1, 10, 10, 2, 2}); }, 115,
               151},
        Change{"GlowGoes", [](Scene& s) { s.root.child("tile25").clearEffects(); }, 215, 251},
        Change{"MaskChanges", [](Scene& s) { s.root.child("masked").setMask(Rect{0, 0, 30, 30}); }, 400, 480},
        Change{"OrderChanges", [](Scene& s) { s.root.raiseToTop(s.root.child("tile3")); }, 15, 51},
        Change{"OverlayGoes", [](Scene& s) { s.stage.removeOverlay(Clip(s.stage.layers().back())); }, 430, 480}),
    [](const auto& info) { return std::string(info.param.name); });

// Edges are kept from frame to frame per shape and transform; a shape whose geometry is not what
// it was (here changed in place, as a shape made anew at a freed one's address would be) is
// flattened again, and one moved by its clip is flattened where it now is.
TEST(RenderBands, KeptEdgesFollowTheShapeAndItsTransform) {
    Scene s;
    SymbolBuilder b = s.symbol("Disc");
    b.shape(Shape::ellipse({0, 0, 40, 40}, Paint::solid(0x336699), Paint::solid(0x000000), 3));
    Shape& disc = b.symbol().shapes.back().shape;
    s.symbol("Root").place("d", "Disc").at(100, 100);
    s.show("Root");
    SceneRenderer r;
    Image img(800, 480);
    r.render(s.stage, img);
    disc.box = {0, 0, 60, 30};
    disc.strokeWidth = 5;
    r.render(s.stage, img);
    EXPECT_EQ(img.bytes(), whole(s.stage, 800, 480).bytes());
    s.root.child("d").setX(140.5);
    r.render(s.stage, img);
    EXPECT_EQ(img.bytes(), whole(s.stage, 800, 480).bytes());
}

// A band under an opaque rectangle that covers it whole starts from that rectangle: nothing under
// it, the background included, is drawn. Only what surely hides every pixel counts.
TEST(RenderBands, AnOpaqueRectangleCoveringTheBandHidesWhatIsUnder) {
    const auto opaque = Paint::linear({0, 0}, {0, 100}, {{0, Color::rgb(0x102030)}, {1, Color::rgb(0x405060)}});
    const auto seeThrough = Paint::linear({0, 0}, {0, 100}, {{0, Color::rgb(0x102030)}, {1, Color::rgb(0x405060, 0.9)}});
    struct Case {
        const char* name;
        Shape shape;
        float alpha;
        Transform toDevice;
        IRect clip;
        bool hides;
    };
    const IRect band{0, 20, 200, 40};
    const Transform twice{2, 2, 0, 0};
    const Case cases[] = {
        {"solid, covering", Shape::rect({0, 0, 100, 100}, Paint::solid(0x336699)), 1, twice, {0, 0, 200, 200}, true},
        {"edges on the band's", Shape::rect({0, 10, 100, 10}, Paint::solid(0x336699)), 1, twice, {0, 0, 200, 200}, true},
        {"opaque gradient", Shape::rect({0, 0, 100, 100}, opaque), 1, twice, {0, 0, 200, 200}, true},
        {"with an outline", Shape::rect({0, 0, 100, 100}, Paint::solid(0x336699), Paint::solid(0), 2), 1, twice,
         {0, 0, 200, 200}, true},
        {"a translucent stop", Shape::rect({0, 0, 100, 100}, seeThrough), 1, twice, {0, 0, 200, 200}, false},
        {"translucent colour", Shape::rect({0, 0, 100, 100}, Paint::solid(0x336699, 0.99)), 1, twice, {0, 0, 200, 200},
         false},
        {"clip alpha", Shape::rect({0, 0, 100, 100}, Paint::solid(0x336699)), 0.99f, twice, {0, 0, 200, 200}, false},
        {"half a pixel short", Shape::rect({0.25, 0, 100, 100}, Paint::solid(0x336699)), 1, twice, {0, 0, 200, 200},
         false},
        {"a row short", Shape::rect({0, 10.5, 100, 100}, Paint::solid(0x336699)), 1, twice, {0, 0, 200, 200}, false},
        {"cut by a mask", Shape::rect({0, 0, 100, 100}, Paint::solid(0x336699)), 1, twice, {0, 0, 150, 200}, false},
        {"mirrored, covering", Shape::rect({0, 0, 100, 100}, Paint::solid(0x336699)), 1, Transform{-2, 2, 200, 0},
         {0, 0, 200, 200}, true},
        {"an ellipse", Shape::ellipse({-100, -100, 400, 400}, Paint::solid(0x336699)), 1, twice, {0, 0, 200, 200},
         false},
        {"no fill", Shape::rect({0, 0, 100, 100}, Paint{}, Paint::solid(0), 2), 1, twice, {0, 0, 200, 200}, false},
    };
    for (const Case& c : cases) {
        const TreePainter::Item item{TreePainter::Item::Kind::Shape, c.alpha, nullptr, &c.shape, c.toDevice, c.clip,
                                     c.clip};
        EXPECT_EQ(TreePainter::hides(item, band), c.hides) << c.name;
    }
}

TEST(RenderChanges, ANewSizeOrBackgroundRedrawsEverything) {
    Busy s;
    SceneRenderer r;
    Image img(800, 480);
    r.renderChanges(s.stage, img);
    img.resize(1600, 960);
    EXPECT_EQ(r.renderChanges(s.stage, img), (IRect{0, 0, 1600, 960}));
    r.settings().background = Color::rgb(0x000000);
    EXPECT_EQ(r.renderChanges(s.stage, img), (IRect{0, 0, 1600, 960}));
}

}  // namespace
}  // namespace vm::test
