// Level entry and the HUD: construction, the level play page with new game and continue, the
// start of play, home, hint and the connection watch.
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

namespace {
const char* kRoomLabels[] = {"", "a1", "a2", "a3", "a4"};
}

LevelEngine::LevelEngine(Runtime& rt, Clip levelClip, const LevelData& data)
    : LevelController(rt),
      data_(data),
      level_(levelClip),
      store_(rt.stores().open(data.storeName)),
      puzzles_(*this, data.puzzles) {
    // The tables get their sizes here, before start() binds the handlers that index them.
    LevelTables::reset(data_);
}

// Handlers, timers and tweens capture a bare `this` and are registered with life_.token(), so that
// life is ended before the members they use are destroyed.
LevelEngine::~LevelEngine() { life_.end(); }

// The load button's frame set here only tells whether a record exists (2) or not (1).
// CLIP_PLAY_FUN decides later whether the record can really be continued, and may put the button
// back to frame 1.
void LevelEngine::start() {
    rt_.log().line("game4");
    fillVisButtons();
    Clip loadBtn = hud(names::LOADBTN);
    if (store_.size() == 0) {
        loadBtn.gotoAndStop(1);
    } else {
        loadBtn.gotoAndStop(2);
        rt_.log().line(" else =" + std::to_string(loadBtn.currentFrame()));
    }
    CLIP_PROCESS_FUN();
}

// The key names the handler: passing the same clip and key to inert() is how a button is switched
// off again, so the two calls must agree on it.
void LevelEngine::clickable(Clip c, const std::string& key, std::function<void()> fn) {
    makeTappable(c, key, std::move(fn), life_.token());
}

void LevelEngine::inert(Clip c, const std::string& key) { makeInert(c, key); }

void LevelEngine::onFrame(Clip c, const std::string& label, std::function<void()> fn) {
    c.setFrameHandler(label, std::move(fn), life_.token());
}

void LevelEngine::onFrame(Clip c, int frame, std::function<void()> fn) {
    c.setFrameHandler(frame, std::move(fn), life_.token());
}

TimerId LevelEngine::after(double ms, std::function<void()> fn) {
    return rt_.timers().once(ms, std::move(fn), life_.token());
}

// Element 0 is an empty clip, so the buttons are numbered from 1 like the level tables: 1 Right, 2
// Left, 3 Up, 4 Down.
void LevelEngine::fillVisButtons() {
    GME_VIS_BTNARR = {Clip(), hud(names::RightBtn), hud(names::LeftBtn), hud(names::UpBtn), hud(names::DownBtn)};
}

// The input lock belongs to the shell and does nothing without one. Each path that locks must
// reach EnabledFunc later, as the panel's tweens do in their end callbacks.
void LevelEngine::DisabledFunc() {
    if (LevelShell* s = shell()) s->Main_DisabledFunc();
}

void LevelEngine::EnabledFunc() {
    if (LevelShell* s = shell()) s->Main_EnabledFunc();
}

void LevelEngine::GAME_RESET_FUN() {
    if (LevelShell* s = shell()) {
        s->preloadInterstitialAd();
        s->adIsshowed = false;
    }
    LevelTables::reset(data_);
}

void LevelEngine::CLIP_PROCESS_FUN() {
    onFrame(level_, "PLAYPAGE", [this] { CLIP_PLAY_FUN(); });
    for (int r = 1; r < int(data_.rooms.size()); ++r) onFrame(level_, kRoomLabels[r], [this, r] { CLIP_ROOM_FUN(r); });
    onFrame(level_, "FinalPage", [this] { FINAL_PAGE_FUN(); });
}

// LOAD_FUN fills the live tables as it tests the record, so after a fit they already hold the
// saved game that LOADBTN_Fun resumes. In the other cases GAME_RESET_FUN replaces whatever was
// read with a fresh level.
void LevelEngine::CLIP_PLAY_FUN() {
    level_.gotoAndStop("PLAYPAGE");
    Clip loadBtn = hud(names::LOADBTN);
    rt_.log().line("size play 1111=" + std::to_string(store_.size()) + " " + std::to_string(loadBtn.currentFrame()));
    // A record that does not fit is not used; one that could not be kept aside stays in place.
    bool fits = store_.size() != 0 && LOAD_FUN();
    // GameComplete is tested after LOAD_FUN because it belongs to the tables; a finished level is
    // not offered for continuing.
    if (fits && !GameComplete) {
        loadBtn.gotoAndStop(2);
        clickable(loadBtn, "LOADBTN_Fun", [this] { LOADBTN_Fun(); });
    } else {
        loadBtn.gotoAndStop(1);
        inert(loadBtn, "LOADBTN_Fun");
        // Only a record that was read and found finished is cleared; one that did not fit is left
        // in the store.
        if (fits) store_.clear();
        GAME_RESET_FUN();
    }
    rt_.log().line("size play 2222 =" + std::to_string(store_.size()) + " " + std::to_string(loadBtn.currentFrame()));
    clickable(hud(names::Play_level), "Play_level_Fun", [this] { Play_level_Fun(); });
    clickable(hud(names::rateBtn), "rateBtnFun", [this] { rateBtnFun(); });
}

// Going to "a1" runs the room's entry at once, and that reads the flags. The reset must therefore
// come first, or room 1 would be set up from the saved game that CLIP_PLAY_FUN loaded.
void LevelEngine::Play_level_Fun() {
    playSound("Button");
    if (LevelShell* s = shell()) s->LevelCompletbg = false;
    inert(hud(names::Play_level), "Play_level_Fun");
    store_.clear();
    GAME_RESET_FUN();
    level_.gotoAndStop("a1");
    INIT_FUN();
    OBJECT_PROC_FUN();
}

void LevelEngine::LOADBTN_Fun() {
    playSound("Button");
    inert(hud(names::LOADBTN), "LOADBTN_Fun");
    // GME_FRAME is a frame number and not a room number: room r is frame r + 1, so 3 resumes in
    // room 2.
    level_.gotoAndStop(GME_FRAME);
    INIT_FUN();
    // The room's entry above ran before INIT_FUN bound the panel, so the items' changed looks
    // are put on now that their tiles can be reached.
    ObjectTakenOuterFun();
    // OBJECT_PROC_FUN is not used here as it is for a new game. It lists items by their take
    // flags, which stay 1 after an item is used up, so it would bring spent items back into the
    // panel.
    OBJ_ARRANGE_FUN();
}

// Runs once the level clip shows a room. The panel clips are bound before OBJECT_DRAG_FUN and
// OBJECT_INIT_FUN because those reach the tiles through them, and the callers arrange the tiles
// only afterwards, when their home positions have been noted.
void LevelEngine::INIT_FUN() {
    if (LevelShell* s = shell()) s->GAME_STARTED = true;
    hud(names::watch_vid).setVisible(false);
    hud(names::HomeMc).setVisible(false);
    hud(names::popUp).setVisible(false);
    hud(names::IN_WIN_PAN).gotoAndStop("empty");
    GME_STARTED = true;
    fillVisButtons();
    IN_WIN_PAN_FUN();
    BTN_VISIBLE_FUN();
    BTN_PROCESS_FUN();
    SCROLL_FUN();
    HINT_HOME_FUN();
    GME_PAN_CLIP = hud(names::PAN_MC).child(names::CONT_MC);
    GME_CAL_CLIP = hud(names::called);
    GME_IW_CLIP = hud(names::IN_WIN_PAN);
    OBJECT_DRAG_FUN();
    OBJECT_INIT_FUN();
    // The old timers are cancelled first, so that a second call does not leave two of each running
    // and count every second twice.
    rt_.timers().cancel(gid);
    rt_.timers().cancel(tInt);
    gid = rt_.timers().every(1000, [this] { gametimer(); }, life_.token());
    tInt = rt_.timers().every(1000, [this] { timerFun(); }, life_.token());
}

void LevelEngine::HINT_HOME_FUN() {
    clickable(hud(names::HOME_BTN), "HOME_CLICK_FUN", [this] { HOME_CLICK_FUN(); });
    Clip home = hud(names::HomeMc);
    clickable(home.child(names::hmeYesBtn), "HOME_YES_FUN", [this] { HOME_YES_FUN(); });
    clickable(home.child(names::hmeNoBtn), "HOME_NO_FUN", [this] { HOME_NO_FUN(); });
    clickable(hud(names::HINT_BTN), "HINT_CLICK_FUN", [this] { HINT_CLICK_FUN(); });
    INTERNETCHECKFUN();
    isConnectionOn();
}

// While HOME_PRESSED is set, PAN_DOWN_FUN starts no drag and opens no inspection page. HOME_NO_FUN
// and HOME_YES_FUN both clear it.
void LevelEngine::HOME_CLICK_FUN() {
    playSound("Button");
    if (LevelShell* s = shell()) s->HOME_PRESSED = true;
    hud(names::HomeMc).setVisible(true);
}

// The game is saved first, while this controller still owns its tables. Without a shell the box
// just closes and the level stays in play.
void LevelEngine::HOME_YES_FUN() {
    playSound("Button");
    SAVE_FUN();
    hud(names::HomeMc).setVisible(false);
    LevelShell* s = shell();
    if (!s) return;
    s->HOME_PRESSED = false;
    s->GAME_STARTED = false;
    // Fetched before the level is released, because it is still needed to change the page
    // afterwards.
    Clip root = level_.parent().parent();
    auto dropped = s->releaseLevel(data_.level);  // this controller ends here
    root.gotoAndStop("a4");
    // `dropped` owns this object: it is destroyed when this handler returns.
    rt_.stage().dispatch().defer([keep = std::shared_ptr<LevelController>(std::move(dropped))] {});
}

void LevelEngine::HOME_NO_FUN() {
    playSound("Button");
    if (LevelShell* s = shell()) s->HOME_PRESSED = false;
    hud(names::HomeMc).setVisible(false);
}

void LevelEngine::HINT_CLICK_FUN() {
    playSound("Button");
    if (LevelShell* s = shell()) {
        s->HINT_PRESSED = true;
        s->HINT_CHECK_FUN();
    }
    hud(names::watch_vid).setVisible(false);
}

void LevelEngine::INTERNETCHECKFUN() {
    Clip popUp = hud(names::popUp);
    popUp.setVisible(false);
    clickable(popUp.child(names::okBtn), "okBtnFun", [this] { okBtnFun(); });
    rt_.network().changed.subscribe("onNetwork_ChangeHandler", [this] { onNetwork_ChangeHandler(); }, life_.token());
}

void LevelEngine::okBtnFun() {
    playSound("Button");
    rt_.app().exit();
}

// One active interface of whatever kind is enough: inactive, active, inactive gives false, then
// true, and the loop stops there. If the platform cannot list interfaces, or lists none, hasWifi
// keeps the answer of the previous call.
bool LevelEngine::readConnection() {
    NetworkStatus& net = rt_.network();
    if (net.canList()) {
        for (const NetInterface& i : net.interfaces()) {
            if (i.active) {
                hasWifi = true;
                break;
            }
            hasWifi = false;
        }
    }
    return hasWifi;
}

// gameInterPause marks an outage noted by isConnectionOn. Clearing it here means the banner is
// rebuilt once per outage and not on each successful check.
void LevelEngine::connectionFound() {
    hud(names::popUp).setVisible(false);
    LevelShell* s = shell();
    if (s && s->gameInterPause) {
        s->gameInterPause = false;
        s->destroyAd();
        s->banner_new();
    }
}

void LevelEngine::isConnectionOn() {
    if (readConnection()) {
        connectionFound();
    } else if (level_.currentFrame() > 1) {
        if (LevelShell* s = shell()) s->gameInterPause = true;
        after(1000, [this] {
            // The connection may have come back within that second: the pop-up shows only if
            // it is still missing now.
            if (readConnection()) {
                connectionFound();
                return;
            }
            rt_.sound().stopAll();
            hud(names::popUp).setVisible(true);
        });
    }
}

}  // namespace vm
