#pragma once
// Sound: play a library sound by name (each call a new playback), stop all. A name without an
// asset plays nothing.
#include <map>
#include <string>
#include <string_view>

#include "platform/display/symbol.h"

namespace vm {

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(std::string_view name) = 0;
    virtual void stopAll() = 0;
};

// Counts playbacks by name without making a sound (tests, the headless backend).
class RecordingSound : public SoundService {
public:
    explicit RecordingSound(const Library& lib) : lib_(lib) {}
    void play(std::string_view name) override;
    void stopAll() override { ++stops_; }
    int played(std::string_view name) const;
    int stops() const { return stops_; }

private:
    const Library& lib_;
    std::map<std::string, int, std::less<>> plays_;
    int stops_ = 0;
};

}  // namespace vm
