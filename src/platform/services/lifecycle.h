#pragma once
// The app's lifecycle: the stage's activate event, the app's activate and deactivate events, the
// hardware keys with a way to prevent their default action, exit, and keeping the screen awake.
// The backend fires the events; the game subscribes to them.
#include <functional>

#include "platform/services/signal.h"

namespace vm {

enum class Key { Back, Menu, Search, Other };

struct KeyEvent {
    Key key = Key::Other;
    int code = 0;  // the backend's own key code
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

class AppLifecycle {
public:
    Signal<> stageActivate;
    Signal<> activate;
    Signal<> deactivate;
    Signal<KeyEvent&> keyDown;

    // Fires a key; true when a handler prevented its default action. The default action of the
    // back key is to leave the app; the backend carries it out.
    bool fireKey(Key key, int code = 0) {
        KeyEvent e{key, code, false};
        keyDown.emit(e);
        return e.defaultPrevented;
    }

    void exit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }
    void keepAwake(bool on) { awake_ = on; }
    bool keepingAwake() const { return awake_; }

private:
    bool exitRequested_ = false;
    bool awake_ = false;
};

}  // namespace vm
