/*
 * Timers live in reusable slots, while a heap keeps their due times with the earliest on top.
 * Cancelling frees the slot and raises its generation but leaves the heap entry, which fireDue()
 * drops once it surfaces. Callbacks run through Dispatch, so when fireDue() is called outside any
 * callback, work they defer finishes before the next timer fires.
 */
#include "platform/time/timers.h"

#include <algorithm>
#include <cmath>

namespace vm {

namespace {
int64_t toUs(double ms) { return ms > 0 ? int64_t(std::llround(ms * 1000.0)) : 0; }
// The slot is stored plus one: slot 0 at generation 0 gives id 1, leaving 0 to mean no timer.
constexpr TimerId makeId(uint32_t slot, uint32_t gen) { return (uint64_t(gen) << 32) | (uint64_t(slot) + 1); }
}  // namespace

TimerId Timers::once(double ms, std::function<void()> fn, LifeToken owner) {
    return add(ms, std::move(fn), owner, false);
}

TimerId Timers::every(double ms, std::function<void()> fn, LifeToken owner) {
    return add(ms, std::move(fn), owner, true);
}

TimerId Timers::add(double ms, std::function<void()> fn, LifeToken owner, bool repeat) {
    if (!fn) return 0;
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.fn = std::move(fn);
    s.owner = owner;
    // A repeating timer never fires more than once per millisecond of its period.
    s.periodUs = repeat ? std::max<int64_t>(toUs(ms), 1000) : 0;
    s.active = true;
    ++live_;
    push(clock_.nowUs() + (repeat ? s.periodUs : toUs(ms)), slot);
    return makeId(slot, s.gen);
}

void Timers::push(int64_t due, uint32_t slot) {
    heap_.push_back({due, seq_++, slot, slots_[slot].gen});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void Timers::release(uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.active) return;
    s.active = false;
    s.fn = nullptr;
    s.owner = {};
    ++s.gen;  // stale heap entries and ids no longer match
    free_.push_back(slot);
    --live_;
}

void Timers::cancel(TimerId id) {
    if (id == 0) return;
    uint32_t slot = uint32_t(id & 0xffffffffu) - 1, gen = uint32_t(id >> 32);
    // An id kept after its timer ended has an old generation, so it cannot cancel the slot's next
    // user.
    if (slot < slots_.size() && slots_[slot].gen == gen) release(slot);
}

bool Timers::active(TimerId id) const {
    if (id == 0) return false;
    uint32_t slot = uint32_t(id & 0xffffffffu) - 1, gen = uint32_t(id >> 32);
    return slot < slots_.size() && slots_[slot].gen == gen && slots_[slot].active && slots_[slot].owner.alive();
}

void Timers::fireDue() {
    const int64_t now = clock_.nowUs();
    // Entries pushed during the loop count too: a 10 ms repeating timer set at 0 fires for 10, 20
    // and 30 ms in one call at 33.333 ms.
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Entry e = heap_.back();
        heap_.pop_back();
        Slot& s = slots_[e.slot];
        if (!s.active || s.gen != e.gen) continue;  // cancelled
        if (!s.owner.alive()) {
            release(e.slot);
            continue;
        }
        uint32_t gen = s.gen;
        bool repeat = s.periodUs > 0;
        // Moved out first, since the callback may grow slots_ or reuse this slot while it runs.
        std::function<void()> fn = std::move(s.fn);
        if (repeat) {
            // Re-armed before it runs, so the period does not drift and the callback may cancel it.
            push(e.due + s.periodUs, e.slot);
        } else {
            release(e.slot);
        }
        dispatch_.run([&] { fn(); });
        // `s` may have moved if the callback added timers; look the slot up again.
        if (repeat) {
            Slot& again = slots_[e.slot];
            // A callback that cancelled its own timer raised the generation, so its function is
            // not put back.
            if (again.active && again.gen == gen) again.fn = std::move(fn);
        }
    }
}

}  // namespace vm
