#pragma once
// What the scenario runner (and any backend) needs to start an app: its asset library and the
// factory of its Game. Header only, so an app can describe itself without linking the runner.
#include "platform/display/symbol.h"
#include "platform/runtime.h"

namespace vm {

struct AppDefinition {
    const Library& (*library)() = nullptr;  // built once, lives for the whole process
    GameFactory factory;
};

}  // namespace vm
