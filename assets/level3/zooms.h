#pragma once
// Level 3's zoom views, one row of drawing each: what the prop looks like in the room on the zoom
// clip's own labels and what the close-up shows between its labels. defineZoom builds them on the
// kit's ZoomView from the level's own zoom rows: "L3.Zoom<z>" ("a1" closed, "a2" open with the
// close-up m<z>_1, then the looks of its row, "a3" and for zoom views 18 and 28 "a4") and the
// close-up "L3.Inner<z>" with the labels of its scene and the clips its row asks for (hitMc,
// clickmc, the dials and buttons c<k>, the tiles m<k>, the reward obj<k>_0).
#include <functional>
#include <string>

#include "assets/level3/shop.h"
#include "assets/easing.h"
#include "assets/zoom_kit.h"
#include "engine/zoom_rows.h"

namespace vm::art::shop {

using zoom::Frames;

// The close-ups of the level's own scripts (SceneKind::Own rows), each laid out its own way:
// zoom view 18's tiles on "a3" after an item at "a1", zoom view 28's flap tapped at "a1" and an
// item dropped at "a3".
enum class OwnLayout { None, TilesAfterItem, TapThenItem };

// The labels of a close-up, and how long each stretch is.
Frames sceneFrames(SceneKind kind, OwnLayout own = OwnLayout::None);

struct ZoomArt {
    int zoom = 0;
    SceneKind kind = SceneKind::Use;  // as the zoom view's row: what its labels do
    OwnLayout own = OwnLayout::None;
    int offer = 0;           // the reward lying in the end scene, and on the closed "a3"
    Point offerAt{340, 330};  // where it lies in the close-up
    Point offerInRoom{};      // where its copy lies in the room
    Rect hit{};               // the drop area (the scene's drop label)
    Rect click{};             // clickmc (dials: the lock plate on "a1"; zoom view 28: the flap)
    // The prop in the room: look 1 (closed), 3 (after the key flag), 4 (zoom views 18 and 28).
    std::function<void(Pen&, int look)> prop;
    // The close-up on the frames of label `label` ("a<label>"), t running 0..1 over the stretch.
    std::function<void(Pen&, int label, double t)> view;
    // The caption across the top of the close-up, per label (index from 1; empty for none).
    std::vector<std::string> captions;
    // The exit door (SceneKind::Door): its spot picture's states are drawn by `prop` (1 shut, 2
    // with the door), and `door` is the door's own symbol, labels "a1" to "a4".
    std::string door;
};

void defineZoom(Library& lib, const ZoomArt& z);
// The names of level 3's symbols ("L3.").
const zoom::Names& names();
// A drop area's look over `area` (its top-left at 0,0): a faint lamplit ring.
std::string dropLook(Library& lib, const std::string& owner, Rect area);

// ---- pieces the rows draw with

// The close-up's backdrop: the whole 680 x 480 room area covered, a copper-framed card of the
// shop's green plaster.
void backdrop(Pen& p);
// A caption across the top of the close-up.
void caption(Pen& p, const std::string& text);
// A wooden shelf or counter top across the lower close-up at y.
void counter(Pen& p, double y);
// A container front: a box, chest or cabinet body over r with a door opening by `open` (0..1)
// from its left hinge; the inside shows dark behind it.
enum class Body { Chest, Cabinet, Box, Safe };
void container(Pen& p, Rect r, Body body, uint32_t colour, double open);
// The lock plate of a dial lock's container: a brass plate over r with the lock's dials drawn small.
void lockPlate(Pen& p, Rect r, int zoom);
// The board the dials stand on in the sub-view, with a caption.
void dialBoard(Pen& p, int zoom);
// Where dial k of lock `zoom` stands in the sub-view.
Point dialCentre(int zoom, int k);
// Where button k of ordered-click lock `zoom` stands on its close-up.
Point buttonCentre(int zoom, int k);


}  // namespace vm::art::shop
