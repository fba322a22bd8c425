#pragma once
// The rows a level is written in: one row per zoom view (its scene kind and the flags and items
// that kind needs), one row for the exit door, one per inspection window page, and the puzzle
// rows of puzzles/puzzle_rows.h. The engine runs them (zoom_scenes.cpp, exit_door.cpp,
// puzzle_set.cpp); zoom_shape.h derives from them what each zoom view's art must hold, which is
// what the art kit builds and the contract test checks.
//
// Every row is written with designated initialisers, naming only the fields it needs:
//   {.zoom = 1, .kind = SceneKind::Use, .flag = 17, .offers = 12, .look = spotShows(17, 12)}
//
// Stable for the art and the levels: SceneKind and the labels of each kind (kindLabels), every
// field of ZoomRow, ClosedLook, LookState, ZoomPart, DoorRow and WindowPageRow, and the meaning of
// their defaults. New kinds and fields may be added; none of these will change meaning.
#include <string>
#include <vector>

namespace vm {

// A flag a rule names: the single take flag of an item, or a hit flag.
struct FlagRef {
    enum Kind { Taken, Hit } kind = Hit;
    int number = 0;  // 0: no flag (never set)
};
inline FlagRef takenFlag(int item) { return {FlagRef::Taken, item}; }
inline FlagRef hitFlagRef(int h) { return {FlagRef::Hit, h}; }

// What the labels "a1", "a2", ... of a zoom view's inner clip m<z>_1 do, kind by kind. "The flag"
// is the row's `flag`; "the end" stops there, unlocks input and offers the row's item.
enum class SceneKind {
    // "a1": the flag set (by the item dropped here) goes to "a3", else stops; "a2": input locked;
    // "a3": the end. An item with several targets used here (sharedItem) is shown again in the
    // panel at the end, or leaves it once every one of its targets' flags is set.
    Use,
    // "a1": the flag (the puzzle's result) set goes to "a3", else stops and arms the zoom's puzzle;
    // "a2": input locked (a puzzle that finishes at its label sets its result here); "a3": the end.
    Lock,
    // "a1": the flag set goes to "a4", else stops with `clickmc` tappable; the tap enters the
    // sub-view (Down then first returns to "a1") at "a2": the flag set goes to "a4", else stops
    // and arms the zoom's puzzle; "a3": input locked (a puzzle that finishes at its label sets its
    // result here); "a4": the end.
    SubView,
    // As SubView, with a drop target in the sub-view instead of a puzzle: "a2" only stops (the
    // item is dropped there and sets the flag); "a3": input locked and the sub-view cleared.
    SubViewDrop,
    // "a1": the flag set goes to "a3", else stops; "a2": input locked; "a3": `clickmc` tappable;
    // its tap plays "a4": input locked and the switch flag (`sets`) set; "a5" returns to "a3"
    // (returnsToSwitch) or stops there with input unlocked.
    Switch,
    // "a1": the lens flag (`flag`) set goes to "a3", else stops; "a2": input locked; "a3": the
    // clue flag (`sets`) set, the lens flag cleared, input unlocked, the lens item's tile
    // (lensItem) shown again in the panel, and back to "a1".
    Lens,
    // Opening the zoom view sets the flag; the inner clip has no handlers.
    LookOnly,
    // Opening the zoom view offers the row's item at once; the inner clip has no handlers.
    OpenPickup,
    // The exit door (the level's DoorRow): "a1" waits for the item, "a2" input locked, "a3" the
    // zoom view closes itself and the door in the room opens.
    Door,
    // An item, then a scene that reveals a clue: "a1": the flag set goes to "a3", else stops;
    // "a2": input locked; "a3": the reveal flag (`sets`) set goes to "a5", else input unlocked and
    // plays on from "a4"; "a4": the reveal flag set, input locked; "a5": stops, input unlocked.
    Reveal,
    // A clue revealed by opening: "a1": the flag set goes to "a3", else plays on from "a2"; "a2":
    // the flag set, input locked; "a3": stops, input unlocked.
    SelfReveal,
    // A script of the level's own (LevelEngine::ownScript); the row still tells the art its labels
    // (innerLabels), its look and its parts.
    Own,
};

// The labels of the inner clip that a kind drives, "a1".."a<n>" (0 for none).
inline int kindLabels(SceneKind k) {
    switch (k) {
        case SceneKind::Use:
        case SceneKind::Lock:
        case SceneKind::Lens:
        case SceneKind::Door:
        case SceneKind::SelfReveal: return 3;
        case SceneKind::SubView:
        case SceneKind::SubViewDrop: return 4;
        case SceneKind::Switch:
        case SceneKind::Reveal: return 5;
        case SceneKind::LookOnly:
        case SceneKind::OpenPickup:
        case SceneKind::Own: return 0;
    }
    return 0;
}

// One state of a closed spot's look: shown when its flag is set.
struct LookState {
    std::string label;  // "a2", "a3", ...
    FlagRef when;
};

// How a zoom view looks in its room while closed.
struct ClosedLook {
    enum class On {
        SpotPicture,  // the spot picture m<z>_2 on the zoom clip's "a1" goes to the state's label
        ZoomClip,     // the zoom clip m<z> itself goes to the state's label (its own "a3", "a4")
        Nothing,      // no look of its own: the zoom clip's "a1" shows the prop as it is
    } on = On::SpotPicture;
    std::vector<LookState> states;  // the first whose flag is set wins; "a1" when none is
    int hidesItem = 0;              // obj<k>_0 lying in the look, hidden once item k is taken
};
// The usual looks: "a2" of the spot picture (or "a3" of the zoom clip) once `flag` is set, with
// the item `hides` lying in it until taken.
inline ClosedLook spotShows(int flag, int hides = 0) {
    return {ClosedLook::On::SpotPicture, {{"a2", hitFlagRef(flag)}}, hides};
}
inline ClosedLook clipShows(int flag, int hides = 0) {
    return {ClosedLook::On::ZoomClip, {{"a3", hitFlagRef(flag)}}, hides};
}
inline ClosedLook noLook() { return {ClosedLook::On::Nothing, {}, 0}; }

// A named clip that a zoom view's scripts ask for beyond what its kind implies (Own rows mostly).
struct ZoomPart {
    enum class In { Inner, SpotPicture, ZoomClip } in = In::Inner;
    std::string name;   // instance name, e.g. "hit1", "s_11", "obj7_0"; "BoxMc/ObjectMc" is a
                        // clip inside a clip inside the holder
    std::string label;  // the label of the holder on whose frames it must exist ("" = any)
    int labels = 0;     // its own labels "a1".."a<n>" that the scripts use (0 = none)
    int frames = 0;     // the frames it needs at least (dials, tiles, buttons; 0 = any)
};

// One zoom view of a level.
struct ZoomRow {
    int zoom = 0;                     // z: clip m<z> in its room clip, inner m<z>_1, picture m<z>_2
    SceneKind kind = SceneKind::Use;  // what the inner clip's labels do
    // The key flag: Use, Switch, Reveal: the trigger the item dropped at "a1" sets; Lock, SubView:
    // the result flag of the zoom's puzzle; SubViewDrop: the flag the item dropped at "a2" sets;
    // Lens: the lens flag; LookOnly: set on opening; SelfReveal: set at "a2". 0 for none.
    int flag = 0;
    int offers = 0;     // the item whose obj<k>_0 the end scene offers (OpenPickup: on opening); 0 none
    int sets = 0;       // Switch: the switch flag; Lens: the clue flag; Reveal: the reveal flag; 0 none
    int lensItem = 0;   // Lens: the item whose panel tile comes back at the end; 0 none
    bool returnsToSwitch = false;  // Switch: "a5" goes back to "a3" (else it stops at "a5")
    int sharedItem = 0;  // Use: an item with several targets used here (see SceneKind::Use); 0 none
    ClosedLook look;     // the spot's look in the room (default: the spot picture, always "a1")
    int innerLabels = 0;  // Own: the inner clip's labels "a1".."a<n>" (others: 0, the kind's own)
    std::vector<ZoomPart> parts;  // further clips the scripts ask for (Own rows, mostly)
};

// The exit door: the item opens its lock in the zoom view, the view closes itself, the door in
// the room swings open and the level ends through the shell's end-of-level advert.
struct DoorRow {
    int zoom = 0;           // the door's zoom view; the door is the clip `door` in its m<z>_2
    int itemFlag = 0;       // set by the item dropped on the lock at "a1"
    int openedFlag = 0;     // set when the zoom view closes itself after the lock's scene
    int completeFlag = 0;   // set when the door reaches "a2": the level is finished
    int wireFlag = 0;       // the flag that wires the door in the room's look (0: itemFlag)
    double closeDelayMs = 120;  // from the lock scene's "a3" to the view closing itself
};

// One page of the inspection window: frame f of IN_WIN_PAN (label "a<f>") with content in_<f>.
struct WindowPageRow {
    int frame = 0;
    int setsOnOpen = 0;  // hit flag set when the page opens; 0 none
    // What the content clip in_<f> does:
    enum class Content {
        None,    // nothing: no handlers on in_<f>
        Mark,    // "a1": stops and sets `flag`
        Use,     // "a1": `flag` set goes to "a3", else stops (an item is dropped here and sets it);
                 // "a2": input locked; "a3": stops, input unlocked, offers `offers`
        Switch,  // "a1": `flag` set goes to "a3", else stops with `clickmc` tappable; the tap sets
                 // `flag` and plays on from "a2"; "a2" and "a3" as Use
    } content = Content::None;
    int flag = 0;
    int offers = 0;             // item whose obj<k>_0 in in_<f> is offered at "a3"; 0 none
    bool changesLooks = false;  // runs ObjectTakenOuterFun: on opening (Content::None), else at "a3"
};

}  // namespace vm
