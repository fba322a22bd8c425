#include "assets/library.h"

#include "assets/level_art.h"
#include "assets/shell_art.h"
#include "assets/sounds.h"

namespace vm {

const Library& vellmoraLibrary() {
    static const Library lib = [] {
        Library l;
        addLevelArt(l);  // first: the game screen places the level clips
        addShellArt(l);
        addSounds(l);
        return l;
    }();
    return lib;
}

}  // namespace vm
