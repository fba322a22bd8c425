/*
 * Fills a library with level 2's pictures: the items, pages and rooms first, then the level clip
 * laid out over them.
 */
#include "assets/level2/level2_art.h"

#include <string>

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

    art::LevelLayout layout = art::levelLayout(2, 4, level2ItemNames(), level2Data().GME_IN_WIN_ARR);
    // The notebook opened, the plan unfolded and the letter slit open.
    layout.changedItems = {4, 9, 16};
    // Matched by position with the item numbers above: 9 takes the second name.
    layout.changedPictures = {"L2.Item4.open", "L2.Item9.open", "L2.Item16.open"};
    art::defineLevelClip(lib, layout);
}

}  // namespace vm
