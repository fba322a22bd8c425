#pragma once
// The zoom-view kit every level's art is built with: the names of a level's symbols, the frame
// layout of a close-up's scenes, and the parts the level's scripts find by instance name (the
// zoom view m<z> with its spot picture m<z>_2 and close-up m<z>_1, the drop area `hitMc`, the
// switch `clickmc`, the pick-ups obj<k>_0, the room clip over its zoom views). A level's own art
// only draws: what lies where, and how it moves.
//
// A zoom view "<prefix>Zoom<z>" has two frames: "a1" holds the spot picture m<z>_2
// ("<prefix>Spot<z>", drawn where the prop stands in the room; the zoom clip sits at 0,0) or the
// prop drawn straight on the zoom clip, and "a2" the close-up m<z>_1 ("<prefix>Inner<z>"), which
// covers the whole room area 0..680 x 0..480 beside the inventory panel.
//
//   const zoom::Names names{"L2."};
//   const zoom::Frames fr = zoom::useFrames(18, 3);       // a1 3 frames, a2 18, a3 3
//   SymbolBuilder inner(lib, names.inner(7), fr.total);
//   fr.label(inner);
//   ... draw each stretch with art::Pen{inner, fr.at(2), fr.end(2)} ...
//   zoom::placeDropArea(inner, dropLook, {340, 240}, fr.at(1), fr.end(1));
//   zoom::placePickup(inner, names, 2, {340, 260}, 1.5, fr.at(3), fr.end(3));
//   zoom::defineSpot(lib, names, 7, 2, drawChest, {2, {300, 350}, 0.5, {2}});
//   zoom::defineZoom(lib, names, 7, true);
//   zoom::defineRoom(lib, names, 2, 6, 11, drawWall);     // "L2.Room2" holding m6 .. m11
#include <functional>
#include <string>
#include <vector>

#include "assets/pen.h"

namespace vm::art::zoom {

inline constexpr double kViewW = 680, kViewH = 480;  // the room area a close-up covers

// The symbol names of one level's art, all starting with the level's prefix ("L1.", "L2.").
struct Names {
    std::string prefix;
    std::string room(int r) const { return prefix + "Room" + std::to_string(r); }
    std::string zoom(int z) const { return prefix + "Zoom" + std::to_string(z); }
    std::string spot(int z) const { return prefix + "Spot" + std::to_string(z); }
    std::string inner(int z) const { return prefix + "Inner" + std::to_string(z); }
    std::string item(int k) const { return prefix + "Item" + std::to_string(k); }
};

// Where each label of a clip starts. Labels are "a1".."a<n>"; a label's stretch runs to the frame
// before the next one (the last one to the clip's last frame).
struct Frames {
    std::vector<int> start;  // start[i] is the first frame of "a<i + 1>"
    int total = 0;
    int at(int label) const { return start[size_t(label - 1)]; }
    int end(int label) const { return label < int(start.size()) ? start[size_t(label)] - 1 : total; }
    // Builds the layout from the lengths of the stretches (each at least one frame).
    static Frames of(std::vector<int> lengths);
    // Puts the labels "a1".."a<n>" on the symbol.
    void label(SymbolBuilder& b) const;
};

// The frame layouts of the scene patterns. Every still label holds `hold` frames; the others are
// the animations, `animation` frames long.
// Use and lock scenes: "a1" waiting, "a2" the animation, "a3" the result. The lens scene has the
// same shape ("a2" the lens passing and the clue held).
Frames useFrames(int animation = 16, int hold = 1);
// Sub-view scenes: "a1" the closed prop, "a2" the sub-view, "a3" the opening, "a4" the open prop.
Frames subViewFrames(int animation = 16, int hold = 1);
// Switch scenes: "a1" the prop, "a2" the item uncovering the switch, "a3" the switch, "a4" the
// switch worked (`work` frames), "a5" the settled state.
Frames switchFrames(int uncover = 16, int work = 40, int hold = 1);

// The zoom view symbol "<prefix>Zoom<z>" over the spot picture "<prefix>Spot<z>" (or, with spot
// false, over the shapes `prop` draws on its frame 1) and the close-up "<prefix>Inner<z>".
void defineZoom(Library& lib, const Names& names, int z, bool spot, const std::function<void(Pen&)>& prop = {});

// The spot picture "<prefix>Spot<z>": one frame per state "a1".."a<n>", drawn by draw(pen, state).
// When `item` is non-zero its picture obj<item>_0 lies at `at` (scaled) on the states listed, one
// placement per run of consecutive states, so the child is the same clip across a run.
struct SpotItem {
    int item = 0;
    Point at;
    double scale = 0.6;
    std::vector<int> states;
};
void defineSpot(Library& lib, const Names& names, int z, int states, const std::function<void(Pen&, int)>& draw,
                SpotItem item = {});

// The room clip "<prefix>Room<r>": one frame, the wall drawn by `wall`, the zoom views
// m<firstZoom>..m<lastZoom> placed on it at 0,0 in that order.
void defineRoom(Library& lib, const Names& names, int r, int firstZoom, int lastZoom,
                const std::function<void(Pen&)>& wall);

// A child symbol drawn by `draw` on one frame; returns its name.
std::string defineArt(Library& lib, const std::string& name, const std::function<void(Pen&)>& draw);

// The drop area `hitMc` of a close-up: the symbol `look` (the level draws it, every point of it
// covered so the player sees where an item goes) placed at `at` on frames first..last.
void placeDropArea(SymbolBuilder& inner, const std::string& look, Point at, int first, int last);

// The switch `clickmc` of a close-up, a clip of `symbol` on the close-up's whole timeline (frames
// 1..total): at `at`, scaled, on the stretches listed (first and last frame each), and parked far
// below the stage on the others, so that coming back to a view finds the very clip its tap
// handler was given.
struct Stretch {
    int first, last;
};
void placeSwitch(SymbolBuilder& inner, const std::string& symbol, const std::vector<Stretch>& shown, int total,
                 Point at = {0, 0}, double scale = 1);

// Item k's picture as the pick-up obj<k>_0, centred on c, on frames first..last.
PlacementBuilder placePickup(SymbolBuilder& b, const Names& names, int k, Point c, double scale, int first = 1,
                             int last = 0);

}  // namespace vm::art::zoom
