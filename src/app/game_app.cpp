#include "app/game_app.h"

#include "assets/library.h"
#include "packages/MainClass.h"
#include "packages/levels.h"

namespace vm {

AppDefinition gameApp() {
    return {&vellmoraLibrary, [](Runtime& rt) -> std::unique_ptr<Game> {
                return std::make_unique<VellmoraGame>(
                    rt, vellmoraLibrary(), [&rt](int level, Clip clip) { return startLevel(rt, level, clip); });
            }};
}

}  // namespace vm
