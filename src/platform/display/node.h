#pragma once
// The live node behind a Clip handle. Only the display tree, input and the renderer see it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/clip.h"

namespace vm {

// Handlers are shared so that a running handler may replace or remove itself safely.
struct FrameHandler {
    int frame = 0;
    std::shared_ptr<std::function<void()>> fn;
    LifeToken owner;
};

struct Listener {
    PointerType type;
    std::string key;
    std::shared_ptr<PointerHandler> fn;
    LifeToken owner;
};

struct Node : std::enable_shared_from_this<Node> {
    Stage* stage = nullptr;
    Node* parent = nullptr;  // valid while attached
    bool attached = false;

    const Symbol* symbol = nullptr;        // null for a text field
    const Placement* placement = nullptr;  // the timeline placement that made it, if any
    int placementIndex = -1;
    std::vector<Node*> slots;  // per placement of the symbol: the child it made, if present
    std::string name;
    std::vector<std::shared_ptr<Node>> children;  // bottom to top

    // pose
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    bool poseByCode = false;   // code moved or scaled it: the timeline no longer poses it
    bool alphaByCode = false;  // code set its alpha

    // timeline
    int frame = 1;
    bool playing = true;
    uint64_t arrivals = 0;   // counts frame changes; a deferred handler checks it did not move
    bool listed = false;     // in the stage's list of clips that may be playing
    uint32_t order = 0;      // place in display order (pre-order) when the stage last numbered the tree
    uint64_t orderEpoch = 0; // which numbering `order` belongs to
    uint64_t bornStep = 0;   // the display frame it was created in
    int queuedFrame = 0;     // a handler attached to the frame shown waits to run
    std::vector<FrameHandler> handlers;

    // text field
    std::string text;
    TextStyle textStyle;
    Rect textBox;

    std::optional<Rect> mask;
    std::optional<Glow> glow;
    bool handCursor = false;
    bool inputEnabled = true;
    std::vector<Listener> listeners;
    std::vector<std::pair<std::string, double>> vars;
    void* controller = nullptr;

    bool isText() const { return symbol == nullptr; }
    int totalFrames() const { return symbol ? symbol->frames : 1; }
    Transform local() const { return {scaleX, scaleY, x, y}; }
    Transform toStage() const;
    FrameHandler* handlerFor(int f);
    Rect ownBounds() const;  // shapes on the current frame or the text box, local coordinates
    Rect bounds() const;     // own and descendants, local coordinates, clipped by the mask
};

}  // namespace vm
