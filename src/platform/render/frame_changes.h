#pragma once
// What changed on screen from one frame to the next, found by walking the display tree.
//
// Each frame the tracker records, in drawing order, one item per drawn clip: the clip, a digest of
// everything its drawing depends on (its symbol and frame or its text and style, its device
// transform, the alpha and the mask cut it is drawn with, its glow; a glowing clip is drawn as one
// layer, so its item covers its whole subtree) and the device pixels it can touch. Comparing the
// items with the last frame's gives the pixels to draw again: where an item differs, both where it
// was and where it is now. The rows they lie in are what changedRows gives back: whole rows,
// since drawing whole rows again gives exactly the bytes of drawing the frame anew.
#include <cstdint>
#include <vector>

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/render/image.h"
#include "platform/render/tree_painter.h"

namespace vm {

class FrameChanges {
public:
    // The rows of a width by height frame of the stage to draw again since the last call: all of
    // them the first time, after reset() and when the size changed; empty when nothing drawn has
    // changed.
    IRect changedRows(const Stage& stage, int width, int height);
    // The next call reports every row (the picture it kept was lost).
    void reset() { seen_ = false; }

private:
    struct Item {
        const Node* node = nullptr;
        uint64_t state = 0;
        IRect bounds;
        bool operator==(const Item&) const = default;
    };
    void walk(const Node& n, const Transform& parentToDevice, float parentAlpha, const IRect& clip);
    IRect boundsOf(const Node& n, const Transform& t, const IRect& clip, uint64_t state);

    std::vector<Item> previous_, current_;
    TreePainter bounds_;  // for the bounds of what clips draw
    int width_ = 0, height_ = 0;
    bool seen_ = false;
};

}  // namespace vm
