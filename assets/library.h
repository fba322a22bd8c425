#pragma once
// Vellmora's asset library: every symbol and sound of the game, built on first use and kept for
// the rest of the process.
#include "platform/display/symbol.h"

namespace vm {

const Library& vellmoraLibrary();

}  // namespace vm
