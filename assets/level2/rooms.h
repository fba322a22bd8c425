#pragma once
// Level 2's four walls of the glasshouse, each a room clip "L2.Room<r>" (800 x 480) with its
// zoom views m<z> ("L2.Zoom<z>"), and the three pages of the inspection window. The items must
// be defined first.
//
//   room 1, the potting bench:   zoom views 1 to 5, and the watering can on the floor
//   room 2, the fountain:        zoom views 6 to 11
//   room 3, the plant shelves:   zoom views 12 to 16
//   room 4, the garden door:     zoom views 17 to 23
#include "platform/display/symbol.h"

namespace vm {

void addLevel2Room1(Library& lib);
void addLevel2Room2(Library& lib);
void addLevel2Room3(Library& lib);
void addLevel2Room4(Library& lib);
// "L2.Page1" (the notebook), "L2.Page2" (the folded plan) and "L2.Page3" (the sealed letter),
// drawn inside the window's 560 x 380 card with their origin at its top-left.
void addLevel2Pages(Library& lib);

}  // namespace vm
