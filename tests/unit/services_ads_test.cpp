/*
 * Drives the simulated ad network frame by frame and compares the exact order of the events it
 * sends. The rig supplies the clock, timers, post queue and app events that the service needs, and
 * writes what it hears into one trace. Adverts of the three kinds are wrapped in a common set of
 * callables that write to the same trace, so one table of cases can cover them. A test acts, runs
 * some frames, then takes the trace, which empties it, so each check covers only what happened
 * since the last one.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads_providers.h"
#include "platform/time/clock.h"
#include "platform/time/dispatch.h"
#include "platform/time/timers.h"

using namespace vm;

namespace {

using Trace = std::vector<std::string>;

// Time, the posted-event queue and the app's events, run frame by frame as the runtime does:
// events posted before a frame run at its start, then the timers due by it.
struct Rig {
    // The callbacks capture this rig, so it must stay where it was built and not be copied or
    // moved.
    explicit Rig(AdsMode mode) {
        ads = makeAdService(mode, AdContext{timers, [this](std::function<void()> f) { posted.push_back(std::move(f)); }, app});
        app.deactivate.subscribe("t", [this] { trace.push_back("deactivate"); });
        app.stageActivate.subscribe("t", [this] { trace.push_back("stageActivate"); });
        app.activate.subscribe("t", [this] { trace.push_back("activate"); });
    }
    void frame() {
        clock.tick();
        // The queue is moved out before it runs. An event that posts another one adds it to the
        // next frame's batch, and the loop never walks a container that is growing.
        auto batch = std::move(posted);
        // A moved-from deque has no guaranteed content, so it is emptied explicitly.
        posted.clear();
        for (auto& f : batch) dispatch.run(f);
        timers.fireDue();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    Trace take() { return std::exchange(trace, {}); }
    // The cast to a reference throws std::bad_cast for a service that isn't simulated, so don't
    // call this on a rig in None mode.
    std::string_view kind() const { return dynamic_cast<const SimulatedAds&>(*ads).fullScreenKind(); }

    FrameClock clock;
    Dispatch dispatch;
    // Built from the clock and the dispatcher, so it must be declared after both.
    Timers timers{clock, dispatch};
    AppLifecycle app;
    std::deque<std::function<void()>> posted;
    Trace trace;
    // Declared last so that it is destroyed first, while the timers, queue and app events it was
    // given still exist.
    std::unique_ptr<AdService> ads;
};

enum class Kind { Banner, Interstitial, Rewarded };
// These strings are also compared with what fullScreenKind() returns, so they must keep the
// service's spelling.
const char* name(Kind k) { return k == Kind::Banner ? "banner" : k == Kind::Interstitial ? "interstitial" : "rewarded"; }

// Any kind of advert behind one face, its events written to the rig's trace.
struct Advert {
    // The owning handle with its type erased. The callables below hold plain pointers into the
    // same object and don't keep it alive.
    std::shared_ptr<void> keep;
    // destroy stays empty for a rewarded video, and calling an empty std::function throws, so the
    // cases only ever drop that kind.
    std::function<void()> load, show, destroy;
    std::function<bool()> isLoaded;
    // The callables go first because their pointers would dangle once the handle is released.
    void drop() {
        load = show = destroy = nullptr;
        isLoaded = nullptr;
        keep.reset();
    }
};

// Creates an advert and connects its events. The rig must outlive it, since the handlers write
// through a pointer to its trace, and the mode must not be None, where the create calls return
// null.
Advert make(Rig& r, Kind k) {
    Trace* t = &r.trace;
    auto note = [t](std::string s) { return [t, s] { t->push_back(s); }; };
    // Puts the code after the name, so a load that fails with code 3 reads "error 3".
    auto noteCode = [t](std::string s) { return [t, s](int c) { t->push_back(s + " " + std::to_string(c)); }; };
    Advert a;
    if (k == Kind::Banner) {
        auto b = r.ads->createBanner();
        b->events = {note("loaded"), noteCode("error")};
        BannerView* p = b.get();
        // A banner is given a fixed false for isLoaded, so tests that expect true leave banners
        // out.
        a = {b, [p] { p->load(); }, [p] { p->show(); }, [p] { p->destroy(); }, [] { return false; }};
    } else if (k == Kind::Interstitial) {
        auto i = r.ads->createInterstitial();
        i->events = {note("loaded"), noteCode("error"), note("shown"), noteCode("failedToShow"), note("dismissed")};
        Interstitial* p = i.get();
        a = {i, [p] { p->load(); }, [p] { p->show(); }, [p] { p->destroy(); }, [p] { return p->isLoaded(); }};
    } else {
        auto v = r.ads->createRewarded();
        // Rewarded videos have no failed-to-show event here, which is why a refused show leaves no
        // trace for them.
        v->events = {note("loaded"), noteCode("error"), note("shown"), note("dismissed")};
        RewardedVideo* p = v.get();
        a = {v, [p] { p->load(); }, [p] { p->show(); }, nullptr, [p] { return p->isLoaded(); }};
    }
    return a;
}

// Nine frames are the 300 ms a load takes. The trace must be empty beforehand, as the check
// accepts the single "loaded" and nothing else.
Advert loaded(Rig& r, Kind k) {
    Advert a = make(r, k);
    a.load();
    r.frames(9);
    EXPECT_EQ(r.take(), Trace{"loaded"});
    return a;
}

TEST(SimAds, LoadAnswersThreeHundredMillisecondsAfterTheRequest) {
    struct Case {
        AdsMode mode;
        Kind kind;
        // Some cases start at frame 3, which shows that the delay counts from the request and not
        // from the start of the clock.
        int startFrame;
        const char* answer;
    };
    const Case cases[] = {
        {AdsMode::Sim, Kind::Banner, 0, "loaded"},         {AdsMode::Sim, Kind::Interstitial, 0, "loaded"},
        {AdsMode::Sim, Kind::Rewarded, 3, "loaded"},       {AdsMode::Unfilled, Kind::Banner, 3, "error 3"},
        {AdsMode::Unfilled, Kind::Interstitial, 0, "error 3"}, {AdsMode::Unfilled, Kind::Rewarded, 0, "error 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(name(c.kind)) + (c.mode == AdsMode::Sim ? " sim" : " unfilled"));
        Rig r(c.mode);
        r.frames(c.startFrame);
        Advert a = make(r, c.kind);
        a.load();
        r.frames(4);
        a.load();  // asked again while loading: still one answer, at the first request's time
        r.frames(4);  // 8 frames = 266.7 ms
        EXPECT_EQ(r.take(), Trace{});
        EXPECT_FALSE(a.isLoaded());
        r.frame();  // 9 frames = 300 ms
        EXPECT_EQ(r.take(), Trace{c.answer});
        bool fills = c.mode == AdsMode::Sim;
        if (c.kind != Kind::Banner) {
            EXPECT_EQ(a.isLoaded(), fills);
        }
        // Asking while loaded changes nothing; after a failure it asks the network again.
        a.load();
        // The same timing as the first load: silent for eight frames, then a second "error 3" on
        // the ninth if the network doesn't fill. A filled advert stays silent and loaded.
        r.frames(8);
        EXPECT_EQ(r.take(), Trace{});
        r.frame();
        EXPECT_EQ(r.take(), fills ? Trace{} : Trace{"error 3"});
        if (c.kind != Kind::Banner) {
            EXPECT_EQ(a.isLoaded(), fills);
        }
    }
}

TEST(SimAds, InitialiseAnswersAtTheNextFrame) {
    for (AdsMode mode : {AdsMode::Sim, AdsMode::Unfilled}) {
        Rig r(mode);
        int calls = 0;
        // The callback must not run inside the call. Running three frames and still counting one
        // shows that it isn't repeated.
        r.ads->initialise([&] { ++calls; });
        EXPECT_EQ(calls, 0);
        r.frames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(r.ads->exists());
        EXPECT_TRUE(r.ads->supportsNetwork());
        EXPECT_TRUE(r.ads->interstitialsSupported());
        EXPECT_TRUE(r.ads->rewardedSupported());
    }
}

TEST(SimAds, ShowingAFullScreenAdvertUsesItUpAndCloseReactivates) {
    for (Kind k : {Kind::Interstitial, Kind::Rewarded}) {
        SCOPED_TRACE(name(k));
        const bool inter = k == Kind::Interstitial;
        Rig r(AdsMode::Sim);
        // Both are loaded up front, so the refusal of the second below can only come from the
        // first being on screen.
        Advert first = loaded(r, k), second = loaded(r, k);

        first.show();
        // The state changes at once but the events are posted: the service already reports the
        // advert as showing, while the trace stays empty until the next frame.
        EXPECT_EQ(r.trace, Trace{});  // nothing answers inside the call
        EXPECT_TRUE(r.ads->fullScreenShowing());
        EXPECT_EQ(r.kind(), name(k));
        EXPECT_FALSE(first.isLoaded());
        r.frame();
        EXPECT_EQ(r.take(), (Trace{"shown", "deactivate"}));

        first.show();   // used up
        second.show();  // one full-screen advert at a time
        r.frame();
        // The codes tell the refusals apart: 1 for an advert with nothing loaded, 2 for a loaded
        // one blocked by another on screen. A blocked advert keeps its load.
        EXPECT_EQ(r.take(), inter ? (Trace{"failedToShow 1", "failedToShow 2"}) : Trace{});
        EXPECT_TRUE(second.isLoaded());

        EXPECT_TRUE(r.ads->closeFullScreen());
        EXPECT_FALSE(r.ads->fullScreenShowing());
        EXPECT_EQ(r.kind(), "");
        // Closing works once. The second call finds nothing on screen, returns false and must not
        // post a second set of events.
        EXPECT_FALSE(r.ads->closeFullScreen());
        EXPECT_EQ(r.trace, Trace{});
        r.frame();
        EXPECT_EQ(r.take(), (Trace{"dismissed", "stageActivate", "activate"}));

        // Uses the load that survived the refused show, without asking the network again.
        second.show();
        r.frame();
        EXPECT_EQ(r.take(), (Trace{"shown", "deactivate"}));
    }
}

TEST(SimAds, ShowingWhatIsNotLoaded) {
    struct Case {
        AdsMode mode;
        Kind kind;
        Trace after;
    };
    const Case cases[] = {
        {AdsMode::Sim, Kind::Interstitial, {"failedToShow 1"}},
        {AdsMode::Sim, Kind::Rewarded, {}},
        {AdsMode::Unfilled, Kind::Interstitial, {"error 3", "failedToShow 1"}},
        {AdsMode::Unfilled, Kind::Rewarded, {"error 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.kind));
        Rig r(c.mode);
        Advert a = make(r, c.kind);
        // The failed load isn't taken from the trace, so the expected events of the unfilled cases
        // begin with its "error 3".
        if (c.mode == AdsMode::Unfilled) {
            a.load();
            r.frames(10);
        }
        a.show();
        EXPECT_FALSE(r.ads->fullScreenShowing());
        r.frame();
        EXPECT_EQ(r.take(), c.after);
        EXPECT_FALSE(r.ads->closeFullScreen());
    }
}

TEST(SimAds, DestroyedOrDroppedAdvertsFireNothing) {
    enum class Gone { Destroyed, Dropped };
    // The advert goes away before its load answers, after show() but before the frame that
    // delivers the events, or after that frame.
    enum class When { Loading, ShowPosted, OnScreen };
    struct Case {
        Kind kind;
        Gone gone;
        When when;
        Trace after;  // everything seen from then on, closing what is on screen
    };
    // The advert's own events stop once it is gone, but the app's still come. Gone while the show
    // is posted, "shown" is missing and "deactivate" still arrives; gone on screen, "dismissed" is
    // missing from the close.
    const Case cases[] = {
        {Kind::Banner, Gone::Destroyed, When::Loading, {}},
        {Kind::Banner, Gone::Dropped, When::Loading, {}},
        {Kind::Interstitial, Gone::Destroyed, When::Loading, {}},
        {Kind::Rewarded, Gone::Dropped, When::Loading, {}},
        {Kind::Interstitial, Gone::Destroyed, When::ShowPosted, {"deactivate", "stageActivate", "activate"}},
        {Kind::Rewarded, Gone::Dropped, When::ShowPosted, {"deactivate", "stageActivate", "activate"}},
        {Kind::Interstitial, Gone::Destroyed, When::OnScreen, {"stageActivate", "activate"}},
        {Kind::Interstitial, Gone::Dropped, When::OnScreen, {"stageActivate", "activate"}},
        {Kind::Rewarded, Gone::Dropped, When::OnScreen, {"stageActivate", "activate"}},
    };
    for (const auto& c : cases) {
        // c is a reference into the array, so the pointer difference is the index of the case.
        SCOPED_TRACE(std::string(name(c.kind)) + " case " + std::to_string(&c - cases));
        Rig r(AdsMode::Sim);
        Advert a = c.when == When::Loading ? make(r, c.kind) : loaded(r, c.kind);
        if (c.when == When::Loading) a.load();
        if (c.when != When::Loading) a.show();
        if (c.when == When::OnScreen) {
            r.frame();
            EXPECT_EQ(r.take(), (Trace{"shown", "deactivate"}));
        }
        if (c.gone == Gone::Destroyed) {
            a.destroy();
            a.destroy();  // destroying again is harmless
        } else {
            a.drop();
        }
        // Twelve frames go past the nine a load takes, so a late answer from a removed advert
        // would show up.
        r.frames(12);
        bool covered = c.when != When::Loading;
        EXPECT_EQ(r.ads->fullScreenShowing(), covered);  // it stays on screen until closed
        EXPECT_EQ(r.ads->closeFullScreen(), covered);
        r.frames(2);
        EXPECT_EQ(r.take(), c.after);
    }
}

TEST(SimAds, ServiceGoneBeforeItsAdvertsAnswers) {
    Rig r(AdsMode::Sim);
    Advert a = make(r, Kind::Interstitial);
    a.load();
    r.ads->initialise([&] { r.trace.push_back("initialised"); });
    // The service goes while a load and the initialise callback are both pending. The advert
    // outlives it, and neither the frames nor a later show() may bring out an event.
    r.ads.reset();
    r.frames(12);
    a.show();
    r.frames(2);
    EXPECT_EQ(r.take(), Trace{});
}

TEST(SimAds, BannerShownWhileAShownBannerLives) {
    for (AdsMode mode : {AdsMode::Sim, AdsMode::Unfilled}) {
        const bool fills = mode == AdsMode::Sim;
        Rig r(mode);
        auto& sim = dynamic_cast<const SimulatedAds&>(*r.ads);
        auto b = r.ads->createBanner();
        b->setAdUnitId("unit");
        b->setAdaptiveSize();
        b->placeBottomCentre();
        EXPECT_FALSE(r.ads->bannerShown());
        b->load();
        b->show();
        EXPECT_TRUE(r.ads->bannerShown());
        // Shown and filled are separate: show() counts at once, while filled has to wait for the
        // load to answer and stays false if the network has no advert.
        EXPECT_FALSE(sim.bannerFilled());
        r.frames(10);
        EXPECT_TRUE(r.ads->bannerShown());  // even an unfilled one
        EXPECT_EQ(sim.bannerFilled(), fills);
        b->destroy();
        EXPECT_FALSE(r.ads->bannerShown());
        b->show();  // a destroyed view cannot come back
        EXPECT_FALSE(r.ads->bannerShown());

        // This banner is never loaded, yet show() alone makes it count. Releasing the last handle
        // hides it just as destroy() does.
        auto other = r.ads->createBanner();
        other->show();
        EXPECT_TRUE(r.ads->bannerShown());
        other.reset();
        EXPECT_FALSE(r.ads->bannerShown());
    }
}

TEST(NoAds, NothingExistsAndNothingAnswers) {
    Rig r(AdsMode::None);
    r.ads->setup();
    bool called = false;
    // The callback is dropped, not delayed: after twenty frames it hasn't run and the queue is
    // still empty.
    r.ads->initialise([&] { called = true; });
    EXPECT_FALSE(r.ads->exists());
    EXPECT_FALSE(r.ads->supportsNetwork());
    EXPECT_FALSE(r.ads->interstitialsSupported());
    EXPECT_FALSE(r.ads->rewardedSupported());
    EXPECT_EQ(r.ads->createBanner(), nullptr);
    EXPECT_EQ(r.ads->createInterstitial(), nullptr);
    EXPECT_EQ(r.ads->createRewarded(), nullptr);
    EXPECT_EQ(dynamic_cast<SimulatedAds*>(r.ads.get()), nullptr);
    r.frames(20);
    EXPECT_FALSE(called);
    EXPECT_TRUE(r.posted.empty());
    EXPECT_FALSE(r.ads->fullScreenShowing());
    EXPECT_FALSE(r.ads->bannerShown());
    EXPECT_FALSE(r.ads->closeFullScreen());
}

TEST(AdsMode, ParsesTheThreeNames) {
    EXPECT_EQ(parseAdsMode("none"), AdsMode::None);
    EXPECT_EQ(parseAdsMode("sim"), AdsMode::Sim);
    EXPECT_EQ(parseAdsMode("unfilled"), AdsMode::Unfilled);
    // Names must match exactly: a capital letter, a longer word that starts with "sim" or a
    // trailing space gives no mode at all, not a default.
    for (const char* bad : {"", "Sim", "simulated", "none "}) EXPECT_EQ(parseAdsMode(bad), std::nullopt) << bad;
}

}  // namespace
