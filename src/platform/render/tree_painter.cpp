/*
 * Flattens a display tree into a list of items in drawing order, then draws each item within a
 * clip. Callers can list once and draw the items themselves, or use drawNode and drawClip, which
 * list and draw in one go. A glowing clip stays a single item: drawing it lists its content afresh
 * into an offscreen layer, so the code re-enters itself one depth further down. The rasterizer,
 * paint, edge cache, layers and lists are shared by these calls, so two threads cannot draw with
 * one painter at once. The stage scale must be set before listing or measuring, as glow bounds
 * depend on it.
 */
#include "platform/render/tree_painter.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/render/text.h"

namespace vm {

namespace {

Rect grow(const Rect& r, double dx, double dy) { return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy}; }

bool shows(const Node& n) { return n.visible && n.alpha > 0; }

}  // namespace

void TreePainter::drawNode(const Node& n, const Transform& parentToDevice, float parentAlpha, Surface& target,
                           const IRect& clip) {
    if (!shows(n)) return;
    // Only values above 1 are capped: a node alpha of 1.5 under a parent alpha of 0.5 gives 0.5,
    // not 0.75.
    float alpha = parentAlpha * float(std::min(1.0, n.alpha));
    drawClip(n, n.local().then(parentToDevice), alpha, target, clip);
}

void TreePainter::drawClip(const Node& n, const Transform& t, float alpha, Surface& target, const IRect& clipIn) {
    IRect clip = clipIn.intersect(target.rect());
    if (clip.empty() || alpha <= 0) return;
    // This must come before the mask cut, or the mask would trim the halo as well as the content.
    if (n.glow) return drawGlowing(n, t, alpha, target, clip);
    if (n.mask) clip = clip.intersect(IRect::centresIn(t.apply(*n.mask)));
    if (!clip.empty()) drawContent(n, t, alpha, target, clip);
}

void TreePainter::list(const Node& n, const Transform& parentToDevice, float parentAlpha, const IRect& clip,
                       std::vector<Item>& out) {
    if (!shows(n)) return;
    listClip(n, n.local().then(parentToDevice), parentAlpha * float(std::min(1.0, n.alpha)), clip, out);
}

void TreePainter::listClip(const Node& n, const Transform& t, float alpha, const IRect& clipIn,
                           std::vector<Item>& out) {
    if (clipIn.empty() || alpha <= 0) return;
    if (n.glow) {
        // The glow reaches past the clip's mask: drawGlowing cuts the content alone.
        const IRect b = IRect::touching(drawnBounds(n, t)).intersect(clipIn);
        // The item points into the tree and, for shapes, into the symbol, so both must stay alive
        // and unchanged in place until the list has been drawn.
        if (!b.empty()) out.push_back({Item::Kind::Glow, alpha, &n, nullptr, t, clipIn, b});
        return;
    }
    IRect clip = clipIn;
    if (n.mask) clip = clip.intersect(IRect::centresIn(t.apply(*n.mask)));
    if (!clip.empty()) listContent(n, t, alpha, clip, out);
}

void TreePainter::listContent(const Node& n, const Transform& t, float alpha, const IRect& clip,
                              std::vector<Item>& out) {
    if (n.isText()) {
        const IRect b = IRect::touching(ownBounds(n, t)).intersect(clip);
        if (!b.empty()) out.push_back({Item::Kind::Text, alpha, &n, nullptr, t, clip, b});
    } else {
        for (const ShapeSpan& s : n.symbol->shapes) {
            if (!s.covers(n.frame)) continue;
            const IRect b = IRect::touching(ShapePaths::deviceBounds(s.shape, t)).intersect(clip);
            if (!b.empty()) out.push_back({Item::Kind::Shape, alpha, &n, &s.shape, t, clip, b});
        }
    }
    // Children follow the node's own items and recurse in order, so a later item lies over an
    // earlier one. They are listed even when the node's own content misses the clip, since they
    // may lie elsewhere.
    for (const auto& c : n.children) list(*c, t, alpha, clip, out);
}

void TreePainter::draw(const Item& it, Surface& target, const IRect& clip) {
    if (it.bounds.intersect(clip).empty()) return;
    switch (it.kind) {
        case Item::Kind::Shape: return drawShape(*it.shape, it.toDevice, it.alpha, target, clip);
        case Item::Kind::Text:
            return drawText(target, clip, it.node->text, it.node->textStyle, it.node->textBox, it.toDevice, it.alpha);
        case Item::Kind::Glow: return drawGlowing(*it.node, it.toDevice, it.alpha, target, clip);
    }
}

bool TreePainter::hides(const Item& it, const IRect& r) {
    if (it.kind != Item::Kind::Shape || it.shape->kind != Shape::Kind::Rect || it.alpha < 1) return false;
    // The item must be allowed to draw on all of r; a mask that trims even one column of it leaves
    // what lies beneath in view.
    if (r.empty() || !(it.clip.intersect(r) == r)) return false;
    const Paint& f = it.shape->fill;
    const bool opaque = f.kind == Paint::Kind::Solid ? f.color.a == 255
                        : f.kind == Paint::Kind::Linear
                            ? !f.stops.empty() && std::all_of(f.stops.begin(), f.stops.end(),
                                                              [](const GradientStop& g) { return g.color.a == 255; })
                            : false;
    if (!opaque) return false;
    // Every pixel of r wholly inside the rectangle, corners put through the transform as drawShape does.
    const Rect& b = it.shape->box;
    const Point a = it.toDevice.apply(Point{b.x, b.y}), c = it.toDevice.apply(Point{b.right(), b.bottom()});
    // Edges are compared without rounding. For r spanning x 10 to 20, a rectangle from 9.5 to 20.5
    // hides it, while one from 10.25 leaves the first column partly covered and does not.
    return !b.empty() && std::min(a.x, c.x) <= r.x0 && std::max(a.x, c.x) >= r.x1 && std::min(a.y, c.y) <= r.y0 &&
           std::max(a.y, c.y) >= r.y1;
}

void TreePainter::drawContent(const Node& n, const Transform& t, float alpha, Surface& target, const IRect& clip) {
    // Drawing a glow item below can add lists for deeper levels while this one is being iterated.
    // Each depth has its own heap-allocated vector, so this reference stays valid and its items
    // are not overwritten.
    std::vector<Item>& all = items(depth_);
    all.clear();
    listContent(n, t, alpha, clip, all);
    for (const Item& it : all) draw(it, target, it.clip);
}

std::vector<TreePainter::Item>& TreePainter::items(size_t depth) {
    while (lists_.size() <= depth) lists_.push_back(std::make_unique<std::vector<Item>>());
    return *lists_[depth];
}

size_t TreePainter::FlatKeyHash::operator()(const FlatKey& k) const {
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(k.shape)) * 0x9E3779B97F4A7C15ull;
    for (uint64_t v : {bits(k.sx), bits(k.sy), bits(k.tx), bits(k.ty), uint64_t(k.outline)})
        h = (h ^ v) * 0xFF51AFD7ED558CCDull, h ^= h >> 32;
    return size_t(h);
}

void TreePainter::shapeEdges(const Shape& s, const Transform& t, bool outline) {
    const FlatKey key{&s, t.sx, t.sy, t.tx, t.ty, outline};
    // The key holds only an address and a transform, so a hit counts only if the geometry matches
    // too; on a mismatch the edges are rebuilt into the same entry.
    auto same = [&](const Flat& f) {
        return f.kind == s.kind && f.box == s.box && f.radius == s.radius && f.strokeWidth == s.strokeWidth &&
               f.points == s.points;
    };
    if (auto it = flats_.find(key); it != flats_.end() && same(it->second)) return raster_.restore(it->second.edges);
    raster_.clear();
    if (outline) paths_.addOutline(raster_, s, t);
    else paths_.addFill(raster_, s, t);
    // Clearing has to happen before the entry is looked up, or the reference to it would dangle.
    // With 131000 edges kept and 100 new ones, the total passes 131072, so the cache empties and
    // counts on from 100.
    if (flatEdges_ + raster_.edgeCount() > kFlatEdges) flats_.clear(), flatEdges_ = 0;
    Flat& f = flats_[key];
    flatEdges_ += raster_.edgeCount();
    f.kind = s.kind, f.box = s.box, f.radius = s.radius, f.strokeWidth = s.strokeWidth, f.points = s.points;
    raster_.save(f.edges);
}

void TreePainter::drawShape(const Shape& s, const Transform& t, float alpha, Surface& target, const IRect& clip) {
    if (s.kind == Shape::Kind::Rect && paint_.begin(target, s.fill, t, alpha)) {
        // Corner by corner, as the contour would be put through the transform.
        const Point a = t.apply(Point{s.box.x, s.box.y}), b = t.apply(Point{s.box.right(), s.box.bottom()});
        // A negative scale swaps the corners: with sx -1 and tx 100, x from 10 to 30 maps to 90
        // and 70, which min and max put back in order.
        if (!s.box.empty())
            raster_.fillRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), clip,
                             paint_);
    } else if (s.kind != Shape::Kind::Polyline && paint_.begin(target, s.fill, t, alpha)) {
        shapeEdges(s, t, false);
        raster_.rasterize(clip, paint_);
    }
    if (s.strokeWidth > 0 && paint_.begin(target, s.stroke, t, alpha)) {
        shapeEdges(s, t, true);
        raster_.rasterize(clip, paint_);
    }
}

Image& TreePainter::layer(size_t depth) {
    while (layers_.size() <= depth) layers_.push_back(std::make_unique<Image>());
    return *layers_[depth];
}

void TreePainter::drawGlowing(const Node& n, const Transform& t, float alpha, Surface& target, const IRect& clip) {
    const Glow& g = *n.glow;
    const double bx = g.blurX * stageSx_, by = g.blurY * stageSy_;
    const int rx = glowReach(bx, g.quality), ry = glowReach(by, g.quality);
    // Content beyond the clip still glows into it, so it is drawn out to the glow's reach: the
    // layer is the same for every part of the target drawn.
    IRect contentClip = target.rect().grow(rx, ry);
    if (n.mask) contentClip = contentClip.intersect(IRect::centresIn(t.apply(*n.mask)));
    IRect content = IRect::touching(contentBounds(n, t)).intersect(contentClip);
    if (content.empty()) return;
    // The reach is added a second time to make room for the halo around the content. With a reach
    // of 4 and a target 0 to 100 wide, content is kept from -4 to 104 and the layer spans at most
    // -8 to 108.
    IRect area = content.grow(rx, ry);
    Image& img = layer(depth_);
    img.resize(area.width(), area.height());
    Surface ls{&img, area.x0, area.y0};
    // Nested glows must take another layer and list, since this layer is still being drawn into.
    ++depth_;
    // Content goes in at full alpha and the clip's alpha is applied once when the layer is
    // composited; using it here too would fade the content twice.
    drawContent(n, t, 1.0f, ls, content);
    --depth_;
    glow_.apply(img, g, bx, by);
    compositeLayer(target, img, area.x0, area.y0, clip, alpha);
}

Rect TreePainter::ownBounds(const Node& n, const Transform& t) const {
    Rect r;
    if (n.isText()) {
        Rect ink = measureText(n.text, n.textStyle, n.textBox).ink;
        // A device pixel more for snapping and anti-aliasing.
        if (!ink.empty()) r = grow(t.apply(ink), 1, 1);
    } else {
        for (const ShapeSpan& s : n.symbol->shapes)
            if (s.covers(n.frame)) r = r.unite(ShapePaths::deviceBounds(s.shape, t));
    }
    return r;
}

Rect TreePainter::contentBounds(const Node& n, const Transform& t) {
    Rect r = ownBounds(n, t);
    for (const auto& c : n.children)
        if (shows(*c)) r = r.unite(drawnBounds(*c, c->local().then(t)));
    return r;
}

// Works in the order the drawing does: content, mask, then glow. Content from 0 to 50 masked at 20
// with a reach of 4 ends at 24. An empty result is not grown, as that would give bounds to a clip
// that draws nothing.
Rect TreePainter::drawnBounds(const Node& n, const Transform& t) {
    Rect r = contentBounds(n, t);
    if (n.mask) r = r.intersection(t.apply(*n.mask));
    if (n.glow && !r.empty()) {
        const Glow& g = *n.glow;
        r = grow(r, glowReach(g.blurX * stageSx_, g.quality), glowReach(g.blurY * stageSy_, g.quality));
    }
    return r;
}

}  // namespace vm
