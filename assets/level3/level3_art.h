#pragma once
// Level 3's art: the level clip "Level3Clip" over the apothecary's three walls, its items and the
// pages of its inspection window.
#include "platform/display/symbol.h"

namespace vm {

void addLevel3Art(Library& lib);

}  // namespace vm
