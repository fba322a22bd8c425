#pragma once
// The runner's `screenshot`: the stage's 800 by 480 picture written as a PNG file.
#include <string>

#include "platform/display/stage.h"

namespace vm::sim {

// False with `error` set when the picture could not be made or written.
bool writeScreenshot(const Stage& stage, const std::string& file, std::string& error);

}  // namespace vm::sim
