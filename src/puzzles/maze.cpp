/*
 * Steers a piece between walls, one step per display frame, and ends the puzzle at the goal.
 * Listeners are added in stages: arm() waits, then Z_CLIP_MoveFun() lets the piece be touched,
 * downfun() opens the arrows through arr_fun(), and rotfun() starts moves(). Each moves() tries a
 * step, takes it back on a wall and calls checksfun(), which on success removes the listeners and
 * plays the finish.
 */
#include "puzzles/maze.h"

#include <utility>

#include "platform/render/path.h"

namespace vm {

Maze::Maze(PuzzleHost& host, MazeRow row)
    : PuzzleBase(host),
      Z_glow(row.glow),
      row_(std::move(row)),
      movesKey_("moves_" + std::to_string(row_.zoom)),
      upKey_("upfun_" + std::to_string(row_.zoom)) {}

void Maze::arm(Clip inner) {
    inner_ = inner;
    inner_.gotoAndStop(row_.armLabel);
    piece_ = inner_.find("ObjectMc");
    pieceHit_ = piece_.child("hit");
    box_ = inner_.find("box");
    goal_ = inner_.find("HitMc");
    goalHit_ = goal_.child("hit");
    Z_mc = Z_rclip = Clip();  // Z_pres stays: once the piece has been selected it is never cleared
    goal_.gotoAndStop(1);
    for (int k = 1; k <= 4; ++k) arrow(k).gotoAndStop(1);
    after(row_.armDelayMs, [this] { Z_CLIP_MoveFun(); });
}

void Maze::Z_CLIP_MoveFun() {
    piece_.setHandCursor(true);
    handle(piece_, PointerType::Press, "downfun", [this](Clip c) { downfun(c); });
}

void Maze::downfun(Clip touched) {
    Z_mc = touched;
    piece_.clearEffects();
    Z_mc.setGlow(Z_glow);
    Z_pres = true;
    arr_fun();
}

void Maze::arr_fun() {
    for (int k = 1; k <= 4; ++k) {
        Clip r = arrow(k);
        r.setVar("rr", k);
        handle(r, PointerType::Press, "rotfun", [this](Clip a) { rotfun(a); });
    }
}

void Maze::rotfun(Clip a) {
    Z_rclip = a;
    Stage& st = rt().stage();
    auto own = life_.token();
    // The release is heard on the stage, not on the arrow, so letting go elsewhere also ends the
    // hold. The listener is tied to the host's life, so own is checked before this puzzle is used.
    st.addListener(
        PointerType::Release, upKey_,
        [this, own](const PointerEvent&) {
            if (own.alive()) upfun();
        },
        host_.lifeToken());
    st.addEnterFrame(inner_, movesKey_, forView([this] { moves(); }), host_.lifeToken());
}

void Maze::upfun() { stopStepping(); }

void Maze::stopStepping() {
    Stage& st = rt().stage();
    st.removeListener(PointerType::Release, upKey_);
    st.removeEnterFrame(inner_, movesKey_);
}

void Maze::moves() {
    if (Z_pres) {
        Z_cx = piece_.x();
        Z_cy = piece_.y();
        const int k = int(Z_rclip.var("rr"));
        // The arrow's number picks an entry of row_.directions. If arrow 1 maps to 3 and the step
        // is 4, a piece at x 100 tries 96; a number outside 1..4 gives 0 and no move.
        const int dir = k >= 1 && k <= 4 ? row_.directions[size_t(k - 1)] : 0;
        const double s = row_.step;
        switch (dir) {
            case 1: piece_.setX(Z_cx + s); break;
            case 2: piece_.setY(Z_cy + s); break;
            case 3: piece_.setX(Z_cx - s); break;
            case 4: piece_.setY(Z_cy - s); break;
            default: break;
        }
        if (meetsWall()) {
            piece_.setPos(Z_cx, Z_cy);
            // Only the stepping ends here; the release listener stays until the arrow is let go.
            // Moving on takes a new press, and the goal test below still runs from the restored
            // position.
            rt().stage().removeEnterFrame(inner_, movesKey_);
        }
    }
    checksfun();
}

// The wall test. Only a wall whose drawn bounds meet the piece's drawn bounds (its glow included)
// can share a pixel with it, so away from the walls the pixel test is not needed; near them the
// walls are drawn first, the glowing piece only when a wall pixel lies in reach.
bool Maze::meetsWall() {
    auto pn = piece_.node();
    auto bn = box_.node();
    // The quick test knows only the box's own shapes, so it is used only when no child or glow of
    // the box could draw beyond them. Otherwise the pixel test decides alone.
    if (pn && bn && bn->symbol && bn->children.empty() && !bn->glow) {
        const IRect reach = IRect::touching(bounds_.drawnBounds(*pn, piece_.toStage()));
        const Transform t = box_.toStage();
        bool near = false;
        for (const ShapeSpan& s : bn->symbol->shapes)
            if (s.covers(bn->frame) && !IRect::touching(ShapePaths::deviceBounds(s.shape, t)).intersect(reach).empty()) {
                near = true;
                break;
            }
        if (!near) return false;
    }
    return tester_.overlap(box_, piece_);
}

void Maze::checksfun() {
    // The hit markers decide, not the drawn clips. With a precondition unmet the piece can pass
    // over the goal, and the test is repeated on the next step.
    if (!tester_.overlap(pieceHit_, goalHit_) || !allSet(row_.preconditions)) return;
    for (int k = 1; k <= 4; ++k) {
        arrow(k).removeListener(PointerType::Press, "rotfun");
        arrow(k).gotoAndStop(2);
    }
    piece_.clearEffects();
    piece_.setHandCursor(false);
    piece_.removeListener(PointerType::Press, "downfun");
    // When called from moves(), this removes the very frame handler that is running, so no later
    // step can solve the maze a second time.
    stopStepping();
    piece_.setVisible(false);
    goal_.gotoAndStop(2);
    sound("Right");
    host_.setHitFlag(row_.resultFlag);
    host_.clearDownClip();
    after(row_.finishDelayMs, [this] { inner_.gotoAndPlay(row_.finishLabel); });
}

std::optional<std::string> Maze::field(std::string_view name) const {
    using namespace puzzle;
    const int n = row_.zoom;
    if (names(name, "Z_#_mc", n)) return clipText(Z_mc);
    if (names(name, "Z_#_rclip", n)) return clipText(Z_rclip);
    if (names(name, "Z_#_pres", n)) return flagText(Z_pres);
    if (names(name, "Z_#_cx", n)) return numText(Z_cx);
    if (names(name, "Z_#_cy", n)) return numText(Z_cy);
    if (names(name, "Z_#_glow", n)) return glowText(Z_glow);
    return std::nullopt;
}

}  // namespace vm
