#pragma once
// Level 1: four rooms in a row, 35 zoom views, 22 items, 43 hit flags, two examined items.
#include "engine/LevelEngine.h"

namespace vm {

const LevelData& level1Data();

class Level1 : public LevelEngine {
public:
    Level1(Runtime& rt, Clip levelClip) : LevelEngine(rt, levelClip, level1Data()) {}

protected:
    void IN_WIN_FUN(int frame) override;
};

}  // namespace vm
