#pragma once
// Pixel-accurate overlap of two displayed clips, at stage resolution (1 px = 1 stage unit).
//
// Each clip's pixels are the alpha of its subtree as drawn on the stage, glow included: its
// position, scale and ancestors' masks apply, its descendants' alpha applies, but its own and its
// ancestors' alpha do not (a faded clip still occupies its pixels). A pixel belongs to a clip when
// that alpha is above kOverlapAlphaThreshold (of 255), i.e. more than half covered: anti-aliased
// fringes do not count, a pixel both clips cover cleanly does. A clip that is not displayed, or is
// hidden or has a hidden ancestor, has no pixels.
//
// The clips are culled by their drawn stage bounds (their stage bounds grown by any glow); only the
// intersection of those is rasterized, into buffers the tester keeps, so steady use allocates
// nothing.
#include <vector>

#include "platform/display/clip.h"
#include "platform/render/image.h"
#include "platform/render/tree_painter.h"

namespace vm {

inline constexpr uint8_t kOverlapAlphaThreshold = 127;

class OverlapTester {
public:
    bool overlap(const Clip& a, const Clip& b);

private:
    struct Placed {
        const Node* node = nullptr;
        Transform toStage;
        IRect clip;  // what the ancestors' masks leave
        Rect bounds;
    };
    bool place(const Clip& c, Placed& out);
    void draw(const Placed& p, const IRect& area, Image& into);

    TreePainter painter_;
    Image a_, b_;
    std::vector<const Node*> chain_;
};

// Uses one shared tester (the runtime draws and tests on one thread).
bool pixelOverlap(const Clip& a, const Clip& b);

}  // namespace vm
