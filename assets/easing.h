#pragma once
// The curves every animation of the art is eased by, and the progress of a frame through a
// stretch of frames. One place, so that a door, a lid and a sliding placement all move alike.
//
//   for (int f = a2; f <= a2e; ++f) lid(Pen{b, f, f}, ease::quadOut(ease::progress(f, a2, a2e)));
#include <cmath>

namespace vm::art::ease {

// How far frame f stands through first..last: 0 on `first`, 1 on `last` (and 1 when the stretch
// is a single frame).
inline double progress(int f, int first, int last) { return last > first ? double(f - first) / (last - first) : 1; }

// Fast at first, settling softly (quadratic).
inline double quadOut(double t) { return 1 - (1 - t) * (1 - t); }
// Fast at first, settling more softly still (cubic).
inline double cubicOut(double t) { return 1 - std::pow(1 - t, 3); }
// Starting and stopping softly (cubic).
inline double cubicInOut(double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }

}  // namespace vm::art::ease
