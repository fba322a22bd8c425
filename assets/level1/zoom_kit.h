#pragma once
// Building blocks of level 1's zoom views: the frame layout of each scene pattern, the framed
// close-up backdrop, the drop area `hitMc`, the switch `clickmc`, the spot picture and the zoom
// view symbol itself.
//
// A zoom view "L1.Zoom<z>" has two frames: "a1" holds the spot picture m<z>_2 ("L1.Spot<z>",
// drawn where the prop stands in the room, the zoom clip sitting at 0,0) and "a2" the close-up
// m<z>_1 ("L1.Inner<z>"), which covers the whole room area 0..680 x 0..480.
#include <functional>
#include <string>
#include <vector>

#include "assets/level1/draw.h"

namespace vm::art::study {

// Where each label of an inner clip starts. Labels are "a1".."a<n>"; a label's stretch runs to
// the frame before the next one.
struct Frames {
    std::vector<int> start;  // start[i] is the first frame of "a<i + 1>"
    int total = 0;
    int at(int label) const { return start[size_t(label - 1)]; }
    int end(int label) const { return label < int(start.size()) ? start[size_t(label)] - 1 : total; }
    // Builds the layout from the lengths of the stretches.
    static Frames of(std::vector<int> lengths);
    void label(SymbolBuilder& b) const;
};

// Use scene ("a1" waits for the item, "a2" the item going in, "a3" the result), and the lock
// scene with the same shape.
Frames useFrames(int animation = 16);
// Sub-view scene: "a1" the closed prop, "a2" the puzzle, "a3" the opening, "a4" the open prop.
Frames subViewFrames(int animation = 16);
// Switch scene: "a1" the prop, "a2" the item uncovering the switch, "a3" the switch, "a4" the
// switch worked, "a5" the settled state.
Frames switchFrames(int uncover = 16, int work = 40);
// Lens scene: "a1" the plain prop, "a2" the lens passing and the clue held, "a3" one frame.
Frames lensFrames(int animation = 60);

// The close-up's backdrop on frames first..last: the whole 680 x 480 room area filled (nothing of
// the room shows through), a dark vignette, and a lamplit rounded card framed in wood.
void closeupBackdrop(SymbolBuilder& b, uint32_t top = col::wallLight, uint32_t bottom = col::wallDark, int first = 1,
                     int last = 0);
// The walls of the study behind a room's furniture: blue wallpaper under a cornice, wood
// panelling from `wainscot` down to the skirting, and the floorboards below y = 400.
void roomShell(SymbolBuilder& b, double wainscot = 300);
// A table top or shelf across the lower close-up, for props that stand on something.
void closeupTable(SymbolBuilder& b, double y, int first = 1, int last = 0);

// A line of text across the top of a close-up, below the HUD (capitals centred on y = 92).
void caption(SymbolBuilder& b, const std::string& text, uint32_t colour, int first, int last, bool bold = false);

// The drop area hitMc over `area` on frames first..last: a faint amber ring, so the player can
// see where an item goes, covering the area with a barely visible fill.
void placeHitArea(Library& lib, SymbolBuilder& inner, const std::string& owner, Rect area, int first, int last);

// A child symbol drawn by `draw` on one frame; returns its name.
std::string defineArt(Library& lib, const std::string& name, const std::function<void(Pen&)>& draw);

// The zoom view symbol "L1.Zoom<z>" over the spot picture "L1.Spot<z>" (or, with spot false,
// over the shapes `prop` draws on its frame 1) and the close-up "L1.Inner<z>".
void defineZoom(Library& lib, int z, bool spot, const std::function<void(Pen&)>& prop = {});

// The spot picture "L1.Spot<z>": one frame per state "a1".."a<n>", drawn by draw(pen, state).
// When `item` is non-zero its picture obj<item>_0 lies at `itemAt` (scaled) on the states listed.
struct SpotItem {
    int item = 0;
    Point at;
    double scale = 0.6;
    std::vector<int> states;
};
void defineSpot(Library& lib, int z, int states, const std::function<void(Pen&, int)>& draw, SpotItem item = {});

}  // namespace vm::art::study
