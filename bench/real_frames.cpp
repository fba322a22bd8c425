/*
 * Plays text scripts through the simulator to bring the game to a list of screens, and hands back
 * those it reached. Scripts grow by appending: the play page leads to the level select, that to a
 * level's first room, and that to the rooms further right. Each script runs in a scenario and
 * temporary folder of its own, and both last as long as the frame.
 */
#include "real_frames.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/game_app.h"

namespace vm::bench {

namespace {

const AppDefinition& definition() {
    static const AppDefinition def = gameApp();
    return def;
}

const std::string kPlayPage =
    "until 6000 at root a2\n"
    "until 3000 visible play_btn\n"
    "ad close\n"
    "frames 2\n";
// Must stay below kPlayPage: strings in one file are initialized in the order of their
// definitions.
const std::string kLevelSelect = kPlayPage +
    "tap play_btn\n"
    "tap next_btns\n"
    "expect at root a4\n";

// Into level n's first room; levels after the first are unlocked by watching the video.
std::string enterLevel(int n) {
    const std::string button = "L" + std::to_string(n);
    std::string s = kLevelSelect;
    if (n > 1)
        s += "tap " + button + "\ntap level_ad/levelYes\nwait 1500\nad close\nframes 2\nuntil 3000 input on\n";
    s += "tap " + button +
         "\n"
         "until 4000 frame Loadpan_mc 1\n"
         "tap Play_level\n"
         "wait 300\n"
         "expect visible RightBtn\n";
    return s;
}

// Each tap moves one room on, so room(2, 3) taps RightBtn twice and then expects MainGameMc2 at
// a3.
std::string room(int level, int r) {
    std::string s = enterLevel(level);
    for (int i = 1; i < r; ++i) s += "tap RightBtn\nwait 300\n";
    return s + "expect at MainGameMc" + std::to_string(level) + " a" + std::to_string(r) + "\n";
}

}  // namespace

RealFrame::RealFrame(std::string name, const std::string& script)
    : name_(std::move(name)),
      folder_((std::filesystem::temp_directory_path() / ("vellmora-frame-" + name_)).string()) {
    // The path depends on the name alone, so leftovers of an interrupted run are cleared first,
    // and two live frames must not share a name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    static const sim::Options options;
    scenario_ = std::make_unique<sim::Scenario>(definition(), options, folder_, log_);
    sim::Tally t = scenario_->run(sim::parseScript(script, name_ + ".scn"));
    reached_ = t.failed == 0 && !scenario_->app().exited();
}

RealFrame::~RealFrame() {
    // Left to member destruction, the scenario would outlive the folder it was given.
    scenario_.reset();
    std::filesystem::remove_all(folder_);
}

std::vector<std::unique_ptr<RealFrame>> realFrames() {
    std::vector<std::pair<std::string, std::string>> wanted = {{"play_page", kPlayPage},
                                                               {"level_select", kLevelSelect}};
    for (int level = 1; level <= 3; ++level)
        for (int r = 1; r <= 4; ++r)
            wanted.push_back({"level" + std::to_string(level) + "_room" + std::to_string(r), room(level, r)});
    // The swap puzzle of level 1's first room, open.
    wanted.push_back({"level1_swap_puzzle", room(1, 1) + "tap m5\ntap m5_1/clickmc\nwait 300\nexpect visible m5_1/m1\n"});

    std::vector<std::unique_ptr<RealFrame>> frames;
    for (auto& [name, script] : wanted) {
        auto f = std::make_unique<RealFrame>(name, script);
        if (f->reached()) frames.push_back(std::move(f));
        else std::fprintf(stderr, "(%s cannot be reached yet: left out)\n", name.c_str());
    }
    return frames;
}

}  // namespace vm::bench
