#pragma once
// What the five puzzle kinds share: the zoom view a puzzle was armed on, one-shot timers and
// pointer handlers tied to the level's lifetime and to that view, the check of a row's
// precondition flags, and the texts of the per-instance fields that the scenario runner reads
// through the level.
//
// A puzzle's timers and tween completions touch only the view they were set for: once it has
// closed (its inner clip no longer displayed) or the puzzle was armed anew on another inner clip,
// they do nothing, except that one which gives input back still does (an unlock is never lost).
//
// Per-instance field names: each kind spells its fields as the game does, with '#' standing for
// the zoom view's number: "Z_#_Count" answers as "Z_4_Count", "PuzztempZ_#" as "PuzztempZ_5",
// "Z#_ORDER_COUNT" as "Z8_ORDER_COUNT". A name without '#' ("glow") is one field shared by the
// level's instances of the kind, answered by the first of them.
// Values: numbers as integers where whole ("2", "12.5"), lists as "1,1,2", lists of lists as
// "2,4;1,3,5", clips by their instance name ("m3", "" for none), flags as "true"/"false" and glows
// as "#00FF00 alpha 1 blur 30,30 strength 2 quality 2 inner" (" knockout" when knocked out).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"
#include "puzzles/PuzzleHost.h"

namespace vm {

namespace puzzle {
std::string instanceName(std::string_view pattern, int zoom);
bool names(std::string_view query, std::string_view pattern, int zoom);
std::string numText(double v);
std::string listText(const std::vector<int>& v);
std::string listsText(const std::vector<std::vector<int>>& v);
std::string clipText(const Clip& c);
std::string flagText(bool b);
std::string glowText(const Glow& g);
}  // namespace puzzle

class PuzzleBase {
public:
    PuzzleBase(const PuzzleBase&) = delete;
    PuzzleBase& operator=(const PuzzleBase&) = delete;

    // The inner clip m<n>_1 the puzzle was last armed on (empty once it has closed).
    Clip inner() const { return inner_; }

protected:
    explicit PuzzleBase(PuzzleHost& host) : host_(host) {}
    ~PuzzleBase() = default;

    Runtime& rt() { return host_.runtime(); }
    // Feedback sounds of the asset library: "Right" and "Wrong" presses, a "Swap" of tiles.
    void sound(const char* name) { rt().sound().play(name); }
    bool allSet(const std::vector<int>& flags) const;
    // Whether the view armed as `view` is still the puzzle's open view.
    bool current(const Clip& view) const { return view.displayed() && view == inner_; }
    // fn for the view armed now, run only while it is current and the level and puzzle live;
    // with givesInputBack, input is unlocked also when the view is gone.
    std::function<void()> forView(std::function<void()> fn, bool givesInputBack = false);
    TimerId after(double ms, std::function<void()> fn, bool givesInputBack = false);
    // A keyed pointer handler (attaching it twice has no effect) that passes the clip it is on.
    void handle(Clip c, PointerType type, const std::string& key, std::function<void(Clip)> fn);
    // Button n of the puzzle armed: stopped, its number in "num", the hand cursor on, its taps
    // passed to fn under `key`.
    void armButton(Clip c, int n, const std::string& key, std::function<void(Clip)> fn);
    // A piece of the puzzle no longer taken: the hand cursor off and its tap handler `key` gone.
    void releasePiece(Clip c, const std::string& key);

    PuzzleHost& host_;
    Clip inner_;
    Lifetime life_;
};

}  // namespace vm
