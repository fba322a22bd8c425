#pragma once
// What the tests of level 1's walls check alike on every wall: a room clip on a stage with its
// zoom views opened as the level opens them, and the checks of labels, zoom views, puzzle pieces
// and whole rooms.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/display/stage.h"

namespace vm::level1_art {

inline std::string str(int n) { return std::to_string(n); }

// Below this the banner advert may lie; above kTopBar the HUD's top bar.
inline constexpr double kBannerTop = 420, kTopBar = 60;

// A room of level 1 on the stage, one zoom view `Row::zoom` of it per test.
template <class Row>
struct ZoomViewTest : ::testing::TestWithParam<Row> {
    Stage stage;
    Clip room;

    static void stopAll(Clip c) {
        c.stop();
        for (int i = 0; i < c.numChildren(); ++i) stopAll(c.childAt(i));
    }
    Clip zoom() const { return room.child("m" + str(this->GetParam().zoom)); }
    // The zoom view open and raised over the room, as the level does it, its close-up on `frame`.
    Clip inner(int frame) {
        Clip z = zoom();
        z.gotoAndStop(2);
        room.raiseToTop(z);
        Clip in = z.child("m" + str(this->GetParam().zoom) + "_1");
        in.gotoAndStop(frame);
        stopAll(in);
        return in;
    }
    // Whether a tap at p lands on c or on something inside it.
    bool tapLandsOn(Point p, const Clip& c) const {
        for (Clip h = stage.hitTest(p); h; h = h.parent())
            if (h == c) return true;
        return false;
    }
    // The frames of a label's stretch.
    static std::pair<int, int> stretch(const Clip& c, const std::string& label) {
        const Symbol* s = c.symbol();
        int from = s->frameOf(label), to = s->frames;
        for (auto& [f, l] : s->labels)
            if (f > from) {
                to = f - 1;
                break;
            }
        return {from, to};
    }
    // A puzzle piece of the close-up: a tap on its middle reaches it, and it lies inside the view,
    // clear of the top bar, the banner, the Down button and the pieces `seen` before it (to which
    // it is added).
    void expectPieceClear(const Clip& c, const Rect& downButton, std::vector<Rect>& seen) const {
        Rect b = c.stageBounds();
        EXPECT_TRUE(tapLandsOn(b.centre(), c)) << "the tap lands elsewhere";
        EXPECT_GE(b.x, 14);
        EXPECT_LE(b.right(), 666);
        EXPECT_GE(b.y, kTopBar);
        EXPECT_LE(b.bottom(), kBannerTop);
        EXPECT_FALSE(b.intersects(downButton)) << "under the Down button";
        for (const Rect& o : seen) EXPECT_FALSE(b.intersects(o)) << "overlaps another piece";
        seen.push_back(b);
    }
};

// A drop area's box: at least `side` across both ways, inside the view and above the banner.
inline void expectDropAreaFits(const Rect& b, double side) {
    EXPECT_GE(b.w, side);
    EXPECT_GE(b.h, side);
    EXPECT_GE(b.x, 14);
    EXPECT_LE(b.right(), 666);
    EXPECT_LE(b.bottom(), kBannerTop);
}

// The zoom view m<zoom>: the symbol "L1.Zoom<zoom>" at 0,0, its two frames labelled a1 and a2.
inline void expectZoomViewFrames(const Clip& z, int zoom) {
    EXPECT_EQ(z.symbol()->name, "L1.Zoom" + str(zoom));
    EXPECT_EQ(z.x(), 0);
    EXPECT_EQ(z.y(), 0);
    EXPECT_EQ(z.totalFrames(), 2);
    EXPECT_EQ(z.frameOf("a1"), 1);
    EXPECT_EQ(z.frameOf("a2"), 2);
}

// A close-up's labels are `labels`, in that order along its timeline.
inline void expectLabels(const Symbol& s, const std::vector<std::string>& labels) {
    ASSERT_EQ(s.labels.size(), labels.size());
    int prev = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(s.labels[i].second, labels[i]);
        EXPECT_GT(s.labels[i].first, prev) << "out of order";
        prev = s.labels[i].first;
    }
}

// A room and the zoom views m<first>..m<last> it holds.
struct RoomRange {
    int room, first, last;
};

// No two of a room's spots touch.
inline void expectSpotsApart(const std::vector<std::pair<int, Rect>>& spots) {
    for (size_t i = 0; i < spots.size(); ++i)
        for (size_t j = i + 1; j < spots.size(); ++j)
            EXPECT_FALSE(spots[i].second.intersects(spots[j].second)) << "m" << spots[i].first << " overlaps m" << spots[j].first;
}

// The room's wall is drawn across the whole stage.
inline void expectWallAcrossStage(const Symbol& room) {
    Rect all;
    for (const ShapeSpan& sp : room.shapes) all = all.unite(sp.shape.bounds());
    EXPECT_LE(all.x, 0);
    EXPECT_LE(all.y, 0);
    EXPECT_GE(all.right(), 800);
    EXPECT_GE(all.bottom(), 480);
}

}  // namespace vm::level1_art
