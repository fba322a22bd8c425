#pragma once
// One thread runs every callback, one at a time. A "top-level callback" is one tap, one timer, one
// tween completion, one clip's arrival on a frame or one platform event. Work deferred during it
// (frame handlers attached to the frame their clip shows, platform events posted "after the
// current step") runs right after it returns, before the next event is handled.
#include <cstdint>
#include <deque>
#include <functional>

namespace vm {

class Dispatch {
public:
    // Runs fn as a top-level callback, or inline when already inside one.
    template <class F>
    void run(F&& fn) {
        if (depth_ > 0) {
            fn();
            return;
        }
        {
            Depth d(depth_);
            fn();
        }
        drain();
    }

    // Queues fn to run after the current top-level callback (at once if there is none).
    void defer(std::function<void()> fn);
    bool inCallback() const { return depth_ > 0; }

private:
    struct Depth {
        explicit Depth(int& d) : d_(d) { ++d_; }
        ~Depth() { --d_; }
        int& d_;
    };
    void drain();
    int depth_ = 0;
    bool draining_ = false;
    std::deque<std::function<void()>> deferred_;
};

}  // namespace vm
