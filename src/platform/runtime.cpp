#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace vm {

Runtime::Runtime(const Library& library, Services services)
    : library_(library),
      services_(services),
      timers_(clock_, stage_.dispatch()),
      tweens_(clock_, stage_.dispatch()),
      input_(stage_) {}

void Runtime::post(std::function<void()> event) { events_.push_back(std::move(event)); }

void Runtime::pointer(PointerInput::Kind kind, Point stagePoint) {
    events_.push_back([this, kind, stagePoint] { input_.handle(kind, stagePoint); });
}

void Runtime::step() {
    clock_.tick();
    stage_.beginFrame();
    // 1. Input and platform events that arrived before this frame; events they post wait for
    // the next frame.
    size_t n = events_.size();
    for (size_t i = 0; i < n && !events_.empty(); ++i) {
        auto ev = std::move(events_.front());
        events_.pop_front();
        stage_.dispatch().run([&] { ev(); });
    }
    timers_.fireDue();          // 2.
    tweens_.stepAll();          // 3.
    stage_.runEnterFrames();    // 4.
    stage_.advanceClips();      // 5.
    stage_.collect();
}

int64_t Runtime::extendHorizon(double ms) {
    // Time between frames is kept, so that waits of 99 ms and then 1 ms reach the frame at 100 ms.
    horizonUs_ = std::max(horizonUs_, clock_.nowUs()) + int64_t(std::llround(std::max(0.0, ms) * 1000.0));
    return horizonUs_;
}

void Runtime::advance(double ms) {
    int64_t until = extendHorizon(ms);
    while (clock_.nextFrameUs() <= until) step();
}

}  // namespace vm
