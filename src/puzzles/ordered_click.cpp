/*
 * Counts button presses and matches them against a fixed order. ORDER_CLICK() raises CLICK_COUNT
 * on each press but ORDER_COUNT only on a right one, and checkFun3() ends the press after pressMs.
 * Solving needs both counts at presses() together, so after one miss ORDER_COUNT stays behind
 * until arm() clears both.
 */
#include "puzzles/ordered_click.h"

#include <utility>

namespace vm {

OrderedClick::OrderedClick(PuzzleHost& host, OrderedClickRow row)
    : PuzzleBase(host),
      ORDER_ARR(row.order),
      glow(row.glow),
      row_(std::move(row)),
      key_("ORDER_CLICK_" + std::to_string(row_.zoom)) {}

void OrderedClick::arm(Clip inner) {
    inner_ = inner;
    inner_.gotoAndStop(row_.armLabel);
    ORDER_COUNT = CLICK_COUNT = 0;
    ORDER_CLIP = Clip();
    for (int k = 1; k <= row_.buttons; ++k) {
        armButton(button(k), k, key_, [this](Clip b) { ORDER_CLICK(b); });
        // Puts up a button that was still on frame 2 from an earlier press.
        button(k).gotoAndStop(1);
    }
}

void OrderedClick::ORDER_CLICK(Clip b) {
    ORDER_CLIP = b;
    b.gotoAndStop(2);
    // ORDER_CLIP must still be this button when checkFun3() runs; a second press before then would
    // replace it and leave this one down and glowing.
    host_.lockInput();
    b.setGlow(glow);
    after(row_.pressMs, [this] { checkFun3(); }, true);
    ++CLICK_COUNT;
    const int L = row_.presses();
    // The order {2, 1, 3} pressed as 2, 3, 1 ends with CLICK_COUNT 3 and ORDER_COUNT 1. The bounds
    // keep extra presses from reading past ORDER_ARR.
    if (CLICK_COUNT <= L && CLICK_COUNT <= int(ORDER_ARR.size()) &&
        ORDER_ARR[size_t(CLICK_COUNT - 1)] == int(b.var("num")) && allSet(row_.preconditions))
        ++ORDER_COUNT;
    if (ORDER_COUNT == L && CLICK_COUNT == L) {
        for (int k = 1; k <= row_.buttons; ++k) releasePiece(button(k), key_);
        sound("Right");
        host_.lockInput();
        after(row_.finishDelayMs, [this] { inner_.gotoAndPlay(row_.finishLabel); });
    }
}

void OrderedClick::checkFun3() {
    host_.unlockInput();
    ORDER_CLIP.gotoAndStop(1);
    ORDER_CLIP.clearEffects();
}

std::optional<std::string> OrderedClick::field(std::string_view name) const {
    using namespace puzzle;
    const int n = row_.zoom;
    if (names(name, "Z#_ORDER_ARR", n)) return listText(ORDER_ARR);
    if (names(name, "Z#_CLICK_COUNT", n)) return std::to_string(CLICK_COUNT);
    if (names(name, "Z#_ORDER_COUNT", n)) return std::to_string(ORDER_COUNT);
    if (names(name, "Z#_ORDER_CLIP", n)) return clipText(ORDER_CLIP);
    if (names(name, "glow", n)) return glowText(glow);
    return std::nullopt;
}

}  // namespace vm
