#include "app/game_app.h"

#include "assets/library.h"
#include "engine/save_record.h"
#include "packages/MainClass.h"
#include "packages/levels.h"

namespace vm {

namespace {
// The save of each level must fit that level; other stores are not saves.
bool savedRecordFits(std::string_view store, const Json& record, std::string& why) {
    for (const LevelEntry& level : levelRegistry())
        if (store == level.storeName()) return recordFits(level.data(), record, why);
    return true;
}
}  // namespace

AppDefinition gameApp() {
    return {&vellmoraLibrary,
            [](Runtime& rt) -> std::unique_ptr<Game> {
                return std::make_unique<VellmoraGame>(
                    rt, vellmoraLibrary(), [&rt](int level, Clip clip) { return startLevel(rt, level, clip); });
            },
            &savedRecordFits};
}

}  // namespace vm
