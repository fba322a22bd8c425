#pragma once
// One-shot and repeating timers in milliseconds on virtual time. Timers due by a display frame
// fire in due-time order; equal due times fire in the order they were set.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/time/clock.h"
#include "platform/time/dispatch.h"
#include "platform/time/lifetime.h"

namespace vm {

using TimerId = uint64_t;  // 0 is never a timer

class Timers {
public:
    Timers(const FrameClock& clock, Dispatch& dispatch) : clock_(clock), dispatch_(dispatch) {}

    TimerId once(double ms, std::function<void()> fn, LifeToken owner = {});
    TimerId every(double ms, std::function<void()> fn, LifeToken owner = {});
    void cancel(TimerId id);
    bool active(TimerId id) const;
    size_t pending() const { return live_; }

    // Fires every timer due at or before the clock's present time.
    void fireDue();

private:
    struct Slot {
        std::function<void()> fn;
        LifeToken owner;
        int64_t periodUs = 0;  // 0 for one-shot
        uint32_t gen = 0;
        bool active = false;
    };
    struct Entry {
        int64_t due;
        uint64_t seq;
        uint32_t slot, gen;
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    TimerId add(double ms, std::function<void()> fn, LifeToken owner, bool repeat);
    void push(int64_t due, uint32_t slot);
    void release(uint32_t slot);

    const FrameClock& clock_;
    Dispatch& dispatch_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Entry> heap_;
    uint64_t seq_ = 0;
    size_t live_ = 0;
};

}  // namespace vm
