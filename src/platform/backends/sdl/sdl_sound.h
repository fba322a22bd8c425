#pragma once
// Sound through an SDL audio device: every play is a new voice, voices are mixed, stop all
// silences them. Without an audio device it plays nothing.
#include <SDL.h>

#include <vector>

#include "platform/services/sound.h"

namespace vm {

class SdlSound : public SoundService {
public:
    explicit SdlSound(const Library& lib);
    ~SdlSound() override;
    void play(std::string_view name) override;
    void stopAll() override;

private:
    static void callback(void* self, Uint8* stream, int len);
    void mix(int16_t* out, int samples);

    struct Voice {
        const Sound* sound;
        size_t pos;
    };
    const Library& lib_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
    std::vector<Voice> voices_;  // guarded by the device lock
};

}  // namespace vm
