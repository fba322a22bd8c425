#pragma once
// The debug log: one text line per call.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace vm {

class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void line(std::string_view text) = 0;
};

// Keeps the last lines for tests and the scenario runner, at most `keep` of them so that a long
// session stays within bounds; optionally echoes every line to standard error.
class BufferLog : public DebugLog {
public:
    static constexpr size_t kKeep = 10000;
    explicit BufferLog(bool echo = true, size_t keep = kKeep) : echo_(echo), keep_(keep ? keep : 1) {}
    void line(std::string_view text) override;
    const std::deque<std::string>& lines() const { return lines_; }
    // Lines logged in all, the ones no longer kept included.
    size_t total() const { return dropped_ + lines_.size(); }
    void setEcho(bool on) { echo_ = on; }

private:
    bool echo_;
    size_t keep_;
    size_t dropped_ = 0;
    std::deque<std::string> lines_;
};

}  // namespace vm
