#pragma once
// The three advert providers:
//   none      no advert service on the device;
//   sim       a simulated network on virtual time: initialising answers after the current step,
//             a load succeeds 300 ms after it is asked for (a request while loaded changes
//             nothing), a shown advert is used up; showing a full-screen advert sends the app's
//             deactivate event and closing it the stage's and the app's activate events;
//   unfilled  the service exists and supports the network, but every load fails with code 3.
// The sim and unfilled providers draw their adverts on the stage (ads_pictures.h).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ads.h"
#include "platform/services/lifecycle.h"
#include "platform/time/timers.h"

namespace vm {

class Stage;

enum class AdsMode { None, Sim, Unfilled };
std::optional<AdsMode> parseAdsMode(std::string_view s);

struct AdContext {
    Timers& timers;
    // Queues a platform event for the start of the next display frame.
    std::function<void(std::function<void()>)> post;
    AppLifecycle& app;
    // Where the adverts are drawn, as overlays; it must outlive the service. With none, nothing
    // is drawn and the adverts behave just the same.
    Stage* stage = nullptr;
};

std::unique_ptr<AdService> makeAdService(AdsMode mode, AdContext ctx);

// The sim and unfilled providers are SimulatedAds (dynamic_cast the service to reach them); they
// tell what they have on screen.
class SimulatedAds : public AdService {
public:
    // "interstitial" or "rewarded" while a full-screen advert is on screen, else "".
    virtual std::string_view fullScreenKind() const = 0;
    // A shown banner holds a loaded advert; an unfilled one draws nothing.
    virtual bool bannerFilled() const = 0;
};

}  // namespace vm
