#include "platform/render/image.h"

#include <algorithm>
#include <cmath>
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

void compositeLayer(Surface& dst, const Image& layer, int lx, int ly, const IRect& clip, float alpha) {
    IRect r = clip.intersect(dst.rect()).intersect({lx, ly, lx + layer.width(), ly + layer.height()});
    if (r.empty() || alpha <= 0) return;
    for (int y = r.y0; y < r.y1; ++y) {
        const uint8_t* s = layer.at(r.x0 - lx, y - ly);
        uint8_t* d = dst.at(r.x0, y);
        for (int x = r.x0; x < r.x1; ++x, s += 4, d += 4) {
            if (s[3] == 0) continue;
            if (s[3] == 255 && alpha >= 1) {
                std::copy(s, s + 4, d);
                continue;
            }
            blendPixel(d, Premul{float(s[0]), float(s[1]), float(s[2]), float(s[3])}, alpha);
        }
    }
}

}  // namespace vm
