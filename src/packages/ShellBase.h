#pragma once
// What the shell shares with the level controllers: the click sound and the rate button. A level's
// rate button plays the click on the controller itself and changes no shell state.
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

}  // namespace vm
