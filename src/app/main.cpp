// The game in a desktop window.
//   vellmora [--store DIR] [--ads none|sim|unfilled] [--frames N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/game_app.h"
#include "platform/backends/sdl/sdl_app.h"

// Turns the command line into DesktopOptions, then runs the library and factory of gameApp() in a
// desktop window. A bad option returns 2 before anything starts; otherwise the exit status is what
// runDesktop returns.
int main(int argc, char** argv) {
    vm::DesktopOptions opt;
    opt.pagesRoot = VM_PAGES_ROOT;  // the build's copy of the game's pages
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that stands last, without its value, matches no branch below and ends in the
        // usage message.
        bool hasValue = i + 1 < argc;
        if (a == "--store" && hasValue) {
            opt.storeFolder = argv[++i];
        } else if (a == "--ads" && hasValue) {
            auto mode = vm::parseAdsMode(argv[++i]);
            if (!mode) {
                std::fprintf(stderr, "vellmora: --ads takes none, sim or unfilled\n");
                return 2;
            }
            opt.ads = *mode;
        } else if (a == "--frames" && hasValue) {
            opt.maxFrames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: vellmora [--store DIR] [--ads none|sim|unfilled] [--frames N]\n");
            return 2;
        }
    }
    vm::AppDefinition app = vm::gameApp();
    return vm::runDesktop(app.library(), app.factory, opt);
}
