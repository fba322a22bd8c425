#pragma once
// Draws the stage (the root, then the overlays) into an image.
//
// The 800x480 stage is stretched to fit the image exactly: x is scaled by width / 800 and y by
// height / 480, from the top-left. Shapes and text are drawn at the image's resolution.
//
// A large image is drawn in bands of rows (a band's rows stay in the processor's cache while its
// shapes are drawn over one another), on a few threads if asked (setThreads); the bytes are the
// same for any number of threads. The tree is walked once per frame, and each band draws only the
// shapes, texts and glows whose pixels reach it. renderChanges draws only the rows that changed
// since the frame it drew last, and nothing at all when nothing changed.
#include <memory>
#include <vector>

#include "platform/display/stage.h"
#include "platform/render/frame_changes.h"
#include "platform/render/image.h"
#include "platform/render/tree_painter.h"
#include "platform/render/worker_pool.h"

namespace vm {

struct RenderSettings {
    Color background = Color::rgb(0xFFFFFF);
};

// What drawing the last rows took. Listing (walking the tree once, and sharing its items out to
// the bands) runs on the calling thread before any band is drawn: the serial part of a frame.
struct RenderTimes {
    double listing = 0;        // seconds
    double drawing = 0;        // seconds from the first band begun to the last one done
    std::vector<double> busy;  // per thread: seconds spent drawing bands
    std::vector<double> cpu;   // per thread: CPU seconds spent drawing bands
    int bands = 0;
    std::vector<int> cuts;     // band i was rows cuts[i]..cuts[i+1]-1
};

class SceneRenderer {
public:
    explicit SceneRenderer(RenderSettings settings = {});
    ~SceneRenderer();

    // Draws into `out` at its current size.
    void render(const Stage& stage, Image& out);
    // Resizes `out` to the stage's size times (scaleX, scaleY), rounded, and draws into it.
    void render(const Stage& stage, Image& out, double scaleX, double scaleY);
    // Draws rows y0..y1-1 of `out` (at its current size) and leaves the others as they are.
    void renderRows(const Stage& stage, Image& out, int y0, int y1);
    // Draws into `out` what changed since the last call drew into it, and gives back the rows it
    // drew (all of them the first time, or when the size or the settings changed); empty when
    // nothing changed and `out` was left alone. `out` must hold what the last call left in it.
    IRect renderChanges(const Stage& stage, Image& out);

    // Threads to draw on, the calling one included (1, the default: the calling thread alone).
    void setThreads(int threads);
    int threads() const { return threads_; }

    const RenderTimes& lastTimes() const { return times_; }

    // Changing a setting redraws everything at the next renderChanges.
    RenderSettings& settings() {
        changes_.reset();
        return settings_;
    }

private:
    TreePainter& painter(int worker);
    // How many bands rows of a width are drawn in, and where they are cut.
    int bandCount(int rows, int width) const;
    void cutBands(int y0, int y1, int height, int bands);
    int cutCount() const { return int(cuts_.size()) - 1; }
    void shareOut();

    RenderSettings settings_;
    int threads_ = 1;
    std::unique_ptr<WorkerPool> pool_;
    std::vector<std::unique_ptr<TreePainter>> painters_;  // one per worker
    FrameChanges changes_;
    std::vector<TreePainter::Item> items_;      // the frame's, in drawing order
    std::vector<int> cuts_;                     // band i is rows cuts_[i]..cuts_[i+1]-1
    std::vector<std::vector<uint32_t>> bins_;   // per band, the items reaching it
    std::vector<double> bandCost_;              // per band, CPU seconds to draw it
    std::vector<double> rowCost_;               // per row, its share of the cost of the band it was last drawn in
    RenderTimes times_;
};

// One-off drawing (a screenshot); a window keeps a SceneRenderer instead, to reuse its buffers.
void renderStage(const Stage& stage, Image& out, const RenderSettings& settings = {});
void renderStage(const Stage& stage, Image& out, double scaleX, double scaleY, const RenderSettings& settings = {});

}  // namespace vm
