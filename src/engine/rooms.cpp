// Rooms, navigation and zoom views: room entry, spot arming, opening and re-opening a zoom view,
// the navigation buttons and Down.
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

namespace {
std::string zoomName(int z) { return "m" + std::to_string(z); }
}  // namespace

// Enters room r, which must be 1 to 4 and have an entry in data_.rooms, since neither table is
// range-checked here.
void LevelEngine::CLIP_ROOM_FUN(int r) {
    static const char* labels[] = {"", "a1", "a2", "a3", "a4"};
    level_.gotoAndStop(labels[r]);
    // The frame is read after the jump because BTN_VISIBLE_FUN picks its button row by it. Saved
    // games count on room 1 standing on frame 2: recordFits takes the room as the frame minus 1.
    GME_FRAME = level_.currentFrame();
    BTN_VISIBLE_FUN();
    const RoomDef& room = data_.rooms[size_t(r)];
    Clip rc = roomClip(r);
    // A zoom number above 0 means a view is still open, as after loading a save made inside it.
    // The clip is found again by name, so 7 gives "m7", and the other spots stay unarmed until the
    // view closes.
    if (GME_TOPCOUNT > 0) {
        GME_CLIP = rc.child(zoomName(GME_TOPCOUNT));
        ZOOM_RE_SET_FUN(rc);
    } else {
        ZOOM_CALL_FUN(rc, room.firstZoom, room.lastZoom);
    }
    if (room.pickupsBeforeScripts && !room.pickups.empty()) SINGLE_OBJECT_PROC_FUN(rc, room.pickups);
    ZOOM_SHOTS_FUN(r);
    if (!room.pickupsBeforeScripts && !room.pickups.empty()) SINGLE_OBJECT_PROC_FUN(rc, room.pickups);
    HINT_HOME_FUN();
}

void LevelEngine::ZOOM_CALL_FUN(Clip room, int first, int last) {
    if (GME_TOPCOUNT > 0) return;
    for (int z = first; z <= last; ++z) {
        Clip spot = room.child(zoomName(z));
        spot.stop();
        spot.setVar("num", z);
        // The child index is noted before a press raises the spot to the top; DOWN_SET_FUN needs
        // it to put the spot back in its old layer.
        spot.setVar("ind", room.indexOf(spot));
        // The check runs before COMPLETE_ARR is read, so arming goes by the state it leaves
        // behind.
        ZOOM_CHECK_FUN(z);
        if (z < int(COMPLETE_ARR.size()) && COMPLETE_ARR[size_t(z)] == 0)
            clickable(spot, "ZOOM_PRESS_FUN", [this, spot] { ZOOM_PRESS_FUN(spot); });
        else
            inert(spot, "ZOOM_PRESS_FUN");
    }
}

void LevelEngine::ZOOM_PRESS_FUN(Clip spot) {
    GME_CLIP = spot;
    inert(spot, "ZOOM_PRESS_FUN");
    spot.gotoAndStop(2);
    // The zoom number must be set before BTN_VISIBLE_FUN, which then hides buttons 1 to 3 and
    // shows button 4.
    GME_TOPCOUNT = int(spot.var("num"));
    GME_ID = int(spot.var("ind"));
    spot.parent().raiseToTop(spot);
    BTN_VISIBLE_FUN();
}

// Reopens the view without touching GME_ID, which still holds the index from the press or the
// save.
void LevelEngine::ZOOM_RE_SET_FUN(Clip room) {
    inert(GME_CLIP, "ZOOM_PRESS_FUN");
    GME_CLIP.gotoAndStop(2);
    room.raiseToTop(GME_CLIP);
    BTN_VISIBLE_FUN();
}

void LevelEngine::BTN_VISIBLE_FUN() {
    if (GME_VIS_BTNARR.size() < 5) fillVisButtons();
    if (GME_TOPCOUNT == 0) {
        const Json* row = nullptr;
        if (GME_BTNARR.is_array() && GME_FRAME >= 0 && GME_FRAME < int(GME_BTNARR.size())) row = &GME_BTNARR[size_t(GME_FRAME)];
        for (int b = 1; b <= 3; ++b) {
            // A button shows when its cell is the number 1; a missing row, a short row or another
            // value hides it. The row ["", 1, 0, 1] shows buttons 1 and 3.
            bool shown = row && row->is_array() && b < int(row->size()) && (*row)[size_t(b)].is_number() &&
                         (*row)[size_t(b)].get<int>() == 1;
            GME_VIS_BTNARR[size_t(b)].setVisible(shown);
        }
        GME_VIS_BTNARR[4].setVisible(false);
    } else {
        for (int b = 1; b <= 3; ++b) GME_VIS_BTNARR[size_t(b)].setVisible(false);
        GME_VIS_BTNARR[4].setVisible(true);
    }
    Clip close = hud(names::CloseBtn);
    close.setVisible(false);
    clickable(close, "CLOSE_BTN_FUN", [this] { CLOSE_BTN_FUN(); });
}

void LevelEngine::BTN_PROCESS_FUN() {
    for (int b = 1; b <= 4; ++b) {
        Clip btn = GME_VIS_BTNARR[size_t(b)];
        btn.setVar("num", b);
        clickable(btn, "BTN_PROC_ARR", [this, b] { BTN_PROC_ARR(b); });
    }
}

void LevelEngine::BTN_PROC_ARR(int button) {
    if (button == 1 || button == 2) {
        // The open view is forgotten before the jump, so the next room arms its spots instead of
        // reopening a zoom.
        GME_TOPCOUNT = 0;
        if (!GME_LBLARR.is_array() || GME_FRAME < 0 || GME_FRAME >= int(GME_LBLARR.size())) return;
        const Json& row = GME_LBLARR[size_t(GME_FRAME)];
        if (row.is_array() && button < int(row.size()) && row[size_t(button)].is_string())
            level_.gotoAndStop(row[size_t(button)].get<std::string>());
    } else if (button == 4) {
        DOWN_SET_FUN();
    }
}

void LevelEngine::DOWN_SET_FUN() {
    // One press goes back one step: it leaves the sub-view first and returns, and the next press
    // closes the zoom view itself.
    if (downClipSet_) {
        DOWN_CLIP.gotoAndStop("a1");
        DOWN_CLIP = {};
        downClipSet_ = false;
        DOWN_PRESS = false;
        return;
    }
    Clip spot = GME_CLIP;
    // The layer is restored while GME_ID and GME_CLIP still describe the open view; both are
    // cleared below.
    spot.parent().setChildIndex(spot, GME_ID);
    spot.gotoAndStop(1);
    GME_TOPCOUNT = 0;
    GME_ID = 0;
    GME_CLIP = {};
    BTN_VISIBLE_FUN();
    CLIP_PROCESS_FUN();
}

void LevelEngine::ObjectTakenOuterFun() {
    for (auto [h, item] : data_.changedLooks) {
        if (!hit(h)) continue;
        // Item 5 gives the child name "md5", looked up both in the panel tile and in GME_CAL_CLIP,
        // which is first moved to frame 5.
        std::string name = "md" + std::to_string(item);
        tile(item).child(names::hit1).gotoAndStop(2);
        GME_CAL_CLIP.gotoAndStop(item);
        GME_CAL_CLIP.child(name).child(names::hit1).gotoAndStop(2);
    }
}

void LevelEngine::setDownClip(Clip subView) {
    DOWN_CLIP = subView;
    downClipSet_ = true;
    DOWN_PRESS = true;
}

// Drops the sub-view without sending its clip back to "a1", unlike DOWN_SET_FUN.
void LevelEngine::clearDownClip() {
    DOWN_CLIP = {};
    downClipSet_ = false;
    DOWN_PRESS = false;
}

}  // namespace vm
