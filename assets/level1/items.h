#pragma once
// Level 1's 22 items: the pictures "L1.Item1" .. "L1.Item22" (drawn centred on their origin,
// about 56 units across, for the panel tiles, the drag image and the pick-ups in the zoom views),
// the examined look of the locket "L1.Item10.open", and the names shown on the tiles.
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vm {

void addLevel1Items(Library& lib);
// Index from 1; element 0 is empty.
const std::vector<std::string>& level1ItemNames();

}  // namespace vm
