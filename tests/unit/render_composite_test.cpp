// Compositing a layer onto a surface: each pixel is source-over of the layer's pixel scaled by the
// alpha (blendPixel), a transparent one changes nothing and an opaque one at full alpha replaces
// what is beneath. Random layers and surfaces, offsets, clips and alphas.
#include <gtest/gtest.h>

#include <random>

#include "platform/render/image.h"

namespace vm::test {
namespace {

Image randomImage(std::mt19937& rng, int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            const int kind = int(rng() % 4);
            const int a = kind == 0 ? 0 : kind == 1 ? 255 : int(rng() % 256);
            p[3] = uint8_t(a);
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(a ? rng() % (a + 1) : 0);
        }
    return img;
}

TEST(CompositeLayer, IsSourceOverOfEachPixel) {
    std::mt19937 rng(5);
    const float alphas[] = {1, 0.5f, 0.999f, 0.01f, 0.3f};
    long compared = 0;
    for (int i = 0; i < 400; ++i) {
        const Image layer = randomImage(rng, 1 + int(rng() % 90), 1 + int(rng() % 12));
        const Image base = randomImage(rng, 1 + int(rng() % 100), 1 + int(rng() % 16));
        const float alpha = alphas[rng() % std::size(alphas)];
        const int lx = int(rng() % 30) - 15, ly = int(rng() % 10) - 5;
        const IRect clip{int(rng() % 20) - 10, int(rng() % 10) - 5, int(rng() % 120), int(rng() % 20)};
        Image got = base, want = base;
        Surface gs{&got, 2, -1};
        compositeLayer(gs, layer, lx, ly, clip, alpha);
        const IRect r = clip.intersect(gs.rect()).intersect({lx, ly, lx + layer.width(), ly + layer.height()});
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const uint8_t* s = layer.at(x - lx, y - ly);
                uint8_t* d = want.at(x - 2, y + 1);
                if (s[3] == 0) continue;
                if (s[3] == 255 && alpha >= 1) std::copy(s, s + 4, d);
                else blendPixel(d, Premul{float(s[0]), float(s[1]), float(s[2]), float(s[3])}, alpha);
                ++compared;
            }
        ASSERT_EQ(got.bytes(), want.bytes()) << "case " << i;
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace vm::test
