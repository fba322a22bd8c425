// Pointer delivery: hit testing, bubbling, taps, keyed listeners, the input switch and bounding
// box overlap.
#include <gtest/gtest.h>

#include "runtime_world.h"

namespace vm::test {
namespace {

using Strings = std::vector<std::string>;

// Drives pointer input into a small stage and checks who hears it, by comparing the log of
// listener calls with the expected order. Each test builds its own world, hangs listeners on clips
// or on the stage, and then sends presses, moves and releases at stage coordinates. The listeners
// write to one shared log, so an entry shows who heard the event, which clip was its target and
// when it came relative to the others. Some tests skip the log and query hit testing, the hand
// cursor or box overlap directly.
struct InputWorld : World {
    // The tag is both the listener's key and its log prefix, so reusing a tag on the same clip
    // needs a different event type. Events whose target is no longer displayed, or that hit no
    // clip, are logged as "@stage".
    void listen(const Clip& c, PointerType type, std::string tag) {
        Clip(c).addListener(type, tag, [this, tag](const PointerEvent& e) {
            log.push_back(tag + (e.target.displayed() ? "@" + e.target.name() : "@stage"));
        });
    }
    void listenStage(PointerType type, std::string tag) {
        rt.stage().addListener(type, tag, [this, tag](const PointerEvent& e) {
            log.push_back(tag + (e.target.displayed() ? "@" + e.target.name() : "@stage"));
        });
    }
    // Press and release both go in before the single step, so no step falls between them.
    void tapAt(Point p) {
        rt.pointer(PointerInput::Kind::Press, p);
        rt.pointer(PointerInput::Kind::Release, p);
        rt.step();
    }
};

// The target stays the clip that was hit while the event bubbles, so the first tap logs "@always"
// at all four levels. The second starts at box and logs three entries, the third reaches the stage
// alone.
TEST(Input, TapBubblesFromTheTopmostClipToTheStage) {
    InputWorld w;
    Clip always = w.box.child("always");
    w.listen(always, PointerType::Tap, "always");
    w.listen(w.box, PointerType::Tap, "box");
    w.listen(w.root, PointerType::Tap, "root");
    w.listenStage(PointerType::Tap, "stage");
    w.tapAt({110, 110});  // on "always", inside "box"
    w.tapAt({150, 150});  // on box only
    w.tapAt({10, 10});    // on nothing
    EXPECT_EQ(w.log, (Strings{"always@always", "box@always", "root@always", "stage@always", "box@box", "root@box",
                              "stage@box", "stage@stage"}));
}

TEST(Input, PressAndReleaseOnDifferentTargetsIsNoTap) {
    InputWorld w;
    w.listen(w.box, PointerType::Tap, "tap");
    w.listen(w.box, PointerType::Press, "press");
    w.listen(w.box, PointerType::Release, "release");
    w.rt.pointer(PointerInput::Kind::Press, {150, 150});
    // The release lands on btn (300..340), outside box, so box hears neither a release nor a tap.
    w.rt.pointer(PointerInput::Kind::Move, {320, 320});
    w.rt.pointer(PointerInput::Kind::Release, {320, 320});
    w.rt.step();
    EXPECT_EQ(w.log, (Strings{"press@box"}));
    EXPECT_EQ(w.rt.stage().pointer(), (Point{320, 320}));
}

TEST(Input, PointsOutsideTheStageReachNothing) {
    InputWorld w;
    w.box.setPos(0, -800);  // parked above the stage, as a dialog is once answered
    Point parked = w.box.stageBounds().centre();
    ASSERT_LT(parked.y, 0);
    for (PointerType t : {PointerType::Press, PointerType::Release, PointerType::Tap}) {
        w.listen(w.box, t, "box");
        w.listenStage(t, "stage");
    }
    // The stage is 800 by 480 with its right and bottom edges excluded, so x = 800 and y = 480 are
    // already outside.
    const Point outside[] = {parked, {-1, 100}, {800, 100}, {100, 480}, {100, -0.5}};
    for (Point p : outside) w.tapAt(p);
    EXPECT_EQ(w.log, Strings{});
    // A press outside and a release on the stage: the release is heard, and is no tap.
    w.box.setPos(0, 0);
    Point on = w.box.stageBounds().centre();
    w.rt.pointer(PointerInput::Kind::Press, {on.x, -5});
    w.rt.pointer(PointerInput::Kind::Release, on);
    w.rt.step();
    // A tap would have added a second pair of entries here.
    EXPECT_EQ(w.log, (Strings{"box@box", "stage@box"}));
    // The stage's last pixels still take input.
    w.log.clear();
    w.tapAt({799.5, 479.5});
    // One entry each for the press, the release and the tap.
    EXPECT_EQ(w.log, (Strings{"stage@stage", "stage@stage", "stage@stage"}));
}

TEST(Input, ListenersAreKeyedAndRemovable) {
    InputWorld w;
    int n = 0;
    // Adding under the same type and key three times leaves one listener, so the tap counts once.
    for (int i = 0; i < 3; ++i) w.box.addListener(PointerType::Tap, "count", [&](const PointerEvent&) { ++n; });
    w.tapAt({150, 150});
    EXPECT_EQ(n, 1);
    w.box.removeListener(PointerType::Tap, "count");
    w.tapAt({150, 150});
    EXPECT_EQ(n, 1);
    auto owner = std::make_unique<Lifetime>();
    w.box.addListener(PointerType::Tap, "owned", [&](const PointerEvent&) { ++n; }, owner->token());
    // Ending the owner silences the listener without a removeListener call.
    owner.reset();
    w.tapAt({150, 150});
    EXPECT_EQ(n, 1);
}

// An ended owner frees the key "up", so the second listener takes it. The third finds the key held
// by a living owner and is ignored, which is why before stays 0.
TEST(Input, AStageListenerWhoseOwnerEndedGivesWayToANewOne) {
    InputWorld w;
    int before = 0, after = 0;
    auto owner = std::make_unique<Lifetime>();
    w.rt.stage().addListener(PointerType::Release, "up", [&](const PointerEvent&) { ++before; }, owner->token());
    owner.reset();
    Lifetime next;
    w.rt.stage().addListener(PointerType::Release, "up", [&](const PointerEvent&) { ++after; }, next.token());
    w.rt.stage().addListener(PointerType::Release, "up", [&](const PointerEvent&) { ++before; }, next.token());
    w.tapAt({150, 150});
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}

TEST(Input, HiddenMaskedAndDisabledClipsAreNotHit) {
    InputWorld w;
    auto& st = w.rt.stage();
    EXPECT_EQ(st.hitTest({110, 110}).name(), "always");
    w.box.child("always").setVisible(false);
    EXPECT_EQ(st.hitTest({110, 110}).name(), "box");
    // The mask is in box's own coordinates: with box at 100,100 it leaves 100..120 open, so 115
    // hits and 150 misses.
    w.box.setMask(Rect{0, 0, 20, 20});
    EXPECT_FALSE(st.hitTest({150, 150}).displayed());
    EXPECT_EQ(st.hitTest({115, 115}).name(), "box");
    w.box.setInputEnabled(false);
    EXPECT_FALSE(st.hitTest({115, 115}).displayed());
}

TEST(Input, TheInputSwitchStopsClipsButStageListenersStillHearReleases) {
    InputWorld w;
    w.listen(w.box, PointerType::Tap, "tap");
    w.listen(w.box, PointerType::Release, "release");
    w.listenStage(PointerType::Release, "stage-release");
    w.root.setInputEnabled(false);
    w.root.setInputEnabled(false);  // a switch, not a counter
    // With root switched off the release finds no clip, yet the stage listener still hears it.
    w.tapAt({150, 150});
    w.root.setInputEnabled(true);
    w.tapAt({150, 150});
    // One switch-on undoes both switch-offs, and the release bubbles right up to the stage before
    // the tap begins.
    EXPECT_EQ(w.log, (Strings{"stage-release@stage", "release@box", "stage-release@box", "tap@box"}));
}

// The switch is read again after the press, so a press listener can cancel the tap it would have
// started.
TEST(Input, SwitchTurnedOffByThePressStopsTheTap) {
    InputWorld w;
    w.box.addListener(PointerType::Press, "lock", [&](const PointerEvent&) { w.root.setInputEnabled(false); });
    w.listen(w.box, PointerType::Tap, "tap");
    w.tapAt({150, 150});
    EXPECT_TRUE(w.log.empty());
}

TEST(Input, ListenerRemovingItsClipEndsThatClipsPart) {
    InputWorld w;
    w.box.gotoAndStop(4);
    Clip kid = w.box.child("kid");
    // Frame 7 takes the kid off the display while its own tap is still being delivered.
    kid.addListener(PointerType::Tap, "gone", [&](const PointerEvent&) { w.box.gotoAndStop(7); });
    w.listen(w.box, PointerType::Tap, "box");
    w.tapAt(kid.stageBounds().centre());
    // The target has gone (so it reads as no clip); the event still bubbles on to its parent.
    EXPECT_EQ(w.log, (Strings{"box@stage"}));
}

TEST(Input, HandCursorFollowsTheClipOrItsAncestors) {
    InputWorld w;
    auto& st = w.rt.stage();
    EXPECT_FALSE(st.handCursorAt({110, 110}));
    w.box.setHandCursor(true);
    // The point lies on "always", which has no hand cursor set of its own and takes it from box.
    EXPECT_TRUE(st.handCursorAt({110, 110}));
    EXPECT_FALSE(st.handCursorAt({10, 10}));
}

TEST(Input, BoundingBoxOverlap) {
    InputWorld w;
    Clip btn = w.root.child("btn");  // 300..340
    // Edges that only meet do not count: at 200 box ends at 300, just where btn starts, while at
    // 339 they share one unit.
    struct {
        double x, y;
        bool overlap;
    } cases[] = {{250, 250, true}, {200, 200, false} /* touching corner */, {339, 339, true}, {340, 300, false}};
    for (auto& c : cases) {
        w.box.setPos(c.x, c.y);  // box is 100 by 100
        EXPECT_EQ(boundsOverlap(w.box, btn), c.overlap) << c.x << "," << c.y;
    }
    w.box.setPos(250, 250);
    w.root.child("box").gotoAndStop(4);
    Clip kid = w.box.child("kid");
    w.box.gotoAndStop(7);
    // The kid's handle outlives its frame, and a clip off the display overlaps nothing.
    EXPECT_FALSE(boundsOverlap(kid, btn));
}

}  // namespace
}  // namespace vm::test
