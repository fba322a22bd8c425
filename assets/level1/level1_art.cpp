#include "assets/level1/level1_art.h"

#include <string>

#include "assets/level1/items.h"
#include "assets/level1/rooms.h"
#include "assets/level_frame.h"
#include "packages/Level1.h"

namespace vm {

void addLevel1Art(Library& lib) {
    addLevel1Items(lib);
    addLevel1Pages(lib);
    addLevel1Room1(lib);
    addLevel1Room2(lib);
    addLevel1Room3(lib);
    addLevel1Room4(lib);

    art::LevelLayout layout;
    layout.symbol = "Level1Clip";
    layout.level = 1;
    layout.rooms = {""};
    for (int r = 1; r <= 4; ++r) layout.rooms.push_back("L1.Room" + std::to_string(r));
    layout.items = {""};
    for (int n = 1; n <= 22; ++n) layout.items.push_back("L1.Item" + std::to_string(n));
    layout.itemNames = level1ItemNames();
    // The locket, once examined, shows the numbers inside it.
    layout.changedItems = {10};
    layout.changedPictures = {"L1.Item10.open"};
    layout.windowPages = {"", "L1.Page1", "L1.Page2"};
    layout.examinedItems = art::examinedItems(level1Data().GME_IN_WIN_ARR);
    art::defineLevelClip(lib, layout);
}

}  // namespace vm
