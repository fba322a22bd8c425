/*
 * Hands each play to the page as samples, with an id that stays the same per sound.
 */
#include "platform/backends/web/web_sound.h"

#include "platform/backends/web/web_bridge.h"

namespace vm {

void WebSound::play(std::string_view name) {
    const Sound* s = lib_.sound(name);
    if (!s || s->samples.empty() || s->rate <= 0) return;
    // The id is the map's size at the sound's first play: 0, then 1, then 2.
    auto it = ids_.try_emplace(s, int(ids_.size())).first;
    vm_web_sound_play(it->second, reinterpret_cast<const short*>(s->samples.data()), int(s->samples.size()), s->rate);
}

void WebSound::stopAll() { vm_web_sound_stop_all(); }

}  // namespace vm
