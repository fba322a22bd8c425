#pragma once
// Anti-aliased scan conversion of closed polygons in device space, by the non-zero winding rule.
//
// Each pixel row is cut into bands at the vertices inside it (vertex heights are kept to 1/4096 px).
// Within a band every edge runs from its top to its bottom, so the winding number picks out the
// same covered spans all through it, and the area of each span within each pixel is integrated
// exactly. A band in which edges cross (overlapping or self-intersecting contours) is sampled
// instead on up to kSamplesPerPixel lines per pixel of height, resolving the winding exactly on
// each line with exact horizontal coverage. Coverage is accumulated in integers: a pixel covered
// completely gets exactly kCoverageFull, and a vertical edge at x = 10.5 gives pixel 10 exactly
// one half of it.
//
// Contours known not to overlap one another or themselves (setSimple: the winding number is never
// more than 1 either way, as for a rectangle, an ellipse or the ring of their outline) need no
// bands: every edge adds the area right of it within each row it crosses, with its sign, and the
// running sum along the row is the coverage, exactly as the bands would find it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/render/image.h"

namespace vm {

// Coverage of a pixel covered completely; coverage is handed on in 0..kCoverageFull.
inline constexpr int32_t kCoverageFull = 1 << 16;

// Receives coverage along pixel rows, left to right, each pixel at most once.
class CoverageSink {
public:
    // Pixels x0..x1-1 of row y: coverage[i] for pixel x0 + i.
    virtual void row(int y, int x0, int x1, const int32_t* coverage) = 0;
    // Pixels x0..x1-1 of row y, all with the same coverage (the inside of a span).
    virtual void run(int y, int x0, int x1, int32_t coverage) = 0;

protected:
    ~CoverageSink() = default;
};

class Rasterizer {
public:
    static constexpr int kSamplesPerPixel = 16;

    struct Edge {
        int32_t y0, y1;    // top and bottom, in steps of 1/4096 px
        double x0, dx;     // x at the top, and its change per step of y
        int dir;           // +1 going down, -1 going up
        double xAt(double y) const { return x0 + (y - y0) * dx; }
    };
    // What was added, kept to be scan-converted again later: a shape drawn the same way frame after
    // frame is flattened once.
    class Saved {
        friend class Rasterizer;
        std::vector<Edge> edges;  // sorted by top
        double minX = 0, maxX = 0;
        int32_t minY = 0, maxY = 0;
        bool simple = false, pieces = false;
    };
    // Closes the open contour and keeps everything added in `out`.
    void save(Saved& out);
    // Replaces everything added by what was saved.
    void restore(const Saved& in);

    void clear();
    // Contours are closed implicitly: moveTo or rasterize closes the open one.
    void moveTo(Point p);
    void lineTo(Point p);
    void close();
    void addPolygon(std::span<const Point> pts);
    // The contours added never overlap (see above); clear() forgets it.
    void setSimple(bool simple) { simple_ = simple; }
    // The contours are many small pieces overlapping one another (a stroke made of the capsules
    // round its segments): a row they cut into more bands than it has sample lines is sampled
    // whole, as its bands mostly would be. clear() forgets it.
    void setPieces(bool pieces) { pieces_ = pieces; }
    bool empty() const { return edges_.empty() && !open_; }
    size_t edgeCount() const { return edges_.size(); }
    // Device bounds of the edges so far; empty when there are none.
    Rect bounds() const;

    // Scan-converts everything added, within clip. Keeps the edges (call clear() to start over).
    void rasterize(const IRect& clip, CoverageSink& sink);
    // Scan-converts the rectangle from (x0, y0) to (x1, y1) in device space, x0 <= x1 and y0 <= y1,
    // with the coverage its four edges would give, without making them (what was added stays).
    void fillRect(double x0, double y0, double x1, double y1, const IRect& clip, CoverageSink& sink);

private:
    struct Crossing {
        double key, top, bottom;  // x at the middle, top and bottom of a band (or on a sample line)
        int dir;
        uint32_t edge;
    };
    void addEdge(Point a, Point b);
    void band(int32_t ya, int32_t yb);
    void sampleBand(int32_t ya, int32_t yb);
    void addTrapezoid(double top, double bottom, int32_t h, int sign);
    void addStep(double x, int32_t h, int sign);
    void touch(int first, int end);
    void addRow(int32_t top, int32_t bottom);
    void emitRow(int y, CoverageSink& sink);
    void beginRows(const IRect& clip);

    std::vector<Edge> edges_;
    // The edges crossing the row, ordered by where they crossed the band before: the order changes
    // little from band to band, so putting it right again is cheap.
    std::vector<uint32_t> active_;
    std::vector<int32_t> events_;
    std::vector<Crossing> crossings_;
    // Per cell, the change of coverage from the cell before; zero outside the cells a row touched,
    // and all zero again once the row is handed on.
    std::vector<int32_t> acc_;
    // One bit per cell that may be non-zero, and the words [touchedLo_, touchedHi_] that may
    // hold bits: the row's touched stretches come out in order, merged, without sorting.
    std::vector<uint64_t> touched_;
    int touchedLo_ = 1 << 30, touchedHi_ = -1;
    bool anyTouched() const { return touchedHi_ >= 0; }
    // Bands leave the coverage itself; summed edges of simple contours leave it with a sign.
    int32_t level(int32_t sum) const { return std::clamp(simple_ ? std::abs(sum) : sum, 0, kCoverageFull); }
    // Hands on cells [first, end) and the run before them.
    void emitCells(int y, int first, int end, int32_t& sum, int& pos, CoverageSink& sink);
    // Cells [x0, x1) of row y with one coverage, held back to be joined with the next run.
    void runOut(int y, int x0, int x1, int32_t coverage, CoverageSink& sink);
    void flushRun(int y, CoverageSink& sink);
    int runX0_ = 0, runX1_ = 0;
    int32_t runCover_ = 0;
    std::vector<int32_t> coverage_;
    // What a row handed on, kept to hand on again for rows that get the same coverage (the inside
    // rows of a rectangle).
    class Recorder;
    struct Handed {
        int x0, x1;
        int32_t value;  // the coverage of a run, or where a row's coverage starts in handedCover_
        bool row;
    };
    std::vector<Handed> handed_;
    std::vector<int32_t> handedCover_;
    void handOnAgain(int y, CoverageSink& sink) const;
    // The last row kept while rasterizing, crossed by these upright edges alone.
    int steadyRow_ = 0;
    std::vector<uint32_t> steadyEdges_;
    double minX_ = 0, maxX_ = 0;
    int32_t minY_ = 0, maxY_ = 0;
    Point start_, cur_;
    bool open_ = false;
    bool simple_ = false;
    bool pieces_ = false;
    bool sorted_ = true;  // edges_ is sorted by top
    // The row being converted: the clip's left edge and width.
    int clipX0_ = 0, width_ = 0;
};

}  // namespace vm
