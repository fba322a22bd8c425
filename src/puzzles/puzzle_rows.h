#pragma once
// The parameter rows of the five puzzle kinds: each puzzle of a level is one row of its kind. The
// rows are plain data, so the level's tables, the puzzle set that runs them and the art that draws
// their pieces all read the same values.
#include <array>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/time/tweens.h"

namespace vm {

struct PressSequenceRow {
    enum class Feedback { Steady, Blink };  // blink: a right tap's glow goes after 300 ms
    static constexpr Glow kRight{0x00FF00, 1, 30, 30, 2, 2, true, false};
    static constexpr Glow kWrong{0xFF0000, 1, 30, 30, 2, 2, true, false};

    int zoom = 0;
    int pieces = 0;                  // c1..cN
    std::vector<int> answer;         // piece numbers from 1, repeats allowed; needed() taps complete it
    std::vector<int> preconditions;  // hit flags that must all be set for a tap to count right
    std::string armLabel = "a1";     // "a2": completing also clears the Down button's sub-view
    Feedback feedback = Feedback::Steady;
    int resultFlag = 0;
    int spentItem = 0;  // the item used up on completion, 0 for none
    double finishDelayMs = 0;
    std::string finishLabel;
    Glow rightGlow = kRight;
    Glow wrongGlow = kWrong;
    int markFrom = 0;  // M: from the M-th right tap on, a right piece shows frame 2; 0 for no marks

    int needed() const { return int(answer.size()); }
};

struct CyclingDialRow {
    enum class Form { A, B };

    int zoom = 0;
    int dials = 0;            // c1..cN
    std::vector<int> targets;  // the frame each dial must show, from dial 1
    Form form = Form::A;
    int wrapFrame = 0;  // form A: W
    std::vector<int> preconditions;
    std::string armLabel = "a2";
    int resultFlag = 0;
    int spentItem = 0;  // 0 for none
    double finishDelayMs = 0;
    std::string finishLabel;
};

struct NeighbourSwapRow {
    static constexpr Glow kSelect{0x31EF00, 1, 1, 1, 1, 2, false, false};
    // A tile's child of this name, where its art has one, covers the tile's picture while a
    // precondition is 0: a board that cannot count as solved yet gives nothing to put together.
    static constexpr const char* kVeil = "veil";

    int zoom = 0;
    int tiles = 0;                             // m1..mN
    std::vector<int> startFrames;              // per tile, from tile 1
    std::vector<std::vector<int>> neighbours;  // per tile: the tiles it swaps with
    std::vector<int> answerFrames;             // per tile: the frame it shows when solved
    std::vector<int> preconditions;
    std::string armLabel = "a1";
    Glow glow = kSelect;  // on the selected tiles
    double swapSeconds = 0.4;
    Ease swapEase = Ease::QuadOut;
    double deselectMs = 50;  // a rejected second tap drops the selection after this
    int resultFlag = 0;
    double finishDelayMs = 700;
    std::string finishLabel;
    // Where a swap gives input back: false, after each tile's arrival with the check of the second
    // arrival first (a solving swap opens input again during the finish delay); true, once both
    // have arrived and before the check.
    bool unlockBeforeCheck = false;
    bool checkOnRejectedTap = false;  // a rejected second tap runs the check too, before the deselect
    bool finishAtOnce = false;        // solved: the inner clip plays on at once, with no timer
    bool leavesDownClip = false;      // the tiles lie on the close-up itself, not in a sub-view
    // How the runner's field queries spell the puzzle's fields: Puzz, "PuzztempZ_5", "glowZ_5", ...;
    // Clip, "Z_18_CLIP_temp", "Z18_FIN_ARR" (the answer) and the shared "glow".
    enum class FieldNames { Puzz, Clip } fieldNames = FieldNames::Puzz;
};

struct MazeRow {
    static constexpr Glow kSelect{0xFF0000, 8, 5, 5, 5, 5, false, false};

    int zoom = 0;
    std::string armLabel = "a4";
    double armDelayMs = 100;
    double step = 5;  // pixels per display frame
    // Per arrow r1..r4: 1 moves right (x + step), 2 down (y + step), 3 left, 4 up.
    std::array<int, 4> directions{1, 2, 3, 4};
    Glow glow = kSelect;  // on the selected piece
    std::vector<int> preconditions;
    int resultFlag = 0;
    double finishDelayMs = 800;
    std::string finishLabel = "a5";
};

struct OrderedClickRow {
    static constexpr Glow kPress{0x00FF00, 1, 8, 8, 5, 1, false, false};

    int zoom = 0;
    int buttons = 0;         // c1..cN
    std::vector<int> order;  // button numbers from 1
    int length = 0;          // L: presses that open it; 0 for the order's length
    std::vector<int> preconditions;
    std::string armLabel = "a1";
    double pressMs = 300;
    Glow glow = kPress;
    double finishDelayMs = 300;
    std::string finishLabel = "a2";
    int resultFlag = 0;  // set by the level content at the finish label
    int rewardItem = 0;  // offered by the level content after the finish

    int presses() const { return length > 0 ? length : int(order.size()); }
};

// Every puzzle of a level, by kind.
struct PuzzleRows {
    std::vector<PressSequenceRow> pressSequences;
    std::vector<CyclingDialRow> dials;
    std::vector<NeighbourSwapRow> swaps;
    std::vector<MazeRow> mazes;
    std::vector<OrderedClickRow> orderedClicks;
};

}  // namespace vm
