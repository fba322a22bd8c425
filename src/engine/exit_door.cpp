// The exit door, the same for every level from its DoorRow: the item opens the lock in the zoom
// view, the view closes itself, the door in the room swings open, and the level ends through the
// shell's end-of-level advert (or at once on the final page when the room is entered again after
// the door had opened).
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

void LevelEngine::doorLock(Clip inner) {
    const DoorRow& d = data_.door;
    auto to = [inner](const char* label) mutable { inner.gotoAndStop(label); };
    onFrame(inner, "a1", [this, inner, to, &d]() mutable { hit(d.itemFlag) ? to("a3") : inner.stop(); });
    onFrame(inner, "a2", [this] { DisabledFunc(); });
    onFrame(inner, "a3", [this, inner, &d]() mutable {
        DisabledFunc();
        inner.stop();
        if (hit(d.itemFlag) && !hit(d.openedFlag))
            after(d.closeDelayMs, [this, &d] {
                setHit(d.openedFlag);
                DOWN_SET_FUN();
            });
    });
}

void LevelEngine::doorInRoom(Clip spot) {
    const DoorRow& d = data_.door;
    if (!hit(d.wireFlag ? d.wireFlag : d.itemFlag)) {
        spot.gotoAndStop("a1");
        return;
    }
    spot.gotoAndStop("a2");
    Clip door = spot.child(names::door);
    onFrame(door, "a1", [this, door, &d]() mutable {
        door.stop();  // with the lock open but the view not yet closed, the door waits
        if (hit(d.completeFlag))
            door.gotoAndStop("a4");
        else if (hit(d.openedFlag)) {
            playSound("Door");
            door.gotoAndPlay("a2");
        }
    });
    onFrame(door, "a2", [this, &d] {
        setHit(d.completeFlag);
        DisabledFunc();
        hud(names::RightBtn).setVisible(false);
        hud(names::LeftBtn).setVisible(false);
        if (LevelShell* s = shell()) s->LevelCompletbg = true;
    });
    onFrame(door, "a3", [this, door]() mutable {
        door.stop();
        LevelShell* s = shell();
        if (!s) return;
        s->ADSCLIP.setVisible(true);
        s->ADSCLIP.gotoAndStop("a2");
        s->ADS_SUBCLIP.gotoAndPlay("a2");
    });
    onFrame(door, "a4", [this, door]() mutable {
        door.stop();
        EnabledFunc();
        REMOVE_LIST();
        levelClip().gotoAndStop("FinalPage");
    });
}

}  // namespace vm
