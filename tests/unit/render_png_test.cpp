// PNG output: straight colours that decode back to the image, and the same bytes every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "platform/render/png.h"
#include "render_scene.h"

namespace vm::test {
namespace {

// The 800 x 480 stage is fitted to the 80 x 48 image, so the shapes come out at a tenth of their
// size: the half-transparent ellipse spans about x 1..7. The background is fully transparent,
// which leaves partial alpha in the pixels for the encoder to handle.
Image sample() {
    Scene s;
    s.shapes("Root", {Shape::ellipse({10, 10, 60, 30}, Paint::solid(0x3366CC, 0.5)),
                      Shape::rect({40, 5, 20.5, 20}, Paint::solid(0xCC0000))});
    s.show("Root");
    Image img(80, 48);
    renderStage(s.stage, img, RenderSettings{Color{0, 0, 0, 0}});
    return img;
}

TEST(Png, DecodesToTheStraightColours) {
    Image img = sample();
    std::vector<uint8_t> png = encodePng(img);
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, so each pixel takes 4
    // bytes. The buffer belongs to stb_image and must go back through stbi_image_free.
    uint8_t* px = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(w, img.width());
    ASSERT_EQ(h, img.height());
    int translucent = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = px + (size_t(y) * w + x) * 4;
            EXPECT_EQ((Color{p[0], p[1], p[2], p[3]}), img.pixel(x, y)) << x << "," << y;
            translucent += p[3] > 0 && p[3] < 255;
        }
    EXPECT_GT(translucent, 0);  // the sample exercises un-premultiplying
    stbi_image_free(px);
}

TEST(Png, SameImageSameBytes) {
    std::vector<uint8_t> first = encodePng(sample());
    // The scene is built and rendered afresh here, so the comparison covers rendering as well as
    // encoding.
    EXPECT_EQ(encodePng(sample()), first);
    auto path = std::filesystem::temp_directory_path() / "vm_render_png_test.png";
    ASSERT_TRUE(writePng(sample(), path.string()));
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> onDisk{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(onDisk, first);
    std::filesystem::remove(path);
}

// A missing directory must come back as a false result.
TEST(Png, UnwritablePathFails) { EXPECT_FALSE(writePng(sample(), "/nonexistent-dir/x.png")); }

}  // namespace
}  // namespace vm::test
