#include "platform/render/glow.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vm {

namespace {

constexpr int kMaxPasses = 15;

// A box of width w: full weight within `full` pixels of the centre, `edge` for the next pixel out.
struct Box {
    int full = 0;
    double edge = 0;
    bool identity() const { return full == 0 && edge <= 0; }
};

Box boxFor(double w) {
    if (!(w > 1)) return {};
    Box b;
    b.full = int(std::floor((w - 1) / 2));
    b.edge = (w - (2 * b.full + 1)) / 2;
    if (b.edge < 1e-9) b.edge = 0;
    return b;
}

int passes(int quality) { return std::clamp(quality, 0, kMaxPasses); }

// max(0, v) by the sign bit (negative values and -0 give +0): no comparison, so the loops below
// vectorize.
inline float notNegative(float v) {
    const int32_t bits = std::bit_cast<int32_t>(v);
    return std::bit_cast<float>(bits & ~(bits >> 31));
}

// dst (h wide, w high) = src (w wide, h high) with rows and columns swapped, in tiles that stay
// in cache on both sides.
void transpose(const float* __restrict src, int w, int h, float* __restrict dst) {
    constexpr int kTile = 8;
    for (int y0 = 0; y0 < h; y0 += kTile)
        for (int x0 = 0; x0 < w; x0 += kTile) {
            const int y1 = std::min(h, y0 + kTile), x1 = std::min(w, x0 + kTile);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) dst[size_t(x) * h + y] = src[size_t(y) * w + x];
        }
}

}  // namespace

int glowReach(double blurDevice, int quality) {
    Box b = boxFor(blurDevice);
    return passes(quality) * (b.full + (b.edge > 0 ? 1 : 0));
}

// One pass of the box down every column of a w x h plane, src into dst, treating samples above
// and below the plane as `outside`. All the columns move together, a row at a time, each with a
// running sum of its window: the inner loops run along contiguous rows. The sums are kept in
// double, so each output is the window's sum to well within a float's precision, rounded to float
// once, as a direct sum would give.
void GlowRenderer::blurColumns(const float* src, float* dst, int w, int h, double width, float outside) {
    const Box box = boxFor(width);
    const int full = box.full;
    const double edge = box.edge, norm = 1 / (2 * full + 1 + 2 * edge);
    outsideRow_.assign(size_t(w), outside);
    sums_.assign(size_t(w), 0.0);
    auto row = [&](int y) { return y < 0 || y >= h ? outsideRow_.data() : src + size_t(y) * w; };
    double* __restrict sum = sums_.data();
    for (int j = -full; j <= full; ++j) {
        const float* r = row(j);
        for (int x = 0; x < w; ++x) sum[x] += r[x];
    }
    for (int y = 0; y < h; ++y) {
        const float* __restrict enter = row(y + full + 1);  // joins the window for the next row
        const float* __restrict leave = row(y - full);      // leaves it
        float* __restrict d = dst + size_t(y) * w;
        if (edge > 0) {
            const float* __restrict before = row(y - full - 1);  // the fractional pixel above
            for (int x = 0; x < w; ++x) {
                d[x] = notNegative(float((sum[x] + edge * (double(before[x]) + double(enter[x]))) * norm));
                sum[x] += double(enter[x]) - double(leave[x]);
            }
        } else {
            for (int x = 0; x < w; ++x) {
                d[x] = notNegative(float(sum[x] * norm));
                sum[x] += double(enter[x]) - double(leave[x]);
            }
        }
    }
}

namespace {

// Pixel x of a padded line gets the window line[x + 1 .. x + Taps] and, with a fractional edge,
// line[x] and line[x + Taps + 1]; the window is summed in registers, left to right.
template <int Taps>
void boxRow(const double* __restrict line, float* __restrict out, int w, double edge, double norm) {
    auto window = [&](int x) {
        double s = line[x + 1];
        for (int j = 2; j <= Taps; ++j) s += line[x + j];
        return s;
    };
    if (edge > 0) {
        for (int x = 0; x < w; ++x)
            out[x] = notNegative(float((window(x) + edge * (line[x] + line[x + Taps + 1])) * norm));
    } else {
        for (int x = 0; x < w; ++x) out[x] = notNegative(float(window(x) * norm));
    }
}

}  // namespace

// One pass of the box along every row of the w x h plane in place. A narrow box (the usual case)
// is summed tap by tap along the row, the row's pixels side by side; a wide one goes down the
// columns of the turned plane instead, where its cost does not grow with its width.
void GlowRenderer::blurRows(int w, int h, double width, float outside) {
    const Box box = boxFor(width);
    const int full = box.full, taps = 2 * full + 1;
    if (taps > kMaxRowTaps) {
        transpose(plane_.data(), w, h, turned_.data());
        blurColumns(turned_.data(), work_.data(), h, w, width, outside);
        transpose(work_.data(), h, w, plane_.data());
        return;
    }
    const double edge = box.edge, norm = 1 / (taps + 2 * edge);
    // The row in double with `full + 1` samples of `outside` on each side.
    const int pad = full + 1;
    padded_.assign(size_t(w) + 2 * pad, outside);
    double* line = padded_.data();
    for (int y = 0; y < h; ++y) {
        float* r = plane_.data() + size_t(y) * w;
        for (int x = 0; x < w; ++x) line[pad + x] = r[x];
        switch (taps) {
            case 1: boxRow<1>(line, r, w, edge, norm); break;
            case 3: boxRow<3>(line, r, w, edge, norm); break;
            case 5: boxRow<5>(line, r, w, edge, norm); break;
            case 7: boxRow<7>(line, r, w, edge, norm); break;
            default: boxRow<9>(line, r, w, edge, norm); break;
        }
    }
}

namespace {

// min(1, v) for v >= 0 (NaN gives 1): the bits of non-negative floats order as their values do.
inline float atMostOne(float v) {
    constexpr int32_t one = std::bit_cast<int32_t>(1.0f);
    const int32_t bits = std::bit_cast<int32_t>(v);
    return std::bit_cast<float>(bits < one ? bits : one);
}

// A channel value rounded (v already holds the + 0.5) and clamped to 0..255; v is at most a few
// hundred, and truncating toward zero then clamping is what converting the clamped float would do.
inline uint8_t toByte(float v) {
    const int32_t i = int32_t(v);
    return uint8_t(i < 0 ? 0 : i > 255 ? 255 : i);
}

// Combines content and glow over the n pixels of a layer: per pixel the glow's weight k where it
// shows and how much of the content is kept.
template <bool Inner, bool Knockout>
void combine(uint8_t* __restrict d, const float* __restrict alpha, const float* __restrict blur, size_t n,
             float strength, const Premul& tint) {
    const float tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    for (size_t i = 0; i < n; ++i, d += 4) {
        const float a = alpha[i], glow = atMostOne(blur[i] * strength);
        float k, keep;
        if constexpr (Inner) {
            k = glow * a;
            keep = Knockout ? 0 : 1 - k * ta / 255;
        } else {
            k = glow * (1 - a);
            keep = Knockout ? 0 : 1;
        }
        d[0] = toByte(tr * k + d[0] * keep + 0.5f);
        d[1] = toByte(tg * k + d[1] * keep + 0.5f);
        d[2] = toByte(tb * k + d[2] * keep + 0.5f);
        d[3] = toByte(ta * k + d[3] * keep + 0.5f);
    }
}

}  // namespace

void GlowRenderer::apply(Image& layer, const Glow& g, double blurX, double blurY) {
    const int w = layer.width(), h = layer.height();
    const size_t n = size_t(w) * h;
    if (n == 0) return;
    alpha_.resize(n);
    plane_.resize(n);
    work_.resize(n);
    turned_.resize(n);
    uint8_t* px = layer.at(0, 0);  // the rows lie end to end
    for (size_t i = 0; i < n; ++i) {
        float a = px[i * 4 + 3] * (1.0f / 255);
        alpha_[i] = a;
        plane_[i] = g.inner ? 1 - a : a;
    }
    const float outside = g.inner ? 1.0f : 0.0f;
    const bool alongX = !boxFor(blurX).identity(), alongY = !boxFor(blurY).identity();
    for (int p = 0; p < passes(g.quality); ++p) {
        if (alongX) blurRows(w, h, blurX, outside);
        if (alongY) {
            blurColumns(plane_.data(), work_.data(), w, h, blurY, outside);
            plane_.swap(work_);
        }
    }
    const float strength = float(std::max(0.0, g.strength));
    const Premul tint = Premul::of(Color::rgb(g.color & 0xFFFFFF, std::clamp(g.alpha, 0.0, 1.0)));
    const float *a = alpha_.data(), *blur = plane_.data();
    if (g.inner) {
        if (g.knockout) combine<true, true>(px, a, blur, n, strength, tint);
        else combine<true, false>(px, a, blur, n, strength, tint);
    } else {
        if (g.knockout) combine<false, true>(px, a, blur, n, strength, tint);
        else combine<false, false>(px, a, blur, n, strength, tint);
    }
}

}  // namespace vm
