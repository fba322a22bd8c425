/*
 * Fills in the symbol that the Library hands out, checking frame spans as they are declared and
 * throwing std::logic_error on a bad one. SymbolBuilder adds its symbol on construction; place()
 * and text() append a placement and return a PlacementBuilder that edits it where it lies. A new
 * placement starts with one keyframe on its first frame, which the pose setters rely on.
 */
#include "platform/display/builder.h"

#include <algorithm>
#include <stdexcept>

namespace vm {

PlacementBuilder& PlacementBuilder::at(double x, double y) {
    p_.keys.front().x = x;
    p_.keys.front().y = y;
    return *this;
}
PlacementBuilder& PlacementBuilder::scale(double s) { return scaleXY(s, s); }
PlacementBuilder& PlacementBuilder::scaleXY(double sx, double sy) {
    p_.keys.front().scaleX = sx;
    p_.keys.front().scaleY = sy;
    return *this;
}
PlacementBuilder& PlacementBuilder::alpha(double a) {
    p_.keys.front().alpha = a;
    return *this;
}
PlacementBuilder& PlacementBuilder::hidden() {
    p_.visible = false;
    return *this;
}
PlacementBuilder& PlacementBuilder::mask(Rect r) {
    p_.mask = r;
    return *this;
}

Keyframe& PlacementBuilder::addKey(int frame) {
    if (frame < p_.first || frame > p_.last)
        throw std::logic_error("keyframe outside the span of " + p_.name);
    // Finds the first key at or after the frame, which is also the insertion point that keeps the
    // keys sorted. With keys on 2 and 10, frame 5 stops at 10, copies the pose of 2 and goes in
    // between.
    auto it = std::find_if(p_.keys.begin(), p_.keys.end(), [&](const Keyframe& k) { return k.frame >= frame; });
    if (it != p_.keys.end() && it->frame == frame) return *it;
    Keyframe k = it == p_.keys.begin() ? p_.keys.front() : *(it - 1);
    k.frame = frame;
    // The copy would otherwise inherit the earlier key's tween and start interpolating towards the
    // next key.
    k.tweened = false;
    return *p_.keys.insert(it, k);
}

PlacementBuilder& PlacementBuilder::key(int frame, double x, double y, double s, double a) {
    Keyframe& k = addKey(frame);
    k.x = x, k.y = y, k.scaleX = k.scaleY = s, k.alpha = a;
    return *this;
}

PlacementBuilder& PlacementBuilder::tweenTo(int frame, double x, double y, double s, double a) {
    // The keyframe before this one interpolates towards it.
    key(frame, x, y, s, a);
    auto it = std::find_if(p_.keys.begin(), p_.keys.end(), [&](const Keyframe& k) { return k.frame == frame; });
    // With keys on 2 and 10, tweenTo(10, ...) marks key 2. The first key has none before it, so
    // there only the pose is set.
    if (it != p_.keys.begin()) (it - 1)->tweened = true;
    return *this;
}

SymbolBuilder::SymbolBuilder(Library& lib, std::string name, int frames) : lib_(lib), s_(lib.add(std::move(name))) {
    if (frames < 1) throw std::logic_error("a symbol has at least one frame: " + s_.name);
    s_.frames = frames;
}

SymbolBuilder& SymbolBuilder::label(int frame, std::string name) {
    if (frame < 1 || frame > s_.frames) throw std::logic_error("label outside the timeline of " + s_.name);
    // Labels stay sorted by frame: one for 3 goes between those on 1 and 5.
    auto it = std::find_if(s_.labels.begin(), s_.labels.end(), [&](auto& l) { return l.first >= frame; });
    if (it != s_.labels.end() && it->first == frame) throw std::logic_error("two labels on one frame of " + s_.name);
    s_.labels.insert(it, {frame, std::move(name)});
    return *this;
}

SymbolBuilder& SymbolBuilder::stopped() {
    s_.playsAtStart = false;
    return *this;
}

// Replaces last = 0 before checking: in a 10-frame symbol, 2 and 0 give 10, while 2 and 1 or 2 and
// 11 throw.
int SymbolBuilder::resolveLast(int first, int last) const {
    if (last == 0) last = s_.frames;
    if (first < 1 || last < first || last > s_.frames) throw std::logic_error("bad frame span in " + s_.name);
    return last;
}

SymbolBuilder& SymbolBuilder::shape(Shape sh, int first, int last) {
    s_.shapes.push_back({std::move(sh), first, resolveLast(first, last)});
    return *this;
}

PlacementBuilder SymbolBuilder::place(std::string instance, std::string_view symbolName, int first, int last) {
    const Symbol* child = lib_.symbol(symbolName);
    if (!child) throw std::logic_error("unknown symbol " + std::string(symbolName) + " placed in " + s_.name);
    // Built aside and appended only once the span has passed, so a throw leaves the symbol's
    // placements as they were.
    Placement p;
    p.name = std::move(instance);
    p.symbol = child;
    p.first = first;
    p.last = resolveLast(first, last);
    p.keys.push_back(Keyframe{first});
    s_.placements.push_back(std::move(p));
    return PlacementBuilder(s_.placements.back());
}

PlacementBuilder SymbolBuilder::text(std::string instance, Rect box, TextStyle style, std::string initial, int first,
                                     int last) {
    Placement p;
    p.name = std::move(instance);
    p.text = TextDef{box, style, std::move(initial)};
    p.first = first;
    p.last = resolveLast(first, last);
    p.keys.push_back(Keyframe{first});
    s_.placements.push_back(std::move(p));
    return PlacementBuilder(s_.placements.back());
}

}  // namespace vm
