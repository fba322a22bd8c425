#pragma once
// The ordered-click puzzle: buttons c1..cN of the inner clip m<n>_1 (frame 1 up, frame 2
// pressed) are pressed in a set order. Each press shows for a moment with input locked; a press
// out of order spoils the attempt until the puzzle is armed again (the view reopened).
//
// The level content arms it, sets the result flag at the finish label and offers the reward
// item after it:
//   onFrame(inner, "a1", [this, inner] { if (!hit(flag)) order.arm(inner); });
//   onFrame(inner, "a2", [this] { order.openedAtFinish(); });
//   onFrame(inner, "a3", [this, inner] { inner.stop(); SINGLE_OBJECT_PROC_FUN(inner, {reward}); });
#include <string>
#include <vector>

#include "puzzles/puzzle_base.h"
#include "puzzles/puzzle_rows.h"

namespace vm {

class OrderedClick : public PuzzleBase {
public:
    OrderedClick(PuzzleHost& host, OrderedClickRow row);

    // Arming: counts cleared; every button up, taking taps.
    void arm(Clip inner);
    // A tap on a button.
    void ORDER_CLICK(Clip button);
    // The end of a press: input back, the button up again without its glow.
    void checkFun3();
    // What the level content's finish-label handler does: the result flag.
    void openedAtFinish() { host_.setHitFlag(row_.resultFlag); }

    std::optional<std::string> field(std::string_view name) const;
    const OrderedClickRow& row() const { return row_; }
    Clip button(int k) const { return inner_.child("c" + std::to_string(k)); }

    std::vector<int> ORDER_ARR;
    int CLICK_COUNT = 0;  // presses since arming
    int ORDER_COUNT = 0;  // presses in order since arming
    Clip ORDER_CLIP;      // the button pressed last
    Glow glow;

private:
    OrderedClickRow row_;
    std::string key_;
};

}  // namespace vm
