// Timers, tweens, per-frame callbacks and the order of one display frame.
#include <gtest/gtest.h>

#include "runtime_world.h"

namespace vm::test {
namespace {

using Strings = std::vector<std::string>;

TEST(Timers, DueOrderAndEqualDueTimesInSettingOrder) {
    World w;
    auto& t = w.rt.timers();
    t.once(100, w.rec("b100"));
    t.once(50, w.rec("a50"));
    t.once(100, w.rec("c100"));
    t.once(0, w.rec("zero"));
    w.rt.advance(99);
    EXPECT_EQ(w.log, (Strings{"zero", "a50"}));
    w.rt.advance(1);
    EXPECT_EQ(w.log, (Strings{"zero", "a50", "b100", "c100"}));
}

TEST(Timers, FireOnTheFirstFrameAtOrAfterTheirDueTime) {
    struct {
        double ms;
        int frame;  // display frames are 1000/30 ms apart
    } cases[] = {{0, 1}, {1, 1}, {33, 1}, {34, 2}, {100, 3}, {1000, 30}, {1001, 31}};
    for (auto& c : cases) {
        World w;
        int fired = 0;
        w.rt.timers().once(c.ms, [&] { fired = int(w.rt.clock().frame()); });
        for (int i = 0; i < 40 && !fired; ++i) w.rt.step();
        EXPECT_EQ(fired, c.frame) << c.ms << " ms";
    }
}

TEST(Timers, RepeatCancelAndOwners) {
    World w;
    auto& t = w.rt.timers();
    int ticks = 0;
    TimerId every = t.every(1000, [&] { ++ticks; });
    auto owner = std::make_unique<Lifetime>();
    int owned = 0;
    t.every(500, [&] { ++owned; }, owner->token());
    TimerId cancelled = t.once(200, w.rec("never"));
    t.cancel(cancelled);
    t.cancel(cancelled);  // twice is harmless
    w.rt.advance(3000);
    EXPECT_EQ(ticks, 3);  // 1000, 2000, 3000: no drift
    EXPECT_EQ(owned, 6);
    owner.reset();  // the owner goes: its timers never run again
    w.rt.advance(2000);
    EXPECT_EQ(owned, 6);
    EXPECT_EQ(ticks, 5);
    // A repeating timer may cancel itself from its own callback.
    t.cancel(every);
    EXPECT_FALSE(t.active(every));
    TimerId self = 0;
    int selfTicks = 0;
    self = t.every(100, [&] {
        if (++selfTicks == 2) t.cancel(self);
    });
    w.rt.advance(1000);
    EXPECT_EQ(selfTicks, 2);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(t.pending(), 0u);
}

TEST(Timers, CallbacksSettingTimersDueNowRunInTheSameFrame) {
    World w;
    w.rt.timers().once(100, [&] {
        w.log.push_back("first");
        w.rt.timers().once(0, w.rec("second"));
    });
    w.rt.advance(100);
    EXPECT_EQ(w.log, (Strings{"first", "second"}));
}

TEST(Tweens, EndValuesCurvesAndCompletion) {
    struct {
        Ease ease;
        double atHalf;  // the value at half the duration, from 0 to 100
    } cases[] = {{Ease::QuadOut, 75}, {Ease::SineIn, 100 * (1 - std::cos(3.14159265358979 / 4))}, {Ease::Linear, 50}};
    for (auto& c : cases) {
        World w;
        Clip btn = w.root.child("btn");
        btn.setX(0);
        int done = 0;
        w.rt.tweens().start(btn, TweenProp::X, 100, 0.5, c.ease, [&] { ++done; });
        for (int i = 0; i < 7; ++i) w.rt.step();
        w.rt.step();  // 8 of 15 frames: just past half
        double expectedNear = c.atHalf;
        EXPECT_NEAR(btn.x(), expectedNear, 8) << int(c.ease);
        for (int i = 0; i < 6; ++i) w.rt.step();
        EXPECT_EQ(done, 0);
        w.rt.step();  // frame 15: 0.5 s
        EXPECT_DOUBLE_EQ(btn.x(), 100);
        EXPECT_EQ(done, 1);
        w.rt.advance(1000);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(w.rt.tweens().running(), 0u);
    }
}

TEST(Tweens, CompletionRunsForARemovedClipButNotForAnEndedOwner) {
    World w;
    w.box.gotoAndStop(4);
    Clip kid = w.box.child("kid");
    int done = 0;
    w.rt.tweens().start(kid, TweenProp::Y, 300, 0.2, Ease::QuadOut, [&] { ++done; });
    auto owner = std::make_unique<Lifetime>();
    w.rt.tweens().start(w.box, TweenProp::Y, 300, 0.2, Ease::QuadOut, [&] { ++done; }, owner->token());
    w.box.gotoAndStop(7);  // the kid leaves mid-flight
    owner.reset();
    w.rt.advance(500);
    EXPECT_EQ(done, 1);
    EXPECT_LT(w.box.y(), 300);  // the owned tween stopped where it was
}

TEST(Frame, OneDisplayFrameRunsItsPhasesInOrder) {
    World w;
    Clip btn = w.root.child("btn");
    btn.addListener(PointerType::Press, "p", [&](const PointerEvent&) { w.log.push_back("input"); });
    w.rt.post(w.rec("event"));
    w.rt.pointer(PointerInput::Kind::Press, btn.stageBounds().centre());
    w.rt.timers().once(0, w.rec("timer"));
    w.rt.tweens().start(btn, TweenProp::X, 0, 0, Ease::QuadOut, w.rec("tween"));
    w.rt.stage().addEnterFrame(btn, "ef", w.rec("enter frame"));
    w.box.setFrameHandler(2, w.rec("clip"));
    w.box.play();
    w.rt.step();
    EXPECT_EQ(w.log, (Strings{"event", "input", "timer", "tween", "enter frame", "clip"}));
}

TEST(Frame, PerFrameCallbacksAttachDetachAndDieWithTheirClip) {
    World w;
    w.box.gotoAndStop(4);
    Clip kid = w.box.child("kid");
    int kidFrames = 0, boxFrames = 0;
    auto& st = w.rt.stage();
    st.addEnterFrame(kid, "k", [&] { ++kidFrames; });
    st.addEnterFrame(kid, "k", [&] { kidFrames += 100; });  // the same key again: no effect
    st.addEnterFrame(w.box, "b", [&] {
        if (++boxFrames == 3) st.removeEnterFrame(w.box, "b");
    });
    w.rt.step();
    w.box.gotoAndStop(7);
    w.rt.advance(1000);
    EXPECT_EQ(kidFrames, 1);
    EXPECT_EQ(boxFrames, 3);
    EXPECT_FALSE(st.hasEnterFrame(w.box, "b"));
}

TEST(Dispatch, DeferredWorkRunsAfterTheCallbackInOrder) {
    World w;
    auto& d = w.rt.stage().dispatch();
    d.run([&] {
        d.defer([&] {
            w.log.push_back("first");
            d.defer(w.rec("nested"));
        });
        d.defer(w.rec("second"));
        w.log.push_back("callback");
    });
    EXPECT_EQ(w.log, (Strings{"callback", "first", "second", "nested"}));
}


// The clip phase visits only the clips that may be playing, yet exactly as a walk of the whole tree
// would: parents before children in display order, as the tree stood when the phase began.
struct PhaseWorld {
    Library lib;
    std::unique_ptr<Runtime> rt;
    Clip root;
    std::vector<std::string> log;

    PhaseWorld() {
        SymbolBuilder(lib, "Anim", 3).shape(Shape::rect({0, 0, 4, 4}, Paint::solid(0x000000)));
        {
            SymbolBuilder b(lib, "Group", 3);
            b.place("inner", "Anim");
        }
        {
            SymbolBuilder b(lib, "Root", 1);
            b.place("a", "Group");
            b.place("b", "Anim");
            b.place("c", "Anim");
            for (int i = 0; i < 50; ++i) b.place("still" + std::to_string(i), "Anim");  // never played
        }
        rt = std::make_unique<Runtime>(lib, Services{});
        root = rt->stage().setRoot(*lib.symbol("Root"));
        for (int i = 0; i < 50; ++i) root.child("still" + std::to_string(i)).stop();
        for (const char* name : {"a", "a/inner", "b", "c"}) {
            Clip c = clip(name);
            for (int f = 1; f <= 3; ++f) c.setFrameHandler(f, [this, name, f] { log.push_back(name + std::to_string(f)); });
        }
    }
    Clip clip(const std::string& path) {
        return path == "a/inner" ? root.child("a").child("inner") : root.child(path);
    }
    std::vector<std::string> frame() {
        log.clear();
        rt->step();
        return log;
    }
};

TEST(ClipPhase, ParentsBeforeChildrenInDisplayOrder) {
    PhaseWorld w;
    EXPECT_EQ(w.frame(), (Strings{"a2", "a/inner2", "b2", "c2"}));
    w.root.raiseToTop(w.clip("a"));
    EXPECT_EQ(w.frame(), (Strings{"b3", "c3", "a3", "a/inner3"}));
    w.clip("b").stop();
    EXPECT_EQ(w.frame(), (Strings{"c1", "a1", "a/inner1"}));
}

TEST(ClipPhase, AClipStartedByAnEarlierOneAdvancesInTheSamePhase) {
    PhaseWorld w;
    w.clip("c").stop();
    w.clip("a/inner").stop();
    // b's handler starts c (further on: it advances now) and inner (passed: next frame).
    w.clip("b").setFrameHandler(2, [&] {
        w.log.push_back("b2");
        w.clip("c").play();
        w.clip("a/inner").play();
    });
    EXPECT_EQ(w.frame(), (Strings{"a2", "b2", "c2"}));
    EXPECT_EQ(w.frame(), (Strings{"a3", "a/inner2", "b3", "c3"}));
}

TEST(ClipPhase, StoppedMovedOrStartedAgainDuringThePhase) {
    PhaseWorld w;
    // b's handler stops c and raises a above everything: c does not advance, and the phase keeps
    // the order it began with.
    w.clip("b").setFrameHandler(2, [&] {
        w.log.push_back("b2");
        w.clip("c").stop();
        w.root.raiseToTop(w.clip("a"));
    });
    EXPECT_EQ(w.frame(), (Strings{"a2", "a/inner2", "b2"}));
    EXPECT_EQ(w.frame(), (Strings{"b3", "a3", "a/inner3"}));
    // b's handler starts c again (further on: it advances now) and stops a, which does not.
    w.clip("b").setFrameHandler(1, [&] {
        w.log.push_back("b1");
        w.clip("c").gotoAndPlay(1);  // c stands on 1 already: no arrival
        w.clip("a").gotoAndStop(2);
    });
    EXPECT_EQ(w.frame(), (Strings{"b1", "a2", "c2", "a/inner1"}));
}

TEST(ClipPhase, AClipMadeDuringAFrameFirstAdvancesOnTheNext) {
    World w;
    w.box.gotoAndPlay(3);
    w.rt.step();  // box arrives on 4, where kid begins
    Clip kid = w.box.child("kid");
    EXPECT_EQ(kid.currentFrame(), 1);
    w.rt.step();
    EXPECT_EQ(kid.currentFrame(), 2);
    EXPECT_EQ(w.box.currentFrame(), 5);
}

}  // namespace
}  // namespace vm::test
