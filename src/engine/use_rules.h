#pragma once
// The use rules of OBJECT_PROC_ARR: where each rule kind keeps its selectors and its target lists
// (one layout per kind, the only place that knows the field positions), typed builders that write
// a level's rows from its targets, and the reading of a stored row back through the same layouts.
//
// A row is numbered from 1 (element 0 is the placeholder) and so is every target list in it; the
// target lists of a row are parallel: target i takes entry i of each.
#include <string>
#include <utility>
#include <vector>

#include "platform/services/store.h"

namespace vm {

// The rule kinds, by the target the drop is matched against and what a hit does.
enum class RuleKind {
    ZoomSpot,        // kind 1: the inner clip of the open zoom view
    RoomSpot,        // kind 1: a spot clip m<z> lying in the room clip itself
    PiecePlacement,  // kind 1: a piece of a multi-piece item put in its place
    SubClip,         // kind 1: the item's own sub-clip s_<n> inside the inner clip plays on
    SetPiece,        // kind 1: the item's sub-clip shown, the scene played once the set is complete
    GatedSubClip,    // kind 1: as SubClip, while the inner clip's hitMc is shown
    WindowSpot,      // kind 2: the inspection window's content clip in_<f>
    DualWindow,      // kind 3, the window open: its window targets
    DualZoom,        // kind 3, the window closed: its zoom targets
    Lens,            // kind 4: as ZoomSpot, again and again
    WindowLens,      // kind 5: as WindowSpot, again and again
};

// Where a rule kind keeps its fields (0: the kind has no such field).
struct RuleLayout {
    RuleKind kind;
    int handler;                                  // field 1: the release handler it runs under
    std::vector<std::pair<int, int>> selectors;   // fields with fixed values, field 1 among them
    int flags, places, labels;                    // target lists: hit flags, zooms/spots/frames, labels
    int roomFrames = 0, subLabels = 0, prefixes = 0, doneFlags = 0;  // further target lists
    int doneFlag = 0;  // a number field: the one completion flag (piece placement)
    int setFlags = 0;  // a list field: the flags that make up the set (set piece)
    enum class On { Zoom, RoomSpot, Window } on = On::Zoom;
    bool testsFlag = true;            // a target whose flag is set no longer takes the item (not lenses)
    bool leavesWhenOneTarget = true;  // a one-target row's item leaves the panel on a hit
};

const std::vector<RuleLayout>& ruleLayouts();
const RuleLayout& ruleLayout(RuleKind k);
// The layout a stored row follows, or null (a row with only its placeholder, or none that fits).
// Kind 3 has two halves: its window targets while the inspection window is open, else its zoom
// targets.
const RuleLayout* layoutOf(const Json& row, bool windowOpen = false);

// One target of a rule, by the fields its kind uses.
struct RuleTarget {
    int flag = 0;          // the hit flag it sets
    int place = 0;         // the zoom view, room spot or window frame
    std::string label;     // the label the target clip must show
    int roomFrame = 0;     // RoomSpot: the room frame the spot lies on
    std::string subLabel;  // SubClip, GatedSubClip: the label the item's own sub-clip must show
    std::string prefix;    // PiecePlacement: the name prefix of the piece shown (prefix + i)
    int doneFlag = 0;      // SetPiece: the completion flag of this target
};

// A use rule of the kind over its targets; `doneFlag` (piece placement) and `setFlags` (set piece)
// are the kind's further fields.
Json useRule(RuleKind kind, const std::vector<RuleTarget>& targets, int doneFlag = 0, const std::vector<int>& setFlags = {});
// A rule of the kind with one target, the usual row of a level's table: the item dropped on zoom
// view, spot or window frame `place` while it shows `label` sets `flag`.
Json oneTargetRule(RuleKind kind, int flag, int place, const char* label = "a1");
// A dual spot rule: window targets and zoom targets.
Json dualRule(const std::vector<RuleTarget>& window, const std::vector<RuleTarget>& zoom);
// No use rule: the placeholder only (an examined item).
Json noUseRule();

// Reading a stored row through its layout (entries out of range read as 0, "" or empty).
struct RuleRow {
    const Json& row;
    const RuleLayout& layout;
    int targets() const;  // the number of entries of the places list
    RuleTarget target(int i) const;
    std::vector<int> list(int field) const;
    int number(int field) const;
};

}  // namespace vm
