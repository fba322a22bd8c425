#pragma once
// PNG output of images: straight (un-premultiplied) RGBA, 8 bits per channel. The same image
// always gives the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace vm {

std::vector<uint8_t> encodePng(const Image& image);
// False when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

}  // namespace vm
