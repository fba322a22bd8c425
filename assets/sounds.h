#pragma once
// The game's sounds, synthesized when the library is built (44100 Hz mono, the same samples at
// every build).
//   "Button"  the click every button plays (about 50 ms)
//   "Pickup"  an item flies into the inventory: two rising bell notes
//   "Use"     an item is used where it belongs: a soft wooden knock with a low tone
//   "Right"   a right press of a lock: a bright ding
//   "Wrong"   a wrong press of a lock: a low double buzz
//   "Swap"    two tiles change places: a short upward swish
//   "Door"    the exit door opens: a creak gliding down, ending in a thud
#include "platform/display/symbol.h"

namespace vm {

void addSounds(Library& lib);

}  // namespace vm
