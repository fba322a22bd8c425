#include "assets/level1/level1_art.h"

#include <string>

#include "assets/level1/items.h"
#include "assets/level1/rooms.h"
#include "assets/level_frame.h"

namespace vm {

void addLevel1Art(Library& lib) {
    addLevel1Items(lib);
    addLevel1Pages(lib);
    addLevel1Room1(lib);
    addLevel1Room2(lib);
    addLevel1Room3(lib);
    addLevel1Room4(lib);

    art::LevelArtSpec spec;
    spec.symbol = "Level1Clip";
    spec.level = 1;
    spec.rooms = {""};
    for (int r = 1; r <= 4; ++r) spec.rooms.push_back("L1.Room" + std::to_string(r));
    spec.items = {""};
    for (int n = 1; n <= 22; ++n) spec.items.push_back("L1.Item" + std::to_string(n));
    spec.itemNames = level1ItemNames();
    // The locket, once examined, shows the numbers inside it.
    spec.changedItems = {10};
    spec.changedPictures = {"L1.Item10.open"};
    spec.windowPages = {"", "L1.Page1", "L1.Page2"};
    art::defineLevelClip(lib, spec);
}

}  // namespace vm
