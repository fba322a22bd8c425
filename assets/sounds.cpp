#include "assets/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vm {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A soft, woody click: a sine burst gliding down from 1.8 to 1.3 kHz that dies away in a few
// milliseconds, over a very short burst of noise for the tap of the finger.
Sound click() {
    Sound s{"Button", 44100, {}};
    const int n = s.rate * 50 / 1000;
    uint32_t seed = 0x2545F491u;  // fixed, so every build makes the same click
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / s.rate;
        double freq = 1300 + 500 * std::exp(-t / 0.008);
        phase += 2 * kPi * freq / s.rate;
        double tone = std::sin(phase) * std::exp(-t / 0.009);
        seed = seed * 1664525u + 1013904223u;
        double noise = (double(seed >> 8) / double(1u << 24) * 2 - 1) * std::exp(-t / 0.0015);
        double attack = std::min(1.0, t / 0.0005);
        double release = std::min(1.0, double(n - 1 - i) / (s.rate * 0.004));
        double v = (0.62 * tone + 0.28 * noise) * attack * release;
        s.samples.push_back(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767 * 0.8)));
    }
    return s;
}

}  // namespace

void addSounds(Library& lib) { lib.addSound(click()); }

}  // namespace vm
