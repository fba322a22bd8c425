#pragma once
// Level 2's close-ups of the two scene patterns most of its zoom views follow, put together
// from drawings with the zoom-view kit:
//
//   use scene:      "a1" waits for the item (drop area hitMc), "a2" the item going in, "a3" the
//                   result, with the reward obj<k>_0
//   sub-view scene: "a1" the closed prop (clickmc), "a2" the puzzle, "a3" the opening, "a4"
//                   the open prop with the reward
//
// and the glasshouse's own look of the parts the scripts find: the dashed ring of a drop area,
// the amber frame of a switch. A drawing is called once per frame with how far along its
// animation the frame is (t, 0..1).
#include <functional>
#include <string>
#include <vector>

#include "assets/level2/glasshouse.h"

namespace vm::art::glasshouse {

inline constexpr int kAnimation = 16;  // frames of a scene's animation, about half a second

// Calls draw(pen, label, t) on every frame of the layout, t the progress through its stretch.
void eachStretch(SymbolBuilder& b, const zoom::Frames& fr, const std::function<void(Pen&, int, double)>& draw);
// The drop area hitMc over `area` on frames first..last: a dashed ring, so the player sees where
// an item goes.
void placeHitArea(Library& lib, SymbolBuilder& b, const std::string& owner, Rect area, int first, int last);
// The switch clickmc over `area` on the stretches listed: an amber frame with a pointing hand in
// its corner, so it looks like something to press.
void placeClick(Library& lib, SymbolBuilder& b, const std::string& owner, Rect area, const std::vector<zoom::Stretch>& shown,
                int total);
// The item being used: flies in from the panel's side to `to` over the first half of a stretch
// and fades out by its end.
void flyIn(SymbolBuilder& b, int item, Point to, double scale, int first, int last);

struct UseScene {
    int zoom = 0;
    int used = 0;       // the item dropped here (drawn flying in on "a2")
    Point useAt;        // where it goes
    double useScale = 1.6;
    int offer = 0;      // the reward offered on "a3", or 0
    Point offerAt;
    double offerScale = 1.4;
    Rect hit;           // the drop area on "a1"
    std::string before, after;
    std::function<void(Pen&, double)> draw;  // the prop: t 0 before, 1 after
    std::function<void(Pen&)> reveal;        // drawn over the prop on "a3": the clue it shows, if any
    bool found = false;  // the after caption reads as a find though nothing is offered
};
void defineUseScene(Library& lib, const UseScene& s);

struct SubViewScene {
    int zoom = 0;
    int offer = 0;
    Point offerAt;
    double offerScale = 1.4;
    Rect click;  // clickmc on "a1"
    std::string closed, puzzle, open;
    // stage 1 the closed prop, 2 the puzzle close-up, 3 the opening (t 0..1), 4 open
    std::function<void(Pen&, int, double)> draw;
    // places the puzzle's pieces on frames first..last
    std::function<void(SymbolBuilder&, int, int)> pieces;
};
void defineSubViewScene(Library& lib, const SubViewScene& s);

}  // namespace vm::art::glasshouse
