#pragma once
// Ownership of callbacks. Whoever registers a timer, tween, listener or frame handler can tie it to
// a Lifetime; once the Lifetime is gone the callback never runs again. A level controller that the
// shell drops therefore cannot be called back into.
#include <memory>
#include <utility>

namespace vm {

// A weak view of a Lifetime. A default token has no owner and is always alive.
class LifeToken {
public:
    LifeToken() = default;
    bool alive() const { return !bound_ || !owner_.expired(); }

private:
    friend class Lifetime;
    explicit LifeToken(std::weak_ptr<const char> w) : owner_(std::move(w)), bound_(true) {}
    std::weak_ptr<const char> owner_;
    bool bound_ = false;
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<const char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeToken token() const { return LifeToken(token_); }
    // Ends every callback tied to this lifetime now, before the owner is destroyed.
    void end() { token_.reset(); }
    bool ended() const { return !token_; }

    // Wraps a callable so that calling it does nothing once this lifetime has ended.
    template <class F>
    auto guard(F f) const {
        return [t = token(), f = std::move(f)](auto&&... args) mutable {
            if (t.alive()) f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const char> token_;
};

}  // namespace vm
