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
    void blurLines(float* plane, int count, int length, int step, int lineStep, double width, float outside);

    std::vector<float> plane_, alpha_;
    std::vector<double> prefix_;
};

}  // namespace vm
