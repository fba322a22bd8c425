// Each level's art laid out for a player, zoom view by zoom view, from the same rows the game
// runs on (zoomShape): a spot can be seen and tapped clear of the HUD; a close-up hides the room
// and keeps its labels in the order its scene plays them, with animations seen but short; the
// drop area, the pick-up, the switch and the puzzle pieces stand exactly on the labels where the
// row needs them and take their taps through the HUD of the open zoom view, the switch bearing
// the mark of something to tap. The room checks
// follow: spots apart, every spot visible, the wall across the stage, the inspection pages' words
// clear of the Down and Close buttons, each inventory tile's name clear of its picture. For every
// level of the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/library.h"
#include "engine/zoom_shape.h"
#include "packages/levels.h"
#include "platform/display/stage.h"
#include "platform/render/image.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/text.h"

namespace vm {
// Names a level in the test's messages.
inline void PrintTo(const LevelEntry& e, std::ostream* os) { *os << "level " << e.number; }

namespace {

std::string str(int n) { return std::to_string(n); }

// Where the HUD and the banner lie over a room at 800 x 480.
constexpr double kTopBar = 52;      // the home and hint buttons above this
constexpr double kBannerTop = 420;  // the banner advert below this
constexpr double kPanelX = 660;     // the inventory panel right of this
constexpr double kViewLeft = 14, kViewRight = 666;

// One zoom view of one level.
struct LayoutCase {
    const LevelEntry* level;
    const ZoomRow* row;
};

std::vector<LayoutCase> everyZoomView() {
    std::vector<LayoutCase> out;
    for (const LevelEntry& e : levelRegistry())
        for (const ZoomRow& r : e.data().zoomRows) {
            bool roomSpot = false;  // a spot scripted like a zoom view's closed state, never opened
            for (const RoomDef& rd : e.data().rooms)
                roomSpot = roomSpot || std::find(rd.spots.begin(), rd.spots.end(), r.zoom) != rd.spots.end();
            if (!roomSpot) out.push_back({&e, &r});
        }
    return out;
}

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "level " << c.level->number << " zoom " << c.row->zoom; }

void stopAll(Clip c) {
    c.stop();
    for (int i = 0; i < c.numChildren(); ++i) stopAll(c.childAt(i));
}

// The stretch of a label: its frame up to the frame before the next label.
std::pair<int, int> stretchOf(const Symbol& s, const std::string& label) {
    if (label.empty()) return {1, s.frames};
    const int from = s.frameOf(label);
    int to = s.frames;
    for (auto& [f, l] : s.labels)
        if (f > from) {
            to = f - 1;
            break;
        }
    return {from, to};
}

bool isPiece(const std::string& name) {
    return name.size() >= 2 && (name[0] == 'c' || name[0] == 'm') &&
           std::all_of(name.begin() + 1, name.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A level clip on the stage, as the game shows it, with one room or one zoom view open.
class LevelOnStage {
public:
    explicit LevelOnStage(const LevelEntry& e) : d_(e.data()) {
        level_ = stage_.setRoot(*lib_.symbol(e.clipSymbol));
    }
    const LevelData& data() const { return d_; }
    Stage& stage() { return stage_; }
    Clip hud(const char* name) const { return level_.child(name); }
    // Where a HUD button's face lies (its bounds less the soft shadow round it).
    Rect face(const char* name) const {
        const Rect b = hud(name).stageBounds();
        return {b.x + 2.5, b.y + 2.5, b.w - 5, b.h - 5};
    }

    int roomOf(int z) const {
        for (int r = 1; r < int(d_.rooms.size()); ++r) {
            const RoomDef& rd = d_.rooms[size_t(r)];
            if ((z >= rd.firstZoom && z <= rd.lastZoom) ||
                std::find(rd.spots.begin(), rd.spots.end(), z) != rd.spots.end())
                return r;
        }
        return 0;
    }
    // Room r at rest, its navigation buttons shown.
    Clip room(int r) {
        level_.gotoAndStop("a" + str(r));
        stopAll(level_);
        level_.child("IN_WIN_PAN").gotoAndStop("empty");
        hud("DownBtn").setVisible(false);
        hud("RightBtn").setVisible(true);
        hud("LeftBtn").setVisible(true);
        return level_.child("Clip" + str(r));
    }
    Clip zoom(int z) { return room(roomOf(z)).child("m" + str(z)); }
    // Zoom view z open over its room, its close-up stopped on `frame`, with the HUD of an open
    // zoom view: Down shown, Left and Right hidden.
    Clip inner(int z, int frame) {
        Clip r = level_.child("Clip" + str(roomOf(z)));
        if (!r) r = room(roomOf(z));
        Clip m = r.child("m" + str(z));
        m.gotoAndStop(2);
        r.raiseToTop(m);
        hud("DownBtn").setVisible(true);
        hud("RightBtn").setVisible(false);
        hud("LeftBtn").setVisible(false);
        Clip in = m.child("m" + str(z) + "_1");
        in.gotoAndStop(frame);
        stopAll(in);
        return in;
    }
    // Whether a tap at p lands on c or on something inside it.
    bool tapLandsOn(Point p, const Clip& c) const {
        for (Clip h = stage_.hitTest(p); h; h = h.parent())
            if (h == c) return true;
        return false;
    }

private:
    const Library& lib_ = vellmoraLibrary();
    const LevelData& d_;
    Stage stage_;
    Clip level_;
};

// Faults that the art of a level still has, found by these rules and left to the level's owner:
// each is expected exactly as written, so a test fails both on a new fault and on a known one
// mended (whose row then goes).
struct KnownFault {
    int level, zoom;
    const char* test;
    const char* fault;
};
const std::vector<KnownFault> kKnownFaults = {
    // Captions whose letters cross the edge of something the close-up draws.
    {2, 8, "WordsOnTheCloseUpCanBeRead", "the words \"A round iron grate in the brickwork\" on a1 lie over something drawn"},
    {3, 18, "WordsOnTheCloseUpCanBeRead", "the words \"A panel held by four screws\" on a1 lie over something drawn"},
};

// Collects the faults a test finds against the layout rules and, at its end, fails on every one
// that is not known, and on every known one of this test that was not found.
class Faults {
public:
    void rule(bool holds, const std::string& fault) {
        if (!holds && std::find(found_.begin(), found_.end(), fault) == found_.end()) found_.push_back(fault);
    }
    void compare(int level, int zoom) const {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (const KnownFault& k : kKnownFaults) {
            if (k.level != level || k.zoom != zoom || !test.starts_with(k.test)) continue;
            if (std::find(found_.begin(), found_.end(), k.fault) == found_.end())
                ADD_FAILURE() << "mended: " << k.fault << " (level " << level << ", zoom " << zoom << "): remove its known-fault row";
        }
        for (const std::string& f : found_) {
            bool known = false;
            for (const KnownFault& k : kKnownFaults)
                known = known || (k.level == level && k.zoom == zoom && test.starts_with(k.test) && f == k.fault);
            if (!known) ADD_FAILURE() << f;
        }
    }

private:
    std::vector<std::string> found_;
};

class ArtLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    const ZoomRow& row = *GetParam().row;
    LevelOnStage view{*GetParam().level};
    const ZoomShape shape = zoomShape(view.data(), row);
    const int z = row.zoom;
    Faults faults;

    void SetUp() override {
        ASSERT_GT(view.roomOf(z), 0) << "zoom view " << z << " lies in no room";
        ASSERT_TRUE(view.zoom(z)) << "no m" << z << " in its room";
    }
    void TearDown() override { faults.compare(GetParam().level->number, z); }
    void rule(bool holds, const std::string& fault) { faults.rule(holds, fault); }
    Clip inner(int frame) { return view.inner(z, frame); }
    Clip inner(const std::string& label) { return inner(std::max(1, inner(1).frameOf(label))); }
    Rect downButton() { return view.face("DownBtn"); }
    std::vector<const ZoomPart*> parts(ZoomPart::In in, bool (*which)(const std::string&)) const {
        std::vector<const ZoomPart*> out;
        for (const ZoomPart& p : shape.parts)
            if (p.in == in && which(p.name)) out.push_back(&p);
        return out;
    }
    // Something the player taps in the open close-up: a tap on its middle reaches it, and it lies
    // inside the view, clear of the top bar, the banner and the Down button.
    void expectTappable(const Clip& c, double top = kTopBar) {
        const Rect b = c.stageBounds();
        const std::string n = c.name();
        rule(view.tapLandsOn(b.centre(), c), n + ": a tap on its middle lands elsewhere");
        rule(b.x >= kViewLeft && b.right() <= kViewRight, n + " reaches out of the view");
        rule(b.y >= top, n + " reaches under the top bar");
        rule(b.bottom() <= kBannerTop, n + " reaches into the banner");
        rule(!b.intersects(downButton()), n + " lies under the Down button");
    }
};

std::string caseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    return "Level" + str(info.param.level->number) + "_zoom" + str(info.param.row->zoom);
}

INSTANTIATE_TEST_SUITE_P(Levels, ArtLayout, ::testing::ValuesIn(everyZoomView()), caseName);

TEST_P(ArtLayout, ZoomClipHoldsItsLookWhenClosedAndItsCloseUpWhenOpen) {
    Clip m = view.zoom(z);
    EXPECT_EQ(m.x(), 0);
    EXPECT_EQ(m.y(), 0);
    EXPECT_EQ(m.totalFrames(), int(shape.zoomLabels.size())) << "a frame per label of the zoom clip";
    const std::string spot = "m" + str(z) + "_2", in = "m" + str(z) + "_1";
    for (const std::string& l : shape.zoomLabels) {
        SCOPED_TRACE(l);
        m.gotoAndStop(l);
        if (l == "a2") {
            ASSERT_TRUE(m.child(in)) << "no close-up when open";
            EXPECT_EQ(m.child(in).x(), 0);
            EXPECT_EQ(m.child(in).y(), 0);
            EXPECT_FALSE(m.child(spot)) << "the spot picture shows over the close-up";
            continue;
        }
        EXPECT_FALSE(m.child(in)) << "the close-up shows in the room";
        if (l == "a1") {
            EXPECT_EQ(bool(m.child(spot)), shape.spotPicture);
        }
        EXPECT_FALSE(m.localBounds().empty()) << "nothing in the room to tap";
    }
}

TEST_P(ArtLayout, EveryClosedLookLiesClearOfTheHudAndTakesATap) {
    Clip m = view.zoom(z);
    std::vector<std::string> looks;
    for (const std::string& l : shape.zoomLabels)
        if (l != "a2") looks.push_back(l);
    for (const std::string& l : looks) {
        m.gotoAndStop(l);
        const std::vector<std::string> states = l == "a1" && shape.spotPicture ? shape.spotLabels : std::vector<std::string>{""};
        for (const std::string& st : states) {
            SCOPED_TRACE("zoom clip " + l + (st.empty() ? "" : ", spot picture " + st));
            if (!st.empty()) m.child("m" + str(z) + "_2").gotoAndStop(st);
            const Rect b = m.stageBounds();
            ASSERT_FALSE(b.empty()) << "nothing drawn";
            const std::string look = "the look " + l + (st.empty() ? "" : "/" + st);
            rule(b.right() <= kPanelX, look + " lies under the inventory panel");
            rule(!b.intersects(view.face("HOME_BTN")) && !b.intersects(view.face("HINT_BTN")) && b.y >= 40,
                 look + " reaches under the top bar");
            rule(b.bottom() <= kBannerTop, look + " reaches into the banner");
            rule(!b.intersects(view.face("LeftBtn")), look + " lies under the Left button");
            rule(!b.intersects(view.face("RightBtn")), look + " lies under the Right button");
            rule(view.tapLandsOn(b.centre(), m), look + ": a tap on its middle misses it");
        }
    }
}

TEST_P(ArtLayout, AnItemLyingInTheLookShowsOnItsStateOnly) {
    for (const ZoomPart& p : shape.parts) {
        if (p.in == ZoomPart::In::Inner || !p.name.starts_with("obj")) continue;
        SCOPED_TRACE(p.name);
        Clip m = view.zoom(z);
        Clip holder = m;
        if (p.in == ZoomPart::In::SpotPicture) {
            m.gotoAndStop("a1");
            holder = m.child("m" + str(z) + "_2");
        }
        ASSERT_TRUE(holder);
        holder.gotoAndStop(p.label);
        Clip item = holder.find(p.name);
        rule(bool(item), p.name + " does not lie in the look " + p.label);
        if (!item) continue;
        const Rect b = item.stageBounds(), prop = holder.stageBounds();
        rule(prop.unite(b) == prop, p.name + " lies outside its prop");
        holder.gotoAndStop("a1");
        if (p.label != "a1") {
            EXPECT_FALSE(holder.find(p.name)) << "shows while the prop is shut";
        }
    }
}

TEST_P(ArtLayout, CloseUpKeepsItsLabelsInOrderAndHidesTheRoom) {
    const Symbol& s = *inner(1).symbol();
    ASSERT_EQ(s.labels.size(), shape.innerLabels.size());
    for (size_t i = 0; i < s.labels.size(); ++i) {
        EXPECT_EQ(s.labels[i].second, "a" + str(int(i) + 1));
        if (i > 0) {
            EXPECT_GT(s.labels[i].first, s.labels[i - 1].first);
        }
    }
    if (s.labels.empty()) {
        EXPECT_EQ(s.frames, 1) << "a close-up without scripts would play its frames in a loop";
    } else {
        EXPECT_EQ(s.frameOf("a1"), 1);
    }
    // Rendered over two different grounds, the room area comes out the same: the close-up is
    // opaque from 0,0 to 680,480.
    for (int f = 1; f <= s.frames; f += std::max(1, s.frames / 6)) {
        SCOPED_TRACE("frame " + str(f));
        Stage alone;
        Clip c = alone.setRoot(s);
        c.gotoAndStop(f);
        stopAll(c);
        Image a, b;
        renderStage(alone, a, 0.25, 0.25, {Color::rgb(0x000000)});
        renderStage(alone, b, 0.25, 0.25, {Color::rgb(0xFF00FF)});
        int leaks = 0;
        for (int y = 0; y < 120; y += 3)
            for (int x = 0; x < 170; x += 3) leaks += !(a.pixel(x, y) == b.pixel(x, y));
        EXPECT_EQ(leaks, 0) << "the room shows through";
    }
}

TEST_P(ArtLayout, AnimationsAreSeenButShort) {
    // The scene's animated label by kind, and how long it runs: about half a second, a worked
    // switch long enough to read the clue it shows, a lens long enough to read what it reveals.
    struct Beat {
        const char* label;
        int least, most;
    };
    std::vector<Beat> beats;
    switch (row.kind) {
        case SceneKind::Use:
        case SceneKind::Lock:
        case SceneKind::Door:
        case SceneKind::Reveal:
        case SceneKind::SelfReveal: beats = {{"a2", 12, 24}}; break;
        case SceneKind::SubView:
        case SceneKind::SubViewDrop: beats = {{"a3", 12, 24}}; break;
        case SceneKind::Switch: beats = {{"a2", 12, 24}, {"a4", 30, 150}}; break;
        case SceneKind::Lens: beats = {{"a2", 45, 150}}; break;
        case SceneKind::LookOnly:
        case SceneKind::OpenPickup:
        case SceneKind::Own: break;
    }
    const Symbol& s = *inner(1).symbol();
    for (const Beat& b : beats) {
        auto [from, to] = stretchOf(s, b.label);
        ASSERT_GT(from, 0) << "no " << b.label;
        EXPECT_GE(to - from + 1, b.least) << b.label << " is too quick to see";
        EXPECT_LE(to - from + 1, b.most) << b.label << " keeps the player waiting";
    }
}

TEST_P(ArtLayout, TheDropAreaIsDrawnOnItsLabelsOnly) {
    std::vector<std::string> labels;
    for (const ZoomPart* p : parts(ZoomPart::In::Inner, [](const std::string& n) { return n == "hitMc"; }))
        labels.push_back(p->label);
    const Symbol& s = *inner(1).symbol();
    auto wanted = [&](int f) {
        for (const std::string& l : labels) {
            auto [from, to] = stretchOf(s, l);
            if (f >= from && f <= to) return true;
        }
        return false;
    };
    const bool anywhere = std::find(labels.begin(), labels.end(), "") != labels.end();
    for (int f = 1; f <= s.frames; ++f) {
        SCOPED_TRACE("frame " + str(f));
        Clip hit = inner(f).child("hitMc");
        if (!wanted(f)) {
            if (!anywhere) {
                EXPECT_FALSE(hit) << "a drop area where nothing is dropped";
            }
            continue;
        }
        ASSERT_TRUE(hit) << "no hitMc";
        bool drawn = false;
        for (const ShapeSpan& sp : hit.symbol()->shapes)
            drawn = drawn || (sp.covers(1) && (sp.shape.fill.visible() || sp.shape.stroke.visible()));
        EXPECT_TRUE(drawn) << "hitMc draws nothing: the player cannot see where the item goes";
        const Rect b = hit.stageBounds();
        EXPECT_GE(b.w, 90);
        EXPECT_GE(b.h, 90);
        EXPECT_GE(b.x, kViewLeft);
        EXPECT_LE(b.right(), kViewRight);
        EXPECT_LE(b.bottom(), kBannerTop);
    }
}

TEST_P(ArtLayout, ThePickUpStandsOnItsSceneAndTakesATap) {
    const auto offers = parts(ZoomPart::In::Inner, [](const std::string& n) { return n.starts_with("obj"); });
    const Symbol& s = *inner(1).symbol();
    if (offers.empty()) {
        for (int f = 1; f <= s.frames; ++f) {
            Clip in = inner(f);
            for (int i = 0; i < in.numChildren(); ++i)
                EXPECT_FALSE(in.childAt(i).name().starts_with("obj")) << "a pick-up on frame " << f << " of a view that offers nothing";
        }
        return;
    }
    for (const ZoomPart* p : offers) {
        SCOPED_TRACE(p->name);
        auto [from, to] = stretchOf(s, p->label);
        for (int f = from; f <= to; ++f) {
            SCOPED_TRACE("frame " + str(f));
            Clip item = inner(f).find(p->name);
            ASSERT_TRUE(item) << "not offered";
            expectTappable(item, 40);
        }
        if (from > 1) {
            EXPECT_FALSE(inner(1).find(p->name)) << "shows before the prop opens";
        }
    }
}

TEST_P(ArtLayout, TheSwitchTakesATapOnItsViewAndStaysTheSameClip) {
    const auto switches = parts(ZoomPart::In::Inner, [](const std::string& n) { return n == "clickmc"; });
    const Symbol& s = *inner(1).symbol();
    if (switches.empty()) {
        for (int f = 1; f <= s.frames; ++f) EXPECT_FALSE(inner(f).child("clickmc")) << "a switch on frame " << f;
        return;
    }
    const std::string label = switches.front()->label;
    // The script finds clickmc when the close-up opens and keeps that clip.
    Clip first = inner(1).child("clickmc");
    ASSERT_TRUE(first) << "no clickmc when the close-up opens";
    Clip click = inner(label).child("clickmc");
    ASSERT_TRUE(click) << "no clickmc on " << label;
    EXPECT_TRUE(click == first) << "clickmc was made anew: the clip the script holds is gone";
    const Rect b = click.stageBounds();
    rule(b.w >= 36 && b.h >= 36, "clickmc is too small to tap");
    expectTappable(click, 40);
    if (row.kind == SceneKind::SubView || row.kind == SceneKind::SubViewDrop) {
        EXPECT_FALSE(inner("a2").child("clickmc").stageBounds().intersects({0, 0, 800, 480}))
            << "clickmc lingers over the sub-view";
    }
    // It lasts across the whole scene: the same clip, in the same place, when the view comes back.
    for (int f = 1; f <= s.frames; ++f) inner(f);
    inner(label);
    EXPECT_TRUE(click.displayed()) << "clickmc did not last across the scene";
    EXPECT_EQ(click.stageBounds(), b);
}

// The mark of a tap area (the kit's pointing hand, "<prefix>TapHand") somewhere inside c.
Clip tapMarkIn(const Clip& c) {
    if (c.symbol() && c.symbol()->name.ends_with("TapHand")) return c;
    for (int i = 0; i < c.numChildren(); ++i)
        if (Clip m = tapMarkIn(c.childAt(i))) return m;
    return {};
}

TEST_P(ArtLayout, TheSwitchBearsTheTapMark) {
    // A switch or a plate that opens a closer view looks like decoration unless it says it can be
    // tapped: every clickmc carries the pointing hand, in sight on the view where it is tapped.
    const auto switches = parts(ZoomPart::In::Inner, [](const std::string& n) { return n == "clickmc"; });
    if (switches.empty()) return;
    Clip click = inner(switches.front()->label).child("clickmc");
    ASSERT_TRUE(click);
    Clip mark = tapMarkIn(click);
    ASSERT_TRUE(mark) << "clickmc bears no tap mark";
    EXPECT_TRUE(mark.displayed());
    const Rect b = mark.stageBounds();
    EXPECT_GE(b.w, 24) << "the tap mark is drawn too small to see";
    rule(b.x >= kViewLeft && b.right() <= kViewRight && b.y >= kTopBar && b.bottom() <= kBannerTop,
         "the tap mark lies outside the view");
    rule(!b.intersects(downButton()), "the tap mark lies under the Down button");
}

// The clips of a close-up a player takes, taps or drops on: the pick-ups, the switch and the drop
// area, wherever they lie in it, that show (visible, not faded out) on the stage.
void collectTargets(const Clip& c, double alpha, std::vector<Clip>& out) {
    if (!c.visible() || alpha * c.alpha() <= 0) return;
    const std::string& n = c.name();
    if (n.starts_with("obj") || n == "clickmc" || n == "hitMc") {
        if (c.stageBounds().intersects({0, 0, 800, 480})) out.push_back(c);
        return;
    }
    for (int i = 0; i < c.numChildren(); ++i) collectTargets(c.childAt(i), alpha * c.alpha(), out);
}

TEST_P(ArtLayout, WhatIsTakenTappedOrDroppedOnStaysClearOfDownAndTheBanner) {
    // On every frame of the close-up, not only its settled ones: a pick-up, the switch or the drop
    // area that shows lies clear of the Down button and above the banner, so it is seen whole and
    // a tap on it never closes the view instead.
    const Symbol& s = *inner(1).symbol();
    for (int f = 1; f <= s.frames; ++f) {
        Clip in = inner(f);
        const std::string label = in.currentLabel().empty() ? "the close-up" : in.currentLabel();
        std::vector<Clip> targets;
        collectTargets(in, 1, targets);
        for (const Clip& t : targets) {
            const Rect b = t.stageBounds();
            rule(!b.intersects(downButton()), t.name() + " on " + label + " lies under the Down button");
            rule(b.bottom() <= kBannerTop, t.name() + " on " + label + " reaches into the banner");
        }
    }
}

TEST_P(ArtLayout, PiecesStandOnTheArmedViewAndEachTakesItsOwnTap) {
    const auto pieces = parts(ZoomPart::In::Inner, isPiece);
    const Symbol& s = *inner(1).symbol();
    if (pieces.empty()) {
        for (int f = 1; f <= s.frames; ++f) {
            EXPECT_FALSE(inner(f).child("c1")) << "a piece on frame " << f;
            EXPECT_FALSE(inner(f).child("m1")) << "a tile on frame " << f;
        }
        return;
    }
    const std::string label = pieces.front()->label;
    Clip in = inner(label);
    std::vector<Rect> seen;
    for (const ZoomPart* p : pieces) {
        SCOPED_TRACE(p->name);
        Clip c = in.child(p->name);
        ASSERT_TRUE(c) << "missing on " << label;
        expectTappable(c);
        // Tiles of one picture may touch; nothing may cover another piece.
        const Rect b = c.stageBounds();
        for (const Rect& o : seen) {
            const Rect both = b.intersection(o);
            rule(both.w <= 2 || both.h <= 2, p->name + " overlaps another piece");
        }
        seen.push_back(b);
    }
    const std::string stem = pieces.front()->name.substr(0, 1);
    EXPECT_FALSE(in.child(stem + str(int(pieces.size()) + 1))) << "one piece too many";
    if (label != "a1") {
        EXPECT_FALSE(inner(1).child(pieces.front()->name)) << "pieces show before their view";
    }
}

// The words a clip shows and where their ink lies on the stage, for every text field in it that
// may be seen (visible, not faded out, on the stage); an item's picture offered for pick-up is
// drawn for its inventory tile and is left out.
struct Words {
    Clip field;
    std::string text;
    Rect ink;
    Color colour;
};
void collectWords(const Clip& c, double alpha, std::vector<Words>& out) {
    if (!c.visible() || alpha * c.alpha() <= 0 || c.name().starts_with("obj")) return;
    if (c.isText()) {
        const Rect ink = c.toStage().apply(measureText(c.text(), c.textStyle(), c.localBounds()).ink);
        if (!ink.empty() && ink.intersects({0, 0, 800, 480})) out.push_back({c, c.text(), ink, c.textStyle().color});
        return;
    }
    for (int i = 0; i < c.numChildren(); ++i) collectWords(c.childAt(i), alpha * c.alpha(), out);
}

// The relative luminance of a colour (0 black .. 1 white), for the contrast of words and ground.
double luminance(Color c) {
    auto lin = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// A line of words at least this wide is a caption of the close-up, not a label on a prop.
constexpr double kCaptionWidth = 400;
// Whether two neighbouring pixels differ as across the edge of something drawn, not as along
// a soft gradient or glow of the ground.
bool sharpStep(Color a, Color b) {
    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    return d > 24;
}

TEST_P(ArtLayout, WordsOnTheCloseUpCanBeRead) {
    // On the settled frame of each label, every line of words in the close-up that shows lies
    // inside the view clear of the top bar, the banner and the Down button, and its colour stands
    // out from the ground under it (contrast of at least 3 to 1, measured with the words taken
    // away; the faint copies that shadow a line are not words of their own), with nothing drawn
    // over part of it. Words drawn over entirely (a clue behind a panel until it opens) do not
    // show; a caption never is, and no edge of a drawing runs under its letters.
    const Symbol& s = *inner(1).symbol();
    std::vector<std::pair<int, std::string>> looks;
    if (s.labels.empty()) looks.push_back({1, "the close-up"});
    for (auto& [f, l] : s.labels) looks.push_back({stretchOf(s, l).second, l});
    for (const auto& [frame, label] : looks) {
        SCOPED_TRACE(label);
        Clip in = inner(frame);
        std::vector<Words> words;
        collectWords(in, 1, words);
        if (words.empty()) continue;
        Image shown, ground;
        renderStage(view.stage(), shown, 1, 1);
        for (Words& w : words) w.field.setVisible(false);
        renderStage(view.stage(), ground, 1, 1);
        for (Words& w : words) w.field.setVisible(true);
        auto pixelsOf = [](const Rect& r, const std::function<void(int, int)>& each) {
            for (int y = std::max(0, int(r.y)); y < std::min(480, int(std::ceil(r.bottom()))); ++y)
                for (int x = std::max(0, int(r.x)); x < std::min(800, int(std::ceil(r.right()))); ++x) each(x, y);
        };
        // A caption (a line across the view) lies on the close-up's plain ground or on a plate of
        // its own: where its letters stand, nothing the close-up draws has an edge (a prop's
        // outline, a lid raised over it). The ground is found with every line of words taken away.
        for (const Words& w : words) {
            if (w.colour.a < 255 || w.field.stageBounds().w < kCaptionWidth) continue;
            int edges = 0;
            pixelsOf(w.ink, [&](int x, int y) {
                if (x + 1 < 800 && sharpStep(ground.pixel(x, y), ground.pixel(x + 1, y))) ++edges;
                if (y + 1 < 480 && sharpStep(ground.pixel(x, y), ground.pixel(x, y + 1))) ++edges;
            });
            rule(edges == 0, "the words \"" + w.text + "\" on " + label + " lie over something drawn");
        }
        std::erase_if(words, [&](const Words& w) {
            bool seen = false;
            pixelsOf(w.ink, [&](int x, int y) { seen = seen || !(shown.pixel(x, y) == ground.pixel(x, y)); });
            return !seen;
        });
        for (const Words& w : words) {
            const std::string what = "the words \"" + w.text + "\" on " + label;
            rule(w.ink.x >= kViewLeft && w.ink.right() <= kViewRight, what + " reach out of the view");
            rule(w.ink.y >= kTopBar, what + " reach under the top bar");
            rule(w.ink.bottom() <= kBannerTop, what + " reach into the banner");
            rule(!w.ink.intersects(downButton()), what + " lie under the Down button");
        }
        // A line drawn over in part (a caption behind the buttons) shows fewer of its pixels where
        // it stands than raised above everything beside it.
        for (Words& w : words) {
            if (w.colour.a < 255) continue;
            Clip parent = w.field.parent();
            const int at = parent.indexOf(w.field);
            parent.raiseToTop(w.field);
            Image raised;
            renderStage(view.stage(), raised, 1, 1);
            parent.setChildIndex(w.field, at);
            int own = 0, top = 0;
            pixelsOf(w.ink, [&](int x, int y) {
                own += !(shown.pixel(x, y) == ground.pixel(x, y));
                top += !(raised.pixel(x, y) == ground.pixel(x, y));
            });
            rule(own * 10 >= top * 9, "the words \"" + w.text + "\" on " + label + " are partly hidden behind something drawn over them");
        }
        for (const Words& w : words) {
            if (w.colour.a < 255) continue;
            double sum = 0;
            int n = 0;
            pixelsOf(w.ink, [&](int x, int y) { sum += luminance(ground.pixel(x, y)), ++n; });
            if (n == 0) continue;
            const double a = luminance(w.colour) + 0.05, b = sum / n + 0.05;
            rule(std::max(a, b) / std::min(a, b) >= 3, "the words \"" + w.text + "\" on " + label + " hardly stand out from their ground");
        }
    }
}

// ---------------------------------------------------------------- whole rooms

class RoomLayout : public ::testing::TestWithParam<LevelEntry> {};

TEST_P(RoomLayout, SpotsOfARoomStandApartAndEachShowsOnTheWall) {
    LevelOnStage view{GetParam()};
    const LevelData& d = view.data();
    for (int r = 1; r < int(d.rooms.size()); ++r) {
        SCOPED_TRACE("room " + str(r));
        Clip room = view.room(r);
        ASSERT_TRUE(room);
        EXPECT_EQ(room.totalFrames(), 1);
        Rect wall;
        for (const ShapeSpan& sp : room.symbol()->shapes) wall = wall.unite(sp.shape.bounds());
        EXPECT_TRUE(wall.x <= 0 && wall.y <= 0 && wall.right() >= 800 && wall.bottom() >= 480)
            << "the wall does not cover the stage";
        Image with;
        renderStage(view.stage(), with, 1, 1);
        const RoomDef& rd = d.rooms[size_t(r)];
        std::vector<std::pair<int, Rect>> spots;
        for (int z = rd.firstZoom; z <= rd.lastZoom; ++z) {
            Clip m = room.child("m" + str(z));
            ASSERT_TRUE(m) << "no m" << z;
            spots.push_back({z, m.stageBounds()});  // as the room first shows it
            // The room rendered without the spot differs over much of its box.
            const Rect b = m.stageBounds();
            m.setVisible(false);
            Image without;
            renderStage(view.stage(), without, 1, 1);
            m.setVisible(true);
            int changed = 0, total = 0;
            for (int y = std::max(0, int(b.y)); y < std::min(480, int(b.bottom())); ++y)
                for (int x = std::max(0, int(b.x)); x < std::min(800, int(b.right())); ++x, ++total)
                    changed += !(with.pixel(x, y) == without.pixel(x, y));
            Faults f;
            f.rule(changed > total / 4, "m" + str(z) + " hardly shows on the wall");
            for (const auto& [o, ob] : spots)
                if (o != z) f.rule(!ob.intersects(b), "m" + str(z) + " overlaps m" + str(o));
            f.compare(GetParam().number, z);
        }
    }
}

TEST_P(RoomLayout, TheExitDoorSwingsOpenForAWhile) {
    LevelOnStage view{GetParam()};
    const int z = view.data().door.zoom;
    ASSERT_GT(z, 0) << "the level has no exit door";
    Clip m = view.zoom(z);
    ASSERT_TRUE(m);
    m.gotoAndStop("a1");
    Clip spot = m.child("m" + str(z) + "_2");
    ASSERT_TRUE(spot);
    spot.gotoAndStop("a1");
    EXPECT_FALSE(spot.child("door")) << "the door is wired only once its lock is open";
    spot.gotoAndStop("a2");
    Clip door = spot.child("door");
    ASSERT_TRUE(door) << "no door once its lock is open";
    EXPECT_EQ(door.frameOf("a1"), 1);
    EXPECT_EQ(door.frameOf("a2"), 2);
    const int swing = door.frameOf("a3") - door.frameOf("a2");
    EXPECT_GE(swing, 15) << "the door should be seen swinging";
    EXPECT_LE(swing, 30);
    EXPECT_GT(door.frameOf("a4"), door.frameOf("a3"));
}

TEST_P(RoomLayout, TheInspectionPagesKeepTheirWordsClearOfDownAndClose) {
    // Each page of the inspection window opens over a zoom view, so the Down button shows on it
    // as well as the window's Close: every line of words and every figure of a page lies clear of
    // both.
    LevelOnStage view{GetParam()};
    view.room(1);
    Clip window = view.hud("IN_WIN_PAN");
    ASSERT_TRUE(window);
    const int pages = window.frameOf("empty") - 1;
    Faults f;
    for (int page = 1; page <= pages; ++page) {
        window.gotoAndStop(page);
        view.hud("DownBtn").setVisible(true);
        view.hud("CloseBtn").setVisible(true);
        const Rect down = view.face("DownBtn"), close = view.face("CloseBtn");
        Clip in = window.child("in_" + str(page));
        ASSERT_TRUE(in) << "no in_" << page;
        std::vector<Words> words;
        collectWords(in, 1, words);
        EXPECT_FALSE(words.empty()) << "page " << page << " has no words";
        for (const Words& w : words) {
            const std::string what = "the words \"" + w.text + "\" on page " + str(page);
            f.rule(!w.ink.intersects(down), what + " lie under the Down button");
            f.rule(!w.ink.intersects(close), what + " lie under the Close button");
        }
    }
    f.compare(GetParam().number, 0);
}

TEST_P(RoomLayout, EachInventoryTileShowsItsNameClearOfItsPicture) {
    // The name is printed below the picture, never across it: the picture's drawing (its soft
    // ground too) ends above the name's letters.
    LevelOnStage view{GetParam()};
    view.room(1);
    Clip content = view.hud("PAN_MC").child("CONT_MC");
    ASSERT_TRUE(content);
    int tiles = 0;
    for (int n = 1;; ++n) {
        Clip tile = content.child("md" + str(n));
        if (!tile) break;
        ++tiles;
        Clip name = tile.child("name"), pic = tile.child("pic") ? tile.child("pic") : tile.child("hit1");
        ASSERT_TRUE(name && pic) << "tile " << n;
        const Rect ink = name.toStage().apply(measureText(name.text(), name.textStyle(), name.localBounds()).ink);
        EXPECT_FALSE(ink.empty()) << "tile " << n << " shows no name";
        for (int f = 1; f <= pic.totalFrames(); ++f) {
            pic.gotoAndStop(f);
            EXPECT_LE(pic.stageBounds().bottom(), ink.y) << "the name \"" << name.text() << "\" lies over its picture (frame " << f << ")";
        }
    }
    EXPECT_GT(tiles, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomLayout, ::testing::ValuesIn(levelRegistry()),
                         [](const auto& info) { return "Level" + str(info.param.number); });

}  // namespace
}  // namespace vm
