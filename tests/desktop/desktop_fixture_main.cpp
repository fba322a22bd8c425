// The fixture app in the desktop window, for the test that drives a real window under Xvfb.
//   desktop-fixture --frames N --store DIR
#include <cstdlib>
#include <string>

#include "fixture/fixture_app.h"
#include "platform/backends/sdl/sdl_app.h"

int main(int argc, char** argv) {
    vm::DesktopOptions opt;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--frames") opt.maxFrames = std::atoi(argv[i + 1]);
        if (a == "--store") opt.storeFolder = argv[i + 1];
    }
    vm::AppDefinition app = vm::fixtureApp();
    return vm::runDesktop(app.library(), app.factory, opt);
}
