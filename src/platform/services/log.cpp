/*
 * Appends each line to a bounded queue, dropping and counting the oldest when full, and optionally
 * echoes it.
 */
#include "platform/services/log.h"

#include <cstdio>

namespace vm {

void BufferLog::line(std::string_view text) {
    if (lines_.size() == keep_) {
        lines_.pop_front();
        ++dropped_;
    }
    lines_.emplace_back(text);
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace vm
