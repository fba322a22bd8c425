#pragma once
// The game's own screens, reached by playing the game on the headless backend: the play page,
// the level select, every room of every level that has content, and a close-up with a puzzle.
// Each frame keeps its app alive, so its display tree can be drawn again and again.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/runner.h"
#include "platform/display/stage.h"

namespace vm::bench {

class RealFrame {
public:
    RealFrame(std::string name, const std::string& script);
    ~RealFrame();

    const std::string& name() const { return name_; }
    // False when the script could not reach the screen (a level without content yet).
    bool reached() const { return reached_; }
    const Stage& stage() { return scenario_->app().runtime().stage(); }

private:
    std::string name_;
    std::string folder_;
    std::ostringstream log_;  // what the scenario printed
    std::unique_ptr<sim::Scenario> scenario_;
    bool reached_ = false;
};

// Every screen the benchmarks draw, in a fixed order; screens that cannot be reached are left out
// (and named on standard error).
std::vector<std::unique_ptr<RealFrame>> realFrames();

}  // namespace vm::bench
