#include "app/sim/screenshot.h"

namespace vm::sim {

bool writeScreenshot(const Stage&, const std::string&, std::string& error) {
    // TODO: draw the stage with the renderer once it is part of the runtime.
    error = "renderer not available";
    return false;
}

}  // namespace vm::sim
