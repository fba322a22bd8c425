#pragma once
// Clip: a handle to a live instance of a symbol (or a text field) in the display tree.
//
// Handles are cheap values and never dangle: once the clip has left the tree (its parent's span
// ended, its parent left), every call on the handle does nothing, every query returns the neutral
// value (0, "", false, an empty Clip) and displayed() is false.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/geometry.h"
#include "platform/display/symbol.h"
#include "platform/time/lifetime.h"

namespace vm {

struct Node;
class Stage;

// The glow effect: at most one per clip.
struct Glow {
    uint32_t color = 0xFF0000;  // 24-bit RGB
    double alpha = 1;           // above 1 acts as 1
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;  // box-blur passes
    bool inner = false;
    bool knockout = false;
    friend bool operator==(const Glow&, const Glow&) = default;
};

enum class PointerType { Press, Release, Tap };

struct PointerEvent;
using PointerHandler = std::function<void(const PointerEvent&)>;

class Clip {
public:
    Clip() = default;
    explicit Clip(const std::shared_ptr<Node>& n);

    // --- identity and tree
    bool displayed() const;  // alive and in the stage's tree
    explicit operator bool() const { return displayed(); }
    bool operator==(const Clip& o) const;
    const std::string& name() const;
    const Symbol* symbol() const;
    bool isText() const;
    Clip parent() const;
    Clip child(std::string_view instanceName) const;  // direct child, first in display order
    Clip find(std::string_view instanceName) const;   // breadth-first among descendants
    int numChildren() const;
    Clip childAt(int index) const;
    int indexOf(const Clip& child) const;              // -1 when not a child
    void setChildIndex(const Clip& child, int index);  // clamped to the valid range
    void raiseToTop(const Clip& child);

    // --- pose (in the parent's coordinates)
    double x() const;
    double y() const;
    double scaleX() const;
    double scaleY() const;
    double alpha() const;
    bool visible() const;  // its own flag; see visibleOnStage()
    bool visibleOnStage() const;  // it and every ancestor visible
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y);
    void setScale(double s);
    void setScaleXY(double sx, double sy);
    void setAlpha(double a);
    void setVisible(bool v);

    // --- timeline
    int currentFrame() const;  // 0 for a dead handle
    int totalFrames() const;
    bool isPlaying() const;
    const std::string& currentLabel() const;       // label of the stretch it stands in
    bool withinLabel(std::string_view label) const;
    int frameOf(std::string_view label) const;     // 0 when there is no such label
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop();

    // Frame handlers: one per frame, the last attached wins. The handler runs each time the clip
    // arrives on the frame; attached to the frame shown, it runs once after the current callback.
    void setFrameHandler(int frame, std::function<void()> fn, LifeToken owner = {});
    void setFrameHandler(std::string_view label, std::function<void()> fn, LifeToken owner = {});
    void clearFrameHandler(int frame);
    void clearFrameHandlers();
    bool hasFrameHandler(int frame) const;

    // --- text fields
    std::string text() const;
    void setText(std::string s);
    TextStyle textStyle() const;
    void setTextColor(Color c);

    // --- effects
    void setMask(std::optional<Rect> localRect);
    std::optional<Rect> mask() const;
    void setGlow(const Glow& g);
    void clearEffects();
    std::optional<Glow> glow() const;

    // --- input
    void setHandCursor(bool on);
    bool handCursor() const;
    // The input switch: off stops delivery to this clip and everything in it.
    void setInputEnabled(bool on);
    bool inputEnabled() const;
    // Listeners are keyed: adding a key that is attached already has no effect.
    void addListener(PointerType type, std::string key, PointerHandler fn, LifeToken owner = {});
    void removeListener(PointerType type, std::string_view key);
    bool hasListener(PointerType type, std::string_view key) const;

    // --- geometry
    Rect localBounds() const;  // own shapes and descendants, in its own coordinates
    Rect stageBounds() const;  // the same in stage coordinates; empty for a dead handle
    Transform toStage() const;
    Point localToStage(Point p) const;
    Point stageToLocal(Point p) const;

    // --- values that game code keeps on a clip (a zoom spot's number, a tile's home position)
    void setVar(std::string_view key, double v);
    double var(std::string_view key, double fallback = 0) const;
    bool hasVar(std::string_view key) const;

    // The object that runs this clip (the shell on the root clip), found again from any clip
    // below it by walking up. Whoever sets it clears it before it goes away.
    void setController(void* c);
    void* controller() const;

    Stage* stage() const;
    std::shared_ptr<Node> node() const;  // null when not displayed

private:
    std::weak_ptr<Node> n_;
};

struct PointerEvent {
    PointerType type = PointerType::Press;
    double stageX = 0, stageY = 0;
    Clip target;         // the clip under the point; empty when the stage itself was hit
    Clip currentTarget;  // the clip whose listener runs; empty for stage listeners
};

}  // namespace vm
