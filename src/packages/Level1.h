#pragma once
// Level 1: four rooms in a row, 35 zoom views, 22 items, 43 hit flags, two examined items and
// thirteen puzzles. The tables are data; each zoom view's script is a row of one of the scene
// patterns (use, lock, sub-view, switch, lens), and zoom views 2, 10, 18 and 31 have scripts of
// their own.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/LevelEngine.h"
#include "puzzles/cycling_dial.h"
#include "puzzles/neighbour_swap.h"
#include "puzzles/press_sequence.h"

namespace vm {

const LevelData& level1Data();

// How a zoom view's closed spot looks in its room: "a3" while a3Flag is set; else "a2" while
// a2Flag is set (and notFlag is not) or once a2Taken is taken; else "a1". The picture of the
// item it yields (hideItem) is hidden once that item is taken.
struct SpotLook {
    int a2Flag = 0, a3Flag = 0, notFlag = 0, a2Taken = 0, hideItem = 0;
    bool none = false;  // no spot picture
};

struct Level1Zoom {
    enum class Scene { Use, Lock, SubView, Switch, Lens, LookOnly, OpenPickup, Door, SubViewDrop };
    int zoom;
    Scene scene;
    int flag;    // trigger flag, the puzzle's result flag, or the lens flag
    int offer;   // the item its end scene offers, 0 for none
    int sets;    // switch scenes: the switch flag; lens scenes: the clue flag; zoom 2: its flag
    int item;    // lens scenes: the lens item shown again in the panel
    bool back;   // switch scenes: "a5" returns to the switch view "a3"
    SpotLook look;
};
const std::vector<Level1Zoom>& level1Zooms();

class Level1 : public LevelEngine {
public:
    Level1(Runtime& rt, Clip levelClip);

    std::optional<std::string> inspectField(std::string_view name) const override;

    std::array<Clip, 36> Z_CLIP;  // Z_1_CLIP .. Z_35_CLIP, bound when a zoom view's script is attached

    // The level's puzzles, one row each.
    const std::vector<std::unique_ptr<PressSequence>>& pressLocks() const { return locks_; }
    const std::vector<std::unique_ptr<CyclingDial>>& dialLocks() const { return dials_; }
    const NeighbourSwap& swapPuzzle() const { return *swap_; }

protected:
    void ZOOM_SHOTS_FUN(int room) override;
    void IN_WIN_FUN(int frame) override;

private:
    void Z_FUN(const Level1Zoom& z);
    void Z_CLIP_FUN_1(const Level1Zoom& z);
    void Z_CLIP_FUN_2(const Level1Zoom& z);
    void scene(const Level1Zoom& z, Clip inner);
    void door(Clip spot);
    void armPuzzle(int zoom, Clip inner);
    void offer(Clip inner, int item);

    std::vector<std::unique_ptr<PressSequence>> locks_;
    std::vector<std::unique_ptr<CyclingDial>> dials_;
    std::unique_ptr<NeighbourSwap> swap_;
};

}  // namespace vm
