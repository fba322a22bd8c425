/*
 * Lets two neighbouring tiles trade pictures through a slide. MoveFunZ() stores each tile's home,
 * funZ() collects two taps in PuzztempZ and PuzzsecondclipZ, and slide() moves each tile.
 * endFun_Z() waits for both, sends them home, exchanges their frames and calls checkFun_Z().
 * Because tiles end a swap at home, tile i is simply compared with answer i. The second tap locks
 * input, and the arrivals or the deselect timer release it.
 */
#include "puzzles/neighbour_swap.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vm {

NeighbourSwap::NeighbourSwap(PuzzleHost& host, NeighbourSwapRow row)
    : PuzzleBase(host),
      glowZ(row.glow),
      PuzzfrmArrZ(row.startFrames),
      PuzznextArrZ(row.neighbours),
      PuzzAnsArrZ(row.answerFrames),
      row_(std::move(row)),
      key_("funZ_" + std::to_string(row_.zoom)) {
    // Padding short rows keeps index i - 1 valid for every tile. A tile without a neighbour list
    // can start no swap, and an answer of 0 matches no frame, so the puzzle cannot be solved.
    PuzzfrmArrZ.resize(size_t(row_.tiles), 1);
    PuzznextArrZ.resize(size_t(row_.tiles));
    PuzzAnsArrZ.resize(size_t(row_.tiles), 0);
}

void NeighbourSwap::MoveFunZ(Clip inner) {
    inner_ = inner;
    inner_.gotoAndStop(row_.armLabel);
    clearSelection();
    PuzzclipZ = Clip();
    PuzzcorrectCountZ = 0;
    PuzzGlowCountZ = 0;
    const bool veiled = !allSet(row_.preconditions);
    for (int i = 1; i <= row_.tiles; ++i) {
        Clip m = tile(i);
        m.gotoAndStop(PuzzfrmArrZ[size_t(i - 1)]);
        if (Clip veil = m.child(NeighbourSwapRow::kVeil)) veil.setVisible(veiled);
        m.setVar("num", i);
        // Home is noted before any slide; endFun_Z() puts the tile back on exactly these numbers.
        m.setVar("dx", m.x());
        m.setVar("dy", m.y());
        m.setHandCursor(true);
        handle(m, PointerType::Tap, key_, [this](Clip t) { funZ(t); });
    }
}

void NeighbourSwap::funZ(Clip t) {
    PuzzclipZ = t;
    ++PuzzGlowCountZ;
    if (!PuzztempZ) {
        PuzzGlowCountZ = 1;
        PuzztempZ = t;
        t.setGlow(glowZ);
        return;
    }
    // A swap is already running, so a further tap changes only PuzzclipZ and PuzzGlowCountZ.
    if (PuzzsecondclipZ) return;
    PuzzGlowCountZ = 2;
    Clip f = PuzztempZ;
    const auto& next = PuzznextArrZ[size_t(int(f.var("num")) - 1)];
    // Only the first tile's list counts. If tile 1 lists 2 and 4, tapping 1 then 2 swaps, while 1
    // then 3, or 1 twice, is rejected.
    const bool neighbour = !(t == f) && std::ranges::find(next, int(t.var("num"))) != next.end();
    host_.lockInput();
    if (!neighbour) {
        if (row_.checkOnRejectedTap) checkFun_Z();
        after(
            row_.deselectMs,
            [this, f]() mutable {
                f.clearEffects();
                clearSelection();
                host_.unlockInput();
            },
            true);
        return;
    }
    PuzzsecondclipZ = t;
    t.setGlow(glowZ);
    f.setVar("fm", f.currentFrame());
    t.setVar("fm", t.currentFrame());
    const Point fp{f.x(), f.y()}, tp{t.x(), t.y()};
    sound("Swap");
    slide(f, tp);
    slide(t, fp);
}

// Both tweens of one tile; the later of the two to end calls endFun_Z.
void NeighbourSwap::slide(Clip c, Point to) {
    // Both copies of arrived share this count: the first tween to end makes it 1 and stops there,
    // the second makes it 2 and goes on. Each slide() has its own count, hence two endFun_Z()
    // calls per swap.
    auto ends = std::make_shared<int>(0);
    auto arrived = [this, ends, own = life_.token(), view = inner_] {
        if (!own.alive() || ++*ends < 2) return;
        // If this view is no longer current the tiles are left alone, but input is still released,
        // or the lock taken in funZ() would remain.
        if (current(view)) endFun_Z();
        else host_.unlockInput();
    };
    Tweens& tw = rt().tweens();
    tw.start(c, TweenProp::X, to.x, row_.swapSeconds, row_.swapEase, arrived, host_.lifeToken());
    tw.start(c, TweenProp::Y, to.y, row_.swapSeconds, row_.swapEase, arrived, host_.lifeToken());
}

void NeighbourSwap::endFun_Z() {
    if (++PuzzcorrectCountZ == 2) {
        // Unlocking first matters on a solved board: the lock that checkFun_Z() takes then comes
        // last and is not undone here.
        if (row_.unlockBeforeCheck) host_.unlockInput();
        Clip f = PuzztempZ, t = PuzzsecondclipZ;
        for (Clip c : {f, t}) {
            c.setPos(c.var("dx"), c.var("dy"));
            c.clearEffects();
        }
        const int ff = int(f.var("fm")), tf = int(t.var("fm"));
        // If tile 1 showed frame 3 and tile 2 frame 5, they are now home showing 5 and 3, so each
        // picture stays where the slide carried it.
        f.gotoAndStop(tf);
        t.gotoAndStop(ff);
        clearSelection();
        PuzzcorrectCountZ = 0;
        checkFun_Z();
    }
    if (!row_.unlockBeforeCheck) host_.unlockInput();
}

void NeighbourSwap::checkFun_Z() {
    int count = 0;
    for (int i = 1; i <= row_.tiles; ++i)
        if (tile(i).currentFrame() == PuzzAnsArrZ[size_t(i - 1)] && allSet(row_.preconditions)) ++count;
    if (count != row_.tiles) return;
    for (int i = 1; i <= row_.tiles; ++i) releasePiece(tile(i), key_);
    sound("Right");
    host_.lockInput();
    host_.setHitFlag(row_.resultFlag);
    if (!row_.leavesDownClip) host_.clearDownClip();
    if (row_.finishAtOnce) inner_.gotoAndPlay(row_.finishLabel);
    else after(row_.finishDelayMs, [this] { inner_.gotoAndPlay(row_.finishLabel); });
}

namespace {
// The fields' names, in the two spellings the levels use.
struct SwapFieldNames {
    // Both tables below fill these by position, and all are plain strings, so a swapped pair would
    // still compile and report the wrong field.
    const char *temp, *second, *clip, *correctCount, *glowCount, *glow, *frmArr, *nextArr, *ansArr;
};
constexpr SwapFieldNames kPuzzNames{"PuzztempZ_#",     "PuzzsecondclipZ_#", "PuzzclipZ_#",   "PuzzcorrectCountZ_#",
                                    "PuzzGlowCountZ_#", "glowZ_#",          "PuzzfrmArrZ_#", "PuzznextArrZ_#",
                                    "PuzzAnsArrZ_#"};
constexpr SwapFieldNames kClipNames{"Z_#_CLIP_temp",      "Z_#_CLIP_secondclip", "Z_#_CLIP_clip",
                                    "Z_#_CLIP_correctCount", "Z_#_CLIP_GlowCount", "glow",
                                    "Z_#_CLIP_frmArr",    "Z_#_CLIP_nextArr",   "Z#_FIN_ARR"};
}  // namespace

std::optional<std::string> NeighbourSwap::field(std::string_view name) const {
    using namespace puzzle;
    const int n = row_.zoom;
    // Only the row's own spelling is answered; a name in the other one yields nullopt.
    const SwapFieldNames& f = row_.fieldNames == NeighbourSwapRow::FieldNames::Clip ? kClipNames : kPuzzNames;
    if (names(name, f.temp, n)) return clipText(PuzztempZ);
    if (names(name, f.second, n)) return clipText(PuzzsecondclipZ);
    if (names(name, f.clip, n)) return clipText(PuzzclipZ);
    if (names(name, f.correctCount, n)) return std::to_string(PuzzcorrectCountZ);
    if (names(name, f.glowCount, n)) return std::to_string(PuzzGlowCountZ);
    if (names(name, f.glow, n)) return glowText(glowZ);
    if (names(name, f.frmArr, n)) return listText(PuzzfrmArrZ);
    if (names(name, f.nextArr, n)) return listsText(PuzznextArrZ);
    if (names(name, f.ansArr, n)) return listText(PuzzAnsArrZ);
    return std::nullopt;
}

}  // namespace vm
