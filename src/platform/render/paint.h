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
    void row(int y, int x0, int x1, const float* coverage) override;
    void run(int y, int x0, int x1, float coverage) override;

private:
    static constexpr int kLut = 256;
    static constexpr size_t kLuts = 4;  // the tables of the last few gradients drawn are kept
    // A gradient's colours (times an alpha) at kLut evenly spaced points along its line.
    struct Lut {
        std::vector<GradientStop> stops;
        float alpha = 0;
        bool any = false;  // some colour is not transparent
        uint64_t used = 0;
        std::array<Premul, kLut> colour;
        std::array<std::array<uint8_t, 4>, kLut> bytes;  // colour rounded, used where it is opaque
    };
    // Clips a stretch of row y to the target: false when nothing is left.
    bool span(int y, int& x0, int& x1) const;
    int lutIndex(double t) const { return int(std::clamp(t, 0.0, 1.0) * (kLut - 1) + 0.5); }
    const Lut& lutFor(const std::vector<GradientStop>& stops, float alpha);

    Surface* target_ = nullptr;
    bool gradient_ = false;
    Premul solid_;
    std::array<Lut, kLuts> luts_;
    const Lut* lut_ = nullptr;  // the gradient's, while gradient_
    uint64_t lutUses_ = 0;
    double gx_ = 0, gy_ = 0, gdx_ = 0, gdy_ = 0;  // t(x, y) = (x - gx) * gdx + (y - gy) * gdy
};

}  // namespace vm
