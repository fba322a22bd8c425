// The integer source-over: the formula on every pair of pixel values that matter, and every set of
// vector kernels this processor runs giving the plain code's bytes on random runs of any length.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/render/blend.h"
#include "platform/render/image.h"

namespace vm::test {
namespace {

// Pins integer source-over blending of premultiplied RGBA bytes to hand-worked results, then uses
// the plain kernels as the yardstick for the rest. Division by 255, single-word blending, coverage
// scaling and colour-to-word conversion are each checked alone. Random runs then go through kernel
// set 0 and each further set from identical starting pixels, and the outputs must match exactly.
// The kernels write in place, so a fresh copy of the destination precedes each call.
TEST(Blend, TransparentKeepsOpaqueReplacesAndHalfMixes) {
    struct Case {
        uint32_t src;
        uint8_t dst[4], want[4];
    } cases[] = {
        {packWord(0, 0, 0, 0), {10, 200, 30, 255}, {10, 200, 30, 255}},
        {packWord(1, 2, 3, 255), {10, 200, 30, 255}, {1, 2, 3, 255}},
        {packWord(128, 0, 0, 128), {0, 0, 254, 254}, {128, 0, 127, 255}},  // 254 * 127 / 255 = 126.5
        {packWord(255, 255, 255, 255), {0, 0, 0, 0}, {255, 255, 255, 255}},
        {packWord(200, 200, 200, 200), {255, 255, 255, 255}, {255, 255, 255, 255}},  // 200 + 55
        {packWord(255, 0, 0, 1), {255, 255, 255, 255}, {255, 254, 254, 255}},  // saturates at 255
    };
    for (const Case& c : cases) {
        uint8_t d[4] = {c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
        blendWord(d, c.src);
        // The casts to int make a failure print numbers rather than characters.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(int(d[k]), int(c.want[k])) << "channel " << k;
    }
}

TEST(Blend, Div255RoundsToNearest) {
    // Adding half the divisor before dividing rounds to nearest: x = 127 gives 509 / 510 = 0 and x
    // = 128 gives 511 / 510 = 1. As 255 is odd, no x falls on an exact half.
    for (uint32_t x = 0; x <= 255 * 255; ++x) ASSERT_EQ(div255(x), (x * 2 + 255) / 510) << x;
}

TEST(Blend, EveryKernelSetGivesThePlainBytes) {
    std::mt19937 rng(11);
    auto pixel = [&] {
        const uint32_t a = rng() % 4 == 0 ? 255 : rng() % 4 == 0 ? 0 : rng() % 256;
        // Colour channels are drawn from 0 to a, which keeps the pixel premultiplied; the + 1 also
        // avoids a modulo by zero when a is 0.
        return packWord(rng() % (a + 1), rng() % (a + 1), rng() % (a + 1), a);
    };
    const BlendKernels& plain = blendKernelSet(0);
    EXPECT_GE(blendKernelSetCount(), 1);
    for (int set = 1; set < blendKernelSetCount(); ++set) {
        const BlendKernels& k = blendKernelSet(set);
        for (int n : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 64, 100}) {
            // The spare last word stays zero and is compared too, so a `same` kernel running one
            // pixel too far shows up unless `one` is transparent. It also gives the empty run a
            // real element to point at.
            std::vector<uint32_t> base(size_t(n) + 1), src(size_t(n) + 1);
            for (int i = 0; i < n; ++i) base[size_t(i)] = pixel(), src[size_t(i)] = pixel();
            const uint32_t one = pixel();
            auto bytes = [](std::vector<uint32_t>& v) { return reinterpret_cast<uint8_t*>(v.data()); };
            std::vector<uint32_t> a = base, b = base;
            plain.same(bytes(a), n, one);
            k.same(bytes(b), n, one);
            EXPECT_EQ(a, b) << k.name << " same, " << n << " pixels";
            a = base, b = base;
            plain.each(bytes(a), n, src.data());
            k.each(bytes(b), n, src.data());
            EXPECT_EQ(a, b) << k.name << " each, " << n << " pixels";
            // Full coverage has to be picked explicitly below, because a remainder modulo
            // kMaskFull stops one short of it.
            std::vector<uint16_t> cover(size_t(n) + 1);
            for (int i = 0; i < n; ++i)
                cover[size_t(i)] = uint16_t(rng() % 4 == 0 ? kMaskFull : rng() % 4 == 0 ? 0 : rng() % kMaskFull);
            a = base, b = base;
            plain.sameMasked(bytes(a), n, one, cover.data());
            k.sameMasked(bytes(b), n, one, cover.data());
            EXPECT_EQ(a, b) << k.name << " same masked, " << n << " pixels";
            a = base, b = base;
            plain.eachMasked(bytes(a), n, src.data(), cover.data());
            k.eachMasked(bytes(b), n, src.data(), cover.data());
            EXPECT_EQ(a, b) << k.name << " each masked, " << n << " pixels";
        }
    }
    // Compares addresses: the default must be the last set itself, not an equal copy.
    EXPECT_EQ(&blendKernels(), &blendKernelSet(blendKernelSetCount() - 1));  // the best one runs
}

// A masked source is the source word scaled by the coverage: whole coverage keeps it, none clears
// it, and each channel rounds to nearest; the plain kernels blend that word as blendWord does.
TEST(Blend, MaskedSourceIsTheWordScaledByItsCoverage) {
    EXPECT_EQ(maskWord(packWord(255, 128, 1, 255), kMaskFull), packWord(255, 128, 1, 255));
    EXPECT_EQ(maskWord(packWord(255, 128, 1, 255), 0), 0u);
    EXPECT_EQ(maskWord(packWord(255, 100, 1, 255), 128), packWord(128, 50, 1, 128));  // 127.5 and 0.5 round up
    EXPECT_EQ(maskWord(packWord(200, 0, 0, 200), 64), packWord(50, 0, 0, 50));
    const uint16_t cover[] = {kMaskFull, 128, 0};
    uint8_t d[12] = {0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 9};
    blendKernelSet(0).sameMasked(d, 3, packWord(255, 255, 255, 255), cover);
    // Half coverage turns white into 128 in each channel; over opaque black, alpha becomes 128 +
    // 255 * 127 / 255 = 255. Zero coverage leaves the 9s untouched.
    const uint8_t want[12] = {255, 255, 255, 255, 128, 128, 128, 255, 9, 9, 9, 9};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(int(d[i]), int(want[i])) << "byte " << i;
}

TEST(Blend, SourceWordRoundsTheScaledColour) {
    EXPECT_EQ(sourceWord({255, 255, 255, 255}, 1), packWord(255, 255, 255, 255));
    EXPECT_EQ(sourceWord({100, 50, 0, 200}, 0.5f), packWord(50, 25, 0, 100));
    EXPECT_EQ(sourceWord({3, 1, 0, 3}, 0.5f), packWord(2, 1, 0, 2));  // 1.5 and 0.5 round up
    EXPECT_EQ(sourceWord({255, 255, 255, 255}, 0), 0u);
}

}  // namespace
}  // namespace vm::test
