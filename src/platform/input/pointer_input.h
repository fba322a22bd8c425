#pragma once
// Pointer input: the backend queues press, move and release at stage coordinates; at the start of
// each display frame they are delivered in arrival order. Each event goes to the topmost clip
// under the point that input may reach and bubbles through its ancestors to the stage. A tap is a
// press and a release on the same target.
#include <deque>

#include "platform/display/stage.h"

namespace vm {

class PointerInput {
public:
    explicit PointerInput(Stage& stage) : stage_(stage) {}

    enum class Kind { Press, Move, Release };
    void queue(Kind kind, Point stagePoint) { queue_.push_back({kind, stagePoint}); }
    bool pending() const { return !queue_.empty(); }
    bool pressed() const { return down_; }

    // Delivers every queued event, each as one top-level callback.
    void deliver();
    // Delivers one event now (used by deliver()).
    void handle(Kind kind, Point p);

private:
    void dispatch(PointerType type, const Clip& target, Point p);

    struct Raw {
        Kind kind;
        Point p;
    };
    Stage& stage_;
    std::deque<Raw> queue_;
    Clip pressTarget_;
    bool pressOnStage_ = false;
    bool down_ = false;
};

// Whether the stage bounds of two displayed clips overlap (touching edges do not).
bool boundsOverlap(const Clip& a, const Clip& b);

}  // namespace vm
