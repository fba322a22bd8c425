/*
 * Turns a mode's name into an AdsMode and a mode into a service, with an inert service standing
 * for "none" so that callers get an object to ask in every mode.
 */
#include "platform/services/ads_providers.h"

namespace vm {

namespace ads_detail {
std::unique_ptr<AdService> makeSimulated(AdContext ctx, bool fills);  // ads_sim.cpp
}

namespace {

// No advert service on the device: nothing exists, nothing is ever created or called back.
class NoAds : public AdService {
public:
    bool exists() const override { return false; }
    bool supportsNetwork() const override { return false; }
    void setup() override {}
    void initialise(std::function<void()>) override {}
    // The service itself is never null, but its adverts are, so callers must check what the create
    // methods return.
    std::shared_ptr<BannerView> createBanner() override { return nullptr; }
    bool interstitialsSupported() const override { return false; }
    std::shared_ptr<Interstitial> createInterstitial() override { return nullptr; }
    bool rewardedSupported() const override { return false; }
    std::shared_ptr<RewardedVideo> createRewarded() override { return nullptr; }
    bool fullScreenShowing() const override { return false; }
    bool bannerShown() const override { return false; }
    bool closeFullScreen() override { return false; }
};

}  // namespace

std::optional<AdsMode> parseAdsMode(std::string_view s) {
    if (s == "none") return AdsMode::None;
    if (s == "sim") return AdsMode::Sim;
    if (s == "unfilled") return AdsMode::Unfilled;
    // Names match exactly, case included: "Sim" or an empty string gives no mode, and the caller
    // picks what happens then.
    return std::nullopt;
}

std::unique_ptr<AdService> makeAdService(AdsMode mode, AdContext ctx) {
    switch (mode) {
        // Both simulated modes share one implementation; the flag alone decides whether a load
        // succeeds.
        case AdsMode::Sim: return ads_detail::makeSimulated(std::move(ctx), true);
        case AdsMode::Unfilled: return ads_detail::makeSimulated(std::move(ctx), false);
        case AdsMode::None: break;
    }
    return std::make_unique<NoAds>();
}

}  // namespace vm
