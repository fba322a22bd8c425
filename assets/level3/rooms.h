#pragma once
// Level 3's three walls of the apothecary's shop, each a room clip "L3.Room<r>" (800 x 480) with
// its zoom views m<z> ("L3.Zoom<z>", each with its close-up "L3.Inner<z>"), spot 33 in room 2 and
// item 20 lying in room 3; and the two pages of the inspection window. The items must be defined
// first.
#include "platform/display/symbol.h"

namespace vm {

void addLevel3Rooms(Library& lib);
// "L3.Page1" (the envelope, item 14, with the slide inside) and "L3.Page2" (the recipe card,
// item 10), drawn inside the window's 560 x 380 card with their origin at its top-left.
void addLevel3Pages(Library& lib);

}  // namespace vm
