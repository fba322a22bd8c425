// The simulated advert network on virtual time. Nothing it does calls the game back inside the
// game's own call: answers come from a timer or are posted to the start of the next display
// frame. Adverts are reached from those answers only through weak pointers, so an advert the
// game destroyed or dropped, or a service that is gone, is never called into. What is on screen
// is drawn on the stage by AdPictures.
#include <optional>
#include <vector>

#include "platform/services/ads_pictures.h"
#include "platform/services/ads_providers.h"

namespace vm {

namespace {

constexpr double kLoadMs = 300;  // how long a load takes
constexpr int kNotLoaded = 1;    // failedToShow: nothing loaded to show
constexpr int kBusy = 2;         // failedToShow: another full-screen advert is on screen
constexpr int kNoFill = 3;       // error: the network had no advert

template <class Fn, class... A>
void call(const Fn& fn, A... args) {
    if (!fn) return;
    Fn copy = fn;  // the handler may replace itself
    copy(args...);
}

class SimBanner;

struct Core {
    Core(AdContext ctx, bool fills)
        : timers(ctx.timers), post(std::move(ctx.post)), app(ctx.app), fills(fills), pictures(ctx.stage, ctx.timers) {}

    // Takes the full-screen advert off the screen, as the user's close does; false when there is none.
    bool closeFullScreen() {
        if (!onScreen) return false;
        auto dismissed = std::move(onScreen->dismissed);
        onScreen.reset();
        pictures.hideFullScreen();
        post(std::move(dismissed));
        post([app = &app] { app->stageActivate.emit(); });
        post([app = &app] { app->activate.emit(); });
        return true;
    }

    Timers& timers;
    std::function<void(std::function<void()>)> post;
    AppLifecycle& app;
    bool fills;

    struct OnScreen {
        std::string_view kind;
        std::function<void()> dismissed;  // delivers the advert's dismissed event, if it still may
    };
    std::optional<OnScreen> onScreen;
    std::vector<std::weak_ptr<SimBanner>> banners;
    AdPictures pictures;
};

// Loading, common to every kind of advert.
class SimAdvert : public std::enable_shared_from_this<SimAdvert> {
public:
    explicit SimAdvert(std::weak_ptr<Core> core) : core_(std::move(core)) {}
    virtual ~SimAdvert() = default;

protected:
    void requestLoad() {
        auto core = core_.lock();
        if (!core || destroyed_ || loaded_ || loading_) return;
        loading_ = true;
        std::weak_ptr<SimAdvert> me = weak_from_this();
        timer_ = core->timers.once(kLoadMs, [me] {
            if (auto a = me.lock()) a->loadDone();
        });
    }

    void markDestroyed() {
        if (destroyed_) return;
        destroyed_ = true;
        loaded_ = false;
        if (loading_)
            if (auto core = core_.lock()) core->timers.cancel(timer_);
        loading_ = false;
    }

    // Runs f on this advert at the start of the next display frame, unless it has been dropped
    // or destroyed by then.
    template <class Self, class F>
    void later(F f) {
        auto core = core_.lock();
        if (!core) return;
        core->post(deliver<Self>(std::move(f)));
    }

    template <class Self, class F>
    std::function<void()> deliver(F f) {
        std::weak_ptr<SimAdvert> me = weak_from_this();
        return [me, f = std::move(f)] {
            auto a = me.lock();
            if (!a || a->destroyed_) return;
            f(static_cast<Self&>(*a));
        };
    }

    virtual void onLoaded() = 0;
    virtual void onLoadFailed(int code) = 0;

    std::weak_ptr<Core> core_;
    std::string adUnit_;
    bool loading_ = false;
    bool loaded_ = false;
    bool destroyed_ = false;

private:
    void loadDone() {
        if (!loading_ || destroyed_) return;
        loading_ = false;
        auto core = core_.lock();
        if (!core) return;
        if (core->fills) {
            loaded_ = true;
            onLoaded();
        } else {
            onLoadFailed(kNoFill);
        }
    }

    TimerId timer_ = 0;
};

class SimBanner : public BannerView, public SimAdvert {
public:
    using SimAdvert::SimAdvert;
    ~SimBanner() override {
        if (auto core = core_.lock()) core->pictures.hideBanner(this);
    }
    void setAdUnitId(const std::string& id) override { adUnit_ = id; }
    // Every banner is drawn adaptive at the bottom centre.
    void setAdaptiveSize() override {}
    void placeBottomCentre() override {}
    void load() override { requestLoad(); }
    void show() override {
        if (!destroyed_) shown_ = true;
        draw();
    }
    void destroy() override {
        markDestroyed();
        shown_ = false;
        draw();
    }
    bool shown() const { return shown_ && !destroyed_; }
    bool filled() const { return shown() && loaded_; }

private:
    // The strip is on screen while the banner is shown and filled; unfilled, nothing is drawn.
    void draw() {
        auto core = core_.lock();
        if (!core) return;
        if (filled()) core->pictures.showBanner(this);
        else core->pictures.hideBanner(this);
    }
    void onLoaded() override {
        draw();
        call(events.loaded);
    }
    void onLoadFailed(int code) override { call(events.error, code); }
    bool shown_ = false;
};

// Showing, common to interstitials and rewarded videos.
template <class Base, class Self>
class SimFullScreen : public Base, public SimAdvert {
public:
    using SimAdvert::SimAdvert;
    void setAdUnitId(const std::string& id) override { adUnit_ = id; }
    void load() override { requestLoad(); }
    bool isLoaded() const override { return loaded_ && !destroyed_; }

protected:
    // Puts the advert on screen if it can; false when it cannot (nothing loaded, or another
    // full-screen advert is on screen, or the service is gone) with why in `busy`.
    bool putOnScreen(std::string_view kind, bool& busy) {
        busy = false;
        auto core = core_.lock();
        if (!core || destroyed_ || !loaded_) return false;
        if (core->onScreen) {
            busy = true;
            return false;
        }
        loaded_ = false;  // a shown advert is used up
        core->onScreen = Core::OnScreen{kind, deliver<Self>([](Self& s) { call(s.events.dismissed); })};
        core->pictures.showFullScreen(kind, [w = core_] {
            if (auto c = w.lock()) c->closeFullScreen();
        });
        later<Self>([](Self& s) { call(s.events.shown); });
        core->post([app = &core->app] { app->deactivate.emit(); });
        return true;
    }

    void onLoaded() override { call(this->events.loaded); }
    void onLoadFailed(int code) override { call(this->events.error, code); }
};

class SimInterstitial : public SimFullScreen<Interstitial, SimInterstitial> {
public:
    using SimFullScreen::SimFullScreen;
    void show() override {
        if (destroyed_) return;
        bool busy = false;
        if (putOnScreen("interstitial", busy)) return;
        int code = busy ? kBusy : kNotLoaded;
        later<SimInterstitial>([code](SimInterstitial& s) { call(s.events.failedToShow, code); });
    }
    // Once on screen it stays there until closed, as on a phone, but says nothing more.
    void destroy() override { markDestroyed(); }
};

class SimRewarded : public SimFullScreen<RewardedVideo, SimRewarded> {
public:
    using SimFullScreen::SimFullScreen;
    void show() override {
        bool busy = false;
        putOnScreen("rewarded", busy);  // a rewarded video that cannot show says nothing
    }
};

class SimAds : public SimulatedAds {
public:
    SimAds(AdContext ctx, bool fills)
        : core_(std::make_shared<Core>(std::move(ctx), fills)) {}

    bool exists() const override { return true; }
    bool supportsNetwork() const override { return true; }
    void setup() override {}
    void initialise(std::function<void()> onInitialised) override {
        if (!onInitialised) return;
        std::weak_ptr<Core> core = core_;
        core_->post([core, fn = std::move(onInitialised)] {
            if (core.lock()) fn();
        });
    }

    std::shared_ptr<BannerView> createBanner() override {
        std::erase_if(core_->banners, [](const std::weak_ptr<SimBanner>& b) { return b.expired(); });
        auto b = std::make_shared<SimBanner>(core_);
        core_->banners.push_back(b);
        return b;
    }
    bool interstitialsSupported() const override { return true; }
    std::shared_ptr<Interstitial> createInterstitial() override { return std::make_shared<SimInterstitial>(core_); }
    bool rewardedSupported() const override { return true; }
    std::shared_ptr<RewardedVideo> createRewarded() override { return std::make_shared<SimRewarded>(core_); }

    bool fullScreenShowing() const override { return core_->onScreen.has_value(); }
    bool bannerShown() const override {
        return anyBanner([](const SimBanner& b) { return b.shown(); });
    }
    bool closeFullScreen() override { return core_->closeFullScreen(); }

    std::string_view fullScreenKind() const override { return core_->onScreen ? core_->onScreen->kind : ""; }
    bool bannerFilled() const override {
        return anyBanner([](const SimBanner& b) { return b.filled(); });
    }

private:
    template <class P>
    bool anyBanner(P p) const {
        for (auto& w : core_->banners)
            if (auto b = w.lock(); b && p(*b)) return true;
        return false;
    }

    std::shared_ptr<Core> core_;
};

}  // namespace

namespace ads_detail {
std::unique_ptr<AdService> makeSimulated(AdContext ctx, bool fills) {
    return std::make_unique<SimAds>(std::move(ctx), fills);
}
}  // namespace ads_detail

}  // namespace vm
