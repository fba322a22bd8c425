#pragma once
// The app that the window and the scenario runner start.
#include "app/sim/app_definition.h"

namespace vm {

AppDefinition gameApp();

}  // namespace vm
