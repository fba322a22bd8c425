/*
 * Converts fractional rectangles to pixel rectangles, fills and reads premultiplied RGBA images,
 * and composites one image onto another. Colours come in straight, are stored premultiplied, and
 * are divided by alpha again when a single pixel is read back. Compositing works in device
 * coordinates and subtracts the layer's position just where it takes a row pointer.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vm {

IRect IRect::touching(const Rect& r) {
    if (r.empty()) return {};
    // The clamp keeps the conversion to int in range for huge coordinates. At 1e9 either way, a
    // width of x1 - x0 still fits an int.
    auto lo = [](double v) { return int(std::clamp(std::floor(v), -1e9, 1e9)); };
    auto hi = [](double v) { return int(std::clamp(std::ceil(v), -1e9, 1e9)); };
    IRect o{lo(r.x), lo(r.y), hi(r.right()), hi(r.bottom())};
    return o.empty() ? IRect{} : o;
}

IRect IRect::centresIn(const Rect& r) {
    if (r.empty()) return {};
    // Pixel i has its centre at i + 0.5, so this is the first pixel whose centre is at or past v.
    // For v = 2.5 it gives 2: a left edge there keeps pixel 2 and a right edge drops it, so
    // rectangles sharing an edge never share a pixel.
    auto edge = [](double v) { return int(std::clamp(std::ceil(v - 0.5), -1e9, 1e9)); };
    IRect o{edge(r.x), edge(r.y), edge(r.right()), edge(r.bottom())};
    return o.empty() ? IRect{} : o;
}

void Image::resize(int width, int height) {
    w_ = std::max(0, width), h_ = std::max(0, height);
    px_.assign(size_t(w_) * h_ * 4, 0);
}

void Image::clear() { std::fill(px_.begin(), px_.end(), 0); }

void Image::fill(Color c) { fillRows(c, 0, h_); }

void Image::fillRows(Color c, int y0, int y1) {
    y0 = std::max(y0, 0), y1 = std::min(y1, h_);
    if (y0 >= y1) return;
    const uint32_t word = sourceWord(Premul::of(c), 1);
    // The first row pixel by pixel, the others copied from it.
    const size_t row = size_t(w_) * 4;
    uint8_t* first = &px_[size_t(y0) * row];
    for (size_t i = 0; i < row; i += 4) std::memcpy(first + i, &word, 4);
    for (int y = y0 + 1; y < y1; ++y) std::memcpy(first + size_t(y - y0) * row, first, row);
}

Color Image::pixel(int x, int y) const {
    const uint8_t* p = at(x, y);
    if (p[3] == 0) return {0, 0, 0, 0};
    // Adding half the alpha rounds to nearest: a byte of 64 under alpha 128 gives (16320 + 64) /
    // 128 = 128. The cap holds a channel that exceeds its alpha to 255.
    auto un = [&](uint8_t c) { return uint8_t(std::min(255, (c * 255 + p[3] / 2) / p[3])); };
    return {un(p[0]), un(p[1]), un(p[2]), p[3]};
}

// Each pixel is blendPixel of the layer's pixel scaled by alpha: at full alpha the layer's words
// are the sources as they stand; otherwise each is scaled first, a stretch at a time.
void compositeLayer(Surface& dst, const Image& layer, int lx, int ly, const IRect& clip, float alpha) {
    // After this every pixel of r lies in both the layer and the destination, so the row pointers
    // below need no further checks.
    IRect r = clip.intersect(dst.rect()).intersect({lx, ly, lx + layer.width(), ly + layer.height()});
    if (r.empty() || alpha <= 0) return;
    const int n = r.width();
    // Words are gathered in a fixed stack buffer: a row of 600 pixels goes in stretches of 256,
    // 256 and 88.
    constexpr int kChunk = 256;
    uint32_t scaled[kChunk];
    for (int y = r.y0; y < r.y1; ++y) {
        const uint8_t* s = layer.at(r.x0 - lx, y - ly);
        uint8_t* d = dst.at(r.x0, y);
        for (int i = 0; i < n; i += kChunk) {
            const int m = std::min(kChunk, n - i);
            if (alpha >= 1) {
                std::memcpy(scaled, s + 4 * i, size_t(m) * 4);
            } else {
                for (int j = 0; j < m; ++j) {
                    const uint8_t* p = s + 4 * (i + j);
                    scaled[j] = sourceWord({float(p[0]), float(p[1]), float(p[2]), float(p[3])}, alpha);
                }
            }
            blendEach(d + 4 * i, m, scaled);
        }
    }
}

}  // namespace vm
