#pragma once
// The renderer's canvas: premultiplied RGBA8 images, integer pixel rectangles and surfaces (an
// image placed at a position in device space, so offscreen layers share device coordinates with
// the frame they are composited into).
#include <cstdint>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "platform/render/blend.h"

namespace vm {

// Half-open pixel rectangle: columns x0..x1-1, rows y0..y1-1.
struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    IRect intersect(const IRect& o) const {
        IRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.empty() ? IRect{} : r;
    }
    IRect grow(int dx, int dy) const { return empty() ? IRect{} : IRect{x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
    // Every pixel the rectangle touches (empty for an empty rectangle).
    static IRect touching(const Rect& r);
    // The pixels whose centres lie inside the rectangle: how masks cut device space.
    static IRect centresIn(const Rect& r);
    friend bool operator==(const IRect&, const IRect&) = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) { resize(width, height); }

    // Resizes and clears to transparent; keeps the buffer when it is big enough.
    void resize(int width, int height);
    void clear();
    void fill(Color c);
    // Fills rows y0..y1-1 (within the image) with a colour.
    void fillRows(Color c, int y0, int y1);

    int width() const { return w_; }
    int height() const { return h_; }
    IRect rect() const { return {0, 0, w_, h_}; }
    uint8_t* at(int x, int y) { return &px_[(size_t(y) * w_ + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &px_[(size_t(y) * w_ + x) * 4]; }
    const std::vector<uint8_t>& bytes() const { return px_; }  // premultiplied RGBA rows

    uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
    // The straight (un-premultiplied) colour of a pixel.
    Color pixel(int x, int y) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> px_;
};

// An image at (ox, oy) in device space: device pixel (x, y) is image pixel (x - ox, y - oy).
struct Surface {
    Image* image = nullptr;
    int ox = 0, oy = 0;

    IRect rect() const { return {ox, oy, ox + image->width(), oy + image->height()}; }
    uint8_t* at(int x, int y) { return image->at(x - ox, y - oy); }
};

// Premultiplied colour with channels in 0..255.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
    static Premul of(Color c, float alpha = 1) {
        float k = c.a / 255.0f * alpha;
        return {c.r * k, c.g * k, c.b * k, c.a * alpha};
    }
};

// A premultiplied colour scaled by k (coverage times alpha), rounded to the bytes of a source word.
inline uint32_t sourceWord(const Premul& s, float k) {
    auto byte = [k](float c) {
        const float v = c * k + 0.5f;
        return uint32_t(v >= 255.0f ? 255.0f : v > 0.0f ? v : 0.0f);
    };
    return packWord(byte(s.r), byte(s.g), byte(s.b), byte(s.a));
}

// Source-over of a premultiplied colour scaled by k (coverage times alpha) onto one pixel.
inline void blendPixel(uint8_t* d, const Premul& s, float k) { blendWord(d, sourceWord(s, k)); }

// Source-over of a layer (an image at lx, ly in device space) onto a surface, within clip, with
// the layer's every pixel scaled by alpha.
void compositeLayer(Surface& dst, const Image& layer, int lx, int ly, const IRect& clip, float alpha);

}  // namespace vm
