#pragma once
// The press-sequence lock: pieces c1..cN of the inner clip m<n>_1 are tapped in the order of the
// answer (a piece may come several times); a wrong tap starts the attempt over.
//
// The level content arms it from the frame handler of the arming label while the result flag is
// still 0:
//   onFrame(inner, "a1", [this, inner] { if (!hit(flag)) lock.arm(inner); });
// and answers lock.field(name) from its inspectField.
#include <string>
#include <vector>

#include "puzzles/puzzle_base.h"
#include "puzzles/puzzle_rows.h"

namespace vm {

class PressSequence : public PuzzleBase {
public:
    PressSequence(PuzzleHost& host, PressSequenceRow row);

    // Arming: the inner clip stops at the arming label and every piece takes taps.
    void arm(Clip inner);
    // A tap on a piece.
    void NUM_CHANGE_FUN_Z(Clip piece);
    // The end of a blink or of a wrong tap: input back, every piece's glow gone.
    void Z_RemGlowFun();

    std::optional<std::string> field(std::string_view name) const;
    const PressSequenceRow& row() const { return row_; }
    Clip piece(int i) const { return inner_.child("c" + std::to_string(i)); }

    int Z_Count = 0;       // taps of this attempt
    int Z_CheckCount = 0;  // right taps of this attempt
    std::vector<int> Z_Arr;  // the answer
    Glow Z_Frmglow;          // the glow of a wrong tap
    Glow Z_Ansglow;          // the glow of a right tap

private:
    void complete();

    PressSequenceRow row_;
    std::string key_;
};

}  // namespace vm
