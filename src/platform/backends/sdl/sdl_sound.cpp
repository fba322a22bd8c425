/*
 * Mixes the sounding voices into one mono 16-bit stream. play() queues a voice on the caller's
 * thread, and SDL's audio callback later sums the voices, advances them and drops the finished
 * ones. Both sides touch voices_, so play() and stopAll() hold the device lock, which SDL also
 * holds around the callback.
 */
#include "platform/backends/sdl/sdl_sound.h"

#include <algorithm>

namespace vm {

SdlSound::SdlSound(const Library& lib) : lib_(lib) {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlSound::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_) {
        // Set before the device is unpaused, because mix() divides by it on the audio thread.
        rate_ = have.freq;
        SDL_PauseAudioDevice(device_, 0);
    }
}

SdlSound::~SdlSound() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlSound::play(std::string_view name) {
    const Sound* s = lib_.sound(name);
    if (!s || !device_ || s->samples.empty()) return;
    SDL_LockAudioDevice(device_);
    // With 32 voices sounding, a further play is dropped.
    if (voices_.size() < 32) voices_.push_back({s, 0});
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::stopAll() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    voices_.clear();
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::callback(void* self, Uint8* stream, int len) {
    static_cast<SdlSound*>(self)->mix(reinterpret_cast<int16_t*>(stream), len / 2);
}

void SdlSound::mix(int16_t* out, int samples) {
    for (int i = 0; i < samples; ++i) {
        int acc = 0;
        for (auto& v : voices_) {
            // Sounds recorded at another rate are stepped through at the device's rate.
            size_t at = v.pos * size_t(v.sound->rate) / size_t(rate_);
            // A sound at rate 22050 on a 44100 device gives samples 0, 0, 1, 1 for pos 0 to 3.
            if (at < v.sound->samples.size()) acc += v.sound->samples[at];
            ++v.pos;
        }
        out[i] = int16_t(std::clamp(acc, -32768, 32767));
    }
    std::erase_if(voices_, [this](const Voice& v) {
        return v.pos * size_t(v.sound->rate) / size_t(rate_) >= v.sound->samples.size();
    });
}

}  // namespace vm
