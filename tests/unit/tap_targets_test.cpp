// Every tap target of a level is at least 44 by 44 stage pixels where a finger meets it: the
// level's scenarios are played in the game, and after each step with the input on, every clip of
// the level that shows a hand and answers a tap or a press is measured by hit-testing the stage
// over its bounds. Its size is the longest row and the longest column of points where a tap
// reaches it (through whatever lies over it: a neighbour that covers part of it takes those
// points away). A target is kept per look (the label it stands on) at its roomiest moment, so a
// dialog passing over it does not count against it, but a look that is small in every state does;
// once a look has been roomy enough it is not measured again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/sim/runner.h"
#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace vm::test {
namespace {

constexpr double kLeast = 44;  // a fingertip, in stage pixels at 800 by 480

struct TargetCase {
    int level;
    std::vector<std::string> scenarios;  // in tests/scenarios
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << "level " << c.level; }

// A target's measure: the longest reachable row and column, and where it lay then.
struct Size {
    double w = 0, h = 0;
    Rect bounds;
    double least() const { return std::min(w, h); }
};

bool tappable(const Node& n) {
    if (!n.handCursor) return false;
    return std::any_of(n.listeners.begin(), n.listeners.end(),
                       [](const Listener& l) { return l.type == PointerType::Tap || l.type == PointerType::Press; });
}

// The clips of `root` that a player can tap now, with their paths below it.
void collect(Node& n, const std::string& path, std::vector<std::pair<std::string, Clip>>& out) {
    if (!n.attached || !n.visible || !n.inputEnabled) return;
    if (!n.isText() && tappable(n)) out.push_back({path, Clip(n.shared_from_this())});
    for (auto& c : n.children) collect(*c, path.empty() ? c->name : path + "/" + c->name, out);
}

bool reaches(const Stage& stage, Point p, const Clip& target) {
    for (Clip h = stage.hitTest(p); h; h = h.parent())
        if (h == target) return true;
    return false;
}

// Hit-tests the target's bounds on the stage on a grid (finer for narrow targets) and measures the
// longest runs of points where a tap reaches it.
Size measure(const Stage& stage, const Clip& target) {
    Size s;
    s.bounds = target.stageBounds().intersection({0, 0, 800, 480});
    if (s.bounds.empty()) return s;
    const double narrow = std::min(s.bounds.w, s.bounds.h), step = narrow < 60 ? 1 : narrow < 120 ? 2 : 4;
    const int cols = std::max(1, int(s.bounds.w / step)), rows = std::max(1, int(s.bounds.h / step));
    std::vector<char> hit(size_t(cols * rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            hit[size_t(r * cols + c)] = reaches(stage, {s.bounds.x + (c + 0.5) * step, s.bounds.y + (r + 0.5) * step}, target);
    int bestRow = 0, bestCol = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0, run = 0; c < cols; ++c) bestRow = std::max(bestRow, run = hit[size_t(r * cols + c)] ? run + 1 : 0);
    for (int c = 0; c < cols; ++c)
        for (int r = 0, run = 0; r < rows; ++r) bestCol = std::max(bestCol, run = hit[size_t(r * cols + c)] ? run + 1 : 0);
    s.w = bestRow * step;
    s.h = bestCol * step;
    return s;
}

// What the tree shows, as far as taps go: a step that changes none of it needs no new measure.
void fingerprint(const Node& n, std::string& out) {
    if (!n.attached || !n.visible) return;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s:%d:%.1f:%.1f:%.3f:%.3f:%d:%d:%zu;", n.name.c_str(), n.frame, n.x, n.y, n.scaleX,
                  n.scaleY, n.inputEnabled, n.handCursor, n.listeners.size());
    out += buf;
    for (const auto& c : n.children) fingerprint(*c, out);
}

class TapTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TapTargets, EveryTargetOfTheLevelTakesAFingertip) {
    const TargetCase& tc = GetParam();
    const AppDefinition def = gameApp();
    std::map<std::string, Size> targets;  // "path @label" -> its roomiest measure
    for (const std::string& file : tc.scenarios) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(VM_SOURCE_DIR) + "/tests/scenarios/" + file);
        ASSERT_TRUE(in) << "cannot read " << file;
        std::stringstream text;
        text << in.rdbuf();
        const sim::Script script = sim::parseScript(text.str(), file);
        ASSERT_FALSE(script.error) << script.error->reason;
        sim::Options options;
        std::ostringstream log;
        sim::TempFolder store;
        sim::Scenario play(def, options, store.path(), log);
        play.begin();
        std::string last;
        for (const sim::Command& c : script.commands) {
            ASSERT_TRUE(play.perform(c)) << file << ":" << c.line << ": " << log.str();
            if (c.action == sim::Action::Expect || c.action == sim::Action::Screenshot) continue;
            Stage& stage = play.app().runtime().stage();
            Clip root = stage.root();
            Clip level = root.find("MainGameMc" + std::to_string(tc.level));
            if (!root.inputEnabled() || !level || !level.visibleOnStage()) continue;
            std::string now;
            for (const auto& layer : stage.layers())  // the root, and what the platform draws above it
                if (layer) fingerprint(*layer, now);
            if (now == last) continue;
            last = now;
            std::vector<std::pair<std::string, Clip>> found;
            collect(*level.node(), "", found);
            for (const auto& [path, clip] : found) {
                Size& best = targets[path + " @" + clip.currentLabel()];
                if (best.least() >= kLeast) continue;  // it has been roomy enough already
                const Size s = measure(stage, clip);
                if (s.least() > best.least()) best = s;
            }
        }
    }
    std::erase_if(targets, [](const auto& t) { return t.second.least() == 0; });  // never uncovered
    ASSERT_FALSE(targets.empty()) << "no tap target found";
    int small = 0;
    for (const auto& [name, s] : targets) {
        const bool ok = s.w >= kLeast && s.h >= kLeast;
        small += !ok;
        std::printf("%s %-44s %4.0f x %-4.0f at %.0f,%.0f\n", ok ? "  " : "!!", name.c_str(), s.w, s.h, s.bounds.x, s.bounds.y);
        EXPECT_TRUE(ok) << name << " is " << s.w << " by " << s.h << " where a tap reaches it (bounds at " << s.bounds.x
                        << "," << s.bounds.y << " " << s.bounds.w << " by " << s.bounds.h << ")";
    }
    std::printf("level %d: %zu targets, %d under %.0f by %.0f\n", tc.level, targets.size(), small, kLeast, kLeast);
}

const TargetCase kCases[] = {
    {1, {"level1_route.scn", "level1_edges.scn", "level1_interrupted.scn", "level1_connection.scn"}},
    {2, {"level2_route.scn", "level2_edges.scn", "level2_continue.scn"}},
    {3, {"level3_route.scn", "level3_edges.scn", "level3_continue.scn"}},
};

INSTANTIATE_TEST_SUITE_P(Levels, TapTargets, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace vm::test
