#pragma once
// The debug log: one text line per call.
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void line(std::string_view text) = 0;
};

// Keeps every line for tests and the scenario runner; optionally echoes to standard error.
class BufferLog : public DebugLog {
public:
    explicit BufferLog(bool echo = true) : echo_(echo) {}
    void line(std::string_view text) override;
    const std::vector<std::string>& lines() const { return lines_; }
    void setEcho(bool on) { echo_ = on; }

private:
    bool echo_;
    std::vector<std::string> lines_;
};

}  // namespace vm
