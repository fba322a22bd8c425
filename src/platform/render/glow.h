#pragma once
// The glow effect, applied to a layer holding a clip's drawn subtree.
//
// The layer's alpha is blurred by `quality` passes of a box filter blurX wide horizontally and
// blurY wide vertically (device pixels; the caller scales the clip's values by the stage scale).
// A box of width w averages the pixels within w/2 of the centre, the two outermost pixels taking
// the fractional remainder, so one pass reaches ceil((w - 1) / 2) pixels out and no further; the
// blur is multiplied by strength and clamped to 1, then tinted with the colour and alpha (alpha
// above 1 acts as 1).
//   outer:  the glow lies behind the content: content over glow.
//   inner:  the blur of the inverted coverage (1 outside the content), masked by the coverage,
//           lies over the content.
//   knockout: the content itself is not shown; only the glow remains (an outer glow outside the
//           content's coverage, an inner glow inside it).
#include <vector>

#include "platform/display/clip.h"
#include "platform/render/image.h"

namespace vm {

// How far one axis of a glow reaches beyond the content, in device pixels.
int glowReach(double blurDevice, int quality);

class GlowRenderer {
public:
    // Replaces the content in `layer` with content and glow combined. The layer must extend past
    // the content by the glow's reach (glowReach) on every side.
    void apply(Image& layer, const Glow& glow, double blurXDevice, double blurYDevice);

private:
    static constexpr int kMaxRowTaps = 9;  // wider boxes blur the rows as columns of the turned plane

    void blurColumns(const float* src, float* dst, int w, int h, double width, float outside);
    void blurRows(int w, int h, double width, float outside);

    // Kept from call to call, so a steady stream of layers allocates nothing.
    std::vector<float> alpha_, plane_, work_, turned_, outsideRow_;
    std::vector<double> sums_, padded_;
};

}  // namespace vm
