#pragma once
// The one place that knows the levels: a row per level with its number, its save store, its
// tables and rows, the symbol of its level clip in the asset library, and the factory of its
// controller. The game, the scenario runner and the tests over levels all read it.
#include <memory>
#include <string>
#include <vector>

#include "engine/LevelEngine.h"

namespace vm {

struct LevelEntry {
    int number = 0;
    std::string clipSymbol;  // the level clip's symbol, "Level<n>Clip"
    const LevelData& (*data)() = nullptr;
    std::unique_ptr<LevelEngine> (*make)(Runtime& rt, Clip levelClip) = nullptr;

    // The level's save store, "Vellmora_0<n>", as its tables name it.
    const std::string& storeName() const { return data().storeName; }
};

// The levels that exist, in number order.
const std::vector<LevelEntry>& levelRegistry();
// The row of level n, or null when there is no such level.
const LevelEntry* levelEntry(int n);

// A started controller of level n on its level clip, or null when level n does not exist.
std::unique_ptr<LevelController> startLevel(Runtime& rt, int n, Clip levelClip);

}  // namespace vm
