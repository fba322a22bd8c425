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
// The clips are culled by their drawn stage bounds (their stage bounds grown by any glow); only
// pixels where those meet are looked at.
//
// The tester remembers which pixels a few recently tested clips cover. A clip is drawn again only
// when something its subtree draws with has changed: the node itself, the frame, shapes, text,
// mask or glow of any node in it, the pose, alpha or visibility of any descendant, or its own
// scale on the stage. A clip moved on the stage by whole pixels keeps its pixels, moved with it
// (a glowing piece stepped through a maze is drawn once); a move by a fraction of a pixel draws it
// anew. Ancestors' masks are applied when testing, so they never make a clip drawn again. All the
// buffers are kept, so steady use allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
        std::shared_ptr<Node> node;
        Transform toStage;
        IRect clip;  // what the ancestors' masks leave
        Rect bounds;
    };
    // What one node of a subtree draws with (the subtree's root leaves its own pose out: that is
    // in the root's stage transform).
    struct NodeState {
        const Node* node = nullptr;
        const Symbol* symbol = nullptr;
        const ShapeSpan* shapes = nullptr;
        size_t shapeCount = 0, children = 0;
        int frame = 0;
        double x = 0, y = 0, scaleX = 0, scaleY = 0, alpha = 0;
        bool visible = false;
        std::optional<Rect> mask;
        std::optional<Glow> glow;
        std::string text;
        Rect textBox;
        double textSize = 0;
        Color textColor;
        int textAlign = 0;
        bool textBold = false;
        bool operator==(const NodeState&) const = default;
    };
    // The pixels a clip covered when last drawn: covered[] holds 1 or 0 for the pixels of
    // `region`, which lay in stage space as drawn through (sx, sy, tx, ty).
    struct Coverage {
        std::weak_ptr<Node> node;
        std::vector<NodeState> states;
        double sx = 0, sy = 0, tx = 0, ty = 0;
        IRect region;
        std::vector<uint8_t> covered;
        uint64_t used = 0;
    };
    // A remembered coverage placed on the stage: pixel (x, y) is covered[(y - y0) * stride + x - x0].
    struct View {
        const uint8_t* covered = nullptr;
        int stride = 0, x0 = 0, y0 = 0;
    };
    static constexpr size_t kRemembered = 4;

    bool place(const Clip& c, Placed& out);
    void record(const Node& n, bool root, size_t& count);
    View coverage(const Placed& p, const IRect& area);

    TreePainter painter_;
    Image layer_;
    std::vector<const Node*> chain_;
    std::vector<NodeState> states_;  // the subtree being tested, as it is now
    std::array<Coverage, kRemembered> remembered_;
    uint64_t uses_ = 0;
};

// Uses one shared tester (the runtime draws and tests on one thread).
bool pixelOverlap(const Clip& a, const Clip& b);

}  // namespace vm
