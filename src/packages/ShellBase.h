#pragma once
// What the shell shares with the level controllers: the click sound and the rate button (a level's
// rate button plays the click on the controller itself and changes no shell state), the view a
// level controller has of the shell (LevelShell), and the view the shell has of a controller
// (LevelController).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.h"

namespace vm {

class ShellBase {
public:
    explicit ShellBase(Runtime& rt) : rt_(rt) {}
    virtual ~ShellBase() = default;
    ShellBase(const ShellBase&) = delete;
    ShellBase& operator=(const ShellBase&) = delete;

    // Plays the library sound of that name once; each call is a new playback.
    void playSound(const std::string& name) { rt_.sound().play(name); }
    void rateBtnFun() { playSound("Button"); }

protected:
    Runtime& rt_;
};

// The shell's view of a level controller: what it calls at the end of a level and when it saves.
class LevelController : public ShellBase {
public:
    using ShellBase::ShellBase;
    virtual void SAVE_FUN() = 0;
    virtual void REMOVE_LIST() = 0;
    virtual void FINAL_PAGE_FUN() = 0;

    // The level's state for automated checks; nothing when unknown.
    virtual std::optional<std::string> inspectField(std::string_view) const { return std::nullopt; }
    virtual std::optional<bool> inspectHit(int) const { return std::nullopt; }
    virtual std::optional<bool> inspectTaken(int) const { return std::nullopt; }
    virtual std::optional<bool> inspectDone(int) const { return std::nullopt; }
    virtual std::optional<std::vector<int>> inspectHeld() const { return std::nullopt; }
};

class LevelController;

// What a level controller may read, write and call on the shell, and nothing more: the shared flags
// of play, the end-of-level advert clips, the input lock, the hint, the adverts a level restarts,
// and handing its own controller back. The shell implements it; a controller finds it as the
// controller of the root clip (the parent of the parent of its level clip).
class LevelShell {
public:
    bool GAME_STARTED = false, HOME_PRESSED = false, HINT_PRESSED = false, GAME_DEACTIVE = false;
    bool gameInterPause = false, LevelCompletbg = false, adIsshowed = false;
    Clip ADSCLIP, ADS_SUBCLIP;  // the end-of-level advert clip nMc and its inner clip ins

    virtual void Main_DisabledFunc() = 0;
    virtual void Main_EnabledFunc() = 0;
    virtual void HINT_CHECK_FUN() = 0;
    virtual void Level_next() = 0;
    virtual void preloadInterstitialAd() = 0;
    virtual void destroyAd() = 0;
    virtual void banner_new() = 0;
    // The shell lets go of the controller of level n and hands it over (null when it holds none).
    virtual std::unique_ptr<LevelController> releaseLevel(int level) = 0;

    // The shell a level clip belongs to, or null once the level clip has left the shell's tree.
    static LevelShell* of(const Clip& levelClip) {
        Clip root = levelClip.parent().parent();
        return root.displayed() ? static_cast<LevelShell*>(root.controller()) : nullptr;
    }

protected:
    ~LevelShell() = default;
    // What the shell stores as its root clip's controller, so that of() finds it.
    void* asRootController() { return static_cast<LevelShell*>(this); }
};

}  // namespace vm
