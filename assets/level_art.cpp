#include "assets/level_art.h"

#include <string>

#include "assets/kit.h"
#include "assets/level1/level1_art.h"
#include "assets/level2/level2_art.h"

namespace vm {

// Level 1 is the study by the sea, level 2 the glasshouse. Until its rooms are drawn, level 3 is a
// title card on a plain room: a wall, a floor and a closed door.
void addLevelArt(Library& lib) {
    using namespace art;
    addLevel1Art(lib);
    addLevel2Art(lib);
    for (int n = 3; n <= 3; ++n) {
        SymbolBuilder b(lib, "Level" + std::to_string(n) + "Clip");
        b.label(1, "PLAYPAGE");
        backdrop(b, mix(pal::indigo, pal::teal, 0.3 * (n - 1)), pal::night);
        b.shape(Shape::rect({0, 360, kStageW, 120}, vertical(360, 480, 0x3A2A22, 0x1E1612)));
        b.shape(Shape::rect({0, 356, kStageW, 6}, Paint::solid(0x5A4232)));
        b.shape(Shape::roundRect({330, 150, 140, 210}, 10, vertical(150, 360, 0x6B4A30, 0x4A3220), Paint::solid(0x2A1C12), 4));
        b.shape(Shape::ellipse({440, 250, 14, 14}, Paint::solid(pal::amber)));
        panelCard(b, {250, 40, 300, 90});
        shadowedLine(b, "title", 250, 300, 85, "Level " + std::to_string(n), textStyle(40, pal::amber, true));
    }
}

}  // namespace vm
