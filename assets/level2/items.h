#pragma once
// Level 2's 22 items: the pictures "L2.Item1" .. "L2.Item22" (drawn centred on their origin,
// about 56 units across, for the panel tiles, the drag image and the pick-ups), the changed looks
// of the three examined items ("L2.Item4.open", "L2.Item9.open", "L2.Item16.open"), and the
// names shown on the tiles.
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vm {

void addLevel2Items(Library& lib);
// Index from 1; element 0 is empty.
const std::vector<std::string>& level2ItemNames();

}  // namespace vm
