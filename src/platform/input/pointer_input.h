#pragma once
// Pointer input: the backend queues press, move and release at stage coordinates through the
// runtime; at the start of each display frame they are delivered in arrival order with the
// platform's other events. Each event goes to the topmost clip
// under the point that input may reach and bubbles through its ancestors to the stage. A tap is a
// press and a release on the same target. Presses and releases outside the 800 by 480 stage
// reach nothing (a move there still moves the pointer).
#include "platform/display/stage.h"

namespace vm {

class PointerInput {
public:
    explicit PointerInput(Stage& stage) : stage_(stage) {}

    enum class Kind { Press, Move, Release };
    bool pressed() const { return down_; }

    // Delivers one event now, as one top-level callback per pointer event it causes.
    void handle(Kind kind, Point p);

private:
    void dispatch(PointerType type, const Clip& target, Point p);

    Stage& stage_;
    Clip pressTarget_;
    bool pressOnStage_ = false;
    bool down_ = false;
    bool outsidePress_ = false;  // the last press was outside the stage: its release is no tap
};

// A clip made tappable: the hand cursor and a tap handler under `key` (attached once, however
// often this is called); and made inert again: the handler taken off, the arrow cursor back.
void makeTappable(Clip c, std::string key, std::function<void()> fn, LifeToken owner = {});
void makeInert(Clip c, std::string_view key);

// Whether the stage bounds of two displayed clips overlap (touching edges do not).
bool boundsOverlap(const Clip& a, const Clip& b);

}  // namespace vm
