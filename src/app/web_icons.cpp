// vellmora-icons DIR: draws the page's app icons with the game's own renderer and art kit, as
// DIR/icon-<size>.png (square, full bleed so a phone may round or cut the corners).
#include <cstdio>
#include <string>

#include "assets/kit.h"
#include "platform/display/builder.h"
#include "platform/display/stage.h"
#include "platform/render/png.h"
#include "platform/render/scene_renderer.h"

namespace {

using namespace vm;
using namespace vm::art;

constexpr double kSide = 480;  // the icon is drawn on the stage's left 480 by 480 square

void defineIcon(Library& lib) {
    SymbolBuilder b(lib, "AppIcon");
    b.shape(Shape::rect({0, 0, kSide, kSide}, vertical(0, kSide, pal::night, mix(pal::indigo, pal::teal, 0.6))));
    glowSpot(b, {kSide / 2, kSide / 2}, kSide * 0.42, pal::amber, 0.35);
    // The key of the loader screen, tilted, with its shadow.
    drawIcon(b, Icon::Key, {kSide / 2 + 6, kSide / 2 + 8}, kSide * 0.56, mix(pal::amberDark, pal::black, 0.35));
    drawIcon(b, Icon::Key, {kSide / 2, kSide / 2}, kSide * 0.56, pal::amberLight);
}

bool writeIcon(const Symbol& icon, int size, const std::string& file) {
    Stage stage;
    stage.setRoot(icon);
    double scale = size / kSide;
    Image full;
    renderStage(stage, full, scale, scale);
    Image square(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* from = full.at(x, y);
            std::copy(from, from + 4, square.at(x, y));
        }
    return writePng(square, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vellmora-icons DIR\n");
        return 2;
    }
    Library lib;
    defineIcon(lib);
    const Symbol* icon = lib.symbol("AppIcon");
    for (int size : {192, 512}) {
        std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!icon || !writeIcon(*icon, size, file)) {
            std::fprintf(stderr, "vellmora-icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
