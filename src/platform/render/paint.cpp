/*
 * Turns coverage into blended pixels of one colour or a linear gradient. A call to begin must come
 * first and return true: it reduces the paint to a single source word, or to a gradient line plus
 * a table of source words. The row and run methods then clip their stretch to the target and pass
 * words and masks to the blend kernels, run taking shortcuts because its coverage is constant.
 * Tables are cached across shapes, while the target is held by pointer and must outlive the
 * drawing.
 */
#include "platform/render/paint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace vm {

namespace {

Premul mix(const Premul& a, const Premul& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Premul scaled(Premul p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }

// Needs at least one stop, and stops in ascending order, since the first one at or past t ends the
// search. Two stops at one place make a hard edge: with stops at 0, 0.5, 0.5 and 1, t = 0.5 takes
// the second stop's colour, and anything just above it blends from the third.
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
    kernels_ = &blendKernels();
    // The sink is reused from shape to shape, so a gradient left from the last one must not
    // outlive this point.
    gradient_ = false;
    if (alpha <= 0) return false;
    switch (paint.kind) {
        case Paint::Kind::None: return false;
        case Paint::Kind::Solid: solidWord_ = sourceWord(Premul::of(paint.color, alpha), 1); return solidWord_ != 0;
        case Paint::Kind::Linear: break;
    }
    if (paint.stops.empty()) return false;
    Point a = t.apply(paint.from), b = t.apply(paint.to);
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // Written as a negation so that a NaN length also lands here, before the division by len2
    // below.
    if (!(len2 > 0) || paint.stops.size() == 1) {
        solidWord_ = sourceWord(Premul::of(paint.stops.back().color, alpha), 1);
        return solidWord_ != 0;
    }
    gradient_ = true;
    // Dividing by the squared length makes t run from 0 to 1 along the line. From (10, 0) to (110,
    // 0), gdx_ is 100 / 10000 = 0.01, so x = 60 gives t = 0.5.
    gx_ = a.x, gy_ = a.y, gdx_ = dx / len2, gdy_ = dy / len2;
    lut_ = &lutFor(paint.stops, alpha);
    return lut_->any;
}

// The table of a gradient's colours depends on its stops and the alpha alone: the same gradient
// drawn again (a wall of many stones, a shape every frame) reuses it.
const PaintSink::Lut& PaintSink::lutFor(const std::vector<GradientStop>& stops, float alpha) {
    auto same = [&](const Lut& l) {
        // A table not yet filled has used == 0 and must not match. The stops are compared in full
        // because two gradients can share a key.
        return l.used > 0 && l.alpha == alpha && std::equal(l.stops.begin(), l.stops.end(), stops.begin(), stops.end(),
                                                            [](const GradientStop& x, const GradientStop& y) {
                                                                return x.at == y.at && x.color == y.color;
                                                            });
    };
    uint64_t key = std::bit_cast<uint32_t>(alpha);
    for (const GradientStop& st : stops)
        key = (key ^ std::bit_cast<uint64_t>(st.at) ^
               (uint64_t(st.color.r) << 8 | uint64_t(st.color.g) << 16 | uint64_t(st.color.b) << 24 |
                uint64_t(st.color.a) << 32)) *
              0x9E3779B97F4A7C15ull,
        key ^= key >> 29;
    size_t oldest = 0;
    for (size_t i = 0; i < kLuts; ++i) {
        if (lutKeys_[i] == key && same(luts_[i])) {
            luts_[i].used = ++lutUses_;
            return luts_[i];
        }
        // Tracks the least recently used table as the one to replace; unfilled ones count 0 and so
        // go first.
        if (luts_[i].used < luts_[oldest].used) oldest = i;
    }
    Lut* l = &luts_[oldest];
    lutKeys_[oldest] = key;
    l->stops = stops;
    l->alpha = alpha;
    l->any = false;
    l->opaque = true;
    for (int i = 0; i < kLut; ++i) {
        // Dividing by kLut - 1 puts t = 0 on the first entry and t = 1 exactly on the last.
        l->words[i] = sourceWord(scaled(gradientAt(stops, double(i) / (kLut - 1)), alpha), 1);
        l->any = l->any || l->words[i] != 0;
        l->opaque = l->opaque && wordAlpha(l->words[i]) == 255;
    }
    l->used = ++lutUses_;
    return *l;
}

namespace {

// Writes one opaque pixel value over a run of pixels.
void fillRun(uint8_t* d, int n, uint32_t v) {
    for (int i = 0; i < n; ++i) std::memcpy(d + 4 * i, &v, 4);
}

constexpr double kFixed = 4294967296.0;  // 2^32

}  // namespace

bool PaintSink::span(int y, int& x0, int& x1) const {
    IRect r = target_->rect();
    if (y < r.y0 || y >= r.y1) return false;
    x0 = std::max(x0, r.x0), x1 = std::min(x1, r.x1);
    return x0 < x1;
}

// Far beyond the line's ends the end colours hold, so t is kept within +-2^22 (where the fixed
// point cannot overflow); no row is long enough to step back from there to the line.
int64_t PaintSink::lutPosition(int x0, int y) const {
    const double t = (x0 + 0.5 - gx_) * gdx_ + (y + 0.5 - gy_) * gdy_;
    // The bound leaves room in 64 bits: 2^22 * 255 * 2^32 is below 2^62. At t = 0.5 the position
    // is 127.5 entries, which lutIndex rounds to 128.
    return int64_t(std::clamp(t, -4194304.0, 4194304.0) * (kLut - 1) * kFixed);
}

// Fits 64 bits while gdx_ is within +-1, which gradientWords checks before calling; a steeper
// gradient could overflow the conversion.
int64_t PaintSink::lutStep() const { return int64_t(gdx_ * (kLut - 1) * kFixed); }

void PaintSink::gradientWords(int y, int x0, int n, uint32_t* out) const {
    // A line shorter than a pixel (t changes by more than 1 per pixel) is stepped in doubles.
    const bool fixed = std::abs(gdx_) <= 1;
    // Each call starts from a freshly computed position, so the truncation in the step adds up
    // over one chunk at most, not over a whole row.
    int64_t pos = fixed ? lutPosition(x0, y) : 0;
    const int64_t step = fixed ? lutStep() : 0;
    for (int i = 0; i < n; ++i, pos += step) {
        if (!fixed) pos = lutPosition(x0 + i, y);
        out[i] = lut_->words[size_t(lutIndex(pos))];
    }
}

namespace {
// Coverage in 1/256ths of a pixel, rounded.
uint16_t maskOf(int32_t coverage) { return uint16_t((coverage + 128) >> 8); }
}  // namespace

void PaintSink::run(int y, int x0, int x1, int32_t coverage) {
    const uint16_t m = maskOf(coverage);
    // Coverage counts 65536 to a full pixel, so 127 rounds to a mask of 0 and the run is dropped,
    // while 128 rounds to 1.
    if (m == 0 || !span(y, x0, x1)) return;
    uint8_t* d = target_->at(x0, y);
    const int n = x1 - x0;
    if (gradient_ && gdx_ != 0) {
        uint32_t words[kChunk];
        uint16_t cover[kChunk];
        // One fill serves every chunk because the mask is the same throughout. At full coverage
        // the array stays unset, as the branches taken then do not read it.
        if (m < kMaskFull) std::fill_n(cover, kChunk, m);
        for (int i = 0; i < n; i += kChunk) {
            const int k = std::min(kChunk, n - i);
            gradientWords(y, x0 + i, k, words);
            if (m < kMaskFull) kernels_->eachMasked(d + 4 * i, k, words, cover);
            else if (lut_->opaque) std::memcpy(d + 4 * i, words, size_t(k) * 4);
            else kernels_->each(d + 4 * i, k, words);
        }
        return;
    }
    // One colour all along: a solid paint, or a gradient running down the rows.
    uint32_t src = gradient_ ? lut_->words[size_t(lutIndex(lutPosition(x0, y)))] : solidWord_;
    if (m < kMaskFull) src = maskWord(src, m);
    // Tested after masking, since partial coverage may have lowered the alpha.
    if (wordAlpha(src) == 255) return fillRun(d, n, src);
    kernels_->same(d, n, src);
}

void PaintSink::row(int y, int x0, int x1, const int32_t* coverage) {
    const int from = x0;
    if (!span(y, x0, x1)) return;
    // The coverage array starts at the x0 passed in, so it must advance by what was clipped off: a
    // row from -5 cut to 0 skips five entries.
    coverage += x0 - from;
    uint8_t* d = target_->at(x0, y);
    const int n = x1 - x0;
    uint32_t words[kChunk];
    uint16_t cover[kChunk];
    for (int i = 0; i < n; i += kChunk) {
        const int k = std::min(kChunk, n - i);
        // Masks are worked out per pixel here, unlike in run, so the masked kernels are used even
        // where a pixel is fully covered.
        for (int j = 0; j < k; ++j) cover[j] = maskOf(coverage[i + j]);
        if (gradient_) {
            gradientWords(y, x0 + i, k, words);
            kernels_->eachMasked(d + 4 * i, k, words, cover);
        } else {
            kernels_->sameMasked(d + 4 * i, k, solidWord_, cover);
        }
    }
}

}  // namespace vm
