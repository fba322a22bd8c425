#pragma once
// The desktop backend: an 800 by 480 window (resizable, F11 for full screen) in which the game
// runs in real time. Mouse and touch become press, move and release; Escape, Backspace and the
// back key are the back key, Menu and Application the menu key, the search key the search key;
// losing focus or being minimised sends the app's deactivate event, coming back the stage's and
// the app's activate events; closing the window exits.
#include <string>

#include "platform/runtime.h"
#include "platform/services/ads_providers.h"

namespace vm {

struct DesktopOptions {
    std::string storeFolder;  // empty: the user's data folder
    // The folder that the addresses of the game's own pages ("pages/privacy.html") are relative
    // to; empty: they are not opened.
    std::string pagesRoot;
    AdsMode ads = AdsMode::Sim;
    int width = 800, height = 480;
    int maxFrames = 0;  // stop after this many display frames (0: run until closed)
};

// Runs the app until it exits or the window is closed; returns the process exit status.
int runDesktop(const Library& library, const GameFactory& factory, const DesktopOptions& options);

}  // namespace vm
