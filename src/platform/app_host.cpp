/*
 * Ties the advert service to the runtime's timers, task queue and stage, then passes the runtime
 * to the game factory.
 */
#include "platform/app_host.h"

#include <utility>

namespace vm {

AppHost::AppHost(const Library& library, Services services, AdsMode ads, AppLifecycle& app,
                 const GameFactory& factory) {
    runtime_ = std::make_unique<Runtime>(library, services);
    Runtime* rt = runtime_.get();
    ads_ = makeAdService(ads, AdContext{rt->timers(), [rt](std::function<void()> f) { rt->post(std::move(f)); }, app,
                                        &rt->stage()});
    // Set before the factory runs, so the game can reach the adverts while it is being
    // constructed.
    runtime_->services().ads = ads_.get();
    game_ = factory(*runtime_);
}

AppHost::~AppHost() {
    game_.reset();
    ads_.reset();
    runtime_.reset();
}

}  // namespace vm
