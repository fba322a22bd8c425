/*
 * Copies an image pixel by pixel into a packed RGBA buffer, has stb_image_write compress it into a
 * byte vector in memory, and can then write those bytes to a file.
 */
#include "platform/render/png.h"

#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace vm {

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (image.width() == 0 || image.height() == 0) return out;
    std::vector<uint8_t> straight(image.bytes().size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            Color c = image.pixel(x, y);
            // Widening y first keeps the offset out of int arithmetic; in a 100-wide image, pixel
            // (2, 1) starts at byte 408.
            uint8_t* d = &straight[(size_t(y) * image.width() + x) * 4];
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
    // Captures nothing, so it converts to the plain function pointer stb expects; the vector
    // arrives through ctx.
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(sink, &out, image.width(), image.height(), 4, straight.data(), image.width() * 4);
    return out;
}

bool writePng(const Image& image, const std::string& path) {
    std::vector<uint8_t> bytes = encodePng(image);
    // An image with no width or height ends here, before the file is opened or truncated.
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

}  // namespace vm
