#pragma once
// Level 3: the apothecary's shop. Three rooms in a row, 32 zoom views and one further spot (33),
// 20 items, 50 hit flags, two examined items and fifteen puzzles (twelve dial locks, two
// ordered-click locks and one tile swap), all on one long chain to the exit door in room 1. Its
// tables and rows are level3Data(); zoom views 18 and 28 and spot 33 have scripts of their own.
//
// Unlike levels 1 and 2, a zoom view's closed look is the zoom clip's own label: "a1" before its
// key flag, "a3" after it (zoom views 18 and 28 also "a4", the look after their first event).
#include "engine/LevelEngine.h"

namespace vm {

const LevelData& level3Data();

class Level3 : public LevelEngine {
public:
    Level3(Runtime& rt, Clip levelClip);

private:
    void closedStates(const ZoomRow& z, Clip m);
    void Z_18_FUN(Clip m);
    void Z_28_FUN(Clip m);
    void Z_33_FUN(Clip m);
};

}  // namespace vm
