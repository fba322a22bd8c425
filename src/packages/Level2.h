#pragma once
// Level 2: the glasshouse. Four walls of one conservatory, 23 zoom views, 22 items, 35 hit
// flags, three examined items and eight puzzles (three press-sequence locks, two dial locks,
// two tile swaps and the arrow-steered maze), all of it tables and rows of the engine's scene
// kinds (level2Data()) but for three zoom views with scripts of their own: the fountain with its
// maze (6), the grate over the compass rose (8) and the flower box with its two pots (16).
#include "engine/LevelEngine.h"

namespace vm {

const LevelData& level2Data();

class Level2 : public LevelEngine {
public:
    Level2(Runtime& rt, Clip levelClip);

protected:
    // After the tiles are laid out: taking the reward of one flower-box pot opens the box's hit
    // area to the other pot's item.
    void arrangeExtra() override;

private:
    void Z_6_FUN(Clip m);
    void Z_6_CLIP_FUN_1(Clip m);
    void Z_6_CLIP_FUN_2(Clip m);
    void subViewEntry(Clip inner, int placed, int solved);
    void Z_8_FUN(Clip m);
    void Z_8_CLIP_FUN_1(Clip m);
    void Z_8_CLIP_FUN_2(Clip m);
    void Z_16_FUN(Clip m);
    // The handlers of one pot s_<n> of the flower box: `placed` is its item's flag, `rewardTaken`
    // the flag of its reward taken; `first` is s_11, whose "a1" leaves the hit area as it is.
    void Z_16_CLIP_SUB_FUN(Clip inner, Clip pot, int placed, int rewardTaken, int reward, bool first);
};

}  // namespace vm
