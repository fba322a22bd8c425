/*
 * Moves clip coordinates along timed curves measured on the frame clock. start() records the
 * present value and time, stepAll() turns elapsed time into a position through ease(), and
 * cancel() only marks an entry. Marked entries stay in tweens_ until stepAll() has finished its
 * loop, so indices hold while completions run.
 */
#include "platform/time/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vm {

double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Ease::QuadOut:
            // At t = 0.5 this gives 0.75: fast at first, slowing into the target.
            return -t * (t - 2);
        case Ease::SineIn:
            return 1 - std::cos(t * std::numbers::pi / 2);
        case Ease::Linear:
            return t;
    }
    return t;
}

static double get(const Clip& c, TweenProp p) { return p == TweenProp::X ? c.x() : c.y(); }
static void set(Clip& c, TweenProp p, double v) { p == TweenProp::X ? c.setX(v) : c.setY(v); }

TweenId Tweens::start(const Clip& clip, TweenProp prop, double to, double seconds, Ease e, std::function<void()> done,
                      LifeToken owner) {
    TweenId id = next_++;
    // A negative duration becomes 0, which puts the clip on its target at the next step.
    int64_t dur = std::max<int64_t>(0, int64_t(std::llround(seconds * 1e6)));
    tweens_.push_back({id, clip, prop, get(clip, prop), to, clock_.nowUs(), dur, e, std::move(done), owner, false});
    return id;
}

void Tweens::cancel(TweenId id) {
    for (auto& t : tweens_)
        if (t.id == id) t.cancelled = true;
}

void Tweens::stepAll() {
    const int64_t now = clock_.nowUs();
    size_t count = tweens_.size();  // tweens started by a completion first step next frame
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.cancelled) continue;
        // A dead owner ends the tween where it stands, with no final position and no completion.
        if (!t.owner.alive()) {
            t.cancelled = true;
            continue;
        }
        double p = t.durationUs > 0 ? double(now - t.startUs) / double(t.durationUs) : 1.0;
        if (p >= 1) {
            set(t.clip, t.prop, t.to);
            t.cancelled = true;  // finished
            if (t.done) {
                // The callback may call start(), which can reallocate tweens_ and leave t
                // dangling, so it is moved out first and t is not touched afterwards.
                auto done = std::move(t.done);
                dispatch_.run([&] { done(); });
            }
        } else {
            set(t.clip, t.prop, t.from + (t.to - t.from) * ease(t.curve, p));
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; });
}

}  // namespace vm
