#pragma once
// The browser backend: the game in a page's canvas, run by the page's animation frames. The
// 800 by 480 stage is drawn by the CPU renderer at the canvas's size in device pixels (the page
// letterboxes the canvas); pointers (mouse, touch, pen) become press, move and release; Escape,
// Backspace and the history's back (the phone's back gesture) are the back key, the context-menu
// key the menu key; the page hidden is the app's deactivate event, shown again the stage's and
// the app's activate events; the network status is the browser's online state; links open in a
// new tab; the store is the page's local storage; sound is Web Audio. Leaving the app shows the
// page's closing screen.
#include "platform/runtime.h"
#include "platform/services/ads_providers.h"

namespace vm {

struct WebOptions {
    AdsMode ads = AdsMode::Sim;
    // Virtual time moves only when asked (vm_web_advance), so a test can play the page frame by
    // frame exactly as the headless runner does.
    bool manualClock = false;
};

// Starts the app in the page and returns; from then on the page's animation frames run it.
void startWeb(const Library& library, const GameFactory& factory, const WebOptions& options);

// The runtime and the game of the running app, or null (before the start and after the app has
// left).
Runtime* webRuntime();
Game* webGame();

}  // namespace vm
