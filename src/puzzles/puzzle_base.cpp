/*
 * Formats puzzle state as text for field queries, and ties a puzzle's delayed work and pointer
 * handlers to the lifetimes they depend on. forView remembers the inner clip at the moment it is
 * called, so inner_ must already hold the newly armed view before a timer is set. Timers go
 * through that view check, while pointer handlers test only lifetimes.
 */
#include "puzzles/puzzle_base.h"

#include <cmath>
#include <cstdio>

namespace vm {

namespace puzzle {

std::string instanceName(std::string_view pattern, int zoom) {
    std::string out(pattern);
    // Only the first '#' is replaced; a pattern without one comes back unchanged.
    if (size_t at = out.find('#'); at != std::string::npos) out.replace(at, 1, std::to_string(zoom));
    return out;
}

bool names(std::string_view query, std::string_view pattern, int zoom) {
    return query == (pattern.find('#') == std::string_view::npos ? std::string(pattern) : instanceName(pattern, zoom));
}

std::string numText(double v) {
    // The range test precedes the cast because converting a double too large for long long is
    // undefined. Fractions, huge values and infinity fall through to %g, which keeps six
    // significant digits: 1234.5678 gives "1234.57".
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string listText(const std::vector<int>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

std::string listsText(const std::vector<std::vector<int>>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ";" : "") + listText(v[i]);
    return s;
}

std::string clipText(const Clip& c) { return c.displayed() ? c.name() : std::string(); }

std::string flagText(bool b) { return b ? "true" : "false"; }

std::string glowText(const Glow& g) {
    char col[8];
    // The mask limits the text to six hex digits, which fit col with the terminator.
    std::snprintf(col, sizeof col, "%06X", unsigned(g.color & 0xFFFFFF));
    std::string s = std::string("#") + col + " alpha " + numText(g.alpha) + " blur " + numText(g.blurX) + "," +
                    numText(g.blurY) + " strength " + numText(g.strength) + " quality " + std::to_string(g.quality) +
                    (g.inner ? " inner" : " outer");
    if (g.knockout) s += " knockout";
    return s;
}

}  // namespace puzzle

bool PuzzleBase::allSet(const std::vector<int>& flags) const {
    // An empty list counts as all set.
    for (int h : flags)
        if (!host_.hitFlag(h)) return false;
    return true;
}

std::function<void()> PuzzleBase::forView(std::function<void()> fn, bool givesInputBack) {
    return [this, view = inner_, fn = std::move(fn), own = life_.token(), givesInputBack] {
        // This must come first: the raw this pointer, and so inner_ and host_, may be used only
        // while the puzzle lives.
        if (!own.alive()) return;
        if (current(view)) fn();
        else if (givesInputBack) host_.unlockInput();
    };
}

TimerId PuzzleBase::after(double ms, std::function<void()> fn, bool givesInputBack) {
    return rt().timers().once(ms, forView(std::move(fn), givesInputBack), host_.lifeToken());
}

void PuzzleBase::handle(Clip c, PointerType type, const std::string& key, std::function<void(Clip)> fn) {
    c.addListener(
        type, key,
        [fn = std::move(fn), own = life_.token()](const PointerEvent& e) {
            if (own.alive()) fn(e.currentTarget);
        },
        host_.lifeToken());
}

void PuzzleBase::armButton(Clip c, int n, const std::string& key, std::function<void(Clip)> fn) {
    c.stop();
    c.setVar("num", n);
    c.setHandCursor(true);
    handle(c, PointerType::Tap, key, std::move(fn));
}

void PuzzleBase::releasePiece(Clip c, const std::string& key) {
    c.setHandCursor(false);
    // The key must be the one armButton was given.
    c.removeListener(PointerType::Tap, key);
}

}  // namespace vm
