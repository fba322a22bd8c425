/*
 * Runs the game's outer shell as a state machine on the root clip: its labels "a1" to "a5" are the
 * loader, the play page, the instructions, the level select and the game itself, and the frame
 * handler of each label sets that screen up. On the game screen a factory builds the controller of
 * the chosen level, which the shell saves, inspects and sends to its final page. Adverts and the
 * exit dialog cut across the screens, so boolean flags record what is paused, pending or disposed.
 * Delayed steps test the root's label again, since the player may have moved on.
 */
#include "packages/MainClass.h"

#include "packages/Settings.h"

namespace vm {

namespace {
// Indexed by level number; the empty entry 0 lets level 1 use index 1.
const char* kLevelLabels[] = {"", "a1", "a2", "a3"};
}

// ---------------------------------------------------------------- construction and helpers

MainClass::MainClass(Runtime& rt, const Symbol& rootSymbol, LevelFactory levels)
    : ShellBase(rt), levels_(std::move(levels)) {
    GAME_MC = rt_.stage().setRoot(rootSymbol);
    GAME_MC.setController(asRootController());
    GAME_MC.gotoAndStop(1);
    GAME_MC.setPos(0, 0);
    // The root is on the stage once the first display frame begins.
    rt_.post(life_.guard([this] { StageInit(); }));
}

MainClass::~MainClass() {
    // The lifetime behind the guards and tokens ends before the levels go, so callbacks tied to it
    // are cut off while the members they use still exist. The root clip gives up its controller
    // last.
    life_.end();
    Obj1.reset(), Obj2.reset(), Obj3.reset();
    GAME_MC.setController(nullptr);
}

void MainClass::clickable(Clip c, const char* handler, std::function<void()> fn) {
    // The handler name identifies the listener: inert() and removeListener() must be given the
    // same string to take it off again. The token ties the listener to this object's lifetime.
    makeTappable(c, handler, std::move(fn), life_.token());
}

void MainClass::inert(Clip c, const char* handler) { makeInert(c, handler); }

void MainClass::frameHandler(Clip c, const char* label, void (MainClass::*fn)()) {
    c.setFrameHandler(label, [this, fn] { (this->*fn)(); }, life_.token());
}

void MainClass::after(double ms, std::function<void()> fn) { rt_.timers().once(ms, std::move(fn), life_.token()); }

// Levels other than 1 and 2 all map to Obj3, so callers must pass 1 to 3. controllerOf() is the
// lookup that answers null for other numbers.
std::unique_ptr<LevelController>& MainClass::controllerField(int level) {
    return level == 1 ? Obj1 : level == 2 ? Obj2 : Obj3;
}

LevelController* MainClass::controllerOf(int level) const {
    switch (level) {
        case 1:
            return Obj1.get();
        case 2:
            return Obj2.get();
        case 3:
            return Obj3.get();
        default:
            return nullptr;
    }
}

// Takes the first controller that exists in the order 1, 2, 3, without looking at LEVEL_NUM.
LevelController* MainClass::runningLevel() const {
    if (Obj1) return Obj1.get();
    if (Obj2) return Obj2.get();
    return Obj3.get();
}

// ---------------------------------------------------------------- services

void MainClass::Main_DisabledFunc() {
    // The exit dialog can always be answered: a lock asked for while it is up (an animation
    // going on under it) is held back until it closes.
    if (exitDialogUp_) {
        lockHeld_ = true;
        return;
    }
    GAME_MC.setInputEnabled(false);
}

void MainClass::Main_EnabledFunc() {
    // Lifting the lock also cancels one held back under the exit dialog, so ETween3() locks again
    // only if no unlock came after the request.
    lockHeld_ = false;
    GAME_MC.setInputEnabled(true);
}

void MainClass::HINT_CHECK_FUN() {
    // The press is used up before the page opens, so one press opens at most one page. The range
    // test keeps LEVEL_NUM a valid index into the table.
    if (!HINT_PRESSED) return;
    HINT_PRESSED = false;
    if (LEVEL_NUM >= 1 && LEVEL_NUM <= 3) rt_.browser().open(settings::WalkIdArr[size_t(LEVEL_NUM)]);
}

// ---------------------------------------------------------------- start-up and screens

void MainClass::StageInit() {
    // The platform stretches the 800 by 480 content to the window (exact fit, top-left).
    AppLifecycle& app = rt_.app();
    app.stageActivate.subscribe("onResume", [this] { onResume(); }, life_.token());
    app.activate.subscribe("handleActivate", [this] { handleActivate(); }, life_.token());
    app.deactivate.subscribe("handleDeactivate", [this] { handleDeactivate(); }, life_.token());
    app.keyDown.subscribe("handleKeys", [this](KeyEvent& e) { handleKeys(e); }, life_.token());
    AdMobExample();
    GAME_START_FUN();
}

// Ties the root's labels to the screens. After this, sending the root to a label is how the other
// methods change screen.
void MainClass::GAME_START_FUN() {
    frameHandler(GAME_MC, "a1", &MainClass::MAIN_LOADER_FUN);
    frameHandler(GAME_MC, "a2", &MainClass::PLAY_PAGE_FUN);
    frameHandler(GAME_MC, "a3", &MainClass::INSTRUCTION_PAGE_FUN);
    frameHandler(GAME_MC, "a4", &MainClass::LEVEL_SELECT_PAGE_FUN);
    frameHandler(GAME_MC, "a5", &MainClass::GAME_PROCESS_FUN);
}

void MainClass::MAIN_LOADER_FUN() {
    GAME_MC.gotoAndStop("a1");
    Clip l = loader();
    frameHandler(l, "a1", &MainClass::loader_FUN1);
    frameHandler(l, "a2", &MainClass::loader_FUN2);
    frameHandler(l, "a3", &MainClass::loader_FUN3);
    frameHandler(l, "a4", &MainClass::loader_FUN4);
    frameHandler(l, "a5", &MainClass::loader_FUN5);
}

void MainClass::loader_FUN1() {
    Clip l = loader();
    l.gotoAndStop("a1");
    // onLoaderStart is still false on the first run, so the loader waits one second and plays on
    // from "a2". Once it is set, the loader rests on "a1".
    if (!onLoaderStart) after(1000, [l]() mutable { l.gotoAndPlay("a2"); });
}

void MainClass::loader_FUN2() {
    Main_DisabledFunc();
    if (adNetwork()) createInterstitial();
}

// From this frame on the back key belongs to the game: handleKeys() tests this flag before it
// suppresses the key's default action.
void MainClass::loader_FUN3() { onLoaderStart = true; }

void MainClass::loader_FUN4() {
    // No advert while the app is inactive or an exit is being asked for. Otherwise the request's
    // timer moves the root on through PlayGoFun(), while loader_FUN5() does so when the animation
    // reaches "a5".
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::loader_FUN5() {
    Main_EnabledFunc();
    // Disposing sets addisposed and OnAdComplete, the two flags InterstitialAdFun() reads below to
    // load a fresh advert.
    disposeInterstitial();
    GAME_MC.gotoAndStop("a2");
    InterstitialAdFun();
}

void MainClass::PLAY_PAGE_FUN() {
    GAME_MC.gotoAndStop("a2");
    disposeInterstitial();
    Main_EnabledFunc();
    clickable(child("play_btn"), "PLAY_FUN", [this] { PLAY_FUN(); });
    clickable(child("rateBtn"), "rateBtnFun", [this] { rateBtnFun(); });
}

void MainClass::PLAY_FUN() {
    playSound("Button");
    // A second tap cannot repeat the step; PLAY_PAGE_FUN() wires the button again when the page is
    // next set up.
    inert(child("play_btn"), "PLAY_FUN");
    GAME_MC.gotoAndStop("a3");
}

void MainClass::INSTRUCTION_PAGE_FUN() {
    GAME_MC.gotoAndStop("a3");
    clickable(child("PrivacyClip"), "PrivacyBtnFun", [this] { PrivacyBtnFun(); });
    clickable(child("next_btns"), "nextBtnFun", [this] { nextBtnFun(); });
    clickable(child("rateBtn"), "rateBtnFun", [this] { rateBtnFun(); });
}

void MainClass::PrivacyBtnFun() {
    playSound("Button");
    rt_.browser().open(settings::kPrivacyPolicyUrl);
}

void MainClass::nextBtnFun() {
    playSound("Button");
    inert(child("next_btns"), "nextBtnFun");
    GAME_MC.gotoAndStop("a4");
}

void MainClass::LEVEL_SELECT_PAGE_FUN() {
    GAME_MC.gotoAndStop("a4");
    GAME_STARTED = false;
    // Only the first visit makes the banner here. Later ones come from answering No in the exit
    // dialog or from an exit request that lapsed, because the back key destroys the banner.
    if (!GAME_ONCE) {
        GAME_ONCE = true;
        banner_new();
    }
    // The flag is cleared before loading, so one disposal leads to one reload here.
    if (addisposed) {
        addisposed = false;
        preloadInterstitialAd();
    }
    preloadRewardAd();
    setUpLevelButtons();
}

void MainClass::GAME_PROCESS_FUN() {
    GAME_MC.gotoAndStop("a5");
    // The field must be set before the handlers are attached, as all four LOADPANCLIP handlers
    // work on it rather than on a clip passed in.
    LOADPANCLIP = child("Loadpan_mc");
    LOADPANCLIP.gotoAndStop("a1");
    frameHandler(LOADPANCLIP, "a1", &MainClass::LOADPANCLIP_1);
    frameHandler(LOADPANCLIP, "a2", &MainClass::LOADPANCLIP_2);
    frameHandler(LOADPANCLIP, "a3", &MainClass::LOADPANCLIP_3);
    frameHandler(LOADPANCLIP, "a4", &MainClass::LOADPANCLIP_4);
    // Started only after its handlers are in place: "a2" locks input and "a3" unlocks it, so a
    // missed label would leave the lock out of step.
    LOADPANCLIP.gotoAndPlay("a2");
    GAME_MC_SUB = child("StartGameMc");
    GAMELEVEL_START_FUN();
    GAME_AD_FUN();
}

void MainClass::LOADPANCLIP_1() { LOADPANCLIP.gotoAndStop("a1"); }
void MainClass::LOADPANCLIP_2() { Main_DisabledFunc(); }
void MainClass::LOADPANCLIP_3() { Main_EnabledFunc(); }
void MainClass::LOADPANCLIP_4() {
    LOADPANCLIP.gotoAndStop("a4");
    // Back at "a1" the panel is at rest; the pause and resume code acts on it only from frame 2
    // on.
    LOADPANCLIP.gotoAndStop("a1");
}

void MainClass::GAMELEVEL_START_FUN() {
    GAME_MC.gotoAndStop("a5");
    GAME_MC_SUB.gotoAndStop(LEVEL_NUM);
    for (int n = 1; n <= 3; ++n)
        GAME_MC_SUB.setFrameHandler(kLevelLabels[n], [this, n] { LEVEL_N_FUN(n); }, life_.token());
}

// LEVEL_1_FUN, LEVEL_2_FUN and LEVEL_3_FUN differ only by the level number.
void MainClass::LEVEL_N_FUN(int n) {
    // The number picks label, child and field together: level 2 uses "a2", "MainGameMc2" and Obj2.
    GAME_MC_SUB.gotoAndStop(kLevelLabels[n]);
    Clip levelClip = GAME_MC_SUB.child(("MainGameMc" + std::to_string(n)).c_str());
    (n == 1 ? GAME_MC_SUB_LEVEL1 : n == 2 ? GAME_MC_SUB_LEVEL2 : GAME_MC_SUB_LEVEL3) = levelClip;
    auto& field = controllerField(n);
    field.reset();  // the previous controller of this level is dropped first
    // Assignment alone would free the old controller only after the factory had built the new one,
    // so both would exist on the same level for a moment. Without a factory the field stays null.
    if (levels_) field = levels_(n, levelClip);
}

void MainClass::Level_next() {
    GAME_MC.gotoAndStop("a4");
    // After level 1 the selection becomes 2: LEVEL_NUM, SELECT_NUM and the "num" of button L2 all
    // change together. After level 3 there is nothing to advance to and the selection stays as it
    // is.
    if (SELECT_NUM == 1 || SELECT_NUM == 2) {
        LEVEL_NUM = SELECT_NUM + 1;
        SELECT_CLIP = child(("L" + std::to_string(LEVEL_NUM)).c_str());
        SELECT_NUM = LEVEL_NUM;
        SELECT_CLIP.setVar("num", LEVEL_NUM);
    }
}

// ---------------------------------------------------------------- level select and unlock

void MainClass::setUpLevelButtons() {
    for (int n = 1; n <= 3; ++n) {
        Clip b = child(("L" + std::to_string(n)).c_str());
        // SELECT_LEVEL_FUN() reads the level back from this variable, so it must be set before the
        // button can be tapped.
        b.setVar("num", n);
        b.setHandCursor(true);
        b.addListener(
            PointerType::Tap, "SELECT_LEVEL_FUN", [this, b](const PointerEvent&) { SELECT_LEVEL_FUN(b); },
            life_.token());
        // Frame 1 is the open look and frame 2 the locked one. Level 1 is always open; the others
        // follow their own unlock flags, the same test SELECT_LEVEL_FUN() makes.
        bool open = n == 1 || (n == 2 && LevelAdShow2) || (n == 3 && LevelAdShow3);
        b.gotoAndStop(open ? 1 : 2);
    }
}

void MainClass::SELECT_LEVEL_FUN(const Clip& button) {
    SELECT_CLIP = button;
    SELECT_NUM = int(button.var("num"));
    LEVEL_NUM = SELECT_NUM;
    // An open level goes straight to the game screen. A locked one opens the advert dialog and
    // leaves LEVEL_NUM set, which is how Yes_Tween() knows what to unlock.
    if (LEVEL_NUM == 1 || (LEVEL_NUM == 2 && LevelAdShow2) || (LEVEL_NUM == 3 && LevelAdShow3))
        GAME_MC.gotoAndStop("a5");
    else if (LEVEL_NUM == 2 || LEVEL_NUM == 3)
        Ad_Show_Func();
}

void MainClass::Ad_Show_Func() {
    Clip dialog = child("level_ad");
    showDialog(dialog);
    // The dialog needs taps, so any lock in force is lifted.
    Main_EnabledFunc();
    Clip yes = dialog.child("levelYes"), no = dialog.child("levelNo");
    yes.setHandCursor(true);
    no.setHandCursor(true);
    preloadRewardAd();
    clickable(yes, "Yes_Tween", [this] { Yes_Tween(); });
    clickable(no, "No_Tween", [this] { No_Tween(); });
}

void MainClass::Yes_Tween() {
    // LevelAdShow is true while a rewarded advert is on screen, and blocks an unlock for that
    // time. Level 2 opens after a second with input locked, level 3 at once. Neither waits for a
    // result from the advert: with none loaded, showPendingReward() just returns or logs.
    if (rootOn("a4") && LEVEL_NUM == 2 && !LevelAdShow2 && !LevelAdShow) {
        showPendingReward();
        Main_DisabledFunc();
        // The button of the level this unlocks, whatever is chosen in between (the exit dialog
        // unlocks input during the second).
        after(1000, [this] {
            LevelAdShow2 = true;
            child("L2").gotoAndStop(1);
            Main_EnabledFunc();
        });
    } else if (rootOn("a4") && LEVEL_NUM == 3 && !LevelAdShow3 && !LevelAdShow) {
        LevelAdShow3 = true;
        child("L3").gotoAndStop(1);
        showPendingReward();
    }
    Clip dialog = child("level_ad");
    hideDialog(dialog);
    dialog.child("levelYes").removeListener(PointerType::Tap, "Yes_Tween");
}

void MainClass::No_Tween() {
    Clip dialog = child("level_ad");
    hideDialog(dialog);
    dialog.child("levelNo").removeListener(PointerType::Tap, "No_Tween");
}

// ---------------------------------------------------------------- adverts

bool MainClass::adNetwork() const { return rt_.ads().exists() && rt_.ads().supportsNetwork(); }

void MainClass::AdMobExample() {
    log("AdMobExample");
    AdService& ads = rt_.ads();
    if (!ads.exists()) {
        log("Ads not supported on this platform");
        return;
    }
    if (!ads.supportsNetwork()) {
        log("AdMob not supported");
        return;
    }
    ads.setup();
    // The first adverts are requested from the callback, once initialisation has answered. On the
    // early returns above no advert is requested from here.
    ads.initialise(life_.guard([this] { initialisedHandler(); }));
}

void MainClass::initialisedHandler() {
    log("setup complete");
    preloadInterstitialAd();
    preloadRewardAd();
}

void MainClass::banner_new() { createAdView(); }

void MainClass::createAdView() {
    log("createAdView");
    AdService& ads = rt_.ads();
    if (!ads.exists()) return;
    auto view = ads.createBanner();
    // A failed creation leaves before banner_ is touched, so an existing banner stays.
    if (!view) {
        log("FAILED TO CREATE ADVIEW");
        return;
    }
    view->setAdUnitId(settings::kBannerAdUnitId);
    view->setAdaptiveSize();
    view->placeBottomCentre();
    view->events.loaded = life_.guard([this] { log("adView_loadedHandler"); });
    view->events.error = life_.guard([this](int code) { log("adView_errorHandler: " + std::to_string(code)); });
    view->load();
    view->show();
    // There is never more than one banner: one made anew replaces any left over.
    if (banner_) banner_->destroy();
    banner_ = std::move(view);
}

void MainClass::destroyAd() {
    // With no banner this does nothing, so the back key can call it on any screen.
    if (!banner_) return;
    banner_->destroy();
    banner_.reset();
}

void MainClass::createInterstitial() {
    log("createInterstitial");
    AdService& ads = rt_.ads();
    if (!ads.exists() || !ads.interstitialsSupported()) return;
    // The object is kept between loads and made anew only after disposeInterstitial() has reset
    // it. Its events only log; the game's flow hangs on the timer in showPendingInterstitial(),
    // not on the advert being dismissed.
    if (!interstitial_) {
        interstitial_ = ads.createInterstitial();
        if (!interstitial_) return;
        interstitial_->setAdUnitId(settings::kInterstitialAdUnitId);
        auto& ev = interstitial_->events;
        ev.loaded = [] {};
        ev.error = life_.guard([this](int code) { log("interstitial_errorHandler: " + std::to_string(code)); });
        ev.shown = life_.guard([this] { log("interstitial_showHandler"); });
        ev.failedToShow = life_.guard([this](int code) { log("interstitial_showHandler: " + std::to_string(code)); });
        ev.dismissed = life_.guard([this] { log("interstitial_dismissedHandler"); });
    }
    interstitial_->load();
}

void MainClass::preloadInterstitialAd() {
    log("preloadInterstitialAd");
    createInterstitial();
}

// True means that the continuation is scheduled, not that an advert appeared: with none loaded the
// timer still runs, so the game goes on. False means nothing will follow, and ExitAdFun() relies
// on that difference.
bool MainClass::showPendingInterstitial() {
    log("showPendingInterstitial");
    if (!adNetwork() || isBackground || GAME_DEACTIVE) return false;
    if (interstitial_ && interstitial_->isLoaded()) interstitial_->show();
    OnAdComplete = true;
    // Both continuations are called, and each tests the root's label and its own flag to see
    // whether the request was meant for it.
    after(700, [this] {
        PlayGoFun();
        FinalPlayGoFun();
    });
    return true;
}

void MainClass::disposeInterstitial() {
    log("disposeInterstitial");
    // The flags are set even when there is no advert or no ad network, so later code treats the
    // slot as empty in either case.
    addisposed = true;
    OnAdComplete = true;
    if (adNetwork() && interstitial_) {
        interstitial_->destroy();
        interstitial_.reset();
    }
}

void MainClass::InterstitialAdFun() {
    Main_EnabledFunc();
    if (OnAdComplete) {
        OnAdComplete = false;
        preloadInterstitialAd();
    }
    if (addisposed) {
        addisposed = false;
        preloadInterstitialAd();
    }
}

void MainClass::createRewardAd() {
    log("createRewardAd");
    AdService& ads = rt_.ads();
    if (!ads.exists() || !ads.rewardedSupported()) return;
    if (!rewarded_) {
        rewarded_ = ads.createRewarded();
        if (!rewarded_) return;
        auto& ev = rewarded_->events;
        ev.loaded = [] {};
        ev.error = life_.guard([this](int code) { log("rewardedVideoAd_errorHandler" + std::to_string(code)); });
        ev.shown = life_.guard([this] {
            log("rewardedVideoAd_showHandler");
            // Set from shown to dismissed only; Yes_Tween() refuses to unlock in between.
            LevelAdShow = true;
        });
        ev.dismissed = life_.guard([this] {
            log("rewardedVideoAd_dismissedHandler");
            LevelAdShow = false;
        });
        rewarded_->setAdUnitId(settings::kRewardedAdUnitId);
    }
    rewarded_->load();
}

void MainClass::preloadRewardAd() {
    if (adNetwork()) createRewardAd();
}

void MainClass::showPendingReward() {
    if (!rewarded_) return;
    if (rewarded_->isLoaded())
        rewarded_->show();
    else
        log("Not loaded");
}

void MainClass::PlayGoFun() {
    log("PlayGoFun");
    if (rootOn("a1")) {
        log("PlayGoFun came 1st");
        // The loader must still be in its "a4" section. The play page then comes 700 + 700 = 1400
        // ms after the request.
        if (onLoaderStart && loader().withinLabel("a4")) {
            after(700, [this] {
                OnAdComplete = false;
                OnLoaderComplete = false;
                GAME_MC.gotoAndStop("a2");
            });
        }
    }
    // The back key's request during a level: the flag is cleared first so that one key brings one
    // dialog, which opens 700 + 500 = 1200 ms after the request.
    if (rootOn("a5") && ExitAdShow) {
        log("PlayGoFun came 2nd");
        ExitAdShow = false;
        OnAdComplete = false;
        after(500, [this] { ETween1(); });
    } else if (ExitAdShow) {
        // The player left the game screen before the key's dialog came, so it never comes: the
        // key is over, and the banner it took away is made anew, as No would have done.
        ExitAdShow = false;
        BackPressed = false;
        if (rootOn("a4")) banner_new();
    }
}

void MainClass::FinalPlayGoFun() {
    // Only a request made by the end-of-level advert clip, which sets FinalAdShow at its "a2",
    // leads to the final page.
    if (!rootOn("a5") || !FinalAdShow) return;
    log("FinalPlayGoFun");
    after(700, [this] {
        adIsshowed = true;
        // The root is tested again because another 700 ms have passed; the advert clip is touched
        // only while the game screen is still up.
        if (rootOn("a5")) {
            ADSCLIP.setVisible(false);
            ADSCLIP.gotoAndStop("a1");
        }
        OnAdComplete = false;
        OnLoaderComplete = false;
        FinalAdShow = false;
        if (LevelController* level = controllerOf(LEVEL_NUM)) {
            level->REMOVE_LIST();
            // The level may have been dropped by what REMOVE_LIST set off; ask again.
            if (LevelController* still = controllerOf(LEVEL_NUM)) still->FINAL_PAGE_FUN();
        }
    });
}

void MainClass::GAME_AD_FUN() {
    ADSCLIP = child("nMc");
    ADSCLIP.gotoAndStop("a1");
    frameHandler(ADSCLIP, "a1", &MainClass::ADSCLIP_1);
    frameHandler(ADSCLIP, "a2", &MainClass::ADSCLIP_2);
}

void MainClass::ADSCLIP_1() { ADSCLIP.gotoAndStop("a1"); }

void MainClass::ADSCLIP_2() {
    ADSCLIP.gotoAndStop("a2");
    // Once the end-of-level advert has had its turn the sub-clip is no longer wired, so its
    // handlers cannot start a second round.
    if (adIsshowed) return;
    ADS_SUBCLIP = ADSCLIP.child("ins");
    frameHandler(ADS_SUBCLIP, "a1", &MainClass::ADS_SUBCLIP_1);
    frameHandler(ADS_SUBCLIP, "a2", &MainClass::ADS_SUBCLIP_2);
    frameHandler(ADS_SUBCLIP, "a3", &MainClass::ADS_SUBCLIP_3);
    frameHandler(ADS_SUBCLIP, "a4", &MainClass::ADS_SUBCLIP_4);
}

void MainClass::ADS_SUBCLIP_1() { ADS_SUBCLIP.gotoAndStop("a1"); }

void MainClass::ADS_SUBCLIP_2() {
    Main_DisabledFunc();
    // Marks the coming request as the end-of-level one. While it is set, the back key opens the
    // exit dialog directly instead of making a request of its own.
    FinalAdShow = true;
    ADS_SUBCLIP.gotoAndPlay("a2");
}

void MainClass::ADS_SUBCLIP_3() {
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

// Reached when the sub-clip plays through to "a4". It leads to the level's final page by the
// animation, where FinalPlayGoFun() gets there by the timer.
void MainClass::ADS_SUBCLIP_4() {
    Main_EnabledFunc();
    ADS_SUBCLIP.gotoAndStop("a4");
    ADSCLIP.gotoAndStop("a1");
    if (LevelController* level = controllerOf(LEVEL_NUM)) {
        level->REMOVE_LIST();
        if (LevelController* still = controllerOf(LEVEL_NUM)) still->FINAL_PAGE_FUN();
    }
    InterstitialAdFun();
}

// ---------------------------------------------------------------- pause, resume, keys, exit

void MainClass::handleActivate() { rt_.app().keepAwake(true); }

void MainClass::handleDeactivate() {
    // Set first: from here until onResume() showPendingInterstitial() turns every request down.
    GAME_DEACTIVE = true;
    disposeInterstitial();
    // The label is tested first because ADSCLIP and LOADPANCLIP are assigned only when the game
    // screen is set up.
    if (rootOn("a5") && ADSCLIP.withinLabel("a2")) ADS_SUBCLIP.stop();
    // In its "a3" section the panel is halted only on frames 2 to 75: at 75 it stops, at 76 it
    // runs on.
    if (rootOn("a5") && LOADPANCLIP.withinLabel("a3") && LOADPANCLIP.currentFrame() >= 2 &&
        LOADPANCLIP.currentFrame() <= 75)
        LOADPANCLIP.stop();
    if (rootOn("a1") && loader().withinLabel("a4")) {
        // Remembers that the loader was halted here, so onResume() plays on only a loader that
        // this method stopped.
        OnLoaderComplete = true;
        loader().stop();
    }
    if (rootOn("a5")) {
        if (LevelController* level = runningLevel()) level->SAVE_FUN();
        rt_.sound().stopAll();
    }
}

void MainClass::onResume() {
    GAME_DEACTIVE = false;
    isBackground = false;
    BackPressed = false;
    if (rootOn("a5") && ADSCLIP.withinLabel("a2") && !adIsshowed) ADS_SUBCLIP.play();
    // Replaces the interstitial thrown away on deactivation, but not during the end-of-level
    // advert or once LevelCompletbg is set.
    if (rootOn("a5") && !ADSCLIP.withinLabel("a2") && addisposed && !LevelCompletbg) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (rootOn("a1") && OnLoaderComplete) {
        OnLoaderComplete = false;
        loader().play();
    }
    if (rootOn("a5") && LOADPANCLIP.currentFrame() >= 2) LOADPANCLIP.play();
}

void MainClass::handleKeys(KeyEvent& e) {
    if (e.key == Key::Other) return;
    if (onLoaderStart) {
        // Without this the key's default action would close the app before the dialog could ask.
        // The banner goes at the same time; ETween3() brings it back on the level select and game
        // screens.
        e.preventDefault();
        destroyAd();
        ExitAdFun();
    }
    // Before the loader's "a3" frame the back key keeps its default action: the app closes.
}

void MainClass::ExitAdFun() {
    BackPressed = true;
    // In a level that is still being played the dialog comes after an interstitial request. When
    // the level is complete, the end-of-level advert is pending or another screen is up, the
    // advert is disposed of and the dialog opens at once.
    if (rootOn("a5") && !LevelCompletbg && !FinalAdShow) {
        log("here");
        // The continuation of the request brings up the dialog. With no request (the dialog
        // already up, the app in the background) nothing is left waiting for one, so no dialog
        // comes later without a key.
        if (showPendingInterstitial()) ExitAdShow = true;
        if (!adNetwork()) {
            // Without the ad network no request is made, so no continuation would bring up the
            // dialog; a player must always be able to leave, so it comes up at once.
            ETween1();
        }
    } else if (rootOn("a5") && LevelCompletbg) {
        disposeInterstitial();
        log("LevelCompletbg   :  true");
        ETween1();
    } else {
        disposeInterstitial();
        ETween1();
    }
}

void MainClass::ETween1() {
    // While the dialog is up this blocks new interstitials; either answer clears it.
    isBackground = true;
    if (rootOn("a1") && loader().withinLabel("a4")) {
        // The loader's pause has its own flag here, separate from OnLoaderComplete, so ETween3()
        // resumes just what the dialog stopped.
        LoadOnce = true;
        loader().stop();
    }
    if (rootOn("a5") && LOADPANCLIP.currentFrame() >= 2) LOADPANCLIP.stop();
    if (rootOn("a5") && ADSCLIP.withinLabel("a2")) ADS_SUBCLIP.stop();
    if (LevelCompletbg) disposeInterstitial();
    if (rootOn("a5"))
        if (LevelController* level = runningLevel()) level->SAVE_FUN();
    rt_.sound().stopAll();
    Clip dialog = child("ext_level");
    showDialog(dialog);
    // Set before input is unlocked: the buttons must take taps even if the key came during a
    // locked animation, and any lock asked for from now on is only noted in lockHeld_.
    exitDialogUp_ = true;
    Main_EnabledFunc();
    clickable(dialog.child("exYes"), "ETween2", [this] { ETween2(); });
    clickable(dialog.child("exNo"), "ETween3", [this] { ETween3(); });
    disposeInterstitial();
}

void MainClass::ETween2() {
    isBackground = false;
    // Puts the loader back to its unstarted state, so the back key regains its default action and
    // loader_FUN1() would start the animation again.
    onLoaderStart = false;
    BackPressed = false;
    Clip dialog = child("ext_level");
    dialog.child("exYes").removeListener(PointerType::Tap, "ETween2");
    hideDialog(dialog);
    exitDialogUp_ = false;
    // Every controller that exists is saved, not just the one runningLevel() would pick, and this
    // happens before the app is told to exit.
    if (rootOn("a5"))
        for (int n = 1; n <= 3; ++n)
            if (LevelController* level = controllerOf(n)) level->SAVE_FUN();
    rt_.app().exit();
}

void MainClass::ETween3() {
    isBackground = false;
    BackPressed = false;
    if (rootOn("a5") && LOADPANCLIP.currentFrame() >= 2) LOADPANCLIP.play();
    // The back key destroyed the banner. Only the level select and the game screen get it back.
    if (rootOn("a4") || rootOn("a5")) banner_new();
    if (rootOn("a1") && LoadOnce) {
        LoadOnce = false;
        loader().play();
    }
    // ETween1() disposed of the interstitial, so the next one is loaded now unless the
    // end-of-level advert is running or the level is complete.
    if (rootOn("a5") && !ADSCLIP.withinLabel("a2") && addisposed && !LevelCompletbg) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (rootOn("a5") && ADSCLIP.withinLabel("a2")) ADS_SUBCLIP.play();
    Clip dialog = child("ext_level");
    dialog.child("exNo").removeListener(PointerType::Tap, "ETween3");
    dialog.child("exYes").removeListener(PointerType::Tap, "ETween2");  // parked, it takes no taps
    hideDialog(dialog);
    // Must be cleared before the test below, or Main_DisabledFunc() would only hold the lock back
    // again.
    exitDialogUp_ = false;
    // A lock asked for under the dialog and not lifted since takes effect now.
    if (lockHeld_) Main_DisabledFunc();
}

// ---------------------------------------------------------------- inspection

std::optional<std::string> MainClass::field(std::string_view name) const {
    auto b = [](bool v) { return std::optional<std::string>(v ? "true" : "false"); };
    struct Flag {
        const char* name;
        const bool MainClass::*member;
    };
    // Pointers to members let one static table serve every instance; the values are read when
    // asked for. A flag missing from the table is reported as unknown, not as false.
    static const Flag flags[] = {
        {"GAME_STARTED", &MainClass::GAME_STARTED},     {"HOME_PRESSED", &MainClass::HOME_PRESSED},
        {"HINT_PRESSED", &MainClass::HINT_PRESSED},     {"GAME_DEACTIVE", &MainClass::GAME_DEACTIVE},
        {"gameInterPause", &MainClass::gameInterPause}, {"LevelCompletbg", &MainClass::LevelCompletbg},
        {"adIsshowed", &MainClass::adIsshowed},         {"OnAdComplete", &MainClass::OnAdComplete},
        {"addisposed", &MainClass::addisposed},         {"FinalAdShow", &MainClass::FinalAdShow},
        {"ExitAdShow", &MainClass::ExitAdShow},         {"BackPressed", &MainClass::BackPressed},
        {"isBackground", &MainClass::isBackground},     {"onLoaderStart", &MainClass::onLoaderStart},
        {"OnLoaderComplete", &MainClass::OnLoaderComplete}, {"LoadOnce", &MainClass::LoadOnce},
        {"GAME_ONCE", &MainClass::GAME_ONCE},           {"LevelAdShow", &MainClass::LevelAdShow},
        {"LevelAdShow2", &MainClass::LevelAdShow2},     {"LevelAdShow3", &MainClass::LevelAdShow3},
    };
    for (auto& f : flags)
        if (name == f.name) return b(this->*f.member);
    if (name == "LEVEL_NUM") return std::to_string(LEVEL_NUM);
    if (name == "Obj1") return b(Obj1 != nullptr);
    if (name == "Obj2") return b(Obj2 != nullptr);
    if (name == "Obj3") return b(Obj3 != nullptr);
    // Answers with the button's name built from SELECT_NUM, such as "L2" for 2, or "none" before a
    // level has been chosen.
    if (name == "SELECT_CLIP") return SELECT_NUM ? "L" + std::to_string(SELECT_NUM) : std::string("none");
    return std::nullopt;
}

// The library must hold a symbol named "MainClass", since the result of the lookup is dereferenced
// to build the shell.
VellmoraGame::VellmoraGame(Runtime& rt, const Library& lib, MainClass::LevelFactory levels)
    : shell_(std::make_unique<MainClass>(rt, *lib.symbol("MainClass"), std::move(levels))) {}

std::optional<std::string> VellmoraGame::levelField(std::string_view name) const {
    // This and the four queries below ask the controller of LEVEL_NUM. They answer nullopt when
    // that level has no controller, which keeps "no level" apart from a false flag or an empty
    // list.
    auto* l = shell_->controllerOf(shell_->LEVEL_NUM);
    return l ? l->inspectField(name) : std::nullopt;
}
std::optional<bool> VellmoraGame::hit(int h) const {
    auto* l = shell_->controllerOf(shell_->LEVEL_NUM);
    return l ? l->inspectHit(h) : std::nullopt;
}
std::optional<bool> VellmoraGame::taken(int n) const {
    auto* l = shell_->controllerOf(shell_->LEVEL_NUM);
    return l ? l->inspectTaken(n) : std::nullopt;
}
std::optional<bool> VellmoraGame::done(int z) const {
    auto* l = shell_->controllerOf(shell_->LEVEL_NUM);
    return l ? l->inspectDone(z) : std::nullopt;
}
std::optional<std::vector<int>> VellmoraGame::held() const {
    auto* l = shell_->controllerOf(shell_->LEVEL_NUM);
    return l ? l->inspectHeld() : std::nullopt;
}

}  // namespace vm
