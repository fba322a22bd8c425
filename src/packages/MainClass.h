#pragma once
// MainClass, the application shell: owns the root clip and every shared flag; leads the player
// from the loader through the play page and the instructions to level select and the game
// screen; runs the banner, the interstitials and the rewarded video; answers the back, menu and
// search keys and the app's trips to the background.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "packages/ShellBase.h"
#include "platform/inspect.h"
#include "platform/runtime.h"

namespace vm {

class MainClass : public ShellBase, public LevelShell {
public:
    // Creates the level controller of level n (1 to 3) on its level clip.
    using LevelFactory = std::function<std::unique_ptr<LevelController>(int level, Clip levelClip)>;

    MainClass(Runtime& rt, const Symbol& rootSymbol, LevelFactory levels);
    ~MainClass() override;

    // --- shared flags and fields, by their names
    // (GAME_STARTED, HOME_PRESSED, HINT_PRESSED, GAME_DEACTIVE, gameInterPause, LevelCompletbg,
    // adIsshowed, ADSCLIP and ADS_SUBCLIP are the levels' share, in LevelShell.)
    bool OnAdComplete = false;
    bool addisposed = false, FinalAdShow = false, ExitAdShow = false, BackPressed = false;
    bool isBackground = false, onLoaderStart = false, OnLoaderComplete = false, LoadOnce = false;
    bool GAME_ONCE = false, LevelAdShow = false, LevelAdShow2 = false, LevelAdShow3 = false;
    int LEVEL_NUM = 0;
    Clip SELECT_CLIP;
    int SELECT_NUM = 0;  // the number SELECT_CLIP carries, kept when the button leaves the screen
    std::unique_ptr<LevelController> Obj1, Obj2, Obj3;

    Clip GAME_MC, GAME_MC_SUB, LOADPANCLIP;
    Clip GAME_MC_SUB_LEVEL1, GAME_MC_SUB_LEVEL2, GAME_MC_SUB_LEVEL3;

    // --- services to the levels
    void Main_DisabledFunc() override;
    void Main_EnabledFunc() override;
    void HINT_CHECK_FUN() override;
    void Level_next() override;
    void preloadInterstitialAd() override;
    void destroyAd() override;
    void banner_new() override;
    std::unique_ptr<LevelController> releaseLevel(int level) override { return std::move(controllerField(level)); }
    // The controller of level n, or null.
    LevelController* controllerOf(int level) const;
    std::unique_ptr<LevelController>& controllerField(int level);

    // Field values by name for automated checks ("true"/"false", numbers in decimal).
    std::optional<std::string> field(std::string_view name) const;

private:
    // start-up and screens
    void StageInit();
    void GAME_START_FUN();
    void MAIN_LOADER_FUN();
    void loader_FUN1();
    void loader_FUN2();
    void loader_FUN3();
    void loader_FUN4();
    void loader_FUN5();
    void PLAY_PAGE_FUN();
    void PLAY_FUN();
    void INSTRUCTION_PAGE_FUN();
    void PrivacyBtnFun();
    void nextBtnFun();
    void LEVEL_SELECT_PAGE_FUN();
    void GAME_PROCESS_FUN();
    void LOADPANCLIP_1();
    void LOADPANCLIP_2();
    void LOADPANCLIP_3();
    void LOADPANCLIP_4();
    void GAMELEVEL_START_FUN();
    void LEVEL_N_FUN(int n);

    // level select and the rewarded unlock
    void setUpLevelButtons();
    void SELECT_LEVEL_FUN(const Clip& button);
    void Ad_Show_Func();
    void Yes_Tween();
    void No_Tween();

    // adverts
    void AdMobExample();
    void initialisedHandler();
    void createAdView();
    void createInterstitial();
    bool showPendingInterstitial();  // true when the request was made
    void disposeInterstitial();
    void InterstitialAdFun();
    void createRewardAd();
    void preloadRewardAd();
    void showPendingReward();
    void PlayGoFun();
    void FinalPlayGoFun();
    void GAME_AD_FUN();
    void ADSCLIP_1();
    void ADSCLIP_2();
    void ADS_SUBCLIP_1();
    void ADS_SUBCLIP_2();
    void ADS_SUBCLIP_3();
    void ADS_SUBCLIP_4();
    bool adNetwork() const;  // the service exists and supports the ad network

    // pause, resume, keys, exit dialog
    void handleActivate();
    void onResume();
    void handleDeactivate();
    void handleKeys(KeyEvent& e);
    void ExitAdFun();
    void ETween1();
    void ETween2();
    void ETween3();
    LevelController* runningLevel() const;

    // helpers
    void log(const std::string& line) { rt_.log().line(line); }
    bool rootOn(const char* label) const { return GAME_MC.withinLabel(label); }
    Clip loader() const { return GAME_MC.child("mainloadmc"); }
    Clip child(const char* name) const { return GAME_MC.child(name); }
    // Gives a clip the hand cursor and a tap handler (attached once), or takes it off.
    void clickable(Clip c, const char* handler, std::function<void()> fn);
    void inert(Clip c, const char* handler);
    void frameHandler(Clip c, const char* label, void (MainClass::*fn)());
    void after(double ms, std::function<void()> fn);
    static void showDialog(Clip dialog) { dialog.setPos(0, 0); }
    static void hideDialog(Clip dialog) { dialog.setPos(0, -800); }

    LevelFactory levels_;
    Lifetime life_;
    bool exitDialogUp_ = false;  // ext_level is on screen, from ETween1 until Yes or No
    bool lockHeld_ = false;      // an input lock asked for while the exit dialog was up
    std::shared_ptr<BannerView> banner_;
    std::shared_ptr<Interstitial> interstitial_;
    std::shared_ptr<RewardedVideo> rewarded_;
};

// The game as the runtime runs it: the shell on the root clip, inspectable by the scenario runner.
class VellmoraGame : public Game, public Inspectable {
public:
    VellmoraGame(Runtime& rt, const Library& lib, MainClass::LevelFactory levels);
    MainClass& shell() { return *shell_; }

    std::optional<std::string> shellField(std::string_view name) const override { return shell_->field(name); }
    std::optional<std::string> levelField(std::string_view name) const override;
    std::optional<bool> hit(int h) const override;
    std::optional<bool> taken(int n) const override;
    std::optional<bool> done(int z) const override;
    std::optional<std::vector<int>> held() const override;

private:
    std::unique_ptr<MainClass> shell_;
};

}  // namespace vm
