/*
 * Renders the stage at scale 1 into an image and saves that as a PNG, first making the folder the
 * file goes into.
 */
#include "app/sim/screenshot.h"

#include <filesystem>

#include "platform/render/png.h"
#include "platform/render/scene_renderer.h"

namespace vm::sim {

bool writeScreenshot(const Stage& stage, const std::string& file, std::string& error) {
    Image picture;
    renderStage(stage, picture, 1, 1);
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare file name has no parent folder to make.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!writePng(picture, file)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace vm::sim
