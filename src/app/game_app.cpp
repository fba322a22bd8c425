#include "app/game_app.h"

#include "assets/library.h"
#include "packages/Level1.h"
#include "packages/Level3.h"
#include "packages/MainClass.h"

namespace vm {

namespace {
// The level controllers the shell creates on each visit of the game screen.
std::unique_ptr<LevelController> makeLevel(Runtime& rt, int level, Clip levelClip) {
    std::unique_ptr<LevelEngine> l;
    if (level == 1) l = std::make_unique<Level1>(rt, levelClip);
    if (level == 3) l = std::make_unique<Level3>(rt, levelClip);
    if (!l) return nullptr;  // level 2 has no content yet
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
