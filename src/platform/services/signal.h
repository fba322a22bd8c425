#pragma once
// A platform event with keyed subscribers: subscribing a key that is subscribed already has no
// effect, so handlers attached again and again never multiply. A subscriber tied to a Lifetime
// is dropped once it has ended.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/lifetime.h"

namespace vm {

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    void subscribe(std::string key, Fn fn, LifeToken owner = {}) {
        for (auto& s : subs_)
            if (!s.removed && s.key == key) return;
        subs_.push_back({std::move(key), std::move(fn), owner, false});
    }
    void unsubscribe(std::string_view key) {
        for (auto& s : subs_)
            if (s.key == key) s.removed = true;
    }
    bool subscribed(std::string_view key) const {
        for (auto& s : subs_)
            if (!s.removed && s.key == key && s.owner.alive()) return true;
        return false;
    }
    size_t size() const {
        size_t n = 0;
        for (auto& s : subs_) n += !s.removed && s.owner.alive();
        return n;
    }
    // Calls the subscribers present when the event started, in subscription order.
    void emit(Args... args) {
        ++depth_;
        size_t n = subs_.size();
        for (size_t i = 0; i < n && i < subs_.size(); ++i) {
            if (subs_[i].removed || !subs_[i].owner.alive()) continue;
            Fn fn = subs_[i].fn;  // the handler may unsubscribe itself
            fn(args...);
        }
        if (--depth_ == 0) std::erase_if(subs_, [](const Sub& s) { return s.removed || !s.owner.alive(); });
    }

private:
    struct Sub {
        std::string key;
        Fn fn;
        LifeToken owner;
        bool removed;
    };
    std::vector<Sub> subs_;
    int depth_ = 0;
};

}  // namespace vm
