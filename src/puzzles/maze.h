#pragma once
// The arrow-steered maze: the piece ObjectMc (inside BoxMc) is first touched to select it, then
// held arrows r1..r4 move it a few pixels every display frame until the arrow is let go or the
// piece meets a wall of `box` (any drawn pixel). It is solved when the piece's `hit` marker
// overlaps the goal HitMc's `hit`.
//
// The level content arms it from the arming label's frame handler while the result flag is 0;
// arming starts the timer that activates the piece after the arming delay:
//   onFrame(inner, "a4", [this, inner] { if (!hit(flag)) maze.arm(inner); });
#include <array>
#include <string>
#include <vector>

#include "platform/render/overlap.h"
#include "platform/render/tree_painter.h"
#include "puzzles/puzzle_base.h"
#include "puzzles/puzzle_rows.h"

namespace vm {

class Maze : public PuzzleBase {
public:
    Maze(PuzzleHost& host, MazeRow row);

    // Arming: the inner clip stops at the arming label, the goal and the arrows at frame 1; the
    // piece is activated after the arming delay.
    void arm(Clip inner);
    // Activation: the piece takes touches.
    void Z_CLIP_MoveFun();
    // The piece touched: selected (glowing), and the arrows take presses.
    void downfun(Clip touched);
    void arr_fun();
    // An arrow pressed: the piece moves every display frame until the release.
    void rotfun(Clip arrow);
    void upfun();
    // One step of the piece in the held arrow's direction, undone (and the stepping stopped) when
    // it meets a wall; then the goal test.
    void moves();
    void checksfun();

    std::optional<std::string> field(std::string_view name) const;
    const MazeRow& row() const { return row_; }
    Clip piece() const { return piece_; }
    Clip walls() const { return box_; }
    Clip goal() const { return goal_; }
    Clip arrow(int k) const { return inner_.find("BoxMc").child("r" + std::to_string(k)); }

    Clip Z_mc;     // the touched piece
    Clip Z_rclip;  // the arrow held
    bool Z_pres = false;
    double Z_cx = 0, Z_cy = 0;  // the piece's position before the last step
    Glow Z_glow;

private:
    void stopStepping();
    bool meetsWall();

    MazeRow row_;
    OverlapTester tester_;  // kept per maze: its buffers make steady stepping allocation-free
    TreePainter bounds_;    // only measures the piece's drawn bounds
    Clip piece_, pieceHit_, box_, goal_, goalHit_;
    std::string movesKey_, upKey_;
};

}  // namespace vm
