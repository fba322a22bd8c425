#include "assets/level_art.h"

#include "assets/level1/level1_art.h"
#include "assets/level2/level2_art.h"
#include "assets/level3/level3_art.h"

namespace vm {

// Level 1 is the study by the sea, level 2 the glasshouse, level 3 the apothecary's shop.
void addLevelArt(Library& lib) {
    addLevel1Art(lib);
    addLevel2Art(lib);
    addLevel3Art(lib);
}

}  // namespace vm
