#pragma once
// The game's sounds, synthesized when the library is built.
#include "platform/display/symbol.h"

namespace vm {

// "Button": the click every button plays (about 50 ms, 44100 Hz mono).
void addSounds(Library& lib);

}  // namespace vm
