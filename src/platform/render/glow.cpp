#include "platform/render/glow.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

int glowReach(double blurDevice, int quality) {
    Box b = boxFor(blurDevice);
    return passes(quality) * (b.full + (b.edge > 0 ? 1 : 0));
}

// Blurs `count` lines of `length` samples (sample i of line k at k * lineStep + i * step), treating
// samples beyond the ends as `outside`.
void GlowRenderer::blurLines(float* plane, int count, int length, int step, int lineStep, double width,
                             float outside) {
    Box box = boxFor(width);
    if (box.identity() || length <= 0) return;
    const double norm = 1 / (2 * box.full + 1 + 2 * box.edge);
    prefix_.resize(size_t(length) + 1);
    for (int k = 0; k < count; ++k) {
        float* line = plane + size_t(k) * lineStep;
        prefix_[0] = 0;
        for (int i = 0; i < length; ++i) prefix_[i + 1] = prefix_[i] + line[size_t(i) * step];
        // Samples come from the prefix sums: the line itself is overwritten as the blur goes.
        auto at = [&](int i) { return i < 0 || i >= length ? double(outside) : prefix_[i + 1] - prefix_[i]; };
        // Sum of samples lo..hi inclusive, counting those beyond the ends as `outside`.
        auto sum = [&](int lo, int hi) {
            int a = std::max(lo, 0), b = std::min(hi, length - 1);
            double s = b >= a ? prefix_[b + 1] - prefix_[a] : 0;
            int beyond = (hi - lo + 1) - std::max(0, b - a + 1);
            return s + beyond * double(outside);
        };
        for (int i = 0; i < length; ++i) {
            double s = sum(i - box.full, i + box.full);
            if (box.edge > 0) s += box.edge * (at(i - box.full - 1) + at(i + box.full + 1));
            line[size_t(i) * step] = float(std::max(0.0, s * norm));
        }
    }
}

void GlowRenderer::apply(Image& layer, const Glow& g, double blurX, double blurY) {
    const int w = layer.width(), h = layer.height();
    const size_t n = size_t(w) * h;
    if (n == 0) return;
    alpha_.resize(n);
    plane_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float a = layer.bytes()[i * 4 + 3] * (1.0f / 255);
        alpha_[i] = a;
        plane_[i] = g.inner ? 1 - a : a;
    }
    const float outside = g.inner ? 1.0f : 0.0f;
    for (int p = 0; p < passes(g.quality); ++p) {
        blurLines(plane_.data(), h, w, 1, w, blurX, outside);
        blurLines(plane_.data(), w, h, w, 1, blurY, outside);
    }
    const float strength = float(std::max(0.0, g.strength));
    const Premul tint = Premul::of(Color::rgb(g.color & 0xFFFFFF, std::clamp(g.alpha, 0.0, 1.0)));
    for (int y = 0; y < h; ++y) {
        uint8_t* d = layer.at(0, y);
        for (int x = 0; x < w; ++x, d += 4) {
            size_t i = size_t(y) * w + x;
            float a = alpha_[i], glow = std::min(1.0f, plane_[i] * strength);
            // The glow's weight where it shows, and how much of the content shows.
            float k, keep;
            if (g.inner) {
                k = glow * a;
                keep = g.knockout ? 0 : 1 - k * tint.a / 255;
            } else {
                k = glow * (1 - a);
                keep = g.knockout ? 0 : 1;
            }
            float out[4] = {tint.r * k + d[0] * keep, tint.g * k + d[1] * keep, tint.b * k + d[2] * keep,
                            tint.a * k + d[3] * keep};
            for (int c = 0; c < 4; ++c) d[c] = uint8_t(std::clamp(out[c] + 0.5f, 0.0f, 255.0f));
        }
    }
}

}  // namespace vm
