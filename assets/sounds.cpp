#include "assets/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vm {

namespace {

constexpr int kRate = 44100;

// One voice of a sound: a tone gliding from `fromHz` to `toHz` (exponentially) and dying away
// with time constant `decayMs`, or noise when `noise` is set; `harmonic` adds the octave for a
// brighter or a buzzier colour.
struct Voice {
    double startMs = 0, lengthMs = 100;
    double fromHz = 440, toHz = 440;
    double gain = 0.5, decayMs = 60;
    double harmonic = 0;
    bool noise = false;
};

// Mixes the voices into one sound of `lengthMs`, with a short attack and release on every voice
// so that no voice starts or ends with a click, and scales it to `peak` of full scale.
Sound synth(const char* name, double lengthMs, const std::vector<Voice>& voices, double peak = 0.8) {
    const int n = int(kRate * lengthMs / 1000);
    std::vector<double> mix(size_t(n), 0.0);
    uint32_t seed = 0x2545F491u;  // fixed, so every build makes the same noise
    for (const Voice& v : voices) {
        const int first = int(kRate * v.startMs / 1000);
        const int count = std::min(n - first, int(kRate * v.lengthMs / 1000));
        double phase = 0;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            const double f = v.fromHz * std::pow(v.toHz / v.fromHz, double(i) / count);
            phase += 2 * std::numbers::pi * f / kRate;
            double s;
            if (v.noise) {
                seed = seed * 1664525u + 1013904223u;
                s = double(seed >> 8) / double(1u << 24) * 2 - 1;
            } else {
                s = std::sin(phase) + v.harmonic * std::sin(2 * phase);
            }
            const double attack = std::min(1.0, t / 0.0008);
            const double release = std::min(1.0, double(count - 1 - i) / (kRate * 0.004));
            mix[size_t(first + i)] += v.gain * s * std::exp(-t * 1000 / v.decayMs) * attack * release;
        }
    }
    double top = 1e-9;
    for (double m : mix) top = std::max(top, std::abs(m));
    Sound s{name, kRate, {}};
    s.samples.reserve(mix.size());
    for (double m : mix) s.samples.push_back(int16_t(std::lround(std::clamp(m / top * peak, -1.0, 1.0) * 32767)));
    return s;
}

// A soft, woody click: a sine burst gliding down from 1.8 to 1.3 kHz that dies away in a few
// milliseconds, over a very short burst of noise for the tap of the finger.
Sound click() {
    return synth("Button", 50, {{.lengthMs = 50, .fromHz = 1800, .toHz = 1300, .gain = 0.62, .decayMs = 9},
                                {.lengthMs = 50, .gain = 0.28, .decayMs = 1.5, .noise = true}});
}

}  // namespace

void addSounds(Library& lib) {
    lib.addSound(click());
    lib.addSound(synth("Pickup", 260, {{.startMs = 0, .lengthMs = 140, .fromHz = 784, .toHz = 784, .gain = 0.5, .decayMs = 70, .harmonic = 0.3},
                                       {.startMs = 90, .lengthMs = 170, .fromHz = 1175, .toHz = 1175, .gain = 0.5, .decayMs = 80, .harmonic = 0.3}}));
    lib.addSound(synth("Use", 160, {{.lengthMs = 160, .fromHz = 260, .toHz = 170, .gain = 0.7, .decayMs = 45},
                                    {.lengthMs = 25, .gain = 0.35, .decayMs = 6, .noise = true}}));
    lib.addSound(synth("Right", 320, {{.lengthMs = 320, .fromHz = 1568, .toHz = 1568, .gain = 0.55, .decayMs = 110, .harmonic = 0.25},
                                      {.lengthMs = 320, .fromHz = 2349, .toHz = 2349, .gain = 0.2, .decayMs = 70}}));
    lib.addSound(synth("Wrong", 260, {{.lengthMs = 110, .fromHz = 150, .toHz = 140, .gain = 0.6, .decayMs = 200, .harmonic = 0.8},
                                      {.startMs = 140, .lengthMs = 120, .fromHz = 140, .toHz = 120, .gain = 0.6, .decayMs = 200, .harmonic = 0.8}}));
    lib.addSound(synth("Swap", 120, {{.lengthMs = 120, .fromHz = 420, .toHz = 900, .gain = 0.45, .decayMs = 90},
                                     {.lengthMs = 90, .gain = 0.18, .decayMs = 40, .noise = true}}, 0.6));
    lib.addSound(synth("Door", 700, {{.lengthMs = 520, .fromHz = 330, .toHz = 150, .gain = 0.35, .decayMs = 900, .harmonic = 0.6},
                                     {.lengthMs = 520, .gain = 0.08, .decayMs = 900, .noise = true},
                                     {.startMs = 520, .lengthMs = 180, .fromHz = 95, .toHz = 60, .gain = 0.9, .decayMs = 60},
                                     {.startMs = 520, .lengthMs = 40, .gain = 0.3, .decayMs = 10, .noise = true}}));
}

}  // namespace vm
