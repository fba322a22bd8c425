#include "platform/render/raster.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vm {

namespace {
constexpr int kYSteps = 4096;                       // vertex heights are kept to 1/4096 px
constexpr int32_t kFull = kCoverageFull;            // a pixel fully covered
constexpr int32_t kPerStep = kFull / kYSteps;       // a full-width band one step high
constexpr double kYLimit = 1 << 18;                 // rows beyond are never drawn: edges stop there
constexpr double kXLimit = 1e12;                    // keeps the coverage arithmetic finite
constexpr double kSame = 1e-9;                      // x positions closer than this are equal

template <class T>
void sortCrossings(std::vector<T>& v) {
    // Insertion sort: the lists are short.
    for (size_t i = 1; i < v.size(); ++i) {
        auto c = v[i];
        size_t j = i;
        for (; j > 0 && v[j - 1].key > c.key; --j) v[j] = v[j - 1];
        v[j] = c;
    }
}
}  // namespace

void Rasterizer::clear() {
    edges_.clear();
    open_ = false;
    simple_ = false;
    pieces_ = false;
    sorted_ = true;
}

void Rasterizer::save(Saved& out) {
    close();
    if (!sorted_) std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    sorted_ = true;
    out.edges = edges_;
    out.minX = minX_, out.maxX = maxX_, out.minY = minY_, out.maxY = maxY_;
    out.simple = simple_, out.pieces = pieces_;
}

void Rasterizer::restore(const Saved& in) {
    edges_ = in.edges;
    minX_ = in.minX, maxX_ = in.maxX, minY_ = in.minY, maxY_ = in.maxY;
    simple_ = in.simple, pieces_ = in.pieces;
    open_ = false;
    sorted_ = true;
}

void Rasterizer::moveTo(Point p) {
    close();
    start_ = cur_ = p;
    open_ = true;
}

void Rasterizer::lineTo(Point p) {
    if (!open_) return moveTo(p);
    addEdge(cur_, p);
    cur_ = p;
}

void Rasterizer::close() {
    if (!open_) return;
    addEdge(cur_, start_);
    open_ = false;
}

void Rasterizer::addPolygon(std::span<const Point> pts) {
    if (pts.size() < 3) return;
    moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i]);
    close();
}

void Rasterizer::addEdge(Point a, Point b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    int dir = 1;
    if (a.y > b.y) std::swap(a, b), dir = -1;
    if (b.y <= -kYLimit || a.y >= kYLimit) return;
    // Cut at the rows that are never drawn (keeping the slope), and keep x finite.
    auto cut = [&](double y) { return a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)); };
    if (a.y < -kYLimit) a = {cut(-kYLimit), -kYLimit};
    if (b.y > kYLimit) b = {cut(kYLimit), kYLimit};
    a.x = std::clamp(a.x, -kXLimit, kXLimit), b.x = std::clamp(b.x, -kXLimit, kXLimit);
    int32_t ya = int32_t(std::lround(a.y * kYSteps)), yb = int32_t(std::lround(b.y * kYSteps));
    if (ya == yb) return;  // horizontal edges bound no span
    // The edge keeps its ends' x; their heights move to the nearest step.
    double dx = (b.x - a.x) / (yb - ya);
    if (edges_.empty()) minX_ = maxX_ = a.x, minY_ = ya, maxY_ = yb;
    minX_ = std::min({minX_, a.x, b.x}), maxX_ = std::max({maxX_, a.x, b.x});
    minY_ = std::min(minY_, ya), maxY_ = std::max(maxY_, yb);
    edges_.push_back({ya, yb, a.x, dx, dir});
    sorted_ = false;
}

Rect Rasterizer::bounds() const {
    if (edges_.empty()) return {};
    return {minX_, double(minY_) / kYSteps, maxX_ - minX_, double(maxY_ - minY_) / kYSteps};
}

void Rasterizer::touch(int first, int end) {
    const int w0 = first >> 6, w1 = (end - 1) >> 6;
    touchedLo_ = std::min(touchedLo_, w0), touchedHi_ = std::max(touchedHi_, w1);
    // Bits [a, b) of a word, 0 <= a < b <= 64.
    auto bits = [](int a, int b) { return (~uint64_t(0) >> (64 - (b - a))) << a; };
    if (w0 == w1) {
        touched_[size_t(w0)] |= bits(first & 63, ((end - 1) & 63) + 1);
        return;
    }
    touched_[size_t(w0)] |= bits(first & 63, 64);
    for (int w = w0 + 1; w < w1; ++w) touched_[size_t(w)] = ~uint64_t(0);
    touched_[size_t(w1)] |= bits(0, ((end - 1) & 63) + 1);
}

// A boundary that is vertical within the band: pixels right of x get h, the one it cuts a part.
void Rasterizer::addStep(double x, int32_t h, int sign) {
    x -= clipX0_;
    if (x >= width_) return;  // the span runs on past the clip
    if (x <= 0) {
        acc_[0] += sign * h;
        return touch(0, 1);
    }
    int i = int(x);  // 0 < x < width
    int32_t part = int32_t(h * (i + 1 - x) + 0.5);  // not negative: truncation rounds
    acc_[i] += sign * part;
    acc_[i + 1] += sign * (h - part);
    touch(part == 0 ? i + 1 : i, part == h ? i + 1 : i + 2);  // a cell that gets nothing stays untouched
}

// A boundary running from x = top to x = bottom through a band of height h: each pixel gets the
// area of the band right of the line within it. A(X), the area left of X and right of the line,
// is quadratic where the line crosses X and linear beyond; pixel i gets A(i + 1) - A(i).
void Rasterizer::addTrapezoid(double top, double bottom, int32_t h, int sign) {
    double l = std::min(top, bottom) - clipX0_, r = std::max(top, bottom) - clipX0_;
    if (r - l < 1e-6) return addStep((l + r) / 2 + clipX0_, h, sign);
    if (l >= width_) return;
    if (r <= 0) {
        acc_[0] += sign * h;
        return touch(0, 1);
    }
    if (l > 0 && int(l) == int(r)) {
        // Within one pixel (a steep edge, the usual case): what the loop below gives it and the
        // next, A(i + 1) - A(i) = i + 1 - mid, without the loop.
        const int i = int(l);
        const int32_t c = int32_t((i + 1 - (l + r) / 2) * h + 0.5);
        acc_[i] += sign * c;
        acc_[i + 1] += sign * (h - c);
        return touch(c == 0 ? i + 1 : i, c == h ? i + 1 : i + 2);
    }
    const double mid = (l + r) / 2, inv = 1 / (2 * (r - l));
    auto area = [&](double X) { return X <= l ? 0.0 : X >= r ? X - mid : (X - l) * (X - l) * inv; };
    int first = l <= 0 ? 0 : int(l), last = r >= width_ - 1 ? width_ - 1 : int(r);
    int32_t prev = 0;
    double below = area(first);
    for (int i = first; i <= last; ++i) {
        double above = area(i + 1);
        int32_t c = int32_t((above - below) * h + 0.5);  // not negative: truncation rounds
        acc_[i] += sign * (c - prev);
        prev = c, below = above;
    }
    acc_[last + 1] += sign * (h - prev);
    touch(first, last + 2);
}

// Samples a band whose edges cross (or a whole row) on evenly spaced lines, each a share of its
// height, with the edges that cross each line.
void Rasterizer::sampleBand(int32_t ya, int32_t yb) {
    const int32_t h = yb - ya;
    const int lines = std::clamp((h * Rasterizer::kSamplesPerPixel + kYSteps - 1) / kYSteps, 1, kSamplesPerPixel);
    for (int k = 0; k < lines; ++k) {
        const int32_t weight = int32_t(int64_t(kPerStep) * h * (k + 1) / lines - int64_t(kPerStep) * h * k / lines);
        const double y = ya + (k + 0.5) * h / lines;  // in steps
        crossings_.clear();
        for (uint32_t idx : active_) {
            const Edge& e = edges_[idx];
            if (e.y0 <= y && y < e.y1) {  // within a band: the edges that span it
                double x = e.xAt(y);
                crossings_.push_back({x, x, x, e.dir, idx});
            }
        }
        sortCrossings(crossings_);
        int wind = 0;
        double start = 0;
        for (const Crossing& c : crossings_) {
            int before = wind;
            wind += c.dir;
            if (before == 0 && wind != 0) start = c.key;
            else if (before != 0 && wind == 0 && c.key > start) addStep(start, weight, 1), addStep(c.key, weight, -1);
        }
    }
}

void Rasterizer::band(int32_t ya, int32_t yb) {
    crossings_.clear();
    size_t others = 0;  // active edges that do not span this band, moved behind the ones that do
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t idx = active_[i];
        const Edge& e = edges_[idx];
        if (e.y0 <= ya && e.y1 >= yb) {
            double top = e.xAt(ya), bottom = e.xAt(yb);
            crossings_.push_back({(top + bottom) / 2, top, bottom, e.dir, idx});
        } else {
            active_[others++] = idx;
        }
    }
    if (crossings_.size() < 2) {
        if (crossings_.size() == 1) active_[others++] = crossings_[0].edge;
        return;
    }
    sortCrossings(crossings_);
    // Keep the sorted order for the next band: the spanning edges first, the others after.
    std::copy_backward(active_.begin(), active_.begin() + long(others), active_.begin() + long(others + crossings_.size()));
    for (size_t i = 0; i < crossings_.size(); ++i) active_[i] = crossings_[i].edge;
    for (size_t i = 1; i < crossings_.size(); ++i)
        if (crossings_[i - 1].top > crossings_[i].top + kSame ||
            crossings_[i - 1].bottom > crossings_[i].bottom + kSame)
            return sampleBand(ya, yb);
    const int32_t h = (yb - ya) * kPerStep;
    int wind = 0;
    const Crossing* start = nullptr;
    for (const Crossing& c : crossings_) {
        int before = wind;
        wind += c.dir;
        if (before == 0 && wind != 0) start = &c;
        else if (before != 0 && wind == 0) {
            addTrapezoid(start->top, start->bottom, h, 1);
            addTrapezoid(c.top, c.bottom, h, -1);
        }
    }
}

void Rasterizer::beginRows(const IRect& clip) {
    clipX0_ = clip.x0, width_ = clip.width();
    // The accumulator stays zero between rows, so it is only ever grown, never cleared.
    if (acc_.size() < size_t(width_) + 2) acc_.resize(size_t(width_) + 2, 0);
    coverage_.resize(size_t(width_));
    // Bits, like cells, are all clear again once a row is handed on.
    const size_t words = (size_t(width_) + 2 + 63) / 64;
    if (touched_.size() < words) touched_.resize(words, 0);
}

// Passes a row on to a sink and keeps what it handed on.
class Rasterizer::Recorder final : public CoverageSink {
public:
    Recorder(Rasterizer& r, CoverageSink& out) : r_(r), out_(out) { r.handed_.clear(), r.handedCover_.clear(); }
    void row(int y, int x0, int x1, const int32_t* coverage) override {
        r_.handed_.push_back({x0, x1, int32_t(r_.handedCover_.size()), true});
        r_.handedCover_.insert(r_.handedCover_.end(), coverage, coverage + (x1 - x0));
        out_.row(y, x0, x1, coverage);
    }
    void run(int y, int x0, int x1, int32_t coverage) override {
        r_.handed_.push_back({x0, x1, coverage, false});
        out_.run(y, x0, x1, coverage);
    }

private:
    Rasterizer& r_;
    CoverageSink& out_;
};

void Rasterizer::handOnAgain(int y, CoverageSink& sink) const {
    for (const Handed& h : handed_) {
        if (h.row) sink.row(y, h.x0, h.x1, handedCover_.data() + h.value);
        else sink.run(y, h.x0, h.x1, h.value);
    }
}

// Each row gets, from the left side up and the right side down, what rasterize would give the
// rectangle's contour: the same steps, so the same bytes. Every row the rectangle covers from top
// to bottom gets the same coverage, worked out once.
void Rasterizer::fillRect(double x0, double y0, double x1, double y1, const IRect& clip, CoverageSink& sink) {
    const bool ordinary = std::abs(x0) < kXLimit && std::abs(x1) < kXLimit && std::abs(y0) < kYLimit &&
                          std::abs(y1) < kYLimit && x0 <= x1 && y0 <= y1;
    if (!ordinary) {  // out at the limits (or not a number): the contour, cut as every edge is
        Saved before;
        save(before);
        clear();
        setSimple(true);
        const Point corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        addPolygon(corners);
        rasterize(clip, sink);
        restore(before);
        return;
    }
    const int32_t ya = int32_t(std::lround(y0 * kYSteps)), yb = int32_t(std::lround(y1 * kYSteps));
    if (ya == yb || clip.empty()) return;
    const IRect area = clip.intersect(IRect::touching({x0, double(ya) / kYSteps, x1 - x0 + 1, double(yb - ya) / kYSteps}));
    if (area.empty()) return;
    const bool simple = simple_;
    simple_ = true;
    beginRows(clip);
    bool inside = false;  // a row covered from top to bottom has been handed on, and kept
    for (int y = area.y0; y < area.y1; ++y) {
        const int32_t top = y * kYSteps, bottom = top + kYSteps;
        const int32_t h = (std::min(yb, bottom) - std::max(ya, top)) * kPerStep;
        if (h <= 0) continue;
        if (h == kFull && inside) {
            handOnAgain(y, sink);
            continue;
        }
        addStep(x1, h, 1);
        addStep(x0, h, -1);
        if (h == kFull) {
            Recorder keep(*this, sink);
            emitRow(y, keep);
            inside = true;
        } else {
            emitRow(y, sink);
        }
    }
    simple_ = simple;
}

void Rasterizer::rasterize(const IRect& clip, CoverageSink& sink) {
    close();
    if (edges_.empty() || clip.empty()) return;
    IRect area = clip.intersect(IRect::touching(
        {minX_, double(minY_) / kYSteps, maxX_ - minX_ + 1, double(maxY_ - minY_) / kYSteps}));
    if (area.empty()) return;
    beginRows(clip);

    if (!sorted_) std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    sorted_ = true;
    active_.clear();
    steadyRow_ = area.y0 - 2;  // no row kept yet
    size_t next = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        const int32_t top = y * kYSteps, bottom = top + kYSteps;
        // Ended edges leave, the rest keep their order; new ones join at the end.
        size_t kept = 0;
        for (uint32_t idx : active_)
            if (edges_[idx].y1 > top) active_[kept++] = idx;
        active_.resize(kept);
        while (next < edges_.size() && edges_[next].y0 < bottom) {
            if (edges_[next].y1 > top) active_.push_back(uint32_t(next));
            ++next;
        }
        if (active_.size() < 2) continue;
        if (simple_) {
            // A row crossed top to bottom by upright edges alone is covered as the row before
            // was when that one had the same edges.
            const bool upright = std::all_of(active_.begin(), active_.end(), [&](uint32_t idx) {
                const Edge& e = edges_[idx];
                return e.dx == 0 && e.y0 <= top && e.y1 >= bottom;
            });
            if (upright && steadyRow_ == y - 1 && active_ == steadyEdges_) {
                handOnAgain(y, sink);
                steadyRow_ = y;
                continue;
            }
            addRow(top, bottom);
            if (!anyTouched()) continue;
            if (upright) {
                Recorder keep(*this, sink);
                emitRow(y, keep);
                steadyRow_ = y, steadyEdges_ = active_;
            } else {
                emitRow(y, sink);
            }
            continue;
        }
        events_.clear();
        events_.push_back(top);
        for (uint32_t idx : active_) {
            const Edge& e = edges_[idx];
            if (e.y0 > top) events_.push_back(e.y0);
            if (e.y1 < bottom) events_.push_back(e.y1);
        }
        events_.push_back(bottom);
        if (events_.size() > 2) std::sort(events_.begin(), events_.end());
        if (pieces_ && events_.size() > kSamplesPerPixel + 1) {
            sampleBand(top, bottom);
        } else {
            for (size_t i = 1; i < events_.size(); ++i)
                if (events_[i] > events_[i - 1]) band(events_[i - 1], events_[i]);
        }
        if (anyTouched()) emitRow(y, sink);
    }
}

// Contours that never overlap: each edge adds, with its direction, the area right of its part in
// the row; the running sum along the row is then plus or minus the coverage.
void Rasterizer::addRow(int32_t top, int32_t bottom) {
    for (uint32_t idx : active_) {
        const Edge& e = edges_[idx];
        const int32_t ya = std::max(e.y0, top), yb = std::min(e.y1, bottom);
        if (yb > ya) addTrapezoid(e.xAt(ya), e.xAt(yb), (yb - ya) * kPerStep, e.dir);
    }
}

// Hands the row's coverage to the sink: the touched cells pixel by pixel (clearing them for the
// next row), the stretches between them (where the coverage does not change) as runs. Runs are
// held back and joined with the next where they meet with the same coverage, so touched cells
// that all come out alike (an edge on a pixel boundary) go into the run beside them.
void Rasterizer::emitRow(int y, CoverageSink& sink) {
    int32_t sum = 0;
    int pos = 0;                // the first cell not yet handed on
    int first = -1, end = -1;  // the stretch of touched cells being gathered
    for (int w = touchedLo_; w <= touchedHi_; ++w) {
        uint64_t bits = touched_[size_t(w)];
        touched_[size_t(w)] = 0;
        while (bits) {
            const int s = std::countr_zero(bits);
            const uint64_t rest = ~(bits >> s);
            const int a = w * 64 + s, b = a + (rest ? std::countr_zero(rest) : 64);
            bits &= bits + (bits & (~bits + 1));  // the lowest stretch of ones cleared
            if (a == end) {
                end = b;
                continue;
            }
            if (first >= 0) emitCells(y, first, end, sum, pos, sink);
            first = a, end = b;
        }
    }
    if (first >= 0) emitCells(y, first, end, sum, pos, sink);
    if (pos < width_) runOut(y, pos, width_, level(sum), sink);
    flushRun(y, sink);
    touchedLo_ = 1 << 30, touchedHi_ = -1;
}

void Rasterizer::runOut(int y, int x0, int x1, int32_t coverage, CoverageSink& sink) {
    if (x0 >= x1) return;
    if (coverage == runCover_ && x0 == runX1_) {
        runX1_ = x1;
        return;
    }
    flushRun(y, sink);
    runX0_ = x0, runX1_ = x1, runCover_ = coverage;
}

void Rasterizer::flushRun(int y, CoverageSink& sink) {
    if (runCover_ != 0 && runX1_ > runX0_) sink.run(y, clipX0_ + runX0_, clipX0_ + runX1_, runCover_);
    runX0_ = runX1_ = 0, runCover_ = 0;
}

void Rasterizer::emitCells(int y, int first, int end, int32_t& sum, int& pos, CoverageSink& sink) {
    if (first > pos && pos < width_) runOut(y, pos, std::min(first, width_), level(sum), sink);
    const int stop = std::min(end, width_);
    int32_t* acc = acc_.data();
    int32_t* cov = coverage_.data();
    int32_t differ = 0;  // not zero once a cell's coverage differs from the first's
    if (simple_) {
        for (int i = first; i < stop; ++i) {
            sum += acc[i];
            acc[i] = 0;
            cov[i] = std::min(std::abs(sum), kFull);
            differ |= cov[i] ^ cov[first];
        }
    } else {
        for (int i = first; i < stop; ++i) {
            sum += acc[i];
            acc[i] = 0;
            cov[i] = std::clamp(sum, 0, kFull);
            differ |= cov[i] ^ cov[first];
        }
    }
    for (int i = std::max(first, stop); i < end; ++i) acc[i] = 0;  // cells past the clip only end spans
    if (stop > first) {
        if (!differ) {
            runOut(y, first, stop, cov[first], sink);
        } else {
            flushRun(y, sink);
            sink.row(y, clipX0_ + first, clipX0_ + stop, cov + first);
        }
    }
    pos = end;
}

}  // namespace vm
