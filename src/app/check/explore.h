#pragma once
// The level checker's exploration: every state a new game can reach, breadth first over the
// model's moves, and what it finds: whether the level's completion can still be reached from
// every one of them (else the shortest path into the first dead end), the items, flags and zoom
// views the level never gets to, and for each lock the states in which its clue has been read
// while the lock cannot yet open.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/check/level_model.h"

namespace vm::check {

// A path of actions from a new game.
using Path = std::vector<Action>;

// A lock whose clue can be read before it can open. Its clues are the flags among its
// preconditions (each set by the view, page or scene that shows part of the answer): in these
// states at least one of them is set, at least one is not, and the lock is still shut, so a player
// who enters the answer they have read is told it is wrong.
struct ClueWarning {
    int zoom = 0;
    long states = 0;
    std::vector<int> missing;  // in the first such state: the preconditions still clear
    Path path;                 // the shortest path into that state
};

struct Report {
    int level = 0;
    std::vector<std::string> problems;  // rows the model could not take
    long states = 0, moves = 0, flagStates = 0;
    bool finishable = false;  // a finished state is reachable at all
    long deadStates = 0;      // reachable states from which no finished state is
    Path deadEnd;             // the shortest path into the first of them
    Path shortestFinish;      // the shortest path to a finished state
    std::vector<int> neverTaken, neverUsed, neverSet, neverDone;
    std::vector<ClueWarning> clueWarnings;
    double seconds = 0;
    size_t bytes = 0;  // what the exploration's tables held at their largest

    bool ok() const { return problems.empty() && finishable && deadStates == 0; }
};

Report explore(const LevelModel& model);
void print(std::ostream& out, const Report& r);
std::string pathText(const Path& p);

}  // namespace vm::check
