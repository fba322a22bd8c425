#include "assets/level2/level2_art.h"

#include <string>

#include "assets/level2/glasshouse.h"
#include "assets/level2/items.h"
#include "assets/level2/rooms.h"
#include "assets/level_frame.h"
#include "packages/Level2.h"

namespace vm {

void addLevel2Art(Library& lib) {
    addLevel2Items(lib);
    addLevel2Pages(lib);
    addLevel2Room1(lib);
    addLevel2Room2(lib);
    addLevel2Room3(lib);
    addLevel2Room4(lib);

    art::LevelLayout layout;
    layout.symbol = "Level2Clip";
    layout.level = 2;
    layout.rooms = {""};
    for (int r = 1; r <= 4; ++r) layout.rooms.push_back("L2.Room" + std::to_string(r));
    layout.items = {""};
    for (int n = 1; n <= 22; ++n) layout.items.push_back(art::glasshouse::kNames.item(n));
    layout.itemNames = level2ItemNames();
    // The notebook opened, the plan unfolded and the letter slit open.
    layout.changedItems = {4, 9, 16};
    layout.changedPictures = {"L2.Item4.open", "L2.Item9.open", "L2.Item16.open"};
    layout.windowPages = {"", "L2.Page1", "L2.Page2", "L2.Page3"};
    layout.examinedItems = art::examinedItems(level2Data().GME_IN_WIN_ARR);
    art::defineLevelClip(lib, layout);
}

}  // namespace vm
