#pragma once
// The cycling-dial lock: each tap turns a dial c1..cN of the inner clip m<n>_1 one position on;
// the lock opens when every dial shows its target frame (and the precondition flags are set).
//
// Form A: the dial's frame W is the wrap (a dial arriving there goes back to frame 1), and the
// lock opens itself: result flag, spent item and the Down button's sub-view are its own doing.
// Form B: a dial at its last frame wraps to frame 1; the lock only locks input and plays the
// finish label, whose frame handler in the level content calls openedAtFinish().
//
//   onFrame(inner, "a2", [this, inner] { if (!hit(flag)) dial.arm(inner); });
//   onFrame(inner, "a3", [this] { dial.openedAtFinish(); });   // form B only
#include <string>
#include <vector>

#include "puzzles/puzzle_base.h"
#include "puzzles/puzzle_rows.h"

namespace vm {

class CyclingDial : public PuzzleBase {
public:
    CyclingDial(PuzzleHost& host, CyclingDialRow row);

    // Arming: the inner clip stops at the arming label, every dial at frame 1 takes taps.
    void arm(Clip inner);
    // A tap on a dial.
    void turn(Clip dial);
    // Form B: what the level content's finish-label handler does once the lock has opened.
    void openedAtFinish();

    std::optional<std::string> field(std::string_view name) const;
    const CyclingDialRow& row() const { return row_; }
    Clip dial(int k) const { return inner_.child("c" + std::to_string(k)); }

    std::vector<int> Z_FIN_ARR;  // the targets

private:
    bool atTarget(int k) const { return dial(k).currentFrame() == Z_FIN_ARR[size_t(k - 1)]; }

    CyclingDialRow row_;
    std::string key_;
};

}  // namespace vm
