#pragma once
// Shape geometry: the closed contours of a shape's fill and of its outline, flattened to the
// on-screen size and transformed to device space, added to a rasterizer.
//
// Outlines are centred on the shape's edge and drawn as the hit test sees them: a rectangle's or an
// ellipse's outline is the ring between the shape grown and shrunk by half the width (a rounded
// rectangle keeps concentric corners); polygon and polyline outlines are the union of capsules
// around their segments, i.e. round joins and round caps (for a convex polygon or a single segment
// built directly as the one ring or contour that union is, which needs no sampling where pieces
// overlap). An outline of width <= 0 draws nothing. A polygon whose sides never cross is filled
// as a simple contour.
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "platform/render/raster.h"

namespace vm {

class ShapePaths {
public:
    // Largest distance between a flattened curve and the true curve, in device pixels.
    static constexpr double kTolerance = 0.1;

    void addFill(Rasterizer& r, const Shape& s, const Transform& toDevice);
    void addOutline(Rasterizer& r, const Shape& s, const Transform& toDevice);

    // Device bounds of a shape's fill and outline, at least as large as what is drawn.
    static Rect deviceBounds(const Shape& s, const Transform& toDevice);

private:
    void addContour(Rasterizer& r, const Transform& t, bool reverse);
    void addEllipse(Rasterizer& r, const Transform& t, Rect box, bool reverse);
    void addRoundRect(Rasterizer& r, const Transform& t, Rect box, double radius, bool reverse);
    void addCapsules(Rasterizer& r, const Transform& t, const std::vector<Point>& pts, bool closed, double half);
    void addDisc(Rasterizer& r, const Transform& t, Point c, double radius);
    bool addConvexOutline(Rasterizer& r, const Transform& t, const std::vector<Point>& pts, bool closed, double half);
    void addGrown(Rasterizer& r, const Transform& t, const std::vector<Point>& p, const std::vector<Point>& normals,
                  const std::vector<double>& turns, double half);

    std::vector<Point> pts_;  // the contour being built, in shape coordinates
    std::vector<Point> normals_;
    std::vector<double> turns_;
};

}  // namespace vm
