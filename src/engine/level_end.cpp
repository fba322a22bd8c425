// Level end: the score and countdown timers, the clean-up of a finished level, the final page and
// its buttons.
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

namespace {
// A missing shell counts as not playing, so a timer callback that still fires after the shell is
// gone changes nothing.
bool playCondition(const LevelShell* s) {
    return s && s->GAME_STARTED && !s->HINT_PRESSED && !s->GAME_DEACTIVE && !s->HOME_PRESSED && !s->gameInterPause;
}
}  // namespace

void LevelEngine::gametimer() {
    if (!playCondition(shell())) return;
    Score += 7;
    hud(names::Scoretxt).setText(std::to_string(Score));
}

// Calls made while play is paused leave TIMECNT alone, so the countdown resumes from the same
// number.
void LevelEngine::timerFun() {
    if (!playCondition(shell())) return;
    --TIMECNT;
    // Zero is not shown or kept: from 1 the decrement gives 0, TIMECNT goes back to 480 and the
    // text reads 480. recordFits accepts 1 to 480, so the wrap keeps a saved countdown valid.
    if (TIMECNT <= 0) {
        TIMECNT = 480;
        // The running timer is cancelled before tInt takes the new one; otherwise its id would be
        // lost and two countdowns would run.
        rt_.timers().cancel(tInt);
        tInt = rt_.timers().every(1000, [this] { timerFun(); }, life_.token());
    }
    hud(names::TimeTxt).setText(std::to_string(TIMECNT));
}

void LevelEngine::REMOVE_LIST() {
    rt_.timers().cancel(gid);
    rt_.timers().cancel(tInt);
    if (LevelShell* s = shell()) s->GAME_STARTED = false;
    for (int n = 1; n <= GME_TOTAL; ++n) {
        Clip t = tile(n);
        t.setHandCursor(false);
        t.removeListener(PointerType::Press, "PAN_DOWN_FUN");
    }
    rt_.sound().stopAll();
}

// Moving to FinalPage comes first: from there SAVE_FUN returns early, so a save cannot refill the
// store cleared below.
void LevelEngine::FINAL_PAGE_FUN() {
    level_.gotoAndStop("FinalPage");
    // The total is written before GAME_RESET_FUN, so it shows the finished game's score whatever
    // the reset does to Score.
    hud(names::total_txt).setText(std::to_string(Score));
    LevelShell* s = shell();
    if (s) s->adIsshowed = true;
    EnabledFunc();
    GAME_RESET_FUN();
    if (s) {
        s->ADSCLIP.gotoAndStop("a1");
        s->ADSCLIP.setVisible(true);
    }
    TIMECNT = 480;
    store_.clear();
    clickable(hud(names::again_btn), "AGAINBTN_FUN", [this] { AGAINBTN_FUN(); });
    clickable(hud(names::rateBtn), "rateBtnFun", [this] { rateBtnFun(); });
    clickable(hud(names::NextLevel), "NextLevelFun", [this] { NextLevelFun(); });
}

void LevelEngine::AGAINBTN_FUN() {
    GAME_RESET_FUN();
    store_.clear();
    rt_.timers().cancel(gid);
    rt_.sound().stopAll();
    level_.gotoAndStop("PLAYPAGE");
}

void LevelEngine::NextLevelFun() {
    GAME_RESET_FUN();
    store_.clear();
    rt_.timers().cancel(gid);
    rt_.sound().stopAll();
    // Without a shell the clean-up above still happens, but there is no next level to go to.
    LevelShell* s = shell();
    if (!s) return;
    s->HOME_PRESSED = false;
    s->GAME_STARTED = false;
    // This controller is dropped here; it lives until the current callback has returned.
    std::shared_ptr<LevelController> dropped(s->releaseLevel(data_.level));
    rt_.stage().dispatch().defer([dropped] {});
    s->Level_next();
}

}  // namespace vm
