// The shell's art against what MainClass reads from it: the root's screens, the clips, labels and
// frames it drives by name, where the dialogs wait, and that every button it listens on takes a
// tap at its centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/library.h"
#include "platform/display/stage.h"

namespace vm {
namespace {

struct ShellArt : ::testing::Test {
    const Library& lib = vellmoraLibrary();
    Stage stage;
    Clip root;

    void SetUp() override {
        ASSERT_NE(lib.symbol("MainClass"), nullptr) << "no root symbol MainClass";
        fresh();
    }
    // A new root, as the shell finds it at start.
    void fresh() {
        root = stage.setRoot(*lib.symbol("MainClass"));
        root.stop();
    }
    // The root on a screen, its multi-frame buttons resting where the shell puts them.
    void show(const char* label) {
        root.gotoAndStop(label);
        for (int i = 0; i < root.numChildren(); ++i) root.childAt(i).stop();
    }
    // Follows "a/b/c" from the root.
    Clip path(const std::string& p) const {
        Clip c = root;
        size_t from = 0;
        while (c && from <= p.size()) {
            size_t slash = p.find('/', from);
            c = c.child(p.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return c;
    }
    // Whether a tap at the centre of `c` lands on it or inside it.
    bool tapLandsOn(const Clip& c) const {
        for (Clip h = stage.hitTest(c.stageBounds().centre()); h; h = h.parent())
            if (h == c) return true;
        return false;
    }
};

// What each screen of the root must hold, and which of those the shell taps.
struct Screen {
    const char* label;
    int frame;
    std::vector<const char*> children;
    std::vector<const char*> buttons;
    double lowestButtonBottom;  // the banner advert may cover the stage below this
};
const std::vector<Screen> kScreens = {
    {"a1", 1, {"mainloadmc", "ext_level"}, {}, 480},
    {"a2", 2, {"play_btn", "rateBtn", "ext_level"}, {"play_btn", "rateBtn"}, 480},
    {"a3", 3, {"PrivacyClip", "next_btns", "rateBtn", "ext_level"}, {"PrivacyClip", "next_btns", "rateBtn"}, 480},
    {"a4", 4, {"L1", "L2", "L3", "level_ad", "ext_level"}, {"L1", "L2", "L3"}, 400},
    {"a5", 5, {"StartGameMc", "Loadpan_mc", "nMc", "ext_level"}, {}, 420},
};

TEST_F(ShellArt, RootScreensHoldTheirClipsWithTheExitDialogOnTop) {
    EXPECT_EQ(root.totalFrames(), 5);
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.label);
        ASSERT_EQ(root.frameOf(s.label), s.frame);
        show(s.label);
        for (const char* name : s.children) ASSERT_TRUE(root.child(name)) << "missing " << name;
        Clip exit = root.child("ext_level");
        EXPECT_EQ(root.indexOf(exit), root.numChildren() - 1) << "ext_level is not topmost";
    }
}

// Clips whose labels the shell moves between: labels in timeline order, the first on frame 1.
struct Timeline {
    const char* rootLabel;
    std::string clip;  // path from the root
    std::vector<const char*> labels;
    int frames;  // 0: any number
};
const std::vector<Timeline> kTimelines = {
    {"a1", "mainloadmc", {"a1", "a2", "a3", "a4", "a5"}, 0},
    {"a4", "L1", {}, 2},
    {"a4", "L2", {}, 2},
    {"a4", "L3", {}, 2},
    {"a5", "StartGameMc", {"a1", "a2", "a3"}, 3},
    {"a5", "Loadpan_mc", {"a1", "a2", "a3", "a4"}, 0},
    {"a5", "nMc", {"a1", "a2"}, 2},
    {"a5", "nMc/ins", {"a1", "a2", "a3", "a4"}, 0},
};

TEST_F(ShellArt, DrivenClipsHaveTheirLabelsInOrder) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.clip);
        show(t.rootLabel);
        if (t.clip == "nMc/ins") path("nMc").gotoAndStop("a2");
        Clip c = path(t.clip);
        ASSERT_TRUE(c) << "missing";
        if (t.frames) {
            EXPECT_EQ(c.totalFrames(), t.frames);
        }
        int prev = 0;
        for (const char* l : t.labels) {
            int f = c.frameOf(l);
            ASSERT_GT(f, prev) << "label " << l << " missing or out of order";
            prev = f;
        }
        if (!t.labels.empty()) {
            EXPECT_EQ(c.frameOf(t.labels[0]), 1);
        }
    }
}

TEST_F(ShellArt, TimingsTheShellCountsOn) {
    show("a1");
    Clip loader = root.child("mainloadmc");
    // The interstitial has 1.4 s of the loader's a4 stretch before the shell looks again.
    EXPECT_GT(loader.frameOf("a5") - loader.frameOf("a4"), 42);

    show("a5");
    Clip pan = root.child("Loadpan_mc");
    // Going to the background stops the curtain while it stands in a3 on frames 2 to 75.
    EXPECT_EQ(pan.frameOf("a2"), 2);
    EXPECT_LE(pan.frameOf("a3"), 75);
    EXPECT_GT(pan.frameOf("a4") - 1, 75);
    // StartGameMc is moved by level number.
    Clip game = root.child("StartGameMc");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(game.frameOf("a" + std::to_string(n)), n);
}

TEST_F(ShellArt, EachGameFrameHoldsOnlyItsLevelClip) {
    show("a5");
    Clip game = root.child("StartGameMc");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        game.gotoAndStop(n);
        std::string name = "MainGameMc" + std::to_string(n);
        Clip level = game.child(name);
        ASSERT_TRUE(level) << "missing " << name;
        EXPECT_EQ(game.numChildren(), 1);
        EXPECT_EQ(level.symbol()->name, "Level" + std::to_string(n) + "Clip");
        EXPECT_EQ(level.x(), 0);
        EXPECT_EQ(level.y(), 0);
        EXPECT_EQ(level.frameOf("PLAYPAGE"), 1);
    }
}

TEST_F(ShellArt, RestingOverlaysLeaveTheLevelUncovered) {
    show("a5");
    root.child("StartGameMc").gotoAndStop(1);
    Clip pan = root.child("Loadpan_mc"), end = root.child("nMc");
    pan.gotoAndStop("a1");
    end.gotoAndStop("a1");
    EXPECT_TRUE(pan.localBounds().empty());
    EXPECT_TRUE(end.localBounds().empty());
    // A tap anywhere reaches the level (or nothing), never an overlay or a hidden dialog.
    Clip game = root.child("StartGameMc");
    for (Point p : {Point{400, 240}, Point{20, 20}, Point{780, 460}, Point{735, 95}}) {
        Clip h = stage.hitTest(p);
        bool inGame = !h;
        for (Clip c = h; c; c = c.parent()) inGame = inGame || c == game;
        EXPECT_TRUE(inGame) << "tap at " << p.x << "," << p.y << " lands on " << h.name();
    }
    end.gotoAndStop("a2");
    Clip ins = end.child("ins");
    ins.gotoAndStop("a1");
    EXPECT_FALSE(tapLandsOn(ins)) << "ins draws on its rest frame";
}

// The curtains of the game loader slide off the stage; nothing of one hangs past its cloth (the
// first and widest of its shapes), or it would be left in sight at the stage's edge after the
// cloth has gone.
TEST_F(ShellArt, EachCurtainKeepsItsDrawingOnItsCloth) {
    for (const char* name : {"CurtainLeft", "CurtainRight"}) {
        SCOPED_TRACE(name);
        const Symbol* s = lib.symbol(name);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->shapes.empty());
        const Rect cloth = s->shapes.front().shape.bounds();
        for (const ShapeSpan& sp : s->shapes) {
            const Rect b = sp.shape.bounds();
            EXPECT_EQ(cloth.unite(b), cloth) << "a shape at " << b.x << "," << b.y << " " << b.w << " x " << b.h;
        }
    }
}

// The dialogs wait above the stage; the shell shows one by moving it to 0,0.
struct Dialog {
    const char* rootLabel;
    const char* name;
    std::vector<const char*> buttons;
};
const std::vector<Dialog> kDialogs = {
    {"a4", "level_ad", {"levelYes", "levelNo"}},
    {"a1", "ext_level", {"exYes", "exNo"}},
    {"a4", "ext_level", {"exYes", "exNo"}},
    {"a5", "ext_level", {"exYes", "exNo"}},
};

TEST_F(ShellArt, DialogsWaitAboveTheStageAndTakeTapsWhenShown) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(std::string(d.rootLabel) + " " + d.name);
        fresh();
        show(d.rootLabel);
        Clip dialog = root.child(d.name);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog.x(), 0);
        EXPECT_EQ(dialog.y(), -800);
        for (const char* b : d.buttons) ASSERT_TRUE(dialog.child(b)) << "missing " << b;
        dialog.setPos(0, 0);
        for (const char* b : d.buttons) {
            Clip btn = dialog.child(b);
            Rect r = btn.stageBounds();
            EXPECT_TRUE(Rect({0, 0, 800, 420}).contains({r.x, r.y}) && r.right() <= 800 && r.bottom() <= 420) << b;
            EXPECT_TRUE(tapLandsOn(btn)) << b;
        }
        // Shown, the dialog covers the screen beneath it.
        EXPECT_TRUE(tapLandsOn(dialog));
        Clip corner = stage.hitTest({5, 5});
        bool inDialog = false;
        for (Clip c = corner; c; c = c.parent()) inDialog = inDialog || c == dialog;
        EXPECT_TRUE(inDialog) << "a tap beside the card goes through the dialog";
    }
}

TEST_F(ShellArt, ScreenButtonsTakeTapsAtTheirCentres) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.label);
        show(s.label);
        for (const char* name : s.buttons) {
            Clip btn = root.child(name);
            ASSERT_TRUE(btn) << "missing " << name;
            // Level buttons in both states: open (1) and locked (2).
            for (int f = 1; f <= btn.totalFrames(); ++f) {
                btn.gotoAndStop(f);
                Rect r = btn.stageBounds();
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= 800 && r.bottom() <= s.lowestButtonBottom)
                    << name << " frame " << f << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
                EXPECT_TRUE(tapLandsOn(btn)) << name << " frame " << f;
            }
        }
    }
}

// Every sound is short, heard, and starts and ends quietly (no click at its edges).
TEST(ShellSound, EverySoundIsShortHeardAndCleanAtItsEdges) {
    struct Case {
        const char* name;
        double minMs, maxMs;
    };
    for (const Case& c : {Case{"Button", 40, 60}, Case{"Pickup", 150, 400}, Case{"Use", 80, 300}, Case{"Right", 150, 400},
                          Case{"Wrong", 150, 400}, Case{"Swap", 60, 250}, Case{"Door", 400, 1000}}) {
        const Sound* s = vellmoraLibrary().sound(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        double ms = 1000.0 * double(s->samples.size()) / s->rate;
        EXPECT_GE(ms, c.minMs) << c.name;
        EXPECT_LE(ms, c.maxMs) << c.name;
        int peak = 0;
        for (int16_t v : s->samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 8000) << c.name;
        EXPECT_LT(std::abs(int(s->samples.front())), 2000) << c.name;
        EXPECT_LT(std::abs(int(s->samples.back())), 2000) << c.name;
    }
}

}  // namespace
}  // namespace vm
