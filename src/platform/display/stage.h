#pragma once
// The stage: the root of the display tree, the clip phase of each display frame, per-frame
// callbacks, stage listeners, the pointer position and hit testing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/node.h"
#include "platform/time/dispatch.h"

namespace vm {

class Stage {
public:
    static constexpr double kWidth = 800, kHeight = 480;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The root clip, placed on the stage at frame 1 (stopped or playing as its symbol says).
    Clip setRoot(const Symbol& symbol);
    Clip root() const;
    // Platform pictures drawn above the game (the simulated network's adverts). Input reaches them
    // before the root, and the root's input switch does not affect them.
    Clip addOverlay(const Symbol& symbol);
    void removeOverlay(const Clip& overlay);
    const std::vector<std::shared_ptr<Node>>& layers() const { return layers_; }  // root first

    Dispatch& dispatch() { return dispatch_; }
    uint64_t step() const { return step_; }

    // Starts a display frame: from now on new clips first advance on the next frame.
    void beginFrame();
    // The clip phase: every playing clip advances one frame, parents before children, in
    // display order.
    void advanceClips();
    // Frees removed nodes; safe only between top-level callbacks.
    void collect();

    // Per-frame callbacks, each tied to a clip: they stop when the clip leaves the tree.
    void addEnterFrame(const Clip& clip, std::string key, std::function<void()> fn, LifeToken owner = {});
    void removeEnterFrame(const Clip& clip, std::string_view key);
    bool hasEnterFrame(const Clip& clip, std::string_view key) const;
    void runEnterFrames();

    // Stage listeners hear every pointer event after the clips it bubbles through, also while
    // the root's input switch is off.
    void addListener(PointerType type, std::string key, PointerHandler fn, LifeToken owner = {});
    void removeListener(PointerType type, std::string_view key);
    const std::vector<Listener>& listeners() const { return listeners_; }

    Point pointer() const { return pointer_; }
    void setPointer(Point p) { pointer_ = p; }

    // The topmost clip under a stage point that input may reach, or an empty Clip (the stage).
    Clip hitTest(Point p) const;
    // Whether the hand cursor belongs over this point.
    bool handCursorAt(Point p) const;

    // Node plumbing used by Clip.
    std::shared_ptr<Node> instantiate(const Symbol* symbol, const Placement* placement, Node* parent);
    void syncChildren(Node& n);
    void arrive(Node& n, int frame);
    void detach(std::shared_ptr<Node> n);
    void queueAttachedHandler(Node& n, int frame);
    // The order of clips in the tree changed (a child added, removed or moved).
    void treeChanged() { ++treeVersion_; }
    // The clip may have started playing.
    void playingChanged(Node& n);

private:
    std::shared_ptr<Node> makeLayer(const Symbol& symbol);
    void advance(Node& n);
    void numberTree();

    Dispatch dispatch_;
    uint64_t step_ = 0;
    std::vector<std::shared_ptr<Node>> layers_;  // [0] is the root
    std::vector<std::shared_ptr<Node>> graveyard_;
    // The clip phase visits only clips that may be playing: every clip that starts playing is
    // listed (and leaves the list once found stopped or removed). The phase visits them in the
    // display order the tree had when the phase began, which the tree's numbering gives (made
    // again only after the tree's order changed).
    std::vector<Node*> playing_;
    std::vector<Node*> walk_;      // this phase's visits, in display order
    std::vector<Node*> started_;   // clips started during the phase further on in the order (a heap)
    std::vector<Node*> stack_;     // reused by the numbering
    uint64_t treeVersion_ = 1, numberedVersion_ = 0, epoch_ = 0;
    bool inPhase_ = false;
    uint32_t phaseAt_ = 0;  // the place in display order the phase has reached

    struct EnterFrame {
        std::weak_ptr<Node> clip;
        std::string key;
        std::shared_ptr<std::function<void()>> fn;
        LifeToken owner;
        bool removed = false;
    };
    std::vector<EnterFrame> enterFrames_;
    std::vector<Listener> listeners_;
    Point pointer_;
};

}  // namespace vm
