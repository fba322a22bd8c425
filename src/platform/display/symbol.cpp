/*
 * Works out what a timeline holds at a given frame and keeps symbols and sounds under their names.
 * Stage calls poseAt when it makes a child and again as the parent changes frame. Lookups that
 * miss give 0, an empty string or null, while adding a symbol name twice throws.
 */
#include "platform/display/symbol.h"

#include <algorithm>
#include <stdexcept>

namespace vm {

Keyframe Placement::poseAt(int frame) const {
    if (keys.empty()) return Keyframe{first};
    // Finds the last key at or before the frame; a frame before the first key takes that key's
    // pose.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
    const Keyframe& k = keys[i];
    if (!k.tweened || i + 1 >= keys.size() || frame <= k.frame) return k;
    const Keyframe& n = keys[i + 1];
    // The next key lies past the frame, so the divisor is positive. Tweened keys at 1 (x 0) and 5
    // (x 100) give frame 3 t = 2/4 and x 50.
    double t = double(frame - k.frame) / double(n.frame - k.frame);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    Keyframe out = k;
    out.frame = frame;
    out.x = mix(k.x, n.x);
    out.y = mix(k.y, n.y);
    out.scaleX = mix(k.scaleX, n.scaleX);
    out.scaleY = mix(k.scaleY, n.scaleY);
    out.alpha = mix(k.alpha, n.alpha);
    return out;
}

int Symbol::frameOf(std::string_view label) const {
    for (auto& [f, l] : labels)
        if (l == label) return f;
    return 0;
}

// Static, so a miss can return a reference that outlives the call.
static const std::string kNoLabel;

const std::string& Symbol::labelAt(int frame) const {
    const std::string* found = &kNoLabel;
    for (auto& [f, l] : labels) {
        // Relies on the sorted order: with labels on 1 and 10, frame 7 stops at 10 and keeps the
        // one on 1.
        if (f > frame) break;
        found = &l;
    }
    return *found;
}

const std::string& Symbol::labelOn(int frame) const {
    for (auto& [f, l] : labels)
        if (f == frame) return l;
    return kNoLabel;
}

Symbol& Library::add(std::string name) {
    if (symbols_.count(name)) throw std::logic_error("symbol defined twice: " + name);
    auto s = std::make_unique<Symbol>();
    s->name = name;
    // The symbol lives on the heap, so this reference stays valid as the map grows.
    Symbol& ref = *s;
    symbols_.emplace(std::move(name), std::move(s));
    return ref;
}

const Symbol* Library::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

Symbol* Library::mutableSymbol(std::string_view name) {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

void Library::addSound(Sound s) {
    std::string name = s.name;
    // Unlike add, a repeated name replaces the earlier entry.
    sounds_[name] = std::move(s);
}

const Sound* Library::sound(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> out;
    for (auto& [n, s] : symbols_) out.push_back(n);
    return out;
}

}  // namespace vm
