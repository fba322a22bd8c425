#pragma once
// Level 1's four walls of the study, each a room clip "L1.Room<r>" (800 x 480) with its zoom
// views m<z> (symbols "L1.Zoom<z>", each with its spot picture "L1.Spot<z>" and its close-up
// "L1.Inner<z>"), and the two pages of the inspection window. The items must be defined first.
//
//   room 1, the fireplace wall: zoom views 1 to 9
//   room 2, the door wall:      zoom views 10 to 17
//   room 3, the window wall:    zoom views 18 to 26
//   room 4, the bookshelf wall: zoom views 27 to 35
#include "platform/display/symbol.h"

namespace vm {

void addLevel1Room1(Library& lib);
void addLevel1Room2(Library& lib);
void addLevel1Room3(Library& lib);
void addLevel1Room4(Library& lib);
// "L1.Page1" (the torn note) and "L1.Page2" (the locket), drawn inside the window's 560 x 380
// card with their origin at its top-left.
void addLevel1Pages(Library& lib);

}  // namespace vm
