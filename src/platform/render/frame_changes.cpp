#include "platform/render/frame_changes.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string_view>

namespace vm {

namespace {

struct Digest {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    void add(uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
    }
    void add(double v) { add(std::bit_cast<uint64_t>(v)); }
    void add(const void* p) { add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    void add(const Rect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
    void add(const IRect& r) { add(uint64_t(uint32_t(r.x0)) << 32 | uint32_t(r.y0)), add(uint64_t(uint32_t(r.x1)) << 32 | uint32_t(r.y1)); }
    void add(const Transform& t) { add(t.sx), add(t.sy), add(t.tx), add(t.ty); }
    void add(const Color& c) { add(uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24); }
};

bool shows(const Node& n) { return n.visible && n.alpha > 0; }

// What a node draws by itself: its symbol's frame (shapes are fixed per symbol) or its text.
void addOwn(Digest& d, const Node& n) {
    d.add(n.symbol);
    if (n.isText()) {
        d.add(uint64_t(std::hash<std::string_view>()(n.text)));
        d.add(n.textStyle.size), d.add(n.textStyle.color), d.add(uint64_t(n.textStyle.align) << 1 | n.textStyle.bold);
        d.add(n.textBox);
    } else {
        d.add(uint64_t(uint32_t(n.frame)));
    }
    d.add(uint64_t(n.mask.has_value()));
    if (n.mask) d.add(*n.mask);
    d.add(uint64_t(n.glow.has_value()));
    if (const auto& g = n.glow) {
        d.add(uint64_t(g->color) << 8 | uint64_t(g->quality) << 2 | uint64_t(g->inner) << 1 | g->knockout);
        d.add(g->alpha), d.add(g->blurX), d.add(g->blurY), d.add(g->strength);
    }
}

// Everything under a glowing node, which is drawn into one layer with it.
void addSubtree(Digest& d, const Node& n) {
    for (const auto& c : n.children) {
        d.add(c.get());
        d.add(uint64_t(shows(*c)));
        if (!shows(*c)) continue;
        d.add(c->local());
        d.add(std::min(1.0, c->alpha));
        addOwn(d, *c);
        addSubtree(d, *c);
        d.add(uint64_t(0xC105E));  // the end of c's children
    }
}

}  // namespace

IRect FrameChanges::boundsOf(const Node& n, const Transform& t, const IRect& clip, uint64_t state) {
    // The same clip in the same place as last frame: its bounds are known.
    const size_t i = current_.size();
    if (i < previous_.size() && previous_[i].node == &n && previous_[i].state == state) return previous_[i].bounds;
    const Rect r = n.glow ? bounds_.drawnBounds(n, t) : bounds_.ownBounds(n, t);
    return IRect::touching(r).intersect(clip);
}

void FrameChanges::walk(const Node& n, const Transform& parentToDevice, float parentAlpha, const IRect& clipIn) {
    if (!shows(n)) return;
    const float alpha = parentAlpha * float(std::min(1.0, n.alpha));
    const Transform t = n.local().then(parentToDevice);
    IRect clip = clipIn;
    // A glow is not cut by its own clip's mask; the content inside it is.
    if (n.mask && !n.glow) clip = clip.intersect(IRect::centresIn(t.apply(*n.mask)));
    Digest d;
    d.add(t);
    d.add(double(alpha));
    d.add(clip);
    addOwn(d, n);
    if (n.glow) addSubtree(d, n);
    const IRect b = boundsOf(n, t, clip, d.h);
    current_.push_back({&n, d.h, b});
    if (n.glow || clip.empty()) return;
    for (const auto& c : n.children) walk(*c, t, alpha, clip);
}

IRect FrameChanges::changedRows(const Stage& stage, int width, int height) {
    const IRect frame{0, 0, width, height};
    const double sx = width / Stage::kWidth, sy = height / Stage::kHeight;
    bounds_.setStageScale(sx, sy);
    current_.clear();
    for (const auto& layer : stage.layers())
        if (layer) walk(*layer, Transform{sx, sy, 0, 0}, 1.0f, frame);
    IRect changed;
    auto add = [&](const IRect& r) {
        if (r.empty()) return;
        changed = changed.empty() ? r
                                  : IRect{std::min(changed.x0, r.x0), std::min(changed.y0, r.y0),
                                          std::max(changed.x1, r.x1), std::max(changed.y1, r.y1)};
    };
    if (!seen_ || width != width_ || height != height_) {
        changed = frame;
    } else {
        // The items alike at both ends; between them, pairs of the same clip where the order of
        // clips has not changed, or everything that was and is drawn there where it has.
        const size_t p = previous_.size(), c = current_.size(), common = std::min(p, c);
        size_t head = 0, tail = 0;
        while (head < common && previous_[head] == current_[head]) ++head;
        while (tail < common - head && previous_[p - 1 - tail] == current_[c - 1 - tail]) ++tail;
        bool sameClips = p == c;
        for (size_t i = head; sameClips && i < p - tail; ++i) sameClips = previous_[i].node == current_[i].node;
        for (size_t i = head; i < p - tail; ++i)
            if (!sameClips || !(previous_[i] == current_[i])) add(previous_[i].bounds);
        for (size_t i = head; i < c - tail; ++i)
            if (!sameClips || !(previous_[i] == current_[i])) add(current_[i].bounds);
    }
    seen_ = true;
    width_ = width, height_ = height;
    previous_.swap(current_);
    changed = changed.intersect(frame);
    return changed.empty() ? IRect{} : IRect{0, changed.y0, width, changed.y1};
}

}  // namespace vm
