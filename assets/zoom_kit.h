#pragma once
// The zoom-view kit every level's art is built with. A zoom view's skeleton comes from the level's
// own rows: ZoomView reads the shape the engine derives from a zoom row (engine/zoom_shape.h) and
// makes the symbols with their frames and labels and every clip the scripts find by instance
// name, where the shape says they are needed. A level's art supplies the drawing only: the frame
// lengths of its scenes, what each frame shows, where each part lies and how it moves.
//
// A zoom view "<prefix>Zoom<z>" holds on "a1" the spot picture m<z>_2 ("<prefix>Spot<z>", drawn
// where the prop stands in the room; the zoom clip sits at 0,0), or the prop drawn straight on the
// zoom clip, and on "a2" the close-up m<z>_1 ("<prefix>Inner<z>"), which covers the whole room
// area 0..680 x 0..480 beside the inventory panel. A look kept on the zoom clip's own labels
// (level 3's "a3", "a4") gets a frame per label after "a2".
//
//   const zoom::Names names{"L2."};
//   const LevelData& d = level2Data();
//   zoom::ZoomView v(lib, names, zoomShape(d, *d.zoomRow(7)));
//   v.spotStates([](art::Pen& p, int state) { chest(p, state == 2); });  // a1 shut, a2 open
//   v.spotItem({300, 350}, 0.5);                     // obj2_0 lying in the open chest
//   v.layout(zoom::useFrames(18, 3));                // the close-up: a1 3 frames, a2 18, a3 3
//   art::Pen{v.inner(), v.at(1), v.end(1)}.rect(...);                 // drawing, label by label
//   v.dropArea(dropLook, {340, 240});                // hitMc on the label the row drops it on
//   v.pickup({340, 260}, 1.5);                       // obj2_0 on the end scene
//   zoom::defineRoom(lib, names, 2, 6, 11, drawWall);  // "L2.Room2" holding m6 .. m11
//
// Each part placed through ZoomView stands, unless the art gives its own stretch, exactly on the
// frames of the label the shape names for it; a part the shape does not ask for is refused (an
// exception while the library is built), so the art cannot drift from the rows. The free
// functions below are the same steps for art that lays a clip out by hand.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/pen.h"
#include "engine/zoom_shape.h"

namespace vm::art::zoom {

inline constexpr double kViewW = 680, kViewH = 480;  // the room area a close-up covers

// The symbol names of one level's art, all starting with the level's prefix ("L1.", "L2.").
struct Names {
    std::string prefix;
    std::string room(int r) const { return prefix + "Room" + std::to_string(r); }
    std::string zoom(int z) const { return prefix + "Zoom" + std::to_string(z); }
    std::string spot(int z) const { return prefix + "Spot" + std::to_string(z); }
    std::string inner(int z) const { return prefix + "Inner" + std::to_string(z); }
    std::string item(int k) const { return prefix + "Item" + std::to_string(k); }
};

// Where each label of a clip starts. Labels are "a1".."a<n>"; a label's stretch runs to the frame
// before the next one (the last one to the clip's last frame).
struct Frames {
    std::vector<int> start;  // start[i] is the first frame of "a<i + 1>"
    int total = 0;
    int at(int label) const { return start[size_t(label - 1)]; }
    int end(int label) const { return label < int(start.size()) ? start[size_t(label)] - 1 : total; }
    // Builds the layout from the lengths of the stretches (each at least one frame).
    static Frames of(std::vector<int> lengths);
    // Puts the labels "a1".."a<n>" on the symbol.
    void label(SymbolBuilder& b) const;
};

// The frame layouts of the scene patterns. Every still label holds `hold` frames; the others are
// the animations, `animation` frames long.
// Use and lock scenes: "a1" waiting, "a2" the animation, "a3" the result. The lens scene has the
// same shape ("a2" the lens passing and the clue held).
Frames useFrames(int animation = 16, int hold = 1);
// Sub-view scenes: "a1" the closed prop, "a2" the sub-view, "a3" the opening, "a4" the open prop.
Frames subViewFrames(int animation = 16, int hold = 1);
// Switch scenes: "a1" the prop, "a2" the item uncovering the switch, "a3" the switch, "a4" the
// switch worked (`work` frames), "a5" the settled state.
Frames switchFrames(int uncover = 16, int work = 40, int hold = 1);

// The zoom view symbol "<prefix>Zoom<z>" over the spot picture "<prefix>Spot<z>" (or, with spot
// false, over the shapes `prop` draws on its frame 1) and the close-up "<prefix>Inner<z>".
void defineZoom(Library& lib, const Names& names, int z, bool spot, const std::function<void(Pen&)>& prop = {});

// The spot picture "<prefix>Spot<z>": one frame per state "a1".."a<n>", drawn by draw(pen, state).
// When `item` is non-zero its picture obj<item>_0 lies at `at` (scaled) on the states listed, one
// placement per run of consecutive states, so the child is the same clip across a run.
struct SpotItem {
    int item = 0;
    Point at;
    double scale = 0.6;
    std::vector<int> states;
};
void defineSpot(Library& lib, const Names& names, int z, int states, const std::function<void(Pen&, int)>& draw,
                SpotItem item = {});

// The room clip "<prefix>Room<r>": one frame, the wall drawn by `wall`, the zoom views
// m<firstZoom>..m<lastZoom> placed on it at 0,0 in that order.
void defineRoom(Library& lib, const Names& names, int r, int firstZoom, int lastZoom,
                const std::function<void(Pen&)>& wall);

// Every spot of zoom views firstZoom..lastZoom takes a tap on at least `least` by `least` stage
// pixels: where a closed look of the zoom clip, or a state of its spot picture, is drawn narrower
// or lower than that, a rectangle that draws nothing widens it evenly round what is drawn. Call
// it once the room's zoom views are drawn; it changes what is hit, never what is seen.
void fingertipSpots(Library& lib, const Names& names, int firstZoom, int lastZoom, double least);

// A child symbol drawn by `draw` on one frame; returns its name.
std::string defineArt(Library& lib, const std::string& name, const std::function<void(Pen&)>& draw);

// What lies under an item's picture, drawn before it: a soft dark disc so that light and dark
// items both read on the tile, or a clear disc that takes the taps anywhere on the picture (between
// the arms of a magnet or the blades of shears too).
enum class ItemGround { Shadow, Clear };
// An item's picture, centred on its origin: its ground, then `draw`; returns its name.
std::string defineItemPicture(Library& lib, const std::string& name, ItemGround ground,
                              const std::function<void(Pen&)>& draw);

// The drop area `hitMc` of a close-up: the symbol `look` (the level draws it, every point of it
// covered so the player sees where an item goes) placed at `at` on frames first..last.
void placeDropArea(SymbolBuilder& inner, const std::string& look, Point at, int first, int last);

// A stretch of frames, first and last included.
struct Stretch {
    int first, last;
};
// The switch `clickmc` of a close-up, a clip of `symbol` on the close-up's whole timeline (frames
// 1..total): at `at`, scaled, on the stretches listed, and parked far below the stage on the
// others, so that coming back to a view finds the very clip its tap handler was given.
void placeSwitch(SymbolBuilder& inner, const std::string& symbol, const std::vector<Stretch>& shown, int total,
                 Point at = {0, 0}, double scale = 1);

// The mark of a tap area in a close-up (a switch, or a lid or plate that opens a closer view), so
// that the player sees something to tap and not only decoration: a small white pointing hand on a
// disc 26 across, centred on its origin, in a level's own brass and outline. It is the symbol
// "<prefix>TapHand", defined by the level's first call (which fixes its colours); a test finds it
// by that name inside every clickmc.
struct TapHandLook {
    uint32_t disc, rim;
};
std::string tapHandSymbol(Library& lib, const Names& names, TapHandLook look);
// The mark placed on b centred on c, on frames first..last: in a clip drawn scaled, pass the
// inverse scale so the mark keeps its size.
void placeTapHand(Library& lib, const Names& names, TapHandLook look, SymbolBuilder& b, Point c, double scale = 1,
                  int first = 1, int last = 0);

// Item k's picture as the pick-up obj<k>_0, centred on c, on frames first..last.
PlacementBuilder placePickup(SymbolBuilder& b, const Names& names, int k, Point c, double scale, int first = 1,
                             int last = 0);

// The skeleton of one zoom view, built from its shape. Constructing it defines the spot picture
// (when the shape has one: a frame per state label, labelled); layout() then defines the close-up
// on the frames the art chose and the zoom clip over both; the methods place the named parts.
class ZoomView {
public:
    ZoomView(Library& lib, const Names& names, const ZoomShape& shape);

    int zoom() const { return shape_.zoom; }
    const ZoomShape& shape() const { return shape_; }
    Library& library() { return lib_; }

    // Defines the close-up on `frames`, which must lay out exactly the shape's inner labels
    // a1..a<n> (a close-up without labels is one still frame: leave it empty), and the zoom clip.
    void layout(Frames frames = {});

    // ---- the spot picture m<z>_2
    SymbolBuilder& spot();
    // Frame of a state label ("a2") of the spot picture.
    int spotFrame(const std::string& label) const;
    // Draws each state: draw(pen on that frame, state number from 1).
    void spotStates(const std::function<void(Pen&, int)>& draw);
    // The item the look hides once taken, obj<k>_0, lying at `at` on the frames of the look's
    // label (or on the states listed).
    PlacementBuilder spotItem(Point at, double scale, std::vector<int> states = {});
    // A clip the shape asks for in the spot picture (the exit door's `door`), on its label's frame.
    PlacementBuilder spotPart(const std::string& name, const std::string& symbol);

    // ---- the zoom clip m<z> (a prop drawn on it, a look on its own labels), once laid out
    SymbolBuilder& zoomClip();
    // Frame of a label of the zoom clip ("a1" 1, "a2" 2, its look labels after).
    int zoomFrame(const std::string& label) const;
    // The item the look hides once taken, obj<k>_0, on the zoom clip's look label.
    PlacementBuilder zoomItem(Point at, double scale);

    // ---- the close-up m<z>_1, once laid out
    SymbolBuilder& inner();
    const Frames& frames() const { return frames_; }
    int total() const { return frames_.total; }
    int at(int label) const { return frames_.at(label); }
    int end(int label) const { return frames_.end(label); }
    // The stretch of a label ("a3"); "" is the whole timeline.
    Stretch stretch(const std::string& label) const;

    // The drop area hitMc: the level's `look` at `at`, on the stretch of the label the shape drops
    // an item on (or `span`).
    PlacementBuilder dropArea(const std::string& look, Point at, std::optional<Stretch> span = {});
    // The switch clickmc (placeSwitch): shown on the label the shape names for it (or on the
    // stretches `shown`), parked elsewhere.
    void switchPart(const std::string& symbol, Point at = {0, 0}, double scale = 1, std::vector<Stretch> shown = {});
    // The pick-up obj<k>_0 of the item the zoom view offers, centred on c, on the stretch of the
    // label the shape offers it on (or `span`).
    PlacementBuilder pickup(Point c, double scale, std::optional<Stretch> span = {});
    // The puzzle's pieces (c<i> or m<i>, as its row names them): one symbol each or one for all,
    // origins at `at` (one place per piece), on the arming label's stretch (or `span`).
    void pieces(const std::vector<std::string>& symbols, const std::vector<Point>& at, double scale = 1,
                std::optional<Stretch> span = {});
    // Piece i alone, for pieces that move on their own; on the arming label's stretch (or `span`).
    PlacementBuilder piece(int i, const std::string& symbol, std::optional<Stretch> span = {});
    // The number of pieces the puzzle armed here has.
    int pieceCount() const;
    // Any other clip the shape asks for in the close-up (a sub-clip s_<n>, a marker hit1), on its
    // label's stretch (or `span`).
    PlacementBuilder part(const std::string& name, const std::string& symbol, std::optional<Stretch> span = {});

private:
    const ZoomPart& need(ZoomPart::In in, const std::string& name) const;
    [[noreturn]] void fail(const std::string& what) const;
    const ZoomPart* find(ZoomPart::In in, const std::string& name) const;
    std::vector<const ZoomPart*> pieceParts() const;
    Stretch spanOf(const ZoomPart& p, const std::optional<Stretch>& span) const;

    Library& lib_;
    Names names_;
    ZoomShape shape_;
    Frames frames_;
    std::vector<std::string> spotLabels_, zoomLabels_;
    std::optional<SymbolBuilder> spot_, inner_, zoom_;
};

}  // namespace vm::art::zoom
