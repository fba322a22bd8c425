#pragma once
// Virtual time. Display frame k starts at exactly k * 1000 / 30 ms; nothing reads a wall clock,
// so every run is deterministic and the headless backend runs as fast as the machine allows.
#include <cstdint>

namespace vm {

class FrameClock {
public:
    static constexpr int kFps = 30;

    // Virtual time in microseconds.
    int64_t nowUs() const { return now_; }
    double nowMs() const { return double(now_) / 1000.0; }
    uint64_t frame() const { return frame_; }
    // Time of the next display frame.
    int64_t nextFrameUs() const { return frameTimeUs(frame_ + 1); }
    // Moves time to the next display frame and returns its number.
    uint64_t tick() {
        ++frame_;
        now_ = frameTimeUs(frame_);
        return frame_;
    }
    static int64_t frameTimeUs(uint64_t k) { return int64_t(k) * 1000000 / kFps; }

private:
    uint64_t frame_ = 0;
    int64_t now_ = 0;
};

}  // namespace vm
