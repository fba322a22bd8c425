// The glow's blur against a plain box filter: random layers, box widths whole and fractional,
// narrow and wide, every kind of glow. The renderer sums its boxes in its own order (running sums
// down the columns, taps along the rows); the pixels must come out as a direct sum of each box
// gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/render/glow.h"

namespace vm::test {
namespace {

// One box pass over a line of floats by direct sums in double, samples beyond the ends `outside`.
void boxLine(std::vector<float>& line, double width, float outside) {
    if (!(width > 1)) return;
    const int full = int(std::floor((width - 1) / 2));
    double edge = (width - (2 * full + 1)) / 2;
    if (edge < 1e-9) edge = 0;
    if (full == 0 && edge <= 0) return;
    const int n = int(line.size());
    auto at = [&](int i) { return i < 0 || i >= n ? double(outside) : double(line[size_t(i)]); };
    std::vector<float> out(line.size());
    for (int i = 0; i < n; ++i) {
        double s = 0;
        for (int j = i - full; j <= i + full; ++j) s += at(j);
        if (edge > 0) s += edge * (at(i - full - 1) + at(i + full + 1));
        out[size_t(i)] = float(std::max(0.0, s / (2 * full + 1 + 2 * edge)));
    }
    line = out;
}

// The glow worked out directly: blur the coverage (or its inverse) row by row then column by
// column, `quality` times, and combine.
void referenceGlow(Image& img, const Glow& g, double bx, double by) {
    const int w = img.width(), h = img.height();
    std::vector<float> alpha(size_t(w) * h), plane(alpha.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = img.at(x, y)[3] / 255.0f;
            alpha[size_t(y) * w + x] = a;
            plane[size_t(y) * w + x] = g.inner ? 1 - a : a;
        }
    const float outside = g.inner ? 1.0f : 0.0f;
    std::vector<float> line;
    for (int p = 0; p < std::clamp(g.quality, 0, 15); ++p) {
        for (int y = 0; y < h; ++y) {
            line.assign(plane.begin() + y * w, plane.begin() + (y + 1) * w);
            boxLine(line, bx, outside);
            std::copy(line.begin(), line.end(), plane.begin() + y * w);
        }
        for (int x = 0; x < w; ++x) {
            line.resize(size_t(h));
            for (int y = 0; y < h; ++y) line[size_t(y)] = plane[size_t(y) * w + x];
            boxLine(line, by, outside);
            for (int y = 0; y < h; ++y) plane[size_t(y) * w + x] = line[size_t(y)];
        }
    }
    const float strength = float(std::max(0.0, g.strength));
    const Premul tint = Premul::of(Color::rgb(g.color & 0xFFFFFF, std::clamp(g.alpha, 0.0, 1.0)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* d = img.at(x, y);
            float a = alpha[size_t(y) * w + x], glow = std::min(1.0f, plane[size_t(y) * w + x] * strength);
            float k = g.inner ? glow * a : glow * (1 - a);
            float keep = g.knockout ? 0 : g.inner ? 1 - k * tint.a / 255 : 1;
            const float out[4] = {tint.r * k + d[0] * keep, tint.g * k + d[1] * keep, tint.b * k + d[2] * keep,
                                  tint.a * k + d[3] * keep};
            for (int c = 0; c < 4; ++c) d[c] = uint8_t(std::clamp(out[c] + 0.5f, 0.0f, 255.0f));
        }
}

// A layer of premultiplied pixels: a disc with soft edges, a few stray pixels, or noise.
Image randomLayer(std::mt19937& rng, int w, int h) {
    Image img(w, h);
    const int kind = int(rng() % 3);
    const double r = std::min(w, h) / 3.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int a = 0;
            if (kind == 0) a = int(rng() % 256);
            else if (kind == 1) a = rng() % 9 == 0 ? int(rng() % 256) : 0;
            else a = int(std::clamp(r - std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0), 0.0, 1.0) * 255 + 0.5);
            uint8_t* d = img.at(x, y);
            d[3] = uint8_t(a);
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(a ? rng() % (a + 1) : 0);
        }
    return img;
}

TEST(GlowBlur, MatchesADirectBoxFilter) {
    std::mt19937 rng(7);
    const double widths[] = {0, 1, 2, 3, 4.5, 5, 6, 7.25, 9, 10, 11.5, 20, 33};
    GlowRenderer renderer;  // one renderer throughout: its buffers change size from layer to layer
    long bytes = 0, differ = 0;
    int worst = 0;
    for (int i = 0; i < 600; ++i) {
        const int w = 1 + int(rng() % 60), h = 1 + int(rng() % 60);
        Image layer = randomLayer(rng, w, h);
        Glow g;
        g.color = rng() & 0xFFFFFF;
        g.alpha = rng() % 4 == 0 ? 8 : (rng() % 1001) / 1000.0;
        g.strength = rng() % 5 == 0 ? 1000 : (rng() % 800) / 100.0;
        g.quality = int(rng() % 7);
        g.inner = rng() % 2 == 0;
        g.knockout = rng() % 4 == 0;
        const double bx = widths[rng() % std::size(widths)];
        const double by = rng() % 3 == 0 ? bx : widths[rng() % std::size(widths)];
        Image want = layer;
        referenceGlow(want, g, bx, by);
        renderer.apply(layer, g, bx, by);
        for (size_t k = 0; k < want.bytes().size(); ++k) {
            const int d = std::abs(int(want.bytes()[k]) - int(layer.bytes()[k]));
            ++bytes;
            if (d) ++differ, worst = std::max(worst, d);
        }
    }
    // Sums taken in another order may round the other way at an exact tie, and no more.
    EXPECT_LE(worst, 1);
    EXPECT_LE(differ, bytes / 100000) << differ << " of " << bytes << " bytes differ";
}

}  // namespace
}  // namespace vm::test
