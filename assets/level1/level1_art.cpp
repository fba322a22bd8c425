#include "assets/level1/level1_art.h"

#include <string>

#include "assets/level1/items.h"
#include "assets/level1/rooms.h"
#include "assets/level1/study.h"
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
    // Small props (the shell bowl, the jar, the puzzle box, ...) take a fingertip's tap round them.
    art::zoom::fingertipSpots(lib, art::study::names(), 1, level1Data().rooms.back().lastZoom, 48);

    art::LevelLayout layout = art::levelLayout(1, 4, level1ItemNames(), level1Data().GME_IN_WIN_ARR);
    // The locket, once examined, shows the numbers inside it.
    layout.changedItems = {10};
    layout.changedPictures = {"L1.Item10.open"};
    art::defineLevelClip(lib, layout);
}

}  // namespace vm
