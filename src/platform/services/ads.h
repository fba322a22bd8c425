#pragma once
// The advert service for the ad network: banner views, interstitials and rewarded videos. Its
// events arrive on the display thread between other callbacks. Full-screen adverts cover the
// game and, as on a phone, send the app's deactivate event when shown and the stage's and the
// app's activate events when closed.
#include <functional>
#include <memory>
#include <string>

namespace vm {

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(int code)> error;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    BannerEvents events;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void setAdaptiveSize() = 0;
    virtual void placeBottomCentre() = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

struct InterstitialEvents {
    std::function<void()> loaded;
    std::function<void(int code)> error;
    std::function<void()> shown;
    std::function<void(int code)> failedToShow;
    std::function<void()> dismissed;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;
    InterstitialEvents events;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

struct RewardedEvents {
    std::function<void()> loaded;
    std::function<void(int code)> error;
    std::function<void()> shown;
    std::function<void()> dismissed;
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    RewardedEvents events;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual bool exists() const = 0;  // the service is on the device
    virtual bool supportsNetwork() const = 0;
    virtual void setup() = 0;
    virtual void initialise(std::function<void()> onInitialised) = 0;
    virtual std::shared_ptr<BannerView> createBanner() = 0;  // may give none
    virtual bool interstitialsSupported() const = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
    virtual bool rewardedSupported() const = 0;
    virtual std::shared_ptr<RewardedVideo> createRewarded() = 0;

    // What is on screen, for tests and the scenario runner.
    virtual bool fullScreenShowing() const = 0;
    virtual bool bannerShown() const = 0;  // a banner view exists and has been shown
    // Closes the full-screen advert on screen; false when there is none.
    virtual bool closeFullScreen() = 0;
};

}  // namespace vm
