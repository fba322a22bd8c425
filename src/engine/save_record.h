#pragma once
// The check a stored record passes before a level uses it.
#include <string>

#include "engine/LevelTables.h"

namespace vm {

// Whether `record` is a saved game of `level`: every key the level writes is there, each value
// of its type and within its range as stored (before any conversion), the tables of the level's
// sizes, and the tables that never change during play equal to the level's own. Otherwise false,
// with `why` naming the first key that does not fit.
bool recordFits(const LevelData& level, const Json& record, std::string& why);

}  // namespace vm
