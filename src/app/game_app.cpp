#include "app/game_app.h"

#include "assets/library.h"
#include "packages/Level1.h"
#include "packages/MainClass.h"

namespace vm {

namespace {
// The level controllers the shell creates on each visit of the game screen.
std::unique_ptr<LevelController> makeLevel(Runtime& rt, int level, Clip levelClip) {
    if (level != 1) return nullptr;  // levels 2 and 3 have no content yet
    auto l = std::make_unique<Level1>(rt, levelClip);
    l->start();
    return l;
}
}  // namespace

AppDefinition gameApp() {
    return {&vellmoraLibrary, [](Runtime& rt) -> std::unique_ptr<Game> {
                return std::make_unique<VellmoraGame>(
                    rt, vellmoraLibrary(), [&rt](int level, Clip clip) { return makeLevel(rt, level, clip); });
            }};
}

}  // namespace vm
