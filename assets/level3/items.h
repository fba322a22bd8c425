#pragma once
// Level 3's 20 items: the pictures "L3.Item1" .. "L3.Item20", drawn centred on their origin and
// about 56 units across (for the panel tiles, the drag image and the pick-ups in the zoom views),
// and the names shown on the tiles.
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vm {

void addLevel3Items(Library& lib);
// Index from 1; element 0 is empty.
const std::vector<std::string>& level3ItemNames();

}  // namespace vm
