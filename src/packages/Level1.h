#pragma once
// Level 1: four rooms in a row, 35 zoom views, 22 items, 43 hit flags, two examined items and
// thirteen puzzles, all of it tables and rows of the engine's scene kinds (level1Data()).
#include "engine/LevelEngine.h"

namespace vm {

const LevelData& level1Data();

class Level1 : public LevelEngine {
public:
    Level1(Runtime& rt, Clip levelClip);
};

}  // namespace vm
