// The frame-handler rules and clip lifetimes that the whole game stands on.
#include <gtest/gtest.h>

#include <functional>

#include "runtime_world.h"

namespace vm::test {
namespace {

using Strings = std::vector<std::string>;

// One row of the table. The act drives a fresh World, and expected is the whole log it must leave,
// in order, so an extra handler run fails the case just as a missing one does.
struct FrameCase {
    const char* name;
    std::function<void(World&)> act;
    Strings expected;
};

class FrameHandlerRules : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameHandlerRules, Case) {
    World w;
    GetParam().act(w);
    EXPECT_EQ(w.log, GetParam().expected);
}

const FrameCase kFrameCases[] = {
    {"MoveByCodeRunsHandlerInsideTheMove",
     [](World& w) {
         w.box.setFrameHandler(4, w.rec("h4"));
         // The move is made from inside a step to show that the handler is not queued: h4 lands
         // between before and after, so it has run by the time gotoAndStop returns.
         w.step([&] {
             w.log.push_back("before");
             w.box.gotoAndStop(4);
             w.log.push_back("after");
         });
     },
     {"before", "h4", "after"}},
    {"LabelResolvesToItsFrame",
     [](World& w) {
         w.box.setFrameHandler("a3", w.rec("a3"));
         w.box.gotoAndStop(7);
         w.log.push_back(std::to_string(w.box.frameOf("a3")));
     },
     {"a3", "7"}},
    {"MovingToTheFrameShownRunsNothing",
     [](World& w) {
         // The box goes to frame 4 before any handler exists, so this arrival logs nothing. The
         // single h4 then comes from the attach, and neither later move to frame 4 adds another.
         w.box.gotoAndStop(4);
         w.box.setFrameHandler(1, w.rec("h1"));
         w.box.setFrameHandler(4, w.rec("h4"));  // runs once: attached to the frame shown
         w.box.gotoAndStop(4);
         w.box.gotoAndPlay(4);
     },
     {"h4"}},
    {"AttachOnFrameShownRunsOnceAfterTheStep",
     [](World& w) {
         // Code that attaches a handler to the frame shown can finish its step first; the run
         // waits until the step is over.
         w.step([&] {
             w.box.setFrameHandler(1, w.rec("h1"));
             w.log.push_back("end of step");
         });
         // The box still rests on frame 1, so two more frames would expose a handler that runs per
         // frame instead of once.
         w.rt.step();
         w.rt.step();
     },
     {"end of step", "h1"}},
    {"AttachOnFrameShownThenMovedAwayRunsNothing",
     [](World& w) {
         w.step([&] {
             w.box.setFrameHandler(1, w.rec("h1"));
             // Leaving frame 1 within the same step cancels the run that the attach had left
             // pending.
             w.box.gotoAndStop(4);
         });
     },
     {}},
    {"AttachThenAwayAndBackRunsOnlyTheArrival",
     [](World& w) {
         w.step([&] {
             w.box.setFrameHandler(1, w.rec("h1"));
             w.box.gotoAndStop(4);
             // Coming back counts as an arrival and runs h1 inside the move. The run pending from
             // the attach must not follow it, or the log would hold h1 twice.
             w.box.gotoAndStop(1);
         });
     },
     {"h1"}},
    {"SecondAttachReplacesTheFirst",
     [](World& w) {
         w.box.setFrameHandler(4, w.rec("first"));
         w.box.setFrameHandler(4, w.rec("second"));
         w.box.gotoAndStop(4);
         // Both attaches share one step, so the pending run finds only the handler attached last:
         // fourth runs and third never does.
         w.step([&] {
             w.box.setFrameHandler(4, w.rec("third"));
             w.box.setFrameHandler(4, w.rec("fourth"));
         });
     },
     {"second", "fourth"}},
    {"ArrivalByPlaying",
     [](World& w) {
         w.box.setFrameHandler(3, w.rec("h3"));
         w.box.play();
         // Each step advances a playing clip one frame: 1 to 2 here, then 2 to 3, where h3 runs.
         w.rt.step();
         w.log.push_back("frame " + std::to_string(w.box.currentFrame()));
         w.rt.step();
     },
     {"frame 2", "h3"}},
    {"PlayingWrapsToFrameOne",
     [](World& w) {
         // Frame 10 is the last, so the next step wraps to 1. The handler runs during that step,
         // before the frame number is logged.
         w.box.gotoAndPlay(10);
         w.box.setFrameHandler(1, w.rec("h1"));
         w.rt.step();
         w.log.push_back("frame " + std::to_string(w.box.currentFrame()));
     },
     {"h1", "frame 1"}},
    {"HandlerThatStopsHoldsTheClip",
     [](World& w) {
         // The first of the five steps arrives at frame 2 and stops the clip there; the other four
         // must neither move it nor run the handler again.
         w.box.setFrameHandler(2, [&] {
             w.box.stop();
             w.log.push_back("stop");
         });
         w.box.play();
         for (int i = 0; i < 5; ++i) w.rt.step();
         w.log.push_back("frame " + std::to_string(w.box.currentFrame()));
     },
     {"stop", "frame 2"}},
    {"ChildrenExistBeforeTheParentsHandler",
     [](World& w) {
         // The kid is on the timeline from frame 4 to frame 6. A move adds and removes children
         // before the parent's handler runs, so the handler at 4 can use the kid and the one at 7
         // no longer finds it.
         w.box.setFrameHandler(4, [&] { w.log.push_back(w.box.child("kid") ? "kid at 4" : "no kid at 4"); });
         w.box.setFrameHandler(7, [&] { w.log.push_back(w.box.child("kid") ? "kid at 7" : "no kid at 7"); });
         w.box.gotoAndStop(4);
         w.box.gotoAndPlay(6);
         w.rt.step();
     },
     {"kid at 4", "no kid at 7"}},
    {"ChildHandlersDieWithTheChild",
     [](World& w) {
         w.box.gotoAndStop(4);
         // Stopped on frame 1, the old kid never reaches frame 2 itself. If its handler outlived
         // it, the fresh kid's arrival at 2 would log "old kid".
         w.box.child("kid").stop();
         w.box.child("kid").setFrameHandler(2, w.rec("old kid"));
         w.box.gotoAndStop(7);
         w.box.gotoAndStop(4);  // a fresh kid, playing from frame 1
         w.rt.step();
         w.log.push_back("kid frame " + std::to_string(w.box.child("kid").currentFrame()));
     },
     {"kid frame 2"}},
    {"ClipsCreatedDuringAFrameAdvanceFromTheNext",
     [](World& w) {
         w.box.gotoAndPlay(3);
         w.rt.step();  // box reaches 4 and creates the kid, which stays on its frame 1
         w.log.push_back("kid " + std::to_string(w.box.child("kid").currentFrame()));
         // Stopping the box does not stop its child: the kid still plays on to frame 2.
         w.box.stop();
         w.rt.step();
         w.log.push_back("kid " + std::to_string(w.box.child("kid").currentFrame()));
     },
     {"kid 1", "kid 2"}},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Display, FrameHandlerRules, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Display, RemovedClipHandleIsHarmless) {
    World w;
    w.box.gotoAndStop(4);
    Clip kid = w.box.child("kid");
    ASSERT_TRUE(kid.displayed());
    w.box.gotoAndStop(7);
    EXPECT_FALSE(kid.displayed());
    // Through a handle whose clip has left the display, changes are ignored and reads give neutral
    // values. Frame 0 is such a value, since real frames count from 1.
    kid.gotoAndPlay(2);
    kid.setPos(5, 5);
    kid.setFrameHandler(1, [] { FAIL() << "a dead clip ran a handler"; });
    kid.addListener(PointerType::Tap, "t", [](const PointerEvent&) {});
    kid.setVisible(true);
    EXPECT_EQ(kid.currentFrame(), 0);
    EXPECT_EQ(kid.name(), "");
    EXPECT_FALSE(kid.child("x").displayed());
    EXPECT_FALSE(kid.parent().displayed());
    EXPECT_FALSE(kid.visibleOnStage());
    EXPECT_TRUE(kid.stageBounds().empty());
    EXPECT_FALSE(kid == w.box);
    w.rt.step();
    w.rt.step();
    EXPECT_FALSE(kid.displayed());  // the node is freed; the handle stays safe
    EXPECT_EQ(kid.x(), 0);
}

TEST(Display, ClipsOfAStoppedSymbolRestOnFrameOne) {
    World w;
    Clip still = w.root.child("still");
    w.rt.step();
    w.rt.step();
    EXPECT_EQ(still.currentFrame(), 1);
    EXPECT_FALSE(still.isPlaying());
    EXPECT_TRUE(w.box.child("always").isPlaying());  // clips of other symbols play
}

TEST(Display, HandlerMayRemoveItsOwnClip) {
    World w;
    w.box.gotoAndStop(4);
    Clip kid = w.box.child("kid");
    kid.setFrameHandler(2, [&] {
        // The kid is removed while its own arrival is being handled, so the step has to survive
        // losing the clip it is advancing. The second step checks that nothing runs again.
        w.box.gotoAndStop(7);  // removes the kid that is arriving
        w.log.push_back("removed");
    });
    kid.play();
    w.rt.step();
    w.rt.step();
    EXPECT_EQ(w.log, Strings{"removed"});
    EXPECT_FALSE(kid.displayed());
}

TEST(Display, TimelinePosesChildrenUntilCodeDoes) {
    World w;
    w.box.gotoAndStop(4);
    Clip kid = w.box.child("kid");
    EXPECT_DOUBLE_EQ(kid.x(), 20);
    w.box.gotoAndStop(5);
    EXPECT_DOUBLE_EQ(kid.x(), 30);  // interpolated halfway to frame 6
    kid.setX(50);
    // The timeline alone would put the kid at x 40 here, as 30 on frame 5 is halfway from 20. The
    // 50 set by code wins.
    w.box.gotoAndStop(6);
    EXPECT_DOUBLE_EQ(kid.x(), 50);  // a child that stays keeps what code did to it
    EXPECT_DOUBLE_EQ(kid.y(), 20);
}

TEST(Display, LabelsAndStretches) {
    World w;
    struct {
        int frame;
        const char* label;
    } cases[] = {{1, "a1"}, {3, "a1"}, {4, "a2"}, {6, "a2"}, {7, "a3"}, {10, "a3"}};
    for (auto& c : cases) {
        w.box.gotoAndStop(c.frame);
        EXPECT_EQ(w.box.currentLabel(), c.label) << c.frame;
        EXPECT_TRUE(w.box.withinLabel(c.label)) << c.frame;
        EXPECT_FALSE(w.box.withinLabel(c.frame < 4 ? "a2" : "a1")) << c.frame;
    }
    EXPECT_EQ(w.box.frameOf("nope"), 0);
    w.box.gotoAndStop("nope");  // an unknown label moves nothing
    // The loop left the box on frame 10, which is also the end of its timeline.
    EXPECT_EQ(w.box.currentFrame(), 10);
    w.box.gotoAndStop(99);  // clamped to the timeline
    EXPECT_EQ(w.box.currentFrame(), 10);
}

TEST(Display, StackingOrderAndLookup) {
    World w;
    Clip always = w.box.child("always");
    w.box.gotoAndStop(4);
    Clip kid = w.box.child("kid");
    EXPECT_EQ(w.box.indexOf(always), 0);
    EXPECT_EQ(w.box.indexOf(kid), 1);
    // Index 0 is the back. Moving the kid there shifts always to 1, and raising the kid swaps them
    // again.
    w.box.setChildIndex(kid, 0);
    EXPECT_EQ(w.box.indexOf(kid), 0);
    w.box.raiseToTop(kid);
    EXPECT_EQ(w.box.indexOf(kid), 1);
    // The kid is a child of the box, not of the root, so find looks deeper than direct children.
    EXPECT_EQ(w.root.find("kid"), kid);
    EXPECT_EQ(w.box.indexOf(w.root), -1);
    // A child that reappears is stacked by its place on the timeline, not where code left it.
    w.box.setChildIndex(kid, 0);
    w.box.gotoAndStop(7);
    w.box.gotoAndStop(4);
    EXPECT_EQ(w.box.childAt(0).name(), "always");
    EXPECT_EQ(w.box.childAt(1).name(), "kid");
}

TEST(Display, BoundsAndMasks) {
    World w;
    EXPECT_EQ(w.box.stageBounds(), (Rect{100, 100, 100, 100}));
    Clip btn = w.root.child("btn");
    EXPECT_EQ(btn.stageBounds(), (Rect{300, 300, 40, 40}));
    // The mask is in the box's own coordinates: with the box at 100,100 it covers 100 to 150 on
    // the stage. The child at 105,105, 10 wide and high, lies wholly inside and keeps its bounds.
    w.box.setMask(Rect{0, 0, 50, 50});
    EXPECT_EQ(w.box.stageBounds(), (Rect{100, 100, 50, 50}));
    EXPECT_EQ(w.box.child("always").stageBounds(), (Rect{105, 105, 10, 10}));
    // A mask given by the timeline: in the child's own coordinates, scaled with it.
    EXPECT_EQ(w.root.child("masked").stageBounds(), (Rect{500, 300, 20, 20}));
}

}  // namespace
}  // namespace vm::test
