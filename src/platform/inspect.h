#pragma once
// Introspection for automated play: a Game may also implement Inspectable so that the scenario
// runner can check the state of the shell and of the level in play. The runner finds it with
// dynamic_cast from the Game, so a game that does not implement it still runs; its checks fail.
//
// Values are compared as text: booleans as "true"/"false", integers in decimal. Every query
// answers std::nullopt when it does not know the name or number asked for (or no level is in
// play), and the runner reports that as "no shell field NAME", "no hit 7", and so on.
// Queries must not change the game.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Inspectable {
public:
    virtual ~Inspectable() = default;

    // A field of the shell by its name, e.g. GAME_STARTED -> "true", LEVEL_NUM -> "2".
    virtual std::optional<std::string> shellField(std::string_view name) const = 0;
    // A field of the level in play by its name.
    virtual std::optional<std::string> levelField(std::string_view name) const = 0;
    // Whether hit area h of the level has been used.
    virtual std::optional<bool> hit(int h) const = 0;
    // Whether item n of the level has been taken.
    virtual std::optional<bool> taken(int n) const = 0;
    // Whether zone z of the level is done.
    virtual std::optional<bool> done(int z) const = 0;
    // The items held, in inventory order; empty when nothing is held.
    virtual std::optional<std::vector<int>> held() const = 0;
};

}  // namespace vm
