/*
 * Steps dials round on taps and opens the lock when they all show their targets. arm() gives each
 * dial the tap handler turn(), which moves that dial, compares all of them with Z_FIN_ARR and
 * returns early unless everything matches. Form A settles the result before the finish label
 * plays; form B leaves that to openedAtFinish().
 */
#include "puzzles/cycling_dial.h"

#include <utility>

namespace vm {

// Z_FIN_ARR is declared before row_, so the targets are copied before row is moved from; key_ has
// to read row_.
CyclingDial::CyclingDial(PuzzleHost& host, CyclingDialRow row)
    : PuzzleBase(host), Z_FIN_ARR(row.targets), row_(std::move(row)), key_("DIAL_FUN_" + std::to_string(row_.zoom)) {
    // A missing target becomes 0, below the first frame 1, so that dial never matches and the lock
    // stays shut.
    Z_FIN_ARR.resize(size_t(row_.dials), 0);
}

void CyclingDial::arm(Clip inner) {
    inner_ = inner;
    inner_.gotoAndStop(row_.armLabel);
    for (int k = 1; k <= row_.dials; ++k) {
        Clip c = dial(k);
        c.gotoAndStop(1);
        c.setHandCursor(true);
        if (row_.form == CyclingDialRow::Form::A) c.setVar("num", k);
        handle(c, PointerType::Tap, key_, [this](Clip d) { turn(d); });
    }
}

void CyclingDial::turn(Clip d) {
    const int f = d.currentFrame();
    if (row_.form == CyclingDialRow::Form::A) {
        if (f < d.totalFrames()) d.gotoAndStop(f + 1);
        // With wrapFrame 5, a tap on frame 4 goes to 5 and at once to 1, so 5 is never a resting
        // position.
        if (d.currentFrame() == row_.wrapFrame) d.gotoAndStop(1);
        int count = 0;
        for (int k = 1; k <= row_.dials; ++k)
            if (atTarget(k) && allSet(row_.preconditions)) ++count;
        if (count != row_.dials) return;
        for (int k = 1; k <= row_.dials; ++k) releasePiece(dial(k), key_);
        sound("Right");
        host_.lockInput();
        host_.setHitFlag(row_.resultFlag);
        if (row_.spentItem) host_.spendItem(row_.spentItem);
        host_.clearDownClip();
    } else {
        d.gotoAndStop(f >= d.totalFrames() ? 1 : f + 1);
        for (int k = 1; k <= row_.dials; ++k)
            if (!atTarget(k)) return;
        if (!allSet(row_.preconditions)) return;
        sound("Right");
        // In this form the dials keep their tap handlers, so it is the input lock that stops
        // further turns.
        host_.lockInput();
    }
    after(row_.finishDelayMs, [this] { inner_.gotoAndPlay(row_.finishLabel); });
}

void CyclingDial::openedAtFinish() {
    host_.setHitFlag(row_.resultFlag);
    host_.clearDownClip();
    if (row_.spentItem) host_.spendItem(row_.spentItem);
}

std::optional<std::string> CyclingDial::field(std::string_view name) const {
    if (puzzle::names(name, "Z_#_FIN_ARR", row_.zoom)) return puzzle::listText(Z_FIN_ARR);
    return std::nullopt;
}

}  // namespace vm
