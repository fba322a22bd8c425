/*
 * Turns a level number into a running controller: startLevel finds the number's row in a fixed
 * table, builds the level's class through the row's function pointer and starts it before handing
 * it over.
 */
#include "packages/levels.h"

#include "packages/Level1.h"
#include "packages/Level2.h"
#include "packages/Level3.h"

namespace vm {

namespace {
template <class L>
std::unique_ptr<LevelEngine> make(Runtime& rt, Clip levelClip) {
    return std::make_unique<L>(rt, levelClip);
}
}  // namespace

const std::vector<LevelEntry>& levelRegistry() {
    // Built on the first call and kept until the program ends, so the row pointers levelEntry
    // returns stay valid.
    static const std::vector<LevelEntry> levels = {
        {1, "Level1Clip", &level1Data, &make<Level1>},
        {2, "Level2Clip", &level2Data, &make<Level2>},
        {3, "Level3Clip", &level3Data, &make<Level3>},
    };
    return levels;
}

const LevelEntry* levelEntry(int n) {
    for (const LevelEntry& e : levelRegistry())
        if (e.number == n) return &e;
    return nullptr;
}

std::unique_ptr<LevelController> startLevel(Runtime& rt, int n, Clip levelClip) {
    const LevelEntry* e = levelEntry(n);
    if (!e) return nullptr;  // a level without content: its game screen has no controller
    std::unique_ptr<LevelEngine> l = e->make(rt, levelClip);
    l->start();
    return l;
}

}  // namespace vm
