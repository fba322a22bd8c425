#pragma once
// The neighbour-swap tile puzzle: tiles m1..mN of the inner clip m<n>_1 each show one part of a
// picture (frame f is part f). Tapping a tile selects it; tapping one of its neighbours then slides
// the two into each other's place, where they come to rest at their own home with their pictures
// exchanged. Any other second tap drops the selection after a short moment. The puzzle is solved
// when every tile shows its answer frame.
//
//   onFrame(inner, "a1", [this, inner] { if (!hit(flag)) tiles.MoveFunZ(inner); });
#include <string>
#include <vector>

#include "platform/time/tweens.h"
#include "puzzles/puzzle_base.h"
#include "puzzles/puzzle_rows.h"

namespace vm {

class NeighbourSwap : public PuzzleBase {
public:
    NeighbourSwap(PuzzleHost& host, NeighbourSwapRow row);

    // Arming: selection cleared; every tile at its start frame and home, taking taps, its veil
    // (NeighbourSwapRow::kVeil) shown while a precondition is 0.
    void MoveFunZ(Clip inner);
    void arm(Clip inner) { MoveFunZ(inner); }
    // A tap on a tile.
    void funZ(Clip tile);
    // One tile's arrival at the end of a swap (twice per swap).
    void endFun_Z();
    // Whether every tile shows its answer; solves the puzzle when so.
    void checkFun_Z();

    std::optional<std::string> field(std::string_view name) const;
    const NeighbourSwapRow& row() const { return row_; }
    Clip tile(int i) const { return inner_.child("m" + std::to_string(i)); }

    Clip PuzztempZ;        // the first tile selected
    Clip PuzzsecondclipZ;  // the tile it swaps with
    Clip PuzzclipZ;        // the tile tapped last
    int PuzzcorrectCountZ = 0;  // arrivals of the running swap
    int PuzzGlowCountZ = 0;     // tiles selected
    Glow glowZ;
    std::vector<int> PuzzfrmArrZ;                // start frames
    std::vector<std::vector<int>> PuzznextArrZ;  // neighbours
    std::vector<int> PuzzAnsArrZ;                // answer frames

private:
    // The selection is dropped after a swap or a rejected tap; the tile of the last tap stays
    // PuzzclipZ until the next arming.
    void clearSelection() { PuzztempZ = PuzzsecondclipZ = Clip(); }
    void slide(Clip c, Point to);

    NeighbourSwapRow row_;
    std::string key_;
};

}  // namespace vm
