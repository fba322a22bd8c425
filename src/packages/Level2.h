#pragma once
// Level 2: the glasshouse. Four walls of one conservatory, 23 zoom views, 22 items, 35 hit
// flags, three examined items and eight puzzles (three press-sequence locks, two dial locks,
// two tile swaps and the arrow-steered maze).
#include "engine/LevelEngine.h"

namespace vm {

const LevelData& level2Data();

}  // namespace vm
