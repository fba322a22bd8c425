#pragma once
// The levels' art: the clip symbols "Level1Clip", "Level2Clip" and "Level3Clip" that the game
// screen shows, each with its frame 1 labelled "PLAYPAGE". Defined before the shell's art, which
// places them.
#include "platform/display/symbol.h"

namespace vm {

void addLevelArt(Library& lib);

}  // namespace vm
