#pragma once
// A small declarative way to define symbols: frames, labels, shapes on spans of frames, child
// placements with instance names and keyframes, and text fields. Child symbols are referred to by
// name and must be defined first.
//
//   SymbolBuilder b(lib, "Door", 10);
//   b.label(1, "a1").label(2, "a2");
//   b.shape(Shape::rect({0, 0, 80, 160}, Paint::solid(0x8B5A2B)));
//   b.place("knob", "Knob").at(60, 80);
//   b.place("panel", "Panel", 2, 10).key(2, 0, 0).tweenTo(10, 40, 0);
#include <string>
#include <string_view>

#include "platform/display/symbol.h"

namespace vm {

class PlacementBuilder {
public:
    explicit PlacementBuilder(Placement& p) : p_(p) {}
    // Pose on the first keyframe.
    PlacementBuilder& at(double x, double y);
    PlacementBuilder& scale(double s);
    PlacementBuilder& scaleXY(double sx, double sy);
    PlacementBuilder& alpha(double a);
    PlacementBuilder& hidden();
    // A rectangular mask in the child's own coordinates: only what lies inside it is drawn and hit.
    PlacementBuilder& mask(Rect r);
    // A held keyframe (the pose jumps there) or one reached by linear interpolation from the
    // keyframe before it.
    PlacementBuilder& key(int frame, double x, double y, double scale = 1, double alpha = 1);
    PlacementBuilder& tweenTo(int frame, double x, double y, double scale = 1, double alpha = 1);

private:
    Keyframe& addKey(int frame);
    Placement& p_;
};

class SymbolBuilder {
public:
    SymbolBuilder(Library& lib, std::string name, int frames = 1);
    SymbolBuilder& label(int frame, std::string name);
    // New instances rest on frame 1 instead of playing: for clips whose frames are states.
    SymbolBuilder& stopped();
    // last = 0: through the symbol's last frame.
    SymbolBuilder& shape(Shape s, int first = 1, int last = 0);
    PlacementBuilder place(std::string instance, std::string_view symbolName, int first = 1, int last = 0);
    PlacementBuilder text(std::string instance, Rect box, TextStyle style, std::string initial = {},
                          int first = 1, int last = 0);
    Symbol& symbol() { return s_; }

private:
    int resolveLast(int first, int last) const;
    Library& lib_;
    Symbol& s_;
};

}  // namespace vm
