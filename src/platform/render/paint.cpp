#include "platform/render/paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vm {

namespace {

Premul mix(const Premul& a, const Premul& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Premul scaled(Premul p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }

Premul gradientAt(const std::vector<GradientStop>& stops, double t) {
    if (t <= stops.front().at) return Premul::of(stops.front().color);
    for (size_t i = 1; i < stops.size(); ++i) {
        const GradientStop &a = stops[i - 1], &b = stops[i];
        if (t <= b.at) {
            double span = b.at - a.at;
            float f = span > 0 ? float((t - a.at) / span) : 1.0f;
            return mix(Premul::of(a.color), Premul::of(b.color), f);
        }
    }
    return Premul::of(stops.back().color);
}

}  // namespace

bool PaintSink::begin(Surface& target, const Paint& paint, const Transform& t, float alpha) {
    target_ = &target;
    gradient_ = false;
    if (alpha <= 0) return false;
    switch (paint.kind) {
        case Paint::Kind::None: return false;
        case Paint::Kind::Solid:
            solid_ = Premul::of(paint.color, alpha);
            return solid_.a > 0;
        case Paint::Kind::Linear: break;
    }
    if (paint.stops.empty()) return false;
    Point a = t.apply(paint.from), b = t.apply(paint.to);
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    if (!(len2 > 0) || paint.stops.size() == 1) {
        solid_ = Premul::of(paint.stops.back().color, alpha);
        return solid_.a > 0;
    }
    gradient_ = true;
    gx_ = a.x, gy_ = a.y, gdx_ = dx / len2, gdy_ = dy / len2;
    lut_ = &lutFor(paint.stops, alpha);
    return lut_->any;
}

// The table of a gradient's colours depends on its stops and the alpha alone: the same gradient
// drawn again (a wall of many stones, a shape every frame) reuses it.
const PaintSink::Lut& PaintSink::lutFor(const std::vector<GradientStop>& stops, float alpha) {
    auto same = [&](const Lut& l) {
        return l.used > 0 && l.alpha == alpha && std::equal(l.stops.begin(), l.stops.end(), stops.begin(), stops.end(),
                                                            [](const GradientStop& x, const GradientStop& y) {
                                                                return x.at == y.at && x.color == y.color;
                                                            });
    };
    Lut* l = &luts_[0];
    for (Lut& c : luts_) {
        if (same(c)) {
            c.used = ++lutUses_;
            return c;
        }
        if (c.used < l->used) l = &c;
    }
    l->stops = stops;
    l->alpha = alpha;
    l->any = false;
    for (int i = 0; i < kLut; ++i) {
        const Premul p = l->colour[i] = scaled(gradientAt(stops, double(i) / (kLut - 1)), alpha);
        l->bytes[i] = {uint8_t(p.r + 0.5f), uint8_t(p.g + 0.5f), uint8_t(p.b + 0.5f), uint8_t(p.a + 0.5f)};
        l->any = l->any || p.a > 0;
    }
    l->used = ++lutUses_;
    return *l;
}

namespace {

// Writes one opaque pixel value over a run of pixels.
void fillRun(uint8_t* d, int n, const uint8_t px[4]) {
    uint32_t v;
    std::memcpy(&v, px, 4);
    for (int i = 0; i < n; ++i) std::memcpy(d + 4 * i, &v, 4);
}

}  // namespace

bool PaintSink::span(int y, int& x0, int& x1) const {
    IRect r = target_->rect();
    if (y < r.y0 || y >= r.y1) return false;
    x0 = std::max(x0, r.x0), x1 = std::min(x1, r.x1);
    return x0 < x1;
}

void PaintSink::run(int y, int x0, int x1, float cov) {
    if (cov <= 0 || !span(y, x0, x1)) return;
    uint8_t* d = target_->at(x0, y);
    const int n = x1 - x0;
    double t = (x0 + 0.5 - gx_) * gdx_ + (y + 0.5 - gy_) * gdy_;
    if (gradient_ && gdx_ != 0) {
        for (int i = 0; i < n; ++i, t += gdx_) {
            const size_t k = size_t(lutIndex(t));
            const auto& opaque = lut_->bytes[k];
            if (cov >= 1 && opaque[3] == 255) std::copy(opaque.begin(), opaque.end(), d + 4 * i);
            else blendPixel(d + 4 * i, lut_->colour[k], cov);
        }
        return;
    }
    // One colour all along: a solid paint, or a gradient running down the rows.
    Premul s = solid_;
    uint8_t px[4] = {uint8_t(s.r + 0.5f), uint8_t(s.g + 0.5f), uint8_t(s.b + 0.5f), uint8_t(s.a + 0.5f)};
    if (gradient_) {
        const size_t k = size_t(lutIndex(t));
        s = lut_->colour[k];
        std::copy(lut_->bytes[k].begin(), lut_->bytes[k].end(), px);
    }
    if (cov >= 1 && s.a >= 255) return fillRun(d, n, px);
    for (int i = 0; i < n; ++i) blendPixel(d + 4 * i, s, cov);
}

void PaintSink::row(int y, int x0, int x1, const float* cov) {
    const int from = x0;
    if (!span(y, x0, x1)) return;
    cov += x0 - from;
    uint8_t* d = target_->at(x0, y);
    double t = (x0 + 0.5 - gx_) * gdx_ + (y + 0.5 - gy_) * gdy_;
    for (int i = 0; i < x1 - x0; ++i, t += gdx_) {
        if (cov[i] <= 0) continue;
        const Premul& s = gradient_ ? lut_->colour[size_t(lutIndex(t))] : solid_;
        blendPixel(d + 4 * i, s, cov[i]);
    }
}

}  // namespace vm
