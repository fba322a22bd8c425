#pragma once
// The runtime: the asset library, the display tree, time, input and the services, and the order
// of one display frame:
//   1. queued input and platform events, in arrival order;
//   2. timers due by then, in due-time order (equal due times in the order they were set);
//   3. tween steps and their completions;
//   4. per-frame callbacks;
//   5. every playing clip advances one frame, parents before children, in display order;
//   6. the backend draws the frame.
// Each callback is one top-level callback; work it defers runs before the next one.
#include <deque>
#include <functional>
#include <memory>

#include "platform/display/stage.h"
#include "platform/display/symbol.h"
#include "platform/input/pointer_input.h"
#include "platform/services/ads.h"
#include "platform/services/browser.h"
#include "platform/services/lifecycle.h"
#include "platform/services/log.h"
#include "platform/services/network.h"
#include "platform/services/sound.h"
#include "platform/services/store.h"
#include "platform/time/clock.h"
#include "platform/time/timers.h"
#include "platform/time/tweens.h"

namespace vm {

// The services a backend supplies. All must outlive the runtime's game.
struct Services {
    DebugLog* log = nullptr;
    SoundService* sound = nullptr;
    StoreProvider* stores = nullptr;
    NetworkStatus* network = nullptr;
    Browser* browser = nullptr;
    AppLifecycle* app = nullptr;
    AdService* ads = nullptr;
};

class Runtime {
public:
    Runtime(const Library& library, Services services);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Library& library() const { return library_; }
    Services& services() { return services_; }
    DebugLog& log() { return *services_.log; }
    SoundService& sound() { return *services_.sound; }
    StoreProvider& stores() { return *services_.stores; }
    NetworkStatus& network() { return *services_.network; }
    Browser& browser() { return *services_.browser; }
    AppLifecycle& app() { return *services_.app; }
    AdService& ads() { return *services_.ads; }

    FrameClock& clock() { return clock_; }
    Stage& stage() { return stage_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    PointerInput& input() { return input_; }

    // Queues a platform event for the start of the next display frame.
    void post(std::function<void()> event);
    // Queues pointer input; delivered with the platform events in arrival order.
    void pointer(PointerInput::Kind kind, Point stagePoint);

    // Runs one display frame (steps 1 to 5).
    void step();
    // Advances virtual time by ms, running the display frames due within it.
    void advance(double ms);
    // Moves the time reached by advance() on by ms and returns it, for callers that step the
    // frames up to it themselves (and may stop early).
    int64_t extendHorizon(double ms);

private:
    const Library& library_;
    Services services_;
    FrameClock clock_;
    Stage stage_;
    Timers timers_;
    Tweens tweens_;
    PointerInput input_;
    std::deque<std::function<void()>> events_;
    int64_t horizonUs_ = 0;  // virtual time reached by advance(), possibly between frames
};

// The program the runtime runs: created once the runtime exists, destroyed before it.
class Game {
public:
    virtual ~Game() = default;
};
using GameFactory = std::function<std::unique_ptr<Game>(Runtime&)>;

}  // namespace vm
