#pragma once
// The external browser: opens a web address with the system's handler.
#include <string>
#include <vector>

namespace vm {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;
};

class RecordingBrowser : public Browser {
public:
    void open(const std::string& url) override { opened_.push_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

// Only http and https addresses are handed to the system, so a setting cannot start a program.
bool isWebAddress(const std::string& url);

// An address of one of the pages that ship with the game, relative to where they are installed
// ("privacy.html", "walkthrough/level-1.html"): path segments of [A-Za-z0-9_.-], none empty, "."
// or "..", so it can never leave that folder. A backend opens it from its copy of the pages.
bool isPageAddress(const std::string& address);

}  // namespace vm
