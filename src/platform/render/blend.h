#pragma once
// Source-over of premultiplied 8-bit pixels, in integers.
//
// A source pixel is a premultiplied colour already scaled by its coverage and alpha, rounded to
// bytes (sourceWord); putting it over a destination pixel gives, per channel,
//     out = min(255, src + round(dst * (255 - srcAlpha) / 255)),
// so a transparent source leaves the destination exactly as it was and an opaque one replaces it.
// Pixels an edge cuts take the source scaled by their coverage in 1/256ths first (maskWord).
// Runs of pixels are blended by vector code chosen once at run time for the processor (AVX2,
// SSE2, or plain code elsewhere); every choice gives the same bytes.
#include <cstdint>
#include <cstring>

namespace vm {

// Pixels as words in memory order R, G, B, A.
inline uint32_t packWord(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    uint8_t px[4] = {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
    uint32_t w;
    std::memcpy(&w, px, 4);
    return w;
}
inline uint32_t wordAlpha(uint32_t w) {
    uint8_t px[4];
    std::memcpy(px, &w, 4);
    return px[3];
}

// round(x / 255) for x in 0..255 * 255.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One pixel: the source word over the destination pixel.
inline void blendWord(uint8_t* d, uint32_t src) {
    uint8_t s[4];
    std::memcpy(s, &src, 4);
    const uint32_t keep = 255 - s[3];
    for (int c = 0; c < 4; ++c) {
        const uint32_t v = s[c] + div255(d[c] * keep);
        d[c] = uint8_t(v > 255 ? 255 : v);
    }
}

// Coverage of a pixel in 1/256ths: kMaskFull covers it completely.
inline constexpr uint16_t kMaskFull = 256;

// A source word scaled by a coverage of m / 256 (m in 0..256), each channel rounded to nearest.
inline uint32_t maskWord(uint32_t src, uint32_t m) {
    uint8_t s[4];
    std::memcpy(s, &src, 4);
    return packWord((s[0] * m + 128) >> 8, (s[1] * m + 128) >> 8, (s[2] * m + 128) >> 8, (s[3] * m + 128) >> 8);
}

// The blending kernels of one instruction set.
struct BlendKernels {
    // n pixels, each with the same source.
    void (*same)(uint8_t* d, int n, uint32_t src);
    // n pixels, pixel i with source src[i].
    void (*each)(uint8_t* d, int n, const uint32_t* src);
    // n pixels, pixel i with the source scaled by its coverage: maskWord(src, cover[i]).
    void (*sameMasked)(uint8_t* d, int n, uint32_t src, const uint16_t* cover);
    // n pixels, pixel i with maskWord(src[i], cover[i]).
    void (*eachMasked)(uint8_t* d, int n, const uint32_t* src, const uint16_t* cover);
    const char* name;
};

// The kernels for this processor, chosen on first use.
const BlendKernels& blendKernels();
// Every set of kernels this processor can run, the plain code first (for tests).
int blendKernelSetCount();
const BlendKernels& blendKernelSet(int index);

inline void blendSame(uint8_t* d, int n, uint32_t src) { blendKernels().same(d, n, src); }
inline void blendEach(uint8_t* d, int n, const uint32_t* src) { blendKernels().each(d, n, src); }
inline void blendSameMasked(uint8_t* d, int n, uint32_t src, const uint16_t* cover) {
    blendKernels().sameMasked(d, n, src, cover);
}
inline void blendEachMasked(uint8_t* d, int n, const uint32_t* src, const uint16_t* cover) {
    blendKernels().eachMasked(d, n, src, cover);
}

}  // namespace vm
