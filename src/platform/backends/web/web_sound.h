#pragma once
// Sound through the page's Web Audio: every play is a new voice, stop all silences them. Until
// the player's first tap or key unlocks audio (as browsers require), plays make no sound.
#include <map>
#include <string>

#include "platform/services/sound.h"

namespace vm {

class WebSound : public SoundService {
public:
    explicit WebSound(const Library& lib) : lib_(lib) {}
    void play(std::string_view name) override;
    void stopAll() override;

private:
    const Library& lib_;
    std::map<const Sound*, int> ids_;  // the page keeps each sound's samples under its id
};

}  // namespace vm
