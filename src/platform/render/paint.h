#pragma once
// Paints coverage onto a surface: a solid colour or a linear gradient, times an alpha, composited
// source-over in premultiplied space.
//
// A linear gradient's line is given in the shape's coordinates and moves with the shape. Before
// its start the first stop's colour holds, past its end the last one's; colours between stops are
// interpolated in premultiplied space. A gradient with no stops draws nothing; one whose start and
// end coincide draws its last stop.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "platform/render/image.h"
#include "platform/render/raster.h"

namespace vm {

class PaintSink final : public CoverageSink {
public:
    // False when the paint would draw nothing (then do not rasterize into this sink).
    bool begin(Surface& target, const Paint& paint, const Transform& shapeToDevice, float alpha);
    void row(int y, int x0, int x1, const int32_t* coverage) override;
    void run(int y, int x0, int x1, int32_t coverage) override;

private:
    static constexpr int kLut = 256;
    static constexpr int kChunk = 256;  // pixels whose source words are worked out at a time
    static constexpr size_t kLuts = 32;  // the tables of the last few gradients drawn are kept
    // A gradient's colours (times an alpha) at kLut evenly spaced points along its line.
    struct Lut {
        std::vector<GradientStop> stops;
        float alpha = 0;
        bool any = false;     // some colour is not transparent
        bool opaque = false;  // every colour is opaque
        uint64_t used = 0;
        std::array<uint32_t, kLut> words;  // the source word at full coverage
    };
    // Clips a stretch of row y to the target: false when nothing is left.
    bool span(int y, int& x0, int& x1) const;
    // The gradient's position along a row as a fixed-point table index: its value at the centre of
    // pixel x0 of row y and its change per pixel, in units of 2^-32 of an entry.
    int64_t lutPosition(int x0, int y) const;
    int64_t lutStep() const;
    static int lutIndex(int64_t position) {
        const int64_t i = (position + (int64_t(1) << 31)) >> 32;
        return int(i < 0 ? 0 : i > kLut - 1 ? kLut - 1 : i);
    }
    // Source words at full coverage of n pixels of a gradient along row y from x0.
    void gradientWords(int y, int x0, int n, uint32_t* out) const;
    const Lut& lutFor(const std::vector<GradientStop>& stops, float alpha);

    Surface* target_ = nullptr;
    const BlendKernels* kernels_ = nullptr;  // looked up once per shape
    bool gradient_ = false;
    uint32_t solidWord_ = 0;  // at full coverage
    std::array<Lut, kLuts> luts_;
    std::array<uint64_t, kLuts> lutKeys_{};  // a digest of each table's stops and alpha, looked at first
    const Lut* lut_ = nullptr;  // the gradient's, while gradient_
    uint64_t lutUses_ = 0;
    double gx_ = 0, gy_ = 0, gdx_ = 0, gdy_ = 0;  // t(x, y) = (x - gx) * gdx + (y - gy) * gdy
};

}  // namespace vm
