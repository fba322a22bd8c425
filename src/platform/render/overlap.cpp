#include "platform/render/overlap.h"

#include <cmath>

#include "platform/display/node.h"

namespace vm {

namespace {

constexpr IRect kEverywhere{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};
// A clip asked for again, unchanged, outside what was drawn of it is drawn whole if it is no
// larger than kWholePixels, else this far around the pixels asked for.
constexpr int kMargin = 64;
constexpr long kWholePixels = 512 * 512;
// Moves beyond this many pixels are drawn anew rather than shifted.
constexpr double kMaxShift = 1 << 24;

IRect hull(const IRect& a, const IRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool contains(const IRect& outer, const IRect& inner) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Whether `to` is `from` moved by a whole number of pixels (small enough to shift a rectangle by).
bool wholeShift(double from, double to) {
    const double d = to - from;
    return std::abs(d) <= kMaxShift && d == std::floor(d) && from + d == to;
}

}  // namespace

bool OverlapTester::place(const Clip& c, Placed& out) {
    std::shared_ptr<Node> n = c.node();
    if (!n) return false;
    chain_.clear();
    for (const Node* p = n.get(); p; p = p->parent) {
        if (!p->visible) return false;
        chain_.push_back(p);
    }
    out.clip = kEverywhere;
    Transform t;
    for (size_t i = chain_.size(); i-- > 0;) {
        const Node* p = chain_[i];
        t = p->local().then(t);
        if (i > 0 && p->mask) out.clip = out.clip.intersect(IRect::centresIn(t.apply(*p->mask)));
    }
    out.toStage = t;
    out.bounds = painter_.drawnBounds(*n, t);
    out.node = std::move(n);
    return !out.clip.empty() && !out.bounds.empty();
}

// Appends the state of n and its subtree to states_ (from index count on), depth first.
void OverlapTester::record(const Node& n, bool root, size_t& count) {
    if (count == states_.size()) states_.emplace_back();
    NodeState& s = states_[count++];
    s.node = &n;
    s.symbol = n.symbol;
    s.shapes = n.symbol ? n.symbol->shapes.data() : nullptr;
    s.shapeCount = n.symbol ? n.symbol->shapes.size() : 0;
    s.children = n.children.size();
    s.frame = n.frame;
    if (root) {
        s.x = s.y = s.scaleX = s.scaleY = s.alpha = 0;
        s.visible = true;
    } else {
        s.x = n.x, s.y = n.y, s.scaleX = n.scaleX, s.scaleY = n.scaleY, s.alpha = n.alpha;
        s.visible = n.visible;
    }
    s.mask = n.mask;
    s.glow = n.glow;
    if (n.isText()) {
        s.text = n.text;
        s.textBox = n.textBox;
        s.textSize = n.textStyle.size;
        s.textColor = n.textStyle.color;
        s.textAlign = int(n.textStyle.align);
        s.textBold = n.textStyle.bold;
    } else {
        s.text.clear();
        s.textBox = {};
        s.textSize = 0;
        s.textColor = {};
        s.textAlign = 0;
        s.textBold = false;
    }
    for (const auto& c : n.children) record(*c, false, count);
}

OverlapTester::View OverlapTester::coverage(const Placed& p, const IRect& area) {
    size_t count = 0;
    record(*p.node, true, count);
    states_.resize(count);

    Coverage* entry = nullptr;
    for (Coverage& c : remembered_)
        if (c.node.lock() == p.node) entry = &c;
    bool unchanged = false;
    if (entry) {
        Coverage& e = *entry;
        const Transform& t = p.toStage;
        unchanged = t.sx == e.sx && t.sy == e.sy && wholeShift(e.tx, t.tx) && wholeShift(e.ty, t.ty) &&
                    e.states == states_;
        if (unchanged) {  // the pixels drawn then, moved by whole pixels
            const int sx = int(t.tx - e.tx), sy = int(t.ty - e.ty);
            const IRect at{e.region.x0 + sx, e.region.y0 + sy, e.region.x1 + sx, e.region.y1 + sy};
            if (contains(at, area)) {
                e.used = ++uses_;
                return {e.covered.data(), e.region.width(), at.x0, at.y0};
            }
        }
    } else {
        entry = &remembered_[0];
        for (Coverage& c : remembered_)
            if (c.used < entry->used) entry = &c;
    }

    // Drawn anew: just the pixels asked for when it changed (it may well change again), all of it
    // when it is asked for again unchanged somewhere else (or, when it is large, the pixels asked
    // for and some way around them).
    Coverage& e = *entry;
    IRect region = area;
    if (unchanged) {
        const IRect whole = hull(IRect::touching(p.bounds), area);
        region = long(whole.width()) * whole.height() <= kWholePixels ? whole
                                                                      : area.grow(kMargin, kMargin).intersect(whole);
    }
    layer_.resize(region.width(), region.height());
    Surface s{&layer_, region.x0, region.y0};
    painter_.drawClip(*p.node, p.toStage, 1.0f, s, region);
    const size_t n = size_t(region.width()) * region.height();
    e.covered.resize(n);
    const uint8_t* px = layer_.bytes().data();
    for (size_t i = 0; i < n; ++i) e.covered[i] = px[i * 4 + 3] > kOverlapAlphaThreshold ? 1 : 0;
    e.node = p.node;
    e.states = states_;
    e.sx = p.toStage.sx, e.sy = p.toStage.sy, e.tx = p.toStage.tx, e.ty = p.toStage.ty;
    e.region = region;
    e.used = ++uses_;
    return {e.covered.data(), region.width(), region.x0, region.y0};
}

bool OverlapTester::overlap(const Clip& a, const Clip& b) {
    painter_.setStageScale(1, 1);
    Placed pa, pb;
    if (!place(a, pa) || !place(b, pb)) return false;
    IRect area = IRect::touching(pa.bounds.intersection(pb.bounds)).intersect(pa.clip).intersect(pb.clip);
    if (area.empty()) return false;
    const int w = area.width();
    // b is drawn only when a covers a pixel here.
    const View va = coverage(pa, area);
    bool any = false;
    for (int y = area.y0; y < area.y1 && !any; ++y) {
        const uint8_t* ra = &va.covered[size_t(y - va.y0) * va.stride + (area.x0 - va.x0)];
        uint8_t row = 0;
        for (int i = 0; i < w; ++i) row |= ra[i];
        any = row != 0;
    }
    if (!any) return false;
    const View vb = coverage(pb, area);
    for (int y = area.y0; y < area.y1; ++y) {
        const uint8_t* ra = &va.covered[size_t(y - va.y0) * va.stride + (area.x0 - va.x0)];
        const uint8_t* rb = &vb.covered[size_t(y - vb.y0) * vb.stride + (area.x0 - vb.x0)];
        uint8_t row = 0;
        for (int i = 0; i < w; ++i) row |= ra[i] & rb[i];
        if (row) return true;
    }
    return false;
}

bool pixelOverlap(const Clip& a, const Clip& b) {
    static OverlapTester tester;
    return tester.overlap(a, b);
}

}  // namespace vm
