#pragma once
// The shell's art: the root symbol "MainClass" (loader, play page, instructions, level select,
// game screen) with every clip, button and dialog the shell drives by name. The level clips
// (level_art.h) must be in the library first.
#include "platform/display/symbol.h"

namespace vm {

void addShellArt(Library& lib);

}  // namespace vm
