#pragma once
// Level 1's art: the items, the inspection window's pages, the four walls of the study with their
// 35 zoom views, and the level clip "Level1Clip" built over them.
#include "platform/display/symbol.h"

namespace vm {

void addLevel1Art(Library& lib);

}  // namespace vm
