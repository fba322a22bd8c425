/*
 * Checks each tap against the next entry of Z_Arr and starts over on a miss. Z_Count and
 * Z_CheckCount are equal after every tap: both rise on a right one and both drop to 0 on a wrong
 * one. NUM_CHANGE_FUN_Z() shows the glow, a timer may lead to Z_RemGlowFun(), and complete() runs
 * once the needed count is reached.
 */
#include "puzzles/press_sequence.h"

#include <utility>

namespace vm {

PressSequence::PressSequence(PuzzleHost& host, PressSequenceRow row)
    : PuzzleBase(host),
      Z_Arr(row.answer),
      Z_Frmglow(row.wrongGlow),
      Z_Ansglow(row.rightGlow),
      row_(std::move(row)),
      key_("NUM_CHANGE_FUN_" + std::to_string(row_.zoom)) {}

void PressSequence::arm(Clip inner) {
    inner_ = inner;
    inner_.gotoAndStop(row_.armLabel);
    Z_Count = Z_CheckCount = 0;
    for (int i = 1; i <= row_.pieces; ++i) armButton(piece(i), i, key_, [this](Clip p) { NUM_CHANGE_FUN_Z(p); });
}

void PressSequence::NUM_CHANGE_FUN_Z(Clip p) {
    const int num = int(p.var("num"));
    ++Z_Count;
    const bool right = Z_Count <= int(Z_Arr.size()) && num == Z_Arr[size_t(Z_Count - 1)] && allSet(row_.preconditions);
    if (right) {
        ++Z_CheckCount;
        // With markFrom 2, the first right piece keeps its frame and the second goes to frame 2; 0
        // turns marking off.
        if (row_.markFrom > 0 && Z_CheckCount >= row_.markFrom) p.gotoAndStop(2);
        p.setGlow(Z_Ansglow);
        sound("Right");
        // Without Blink nothing is locked, and the glow stays until a wrong tap's timer clears
        // every piece.
        if (row_.feedback == PressSequenceRow::Feedback::Blink) {
            host_.lockInput();
            after(300, [this] { Z_RemGlowFun(); }, true);
        }
    } else {
        // The wrong tap does not open the new attempt: with the answer {3, 1, 3}, tapping 3 and 3
        // ends at 0, although 3 is the first entry.
        Z_Count = Z_CheckCount = 0;
        p.setGlow(Z_Frmglow);
        sound("Wrong");
        host_.lockInput();
        if (row_.markFrom > 0)
            for (int i = 1; i <= row_.pieces; ++i) piece(i).gotoAndStop(1);
        after(300, [this] { Z_RemGlowFun(); }, true);
    }
    // The first test matters after a miss: Z_CheckCount is then 0 and would equal a needed() of 0.
    if (row_.needed() > 0 && Z_CheckCount == row_.needed()) complete();
}

void PressSequence::complete() {
    for (int i = 1; i <= row_.pieces; ++i) releasePiece(piece(i), key_);
    host_.lockInput();
    host_.setHitFlag(row_.resultFlag);
    if (row_.spentItem) host_.spendItem(row_.spentItem);
    if (row_.armLabel == "a2") host_.clearDownClip();
    after(row_.finishDelayMs, [this] { inner_.gotoAndPlay(row_.finishLabel); });
}

void PressSequence::Z_RemGlowFun() {
    host_.unlockInput();
    for (int i = 1; i <= row_.pieces; ++i) piece(i).clearEffects();
}

std::optional<std::string> PressSequence::field(std::string_view name) const {
    using namespace puzzle;
    const int n = row_.zoom;
    if (names(name, "Z_#_Count", n)) return std::to_string(Z_Count);
    if (names(name, "Z_#_CheckCount", n)) return std::to_string(Z_CheckCount);
    if (names(name, "Z_#_Arr", n)) return listText(Z_Arr);
    if (names(name, "Z_#_Frmglow", n)) return glowText(Z_Frmglow);
    if (names(name, "Z_#_Ansglow", n)) return glowText(Z_Ansglow);
    return std::nullopt;
}

}  // namespace vm
