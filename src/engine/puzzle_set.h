#pragma once
// The puzzles of one level: one live puzzle per row of each of the five kinds, armed by the zoom
// view they sit in, the finish step of the kinds whose finish label does the opening (form B dials,
// ordered clicks), and the answers to the scenario runner's field queries.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/cycling_dial.h"
#include "puzzles/maze.h"
#include "puzzles/neighbour_swap.h"
#include "puzzles/ordered_click.h"
#include "puzzles/press_sequence.h"
#include "puzzles/puzzle_rows.h"

namespace vm {

class PuzzleSet {
public:
    PuzzleSet(PuzzleHost& host, const PuzzleRows& rows);

    // Arms the puzzle of zoom view `zoom` on its inner clip; nothing when it has none.
    void arm(int zoom, Clip inner);
    // Whether the puzzle of `zoom` is opened by its finish label's handler rather than by itself.
    bool finishesAtLabel(int zoom) const;
    // That handler's step: the result flag (and, for a dial, the sub-view cleared and the spent
    // item used up).
    void finishAtLabel(int zoom);

    std::optional<std::string> field(std::string_view name) const;

    const std::vector<std::unique_ptr<PressSequence>>& pressSequences() const { return press_; }
    const std::vector<std::unique_ptr<CyclingDial>>& dials() const { return dials_; }
    const std::vector<std::unique_ptr<NeighbourSwap>>& swaps() const { return swaps_; }
    const std::vector<std::unique_ptr<Maze>>& mazes() const { return mazes_; }
    const std::vector<std::unique_ptr<OrderedClick>>& orderedClicks() const { return clicks_; }

private:
    std::vector<std::unique_ptr<PressSequence>> press_;
    std::vector<std::unique_ptr<CyclingDial>> dials_;
    std::vector<std::unique_ptr<NeighbourSwap>> swaps_;
    std::vector<std::unique_ptr<Maze>> mazes_;
    std::vector<std::unique_ptr<OrderedClick>> clicks_;
};

}  // namespace vm
