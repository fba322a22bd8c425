#pragma once
// Level 2's art: the items, the inspection window's pages, the four walls of the glasshouse with
// their 23 zoom views, and the level clip "Level2Clip" built over them.
#include "platform/display/symbol.h"

namespace vm {

void addLevel2Art(Library& lib);

}  // namespace vm
