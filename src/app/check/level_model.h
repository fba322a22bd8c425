#pragma once
// The level checker's model of one level, built from the rows the engine runs (LevelData): its
// use rules with their targets and labels, its zoom rows with their kinds, offers and done rules,
// its puzzle rows with their preconditions, results and spent items, its window pages, and what
// its own scripts do (LevelData::ownScenes). A state is what the player has done (hit flags, take
// flags, the held items and which of their tiles are hidden, done marks) and where they stand (the
// room, the open zoom view and its sub-view, the open window page). An action is one thing a
// player does with a finger: walk, open a view, press Down, tap, drop an item, solve a puzzle,
// pick an item up, examine an item, close the window.
//
// What the model leaves out: time (timers and tweens are taken as finished before the next
// action), the art (a drop lands where its rule says, a tap hits what it aims at), and the order
// of the panel's tiles.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/LevelTables.h"

namespace vm::check {

struct State {
    uint64_t hits = 0;    // bit h: hit flag h
    uint64_t done = 0;    // bit z: zoom view z is done
    uint32_t taken = 0;   // bit n: item n has been picked up
    uint32_t held = 0;    // bit n: item n is in the panel
    uint32_t hidden = 0;  // bit n: item n's tile is in the panel but hidden (used, not given back)
    uint8_t room = 1;
    uint8_t view = 0;     // the open zoom view, 0 for none
    uint8_t page = 0;     // the open window page, 0 for none
    uint8_t sub = 0;      // 1: the open view stands in its sub-view

    bool hit(int h) const { return h > 0 && h < 64 && (hits >> h & 1); }
    bool isTaken(int n) const { return n > 0 && n < 32 && (taken >> n & 1); }
    bool isHeld(int n) const { return n > 0 && n < 32 && (held >> n & 1); }
    bool isDone(int z) const { return z > 0 && z < 64 && (done >> z & 1); }
    bool operator==(const State&) const = default;
};

struct StateHash {
    size_t operator()(const State& s) const {
        uint64_t h = s.hits * 0x9E3779B97F4A7C15ull;
        h ^= (s.done + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull;
        h ^= ((uint64_t(s.taken) << 32 | s.held) + 0x94D049BB133111EBull) * 0xD6E8FEB86659FD93ull;
        h ^= (uint64_t(s.hidden) << 32 | uint64_t(s.room) << 24 | uint64_t(s.view) << 16 | uint64_t(s.page) << 8 | s.sub) *
             0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 29));
    }
};

struct Action {
    enum class Kind {
        Walk,           // to `room` through the Right or Left button
        Open,           // zoom view `zoom`
        Down,           // leaves the sub-view, or closes the view
        EnterSubView,   // the tap on the open view's clickmc that enters its sub-view
        Tap,            // the tap on the open view's clickmc that sets flags
        Solve,          // the puzzle of the open view `zoom`
        Take,           // item `item` from the open view, the window page or the room
        Drop,           // item `item` onto zoom view `zoom` (or room spot, or window page `page`), setting `flag`
        Examine,        // item `item`, opening window page `page`
        TapPage,        // the tap on window page `page`'s clickmc
        CloseWindow,
    } kind = Kind::Down;
    int room = 0, zoom = 0, item = 0, page = 0, flag = 0;
    bool onSpot = false;  // Drop: onto the room spot `zoom` of the room
};

std::string describe(const Action& a);

// One move of the explorer: one or two actions (opening a view is folded into what is done in
// it when the opening alone changes nothing) and the state they lead to.
struct Move {
    Action first, second;
    bool two = false;
    State to;
};

// The puzzle of a zoom view, whatever its kind.
struct PuzzleFacts {
    int zoom = 0;
    std::vector<int> preconditions;
    int resultFlag = 0;
    int spentItem = 0;
    std::string kind;
};

// A use-rule target: where item `item` can be dropped and the flag it sets there.
struct UseTarget {
    enum class Where { Zoom, RoomSpot, Page } where = Where::Zoom;
    int item = 0;
    int place = 0;      // the zoom view, the room spot, or the window page's frame
    int room = 0;       // RoomSpot: the room it lies in
    std::string label;  // the label the inner clip (spot, page content) must stand on
    bool ownClip = false;  // a sub-clip rule: the item's own clip s_<item> takes it
    int flag = 0;
    bool onceOnly = true;   // the drop needs the flag still clear (every rule but the lenses)
    bool leaves = false;    // the item leaves the panel (a rule with one target)
    bool windowOpen = false;  // the target needs the window (else it needs the window empty)
};

class LevelModel {
public:
    explicit LevelModel(const LevelData& data);

    const LevelData& data() const { return d_; }
    // Rows the model cannot take as they stand (a rule kind it does not know, numbers beyond its
    // state's width); empty when the whole level is modelled.
    const std::vector<std::string>& problems() const { return problems_; }

    State start() const;
    bool finished(const State& s) const { return s.hit(d_.door.completeFlag); }
    // Every action the player can take in s.
    void actions(const State& s, std::vector<Action>& out) const;
    // The state after action a in s (a taken from actions(s)).
    State apply(const State& s, const Action& a) const;
    // The explorer's moves from s: the actions, with an opening folded into what follows it when
    // the opening changes nothing but where the player stands.
    void moves(const State& s, std::vector<Move>& out) const;

    const std::vector<UseTarget>& targets() const { return targets_; }
    const std::vector<PuzzleFacts>& puzzles() const { return puzzles_; }
    const PuzzleFacts* puzzleOf(int zoom) const;
    int roomOf(int zoom) const;
    int pageOfItem(int item) const;  // the window page an examined item opens, 0 for none

    // The moment of zoom view (or room spot) z in s: open, or closed in its room.
    SceneMoment moment(const State& s, int z, bool open) const;

private:
    void readRules();
    void readPuzzles();
    void arm(State& s, int room) const;
    void settle(State& s) const;
    void closeView(State& s) const;
    void effects(State& s, const SceneMoment& m) const;
    SceneMoment pageMoment(const State& s) const;
    std::vector<SceneMoment::Drop> dropsAt(const State& s, const UseTarget& t) const;
    bool canDrop(const State& s, const UseTarget& t) const;
    int neighbour(int room, int button) const;  // the room the button leads to, 0 for none

    const LevelData& d_;
    std::vector<std::string> problems_;
    std::vector<UseTarget> targets_;
    std::vector<PuzzleFacts> puzzles_;
    std::vector<int> roomOfZoom_;
};

}  // namespace vm::check
