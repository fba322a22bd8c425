// The simulated network's adverts as drawn on the stage: what covers the game, what input
// reaches, the close button and the rewarded video's countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/builder.h"
#include "platform/runtime.h"
#include "platform/services/ads_pictures.h"
#include "platform/services/ads_providers.h"

using namespace vm;

namespace {

using Trace = std::vector<std::string>;

Library gameLibrary() {
    Library lib;
    SymbolBuilder b(lib, "Game");
    b.shape(Shape::rect({0, 0, Stage::kWidth, Stage::kHeight}, Paint::solid(0x336699)));
    return lib;
}

// A runtime whose game is one stage-sized clip counting the taps it gets, and the sim provider
// drawing on its stage (or on none).
struct Rig {
    explicit Rig(bool draw = true, AdsMode mode = AdsMode::Sim) {
        Services s;
        s.app = &app;
        rt = std::make_unique<Runtime>(lib, s);
        Runtime* r = rt.get();
        game = r->stage().setRoot(*lib.symbol("Game"));
        game.addListener(PointerType::Tap, "t", [this](const PointerEvent&) { ++gameTaps; });
        ads = makeAdService(mode, AdContext{r->timers(), [r](std::function<void()> f) { r->post(std::move(f)); }, app,
                                            draw ? &r->stage() : nullptr});
        app.deactivate.subscribe("t", [this] { trace.push_back("deactivate"); });
        app.stageActivate.subscribe("t", [this] { trace.push_back("stageActivate"); });
        app.activate.subscribe("t", [this] { trace.push_back("activate"); });
    }
    ~Rig() {
        ads.reset();
        rt.reset();
    }

    Stage& stage() { return rt->stage(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->step();
    }
    void tap(Point p) {
        rt->pointer(PointerInput::Kind::Press, p);
        rt->pointer(PointerInput::Kind::Release, p);
        rt->step();
    }
    void tap(const Clip& c) { tap(c.stageBounds().centre()); }
    // The topmost overlay, or an empty Clip.
    Clip overlay() {
        auto& layers = stage().layers();
        return layers.size() > 1 ? Clip(layers.back()) : Clip();
    }
    int overlays() { return std::max(0, int(stage().layers().size()) - 1); }
    // The layer a clip belongs to.
    static Clip layerOf(Clip c) {
        while (c.parent()) c = c.parent();
        return c;
    }
    Trace take() { return std::exchange(trace, {}); }

    // A loaded full-screen advert of the kind, shown, its shown event delivered.
    void showFullScreen(bool rewarded) {
        if (rewarded) {
            auto v = ads->createRewarded();
            v->events.dismissed = [this] { trace.push_back("dismissed"); };
            v->load();
            rt->advance(400);
            v->show();
            keep = v;
        } else {
            auto v = ads->createInterstitial();
            v->events.dismissed = [this] { trace.push_back("dismissed"); };
            v->load();
            rt->advance(400);
            v->show();
            keep = v;
        }
        frames(1);
    }

    Library lib = gameLibrary();
    AppLifecycle app;
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<AdService> ads;
    std::shared_ptr<void> keep;
    Clip game;
    int gameTaps = 0;
    Trace trace;
};

const Trace kClosed{"dismissed", "stageActivate", "activate"};

class FullScreen : public ::testing::TestWithParam<bool> {};

TEST_P(FullScreen, CoversTheGameAndItsCloseButtonClosesIt) {
    Rig r;
    r.showFullScreen(GetParam());
    if (GetParam()) r.rt->advance(5100);  // the rewarded video's close button comes after its countdown
    EXPECT_EQ(r.take(), Trace{"deactivate"});
    ASSERT_EQ(r.overlays(), 1);
    Clip picture = r.overlay();
    EXPECT_EQ(Rig::layerOf(r.stage().hitTest({400, 240})), picture);

    // Taps anywhere on it but the close button stop there.
    for (Point p : {Point{400, 240}, Point{2, 2}, Point{798, 478}, Point{2, 478}}) r.tap(p);
    EXPECT_EQ(r.gameTaps, 0);
    EXPECT_TRUE(r.ads->fullScreenShowing());

    Clip close = picture.child(AdPictures::kClose);
    ASSERT_TRUE(close.visibleOnStage());
    EXPECT_GT(close.stageBounds().x, Stage::kWidth - 80);  // the top right corner
    EXPECT_LT(close.stageBounds().bottom(), 80);
    r.tap(close);
    EXPECT_FALSE(r.ads->fullScreenShowing());
    EXPECT_EQ(r.overlays(), 0);
    r.frames(1);
    EXPECT_EQ(r.take(), kClosed);

    r.tap({400, 240});
    EXPECT_EQ(r.gameTaps, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullScreen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "rewarded" : "interstitial"; });

TEST(AdPictures, RewardedCloseButtonWaitsForTheCountdown) {
    Rig r;
    const size_t timersBefore = r.rt->timers().pending();
    r.showFullScreen(true);
    Clip picture = r.overlay();
    Clip close = picture.child(AdPictures::kClose);
    Clip countdown = picture.child(AdPictures::kCountdown);
    EXPECT_EQ(countdown.text(), "Reward in 5");
    EXPECT_FALSE(close.visibleOnStage());

    // Before the end a tap where the close button stands reaches nothing.
    const Point closeAt = close.stageBounds().centre();
    std::vector<std::string> seen;
    for (int s = 0; s < 4; ++s) {
        r.rt->advance(1000);
        seen.push_back(countdown.text());
        r.tap(closeAt);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Reward in 4", "Reward in 3", "Reward in 2", "Reward in 1"}));
    EXPECT_FALSE(close.visibleOnStage());
    EXPECT_TRUE(r.ads->fullScreenShowing());
    EXPECT_EQ(r.gameTaps, 0);

    r.rt->advance(1000);
    EXPECT_NE(countdown.text(), "Reward in 1");
    EXPECT_TRUE(close.visibleOnStage());
    EXPECT_EQ(r.rt->timers().pending(), timersBefore);  // the countdown is over
    r.tap(closeAt);
    EXPECT_FALSE(r.ads->fullScreenShowing());
}

TEST(AdPictures, ClosingFromOutsideTakesThePictureDownEvenDuringTheCountdown) {
    Rig r;
    const size_t timersBefore = r.rt->timers().pending();
    r.showFullScreen(true);
    r.rt->advance(2000);
    r.take();
    EXPECT_TRUE(r.ads->closeFullScreen());
    EXPECT_EQ(r.overlays(), 0);
    EXPECT_EQ(r.rt->timers().pending(), timersBefore);
    r.frames(1);
    EXPECT_EQ(r.take(), kClosed);

    // The next one starts its countdown afresh.
    r.showFullScreen(true);
    EXPECT_EQ(r.overlay().child(AdPictures::kCountdown).text(), "Reward in 5");
    EXPECT_FALSE(r.overlay().child(AdPictures::kClose).visibleOnStage());
}

TEST(AdPictures, BannerStripWhileShownAndFilled) {
    Rig r;
    auto b = r.ads->createBanner();
    b->setAdaptiveSize();
    b->placeBottomCentre();
    b->show();
    b->load();
    EXPECT_EQ(r.overlays(), 0);  // nothing while loading
    r.rt->advance(400);
    ASSERT_EQ(r.overlays(), 1);
    Clip strip = r.overlay();
    Rect box = strip.stageBounds();
    EXPECT_NEAR(box.centre().x, Stage::kWidth / 2, 1);
    EXPECT_NEAR(box.bottom(), Stage::kHeight, 1);
    EXPECT_LE(box.w, 729);
    EXPECT_GE(box.h, 50);
    EXPECT_LE(box.h, 61);

    // Taps on the strip do nothing; the game above it still gets its taps.
    r.tap(box.centre());
    EXPECT_EQ(r.gameTaps, 0);
    r.tap({400, 100});
    EXPECT_EQ(r.gameTaps, 1);

    // A full-screen advert goes above a banner, also one that loads after it.
    auto late = r.ads->createBanner();
    r.showFullScreen(false);
    late->load();
    late->show();
    r.rt->advance(400);
    ASSERT_EQ(r.overlays(), 3);
    Clip full = r.overlay();
    EXPECT_EQ(Rig::layerOf(r.stage().hitTest(box.centre())), full);
    r.tap(full.child(AdPictures::kClose));
    EXPECT_EQ(r.overlays(), 2);

    b->destroy();
    EXPECT_EQ(r.overlays(), 1);
    late.reset();  // dropped without destroy
    EXPECT_EQ(r.overlays(), 0);
}

TEST(AdPictures, UnfilledBannerDrawsNothing) {
    Rig r(true, AdsMode::Unfilled);
    auto b = r.ads->createBanner();
    b->load();
    b->show();
    r.rt->advance(1000);
    EXPECT_TRUE(r.ads->bannerShown());
    EXPECT_EQ(r.overlays(), 0);
    r.tap({400, 460});
    EXPECT_EQ(r.gameTaps, 1);
}

TEST(AdPictures, WithoutAStageNothingIsDrawnAndAdvertsStillWork) {
    Rig r(false);
    auto b = r.ads->createBanner();
    b->load();
    b->show();
    r.showFullScreen(true);
    EXPECT_TRUE(r.ads->fullScreenShowing());
    EXPECT_TRUE(r.ads->bannerShown());
    EXPECT_EQ(r.overlays(), 0);
    r.tap({400, 240});
    EXPECT_EQ(r.gameTaps, 1);
    r.take();
    EXPECT_TRUE(r.ads->closeFullScreen());
    r.frames(1);
    EXPECT_EQ(r.take(), kClosed);
}

TEST(AdPictures, ServiceGoneTakesItsPicturesOffTheStage) {
    Rig r;
    auto b = r.ads->createBanner();
    b->load();
    b->show();
    r.showFullScreen(true);
    ASSERT_EQ(r.overlays(), 2);
    r.ads.reset();
    EXPECT_EQ(r.overlays(), 0);
    r.rt->advance(6000);  // its countdown is gone with it
    r.tap({400, 240});
    EXPECT_EQ(r.gameTaps, 1);
}

}  // namespace
