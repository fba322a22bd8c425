#pragma once
// Tweens move a clip's x or y to a target over a duration. They are stepped once per display
// frame; the completion callback runs as its own top-level callback, also when the clip has left
// the tree meanwhile (a flight's completion unlocks input, which must never be lost).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display/clip.h"
#include "platform/time/clock.h"
#include "platform/time/dispatch.h"
#include "platform/time/lifetime.h"

namespace vm {

enum class Ease { QuadOut, SineIn, Linear };
double ease(Ease e, double t);  // t in 0..1

enum class TweenProp { X, Y };

using TweenId = uint64_t;

class Tweens {
public:
    Tweens(const FrameClock& clock, Dispatch& dispatch) : clock_(clock), dispatch_(dispatch) {}

    // Starts from the clip's present value. Ease::QuadOut is the default curve.
    TweenId start(const Clip& clip, TweenProp prop, double to, double seconds, Ease e = Ease::QuadOut,
                  std::function<void()> done = {}, LifeToken owner = {});
    void cancel(TweenId id);
    size_t running() const { return tweens_.size(); }

    void stepAll();

private:
    struct Tween {
        TweenId id;
        Clip clip;
        TweenProp prop;
        double from, to;
        int64_t startUs, durationUs;
        Ease curve;
        std::function<void()> done;
        LifeToken owner;
        bool cancelled = false;
    };
    const FrameClock& clock_;
    Dispatch& dispatch_;
    std::vector<Tween> tweens_;
    TweenId next_ = 1;
};

}  // namespace vm
