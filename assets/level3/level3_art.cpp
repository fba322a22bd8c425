#include "assets/level3/level3_art.h"

#include <string>

#include "assets/level3/items.h"
#include "assets/level3/rooms.h"
#include "assets/level3/zooms.h"
#include "assets/level_frame.h"
#include "packages/Level3.h"

namespace vm {

void addLevel3Art(Library& lib) {
    addLevel3Items(lib);
    addLevel3Pages(lib);
    addLevel3Rooms(lib);
    // Small props (the three counter bells, ...) take a fingertip's tap round them.
    art::zoom::fingertipSpots(lib, art::shop::names(), 1, level3Data().rooms.back().lastZoom, 48);

    art::defineLevelClip(lib, art::levelLayout(3, 3, level3ItemNames(), level3Data().GME_IN_WIN_ARR));
}

}  // namespace vm
