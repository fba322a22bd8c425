#include "assets/level3/level3_art.h"

#include <string>

#include "assets/level3/items.h"
#include "assets/level3/rooms.h"
#include "assets/level_frame.h"
#include "packages/Level3.h"

namespace vm {

void addLevel3Art(Library& lib) {
    addLevel3Items(lib);
    addLevel3Pages(lib);
    addLevel3Rooms(lib);

    art::LevelLayout layout;
    layout.symbol = "Level3Clip";
    layout.level = 3;
    layout.rooms = {""};
    for (int r = 1; r <= 3; ++r) layout.rooms.push_back("L3.Room" + std::to_string(r));
    layout.items = {""};
    for (int n = 1; n <= 20; ++n) layout.items.push_back("L3.Item" + std::to_string(n));
    layout.itemNames = level3ItemNames();
    layout.windowPages = {"", "L3.Page1", "L3.Page2"};
    layout.examinedItems = art::examinedItems(level3Data().GME_IN_WIN_ARR);
    art::defineLevelClip(lib, layout);
}

}  // namespace vm
