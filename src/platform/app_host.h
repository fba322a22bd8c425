#pragma once
// What every backend starts the same way: the runtime over the backend's services, the advert
// provider drawing on its stage, and the game; ended in the reverse order (the game first, so it
// never outlives what it uses).
#include <memory>

#include "platform/runtime.h"
#include "platform/services/ads_providers.h"

namespace vm {

class AppHost {
public:
    // `services` leaves the advert service out: the host makes it from `ads`.
    AppHost(const Library& library, Services services, AdsMode ads, AppLifecycle& app, const GameFactory& factory);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    Runtime& runtime() { return *runtime_; }
    Game* game() { return game_.get(); }
    AdService& ads() { return *ads_; }

private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Game> game_;
};

}  // namespace vm
