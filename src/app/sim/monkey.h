#pragma once
// The monkey: random play of an app through the scenario runner, every event one a player could
// make, chosen from the live display tree: taps on visible tappable clips and at random points,
// drags from inventory tiles to drop areas and to random points, the back, menu and search keys,
// trips to the background, the network going and coming, advert closes, restarts, and a new
// start after each exit. After every event it checks:
//   - the process is alive (no crash, no sanitizer report);
//   - the input lock was not held for more than 10 s of virtual time in front of the player
//     (time in the background or under a full-screen advert does not count);
//   - every store reads back as empty or as a record the game would use;
//   - the log holds no line of a failed store write.
// Each event is a script line (commandLine), so a run is a scenario: on a failure the events up
// to the one that broke an invariant, the shortest prefix that fails, are written as a scenario
// file that reproduces it.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/sim/runner.h"

namespace vm::sim {

inline constexpr double kMonkeyLockLimitMs = 10000;

struct MonkeyTally {
    long events = 0;
    long frames = 0;
    double virtualMs = 0;
    long taps = 0, drags = 0, keys = 0, trips = 0, netChanges = 0, adCloses = 0, restarts = 0, exits = 0;
    long storeChecks = 0;      // records read back and checked
    long longestLockMs = 0;    // the longest input lock seen in front of the player
    long warmHeapKb = -1, warmRssKb = -1;  // memory after the first 10,000 events, once warmed up
    std::string failure;       // empty: every invariant held
    std::string lastLine;      // the script line of the event that failed
};

// Plays in this process. Each event's script line is written to the file descriptor `trace`
// (when it is not -1) before the event runs; `#` lines there carry the failure. Stops at the
// first broken invariant.
MonkeyTally playMonkey(const AppDefinition& def, const Options& options, int trace);

// `vellmora-sim --monkey SEED --events N`: plays in a child process, so that a crash or a
// sanitizer report is caught as well as a broken invariant; prints the figures, and on a failure
// the seed and the scenario file it wrote. Returns the exit status: 0 all held, 1 a failure.
int runMonkey(const AppDefinition& def, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace vm::sim
