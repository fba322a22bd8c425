#include "platform/render/image.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vm {

IRect IRect::touching(const Rect& r) {
    if (r.empty()) return {};
    auto lo = [](double v) { return int(std::clamp(std::floor(v), -1e9, 1e9)); };
    auto hi = [](double v) { return int(std::clamp(std::ceil(v), -1e9, 1e9)); };
    IRect o{lo(r.x), lo(r.y), hi(r.right()), hi(r.bottom())};
    return o.empty() ? IRect{} : o;
}

IRect IRect::centresIn(const Rect& r) {
    if (r.empty()) return {};
    auto edge = [](double v) { return int(std::clamp(std::ceil(v - 0.5), -1e9, 1e9)); };
    IRect o{edge(r.x), edge(r.y), edge(r.right()), edge(r.bottom())};
    return o.empty() ? IRect{} : o;
}

void Image::resize(int width, int height) {
    w_ = std::max(0, width), h_ = std::max(0, height);
    px_.assign(size_t(w_) * h_ * 4, 0);
}

void Image::clear() { std::fill(px_.begin(), px_.end(), 0); }

void Image::fill(Color c) {
    Premul p = Premul::of(c);
    const uint8_t v[4] = {uint8_t(p.r + 0.5f), uint8_t(p.g + 0.5f), uint8_t(p.b + 0.5f), c.a};
    uint32_t word;
    std::memcpy(&word, v, 4);
    for (size_t i = 0; i < px_.size(); i += 4) std::memcpy(&px_[i], &word, 4);
}

Color Image::pixel(int x, int y) const {
    const uint8_t* p = at(x, y);
    if (p[3] == 0) return {0, 0, 0, 0};
    auto un = [&](uint8_t c) { return uint8_t(std::min(255, (c * 255 + p[3] / 2) / p[3])); };
    return {un(p[0]), un(p[1]), un(p[2]), p[3]};
}

namespace {

// uint8(min(255, v)) for v >= 0 (a channel value with its + 0.5), by truncating and clamping as
// integers: no float comparison, so the loop below vectorizes.
inline uint32_t channel(float v) {
    const int32_t i = int32_t(v);
    return uint32_t(i < 0 ? 0 : i > 255 ? 255 : i);
}

// c ? yes : no by the bits, which (unlike a select of floats) the loop below vectorizes.
inline float pick(bool c, float yes, float no) {
    const uint32_t m = 0u - uint32_t(c);
    return std::bit_cast<float>((std::bit_cast<uint32_t>(yes) & m) | (std::bit_cast<uint32_t>(no) & ~m));
}

// Where channel c (r, g, b, a) of a pixel read as one word lies.
constexpr int shiftOf(int c) { return std::endian::native == std::endian::little ? 8 * c : 24 - 8 * c; }

}  // namespace

// Each pixel is blendPixel of the layer's pixel scaled by alpha, worked out on whole pixels (four
// bytes as one word) so that the loop vectorizes. A transparent layer pixel has scale 0 and keep 1
// and leaves the surface as it is; an opaque one at full alpha has scale 1 and keep 0 and comes
// out as itself.
void compositeLayer(Surface& dst, const Image& layer, int lx, int ly, const IRect& clip, float alpha) {
    IRect r = clip.intersect(dst.rect()).intersect({lx, ly, lx + layer.width(), ly + layer.height()});
    if (r.empty() || alpha <= 0) return;
    const bool full = alpha >= 1;
    const int n = r.width();
    for (int y = r.y0; y < r.y1; ++y) {
        const uint8_t* __restrict s = layer.at(r.x0 - lx, y - ly);
        uint8_t* __restrict d = dst.at(r.x0, y);
        for (int i = 0; i < n; ++i) {
            uint32_t sp, dp;
            std::memcpy(&sp, s + 4 * i, 4);
            std::memcpy(&dp, d + 4 * i, 4);
            const uint32_t a = (sp >> shiftOf(3)) & 255;
            const bool none = a == 0, opaque = (a == 255) & full;
            const float blended = 1 - float(int32_t(a)) * alpha / 255.0f;
            const float scale = pick(none, 0.0f, pick(opaque, 1.0f, alpha));
            const float keep = pick(none, 1.0f, pick(opaque, 0.0f, blended));
            auto mix = [&](int shift) {
                const float sc = float(int32_t((sp >> shift) & 255)), dc = float(int32_t((dp >> shift) & 255));
                return channel(sc * scale + dc * keep + 0.5f) << shift;
            };
            const uint32_t out = mix(shiftOf(0)) | mix(shiftOf(1)) | mix(shiftOf(2)) | mix(shiftOf(3));
            std::memcpy(d + 4 * i, &out, 4);
        }
    }
}

}  // namespace vm
