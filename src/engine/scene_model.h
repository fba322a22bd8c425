#pragma once
// What a zoom view (or a room spot) lets the player do at a given moment, told as a function of
// the flags. The level checker (vellmora-check) builds its model of a level from it: for rows of
// the engine's scene kinds it derives the moment itself from the row; for a row whose kind is
// SceneKind::Own, the level says what its own script does, once, in LevelData::ownScenes, next to
// the script it describes. The checker's differential test plays the model's choices in the real
// engine and fails where the two disagree, so a description that drifts from its script is caught.
#include <string>
#include <vector>

namespace vm {

// The flags a description reads.
class SceneFlags {
public:
    virtual bool hit(int h) const = 0;
    virtual bool taken(int item) const = 0;

protected:
    ~SceneFlags() = default;
};

// One moment of a view: where it stands and what it offers.
struct SceneMoment {
    // A label of the inner clip (of the spot, for a room spot) where an item can land: a use rule
    // whose target names this zoom and label takes it. `item` limits it to that item (a sub-clip
    // rule, whose own clip s_<item> must stand on the label); 0 for any.
    struct Drop {
        std::string label;
        int item = 0;
    };
    std::vector<Drop> drops;
    bool inSubView = false;         // the view stands in its sub-view: Down first leaves it
    bool tapEntersSubView = false;  // a tap on clickmc enters the sub-view
    std::vector<int> tapSets;       // a tap on clickmc sets these hit flags
    bool puzzleArmed = false;       // the zoom's puzzle takes input
    std::vector<int> offers;        // items that can be picked up (once each)
    // What the scene does by itself once it stands here.
    std::vector<int> sets, clears;  // hit flags
    std::vector<int> leavesPanel;   // items that leave the panel
    std::vector<int> showsTile;     // held items whose panel tile is shown again after a use
    bool closesView = false;        // the view closes itself
    int undoesDone = 0;             // the done mark of this zoom is cleared, and its room armed again
};

// A level's description of its own scripts. `zoom` is the row's zoom view (or room spot), asked
// with open = true while it is open (inSubView: the player has entered its sub-view) and with
// open = false while it is closed in the room the player stands in. Zoom 0 asks what the level
// does by itself at any moment (the level's arrangeExtra, for instance).
using OwnSceneModel = void (*)(int zoom, bool open, bool inSubView, const SceneFlags& flags, SceneMoment& now);

}  // namespace vm
