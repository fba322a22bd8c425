#pragma once
// What the scenario runner (and any backend) needs to start an app: its asset library and the
// factory of its Game. Header only, so an app can describe itself without linking the runner.
#include "platform/display/symbol.h"
#include "platform/runtime.h"
#include "platform/services/store.h"

namespace vm {

struct AppDefinition {
    const Library& (*library)() = nullptr;  // built once, lives for the whole process
    GameFactory factory;
    // Whether the game would use `record` read from its store `store`; true for stores that are
    // not the game's own saves. Null: every record is accepted.
    bool (*recordFits)(std::string_view store, const Json& record, std::string& why) = nullptr;
};

}  // namespace vm
