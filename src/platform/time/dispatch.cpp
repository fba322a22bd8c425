#include "platform/time/dispatch.h"

namespace vm {

void Dispatch::defer(std::function<void()> fn) {
    deferred_.push_back(std::move(fn));
    if (depth_ == 0) drain();
}

void Dispatch::drain() {
    if (draining_) return;  // an outer drain is already emptying the queue
    draining_ = true;
    while (!deferred_.empty()) {
        auto fn = std::move(deferred_.front());
        deferred_.pop_front();
        // Each deferred piece of work is a top-level callback of its own: what it defers runs
        // right after it, before the rest of the queue.
        Depth d(depth_);
        fn();
    }
    draining_ = false;
}

}  // namespace vm
