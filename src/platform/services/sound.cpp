/*
 * Counts requests per name for sounds the library holds; a name never counted, including one
 * without an asset, reads as 0.
 */
#include "platform/services/sound.h"

namespace vm {

void RecordingSound::play(std::string_view name) {
    if (!lib_.sound(name)) return;  // no asset: nothing plays
    auto it = plays_.find(name);
    if (it == plays_.end()) it = plays_.emplace(std::string(name), 0).first;
    ++it->second;
}

int RecordingSound::played(std::string_view name) const {
    auto it = plays_.find(name);
    return it == plays_.end() ? 0 : it->second;
}

}  // namespace vm
