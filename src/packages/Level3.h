#pragma once
// Level 3: three rooms in a row, 32 zoom views and one further spot (33), 20 items, 50 hit flags,
// two examined items and fifteen puzzles (twelve dial locks, two ordered-click locks and one tile
// swap), all on one long chain to the exit door in room 1. The tables are data; each zoom view is
// a row of one of the level's scene kinds, and zoom views 18 and 28, the exit door 12 and spot 33
// have scripts of their own.
//
// Unlike levels 1 and 2, a zoom view's closed look is the zoom clip's own label: "a1" before its
// key flag, "a3" after it (zoom views 18 and 28 also "a4", the look after their first event).
#include <memory>
#include <vector>

#include "engine/LevelEngine.h"
#include "puzzles/cycling_dial.h"
#include "puzzles/neighbour_swap.h"
#include "puzzles/ordered_click.h"

namespace vm {

const LevelData& level3Data();

struct Level3Zoom {
    enum class Kind {
        Use,     // an item is dropped at "a1"; "a3" offers the reward
        Dials,   // "a1" clickmc enters the dial sub-view "a2"; "a3" the lock opened; "a4" the reward
        Clicks,  // the ordered-click lock on "a1"; "a2" opened; "a3" the reward
        Reveal,  // an item at "a1" plays a scene whose "a4" sets the clue flag; "a5" the clue
        Show,    // zoom view 25: opening plays the clue scene by itself
        Swap,    // zoom view 18: an item, then the tile swap on "a3"
        Tap,     // zoom view 28: a tap opens a compartment, then an item at "a3"
        Door,    // zoom view 12: the exit door
    };
    int zoom = 0;
    Kind kind = Kind::Use;
    int flag = 0;   // the key flag: the trigger flag, the lock's result flag, the first event
    int offer = 0;  // the item its end scene offers, 0 for none
    int flag2 = 0;  // reveals: the clue flag; zoom views 18 and 28: the second event
};
// Index from 1 to 32.
const std::vector<Level3Zoom>& level3Zooms();

// The puzzle instances, one row each.
const std::vector<CyclingDialRow>& level3Dials();
const std::vector<OrderedClickRow>& level3Clicks();
const NeighbourSwapRow& level3Swap();

class Level3 : public LevelEngine {
public:
    Level3(Runtime& rt, Clip levelClip);

    std::optional<std::string> inspectField(std::string_view name) const override;

    std::vector<Clip> Z_CLIP;  // Z_1_CLIP .. Z_33_CLIP, bound when a zoom view's script is attached

protected:
    void ZOOM_SHOTS_FUN(int room) override;
    void IN_WIN_FUN(int frame) override;

private:
    void Z_FUN(const Level3Zoom& z);
    void Z_CLIP_FUN_1(const Level3Zoom& z);
    void Z_CLIP_FUN_3(const Level3Zoom& z);
    void Z_CLIP_FUN_2(const Level3Zoom& z);
    void scene(const Level3Zoom& z, Clip inner);
    void Z_18_scene(Clip inner);
    void Z_28_scene(Clip inner);
    void Z_12_scene(Clip inner);
    void Z_12_door(Clip spot);
    void Z_33_FUN();
    void IN_WIN_1_FUN();
    void IN_WIN_2_FUN();
    void offer(Clip inner, int item);
    CyclingDial* dialsOf(int zoom);
    OrderedClick* clicksOf(int zoom);

    std::vector<std::unique_ptr<CyclingDial>> dials_;
    std::vector<std::unique_ptr<OrderedClick>> clicks_;
    std::unique_ptr<NeighbourSwap> swap_;
};

}  // namespace vm
