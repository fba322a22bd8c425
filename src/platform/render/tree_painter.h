#pragma once
// Draws display-tree nodes into a surface: a symbol's shapes for its current frame beneath its
// children (bottom to top), text fields, alpha, masks and glows.
//
// Alpha multiplies down the tree: a clip's alpha scales everything in it, each shape and glyph
// blending on its own (a clip with a glow is drawn as one layer, so its alpha fades content and
// glow together). A mask (a rectangle in the clip's coordinates) cuts the clip's content to the
// device pixels whose centres lie inside it, and ancestors' masks cut further; a clip's own mask
// does not cut its glow. Hidden clips and clips with alpha 0 draw nothing, their subtrees
// included.
//
// The painter keeps its scratch (edges, offscreen layers, blur planes) from call to call, so
// drawing the same kind of scene again allocates nothing.
//
// What a pixel gets does not depend on the clip it is drawn within, as long as the clip's left and
// right edges stay where they are: drawing a frame in bands of rows gives the bytes of drawing it
// whole. (A glow's layer is made for the whole target, whatever part of it is drawn.)
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/node.h"
#include "platform/render/glow.h"
#include "platform/render/image.h"
#include "platform/render/paint.h"
#include "platform/render/path.h"
#include "platform/render/raster.h"

namespace vm {

class TreePainter {
public:
    // One thing a clip's content draws: a shape, a text field, or a glowing clip with all it holds
    // (drawn into one layer). A frame is listed once and its items drawn band by band, each band
    // drawing only the items whose pixels reach it.
    struct Item {
        enum class Kind : uint8_t { Shape, Text, Glow };
        Kind kind;
        float alpha;
        const Node* node;    // the text field or the glowing clip
        const Shape* shape;  // for a shape
        Transform toDevice;
        IRect clip;    // where it may draw: the clip it was listed within, cut by the masks above it
        IRect bounds;  // the pixels it can touch, within clip
    };

    // Device pixels per stage unit: glow blur distances are in stage units.
    void setStageScale(double sx, double sy) { stageSx_ = sx, stageSy_ = sy; }

    // Appends to `out`, in drawing order, the items drawNode would draw within clip.
    void list(const Node& n, const Transform& parentToDevice, float parentAlpha, const IRect& clip,
              std::vector<Item>& out);
    // Draws an item within clip (which lies within the item's own clip).
    void draw(const Item& item, Surface& target, const IRect& clip);
    // True when drawing the item gives every pixel of r one opaque colour whatever was there
    // before (a rectangle filled opaquely, covering r whole): what lies under it is never seen.
    static bool hides(const Item& item, const IRect& r);

    // Draws a child under a parent drawn through parentToDevice with parentAlpha.
    void drawNode(const Node& n, const Transform& parentToDevice, float parentAlpha, Surface& target,
                  const IRect& clip);
    // Draws a node whatever its own visible flag and alpha: its content (mask and glow applied)
    // through toDevice (its own coordinates to device pixels), everything scaled by alpha.
    void drawClip(const Node& n, const Transform& toDevice, float alpha, Surface& target, const IRect& clip);
    // Device bounds of what drawClip draws (glow included), at least as large as the pixels drawn.
    Rect drawnBounds(const Node& n, const Transform& toDevice);
    // Device bounds of what the node draws itself (its shapes or its text), children left out.
    Rect ownBounds(const Node& n, const Transform& toDevice) const;

private:
    Rect contentBounds(const Node& n, const Transform& toDevice);
    void listClip(const Node& n, const Transform& toDevice, float alpha, const IRect& clip, std::vector<Item>& out);
    void listContent(const Node& n, const Transform& toDevice, float alpha, const IRect& clip, std::vector<Item>& out);
    // Lists the content of n (as listContent) and draws it.
    void drawContent(const Node& n, const Transform& toDevice, float alpha, Surface& target, const IRect& clip);
    void drawShape(const Shape& s, const Transform& toDevice, float alpha, Surface& target, const IRect& clip);
    // Puts a shape's fill or outline edges through toDevice into the rasterizer, flattened once
    // for as long as the shape is drawn through the same transform.
    void shapeEdges(const Shape& s, const Transform& toDevice, bool outline);
    void drawGlowing(const Node& n, const Transform& toDevice, float alpha, Surface& target, const IRect& clip);
    Image& layer(size_t depth);
    std::vector<Item>& items(size_t depth);

    double stageSx_ = 1, stageSy_ = 1;
    Rasterizer raster_;
    ShapePaths paths_;
    PaintSink paint_;
    GlowRenderer glow_;
    std::vector<std::unique_ptr<Image>> layers_;  // one per depth of nested glows
    std::vector<std::unique_ptr<std::vector<Item>>> lists_;  // drawContent's items, by depth of glows
    size_t depth_ = 0;

    // Flattened edges by shape, transform and part. The geometry is kept too and compared, so a
    // shape freed and another made at the same address is never mistaken for it.
    struct FlatKey {
        const Shape* shape;
        double sx, sy, tx, ty;
        bool outline;
        bool operator==(const FlatKey&) const = default;
    };
    struct FlatKeyHash {
        size_t operator()(const FlatKey& k) const;
    };
    struct Flat {
        Shape::Kind kind;
        Rect box;
        double radius, strokeWidth;
        std::vector<Point> points;
        Rasterizer::Saved edges;
    };
    static constexpr size_t kFlatEdges = 1 << 17;  // edges kept at most (4 MB); then the cache starts again
    std::unordered_map<FlatKey, Flat, FlatKeyHash> flats_;
    size_t flatEdges_ = 0;
};

}  // namespace vm
