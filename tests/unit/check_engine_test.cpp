// The level checker's model against the real engine: seeded random action sequences chosen by
// the model are played in the game on the headless backend, through the scenario runner, and
// after every action the engine's hit flags, take flags, held items and done marks must be the
// model's. Puzzles are solved as a player would: press sequences by their answers, dials tapped
// round to their targets, tiles by a computed sequence of swaps, the maze by a route through its
// plan. Now and then an item that the model says no rule takes at that moment is dropped on the
// open view, and the engine must refuse it. A disagreement fails with the level, the seed and the
// actions played.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <sstream>

#include "app/check/explore.h"
#include "app/game_app.h"
#include "app/sim/runner.h"
#include "assets/level2/puzzles.h"
#include "packages/levels.h"
#include "platform/inspect.h"

namespace vm::test {
namespace {

using check::Action;
using check::LevelModel;
using check::State;
using K = Action::Kind;

std::string str(int n) { return std::to_string(n); }

// From the first screen to the first room of level n, as the route scenarios go.
std::string entryScript(int level) {
    std::string s = "until 6000 at root a2\nuntil 3000 visible play_btn\nad close\nframes 2\ntap play_btn\ntap next_btns\n";
    const std::string l = "L" + str(level);
    if (level > 1) s += "tap " + l + "\nwait 400\ntap level_ad/levelYes\nwait 1200\nad close\nframes 2\n";
    s += "tap " + l + "\nuntil 4000 frame Loadpan_mc 1\ntap Play_level\nwait 300\n";
    return s;
}

// The swaps that take the tiles from their start frames to their answer, breadth first over the
// orders the neighbour swaps reach.
std::vector<std::pair<int, int>> swapRoute(const NeighbourSwapRow& r) {
    using Order = std::vector<int>;
    std::map<Order, std::pair<Order, std::pair<int, int>>> from;
    std::queue<Order> q;
    q.push(r.startFrames);
    from[r.startFrames] = {{}, {0, 0}};
    while (!q.empty()) {
        Order o = q.front();
        q.pop();
        if (o == r.answerFrames) {
            std::vector<std::pair<int, int>> route;
            for (Order at = o; at != r.startFrames; at = from[at].first) route.push_back(from[at].second);
            std::reverse(route.begin(), route.end());
            return route;
        }
        for (int i = 1; i <= r.tiles; ++i)
            for (int j : r.neighbours[size_t(i - 1)]) {
                Order next = o;
                std::swap(next[size_t(i - 1)], next[size_t(j - 1)]);
                if (from.emplace(next, std::pair{o, std::pair{i, j}}).second) q.push(next);
            }
    }
    return {};
}

// The arrows that roll the maze's piece from S to G, each held until the piece meets a wall
// (passing over the goal solves it on the way): breadth first over the cells of the plan.
std::vector<std::pair<int, int>> mazeRoute(const art::MazeArt& m) {
    const auto& p = m.plan;
    const int rows = int(p.size()) / 2, cols = int(p[0].size()) / 3;
    auto wallAbove = [&](int c, int r) { return p[size_t(2 * r)].substr(size_t(3 * c + 1), 2) == "--"; };
    auto wallLeft = [&](int c, int r) { return p[size_t(2 * r + 1)][size_t(3 * c)] == '|'; };
    auto mark = [&](int c, int r) { return p[size_t(2 * r + 1)].substr(size_t(3 * c + 1), 2); };
    std::pair<int, int> start, goal;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (mark(c, r).find('S') != std::string::npos) start = {c, r};
            if (mark(c, r).find('G') != std::string::npos) goal = {c, r};
        }
    // Arrow k of the maze row moves right, down, left or up.
    const int dc[5] = {0, 1, 0, -1, 0}, dr[5] = {0, 0, 1, 0, -1};
    auto open = [&](int c, int r, int dir) {
        switch (dir) {
            case 1: return c + 1 < cols && !wallLeft(c + 1, r);
            case 2: return r + 1 < rows && !wallAbove(c, r + 1);
            case 3: return c > 0 && !wallLeft(c, r);
            case 4: return r > 0 && !wallAbove(c, r);
        }
        return false;
    };
    std::map<std::pair<int, int>, std::pair<std::pair<int, int>, std::pair<int, int>>> from;  // cell: previous, arrow + cells
    std::queue<std::pair<int, int>> q;
    q.push(start);
    from[start] = {start, {0, 0}};
    while (!q.empty()) {
        auto at = q.front();
        q.pop();
        for (int k = 1; k <= 4; ++k) {
            const int dir = MazeRow{}.directions[size_t(k - 1)];
            auto to = at;
            int cells = 0;
            while (open(to.first, to.second, dir) && to != goal) to = {to.first + dc[dir], to.second + dr[dir]}, ++cells;
            if (!cells || from.count(to)) continue;
            from[to] = {at, {k, cells}};
            if (to == goal) {
                std::vector<std::pair<int, int>> route;
                for (auto c = goal; c != start; c = from[c].first) route.push_back(from[c].second);
                std::reverse(route.begin(), route.end());
                return route;
            }
            q.push(to);
        }
    }
    return {};
}

// The game on the headless backend, driven through the scenario runner.
class Game {
public:
    Game(const AppDefinition& def, const std::string& folder, int level)
        : scenario_(def, options_, folder, log_) {
        run(entryScript(level));
    }

    // Runs scenario lines in the app; false with the runner's output when one failed.
    bool run(const std::string& text) {
        const size_t mark = log_.str().size();
        sim::Tally t = scenario_.resume(sim::parseScript(text, "check"));
        if (t.failed == 0) return true;
        error_ = log_.str().substr(mark);
        return false;
    }
    const std::string& error() const { return error_; }
    std::string output() const { return log_.str(); }
    Inspectable* inspect() { return dynamic_cast<Inspectable*>(scenario_.app().game()); }
    Clip root() { return scenario_.app().runtime().stage().root(); }

private:
    sim::Options options_;
    std::ostringstream log_;
    sim::Scenario scenario_;
    std::string error_;
};

// Plays model actions in the game, as a player would.
class Player {
public:
    Player(const LevelModel& model, Game& game) : m_(model), g_(game) {}

    // Plays a in s; false when the game refused a line.
    bool play(const State& s, const Action& a) {
        switch (a.kind) {
            case K::Walk:  // the rooms lie in a row, Right leading on
                return run(std::string("tap ") + (a.room > s.room ? "RightBtn" : "LeftBtn") + "\n" + kSettle);
            case K::Open:
                return tapUntil("m" + str(a.zoom), [&] { return g_.inspect()->levelField("GME_TOPCOUNT") == str(a.zoom); });
            case K::Down: return run("tap DownBtn\n" + kSettle);
            case K::EnterSubView:
            case K::Tap: return run("tap m" + str(s.view) + "_1/clickmc\n" + kSettle);
            case K::Solve: return run(solve(a.zoom) + kSettle);
            case K::Take: {
                std::string path = "obj" + str(a.item) + "_0";
                if (!a.zoom && !a.page && !isPickup(s.room, a.item))  // lying on a closed spot's picture
                    for (const ZoomRow& z : m_.data().zoomRows)
                        if (m_.roomOf(z.zoom) == s.room && sim::resolvePath(g_.root(), "m" + str(z.zoom) + "_2/" + path))
                            path = "m" + str(z.zoom) + "_2/" + path;
                return tapUntil(path, [&] { return g_.inspect()->taken(a.item).value_or(false); });
            }
            case K::Drop: {
                const std::string target = a.page ? "in_" + str(a.page) : a.onSpot ? "m" + str(a.zoom) : "m" + str(a.zoom) + "_1";
                return run(scrollTo(a.item) + "drag CONT_MC/md" + str(a.item) + " " + target + "/hitMc\n" + kSettle);
            }
            case K::Examine: return run(scrollTo(a.item) + "tap CONT_MC/md" + str(a.item) + "\n" + kSettle);
            case K::TapPage: return run("tap in_" + str(a.page) + "/clickmc\n" + kSettle);
            case K::CloseWindow: return run("tap CloseBtn\n" + kSettle);
        }
        return false;
    }
    // An item the model says no rule takes now, dropped on the open view's (or page's) hit area:
    // the engine must refuse it too. Returns what was tried, "" when there was nothing to try.
    std::string refusedDrop(const State& s, unsigned pick) {
        if (!s.view && !s.page) return "";
        std::vector<Action> all;
        m_.actions(s, all);
        std::vector<int> items;
        for (int n = 1; n <= m_.data().items; ++n) {
            if (!s.isHeld(n) || (s.hidden >> n & 1) || m_.pageOfItem(n)) continue;
            if (std::none_of(all.begin(), all.end(), [n](const Action& a) { return a.kind == K::Drop && a.item == n; }))
                items.push_back(n);
        }
        const std::string target = s.page ? "in_" + str(s.page) + "/hitMc" : "m" + str(s.view) + "_1/hitMc";
        if (items.empty() || !sim::resolvePath(g_.root(), target)) return "";
        const int n = items[pick % items.size()];
        if (!run(scrollTo(n) + "drag CONT_MC/md" + str(n) + " " + target + "\n" + kSettle)) return "";
        return "item " + str(n) + " on " + target + ", which no rule takes now";
    }
    const std::string& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    static inline const std::string kSettle = "wait 900\nuntil 6000 input on\nwait 300\nuntil 6000 input on\n";

    bool run(const std::string& text) {
        lines_ += text;
        return g_.run(text);
    }

    // Taps the middle of the clip at path, and where that misses (a look drawn with a hole in its
    // middle, a pick-up reaching under the banner), points across it clear of the buttons, until
    // done() holds.
    bool tapUntil(const std::string& path, const std::function<bool()>& done) {
        if (!run("tap " + path + "\n" + kSettle)) return false;
        if (done()) return true;
        const Clip c = sim::resolvePath(g_.root(), path);
        const Rect b = c.stageBounds();
        std::vector<Rect> avoid;
        for (const char* hud : {"DownBtn", "RightBtn", "LeftBtn", "CloseBtn", "PAN_MC"})
            if (Clip h = sim::resolvePath(g_.root(), hud); h.visibleOnStage()) avoid.push_back(h.stageBounds());
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j) {
                const Point p{b.x + b.w * i / 8, b.y + b.h * j / 8};
                if (p.y > 420 || std::any_of(avoid.begin(), avoid.end(), [&](const Rect& r) { return r.contains(p); })) continue;
                if (!run("tapxy " + str(int(p.x)) + " " + str(int(p.y)) + "\n" + kSettle)) return false;
                if (done()) return true;
                // A miss that opened another view: back out of it.
                const auto top = g_.inspect()->levelField("GME_TOPCOUNT");
                if (top && *top != "0" && path.find('_') == std::string::npos && !run("tap DownBtn\n" + kSettle)) return false;
            }
        return true;  // the comparison that follows says what did not happen
    }

    bool isPickup(int room, int item) const {
        const auto& p = m_.data().rooms[size_t(room)].pickups;
        return std::find(p.begin(), p.end(), item) != p.end();
    }

    // The panel shows five slots at a time; each arrow moves it by five.
    std::string scrollTo(int item) {
        const auto held = g_.inspect()->held().value_or(std::vector<int>{});
        const int page = int(std::find(held.begin(), held.end(), item) - held.begin()) / 5;
        const int shown = int(-sim::resolvePath(g_.root(), "CONT_MC").y() / 399 + 0.5);
        std::string s;
        for (int i = shown; i < page; ++i) s += "tap Up_Arr\nuntil 3000 input on\n";
        for (int i = shown; i > page; --i) s += "tap Down_Arr\nuntil 3000 input on\n";
        return s;
    }

    std::string solve(int zoom) const {
        const PuzzleRows& p = m_.data().puzzles;
        const std::string in = "m" + str(zoom) + "_1/";
        std::string s;
        for (const auto& r : p.pressSequences)
            if (r.zoom == zoom) {
                for (int k : r.answer) s += "tap " + in + "c" + str(k) + "\nuntil 3000 input on\n";
                return s;
            }
        for (const auto& r : p.dials)
            if (r.zoom == zoom) {
                for (int k = 1; k <= r.dials; ++k)
                    for (int f = 1; f < r.targets[size_t(k - 1)]; ++f) s += "tap " + in + "c" + str(k) + "\n";
                return s;
            }
        for (const auto& r : p.swaps)
            if (r.zoom == zoom) {
                for (auto [i, j] : swapRoute(r))
                    s += "tap " + in + "m" + str(i) + "\ntap " + in + "m" + str(j) + "\nwait 600\nuntil 3000 input on\n";
                return s;
            }
        for (const auto& r : p.orderedClicks)
            if (r.zoom == zoom) {
                for (int i = 0; i < r.presses(); ++i) s += "tap " + in + "c" + str(r.order[size_t(i)]) + "\nuntil 3000 input on\n";
                return s;
            }
        for (const auto& r : p.mazes)
            if (r.zoom == zoom) {
                s += "wait 200\ntap " + in + "BoxMc/ObjectMc\n";
                for (auto [k, cells] : mazeRoute(art::glasshouse::fountainMaze()))
                    s += "press " + in + "BoxMc/r" + str(k) + "\nframes " + str(cells * 12 + 8) + "\nrelease\n";
                return s;
            }
        return s;
    }

    const LevelModel& m_;
    Game& g_;
    std::string lines_;
};

// What differs between the engine and the model, or "".
std::string differences(Inspectable& e, const LevelData& d, const State& s) {
    std::string out;
    for (int h = 1; h <= d.hits; ++h)
        if (e.hit(h).value_or(false) != s.hit(h)) out += " hit " + str(h) + (s.hit(h) ? " clear" : " set");
    for (int n = 1; n <= d.items; ++n)
        if (e.taken(n).value_or(false) != s.isTaken(n)) out += " taken " + str(n) + (s.isTaken(n) ? " clear" : " set");
    for (int z = 1; z <= d.zooms; ++z)
        if (e.done(z).value_or(false) != s.isDone(z)) out += " done " + str(z) + (s.isDone(z) ? " clear" : " set");
    std::vector<int> held = e.held().value_or(std::vector<int>{}), want;
    std::sort(held.begin(), held.end());
    for (int n = 1; n <= d.items; ++n)
        if (s.isHeld(n)) want.push_back(n);
    auto text = [](const std::vector<int>& v) {
        std::string t;
        for (int n : v) t += " " + std::to_string(n);
        return t.empty() ? std::string(" none") : t;
    };
    if (held != want) out += " held" + text(held) + " where the model holds" + text(want);
    return out;
}

// One seeded sequence: a prefix of the shortest way through (of random length), then actions
// chosen at random among those the model allows, those that change flags or items preferred.
std::vector<Action> chooseActions(const LevelModel& model, const check::Path& shortest, unsigned seed, int extra) {
    std::mt19937 rng(seed);
    std::vector<Action> chosen(shortest.begin(), shortest.begin() + long(std::uniform_int_distribution<size_t>(0, shortest.size())(rng)));
    State s = model.start();
    for (const Action& a : chosen) s = model.apply(s, a);
    for (int i = 0; i < extra && !model.finished(s); ++i) {
        std::vector<Action> all, progress;
        model.actions(s, all);
        for (const Action& a : all) {
            State t = model.apply(s, a);
            if (t.hits != s.hits || t.taken != s.taken || t.held != s.held) progress.push_back(a);
        }
        const auto& pool = !progress.empty() && rng() % 4 != 0 ? progress : all;
        const Action a = pool[rng() % pool.size()];
        chosen.push_back(a);
        s = model.apply(s, a);
    }
    return chosen;
}

class CheckerAgainstEngine : public ::testing::TestWithParam<int> {};

TEST_P(CheckerAgainstEngine, EveryActionLeavesTheEngineWhereTheModelSays) {
    const int level = GetParam();
    const LevelEntry* entry = levelEntry(level);
    ASSERT_NE(entry, nullptr);
    const LevelModel model(entry->data());
    ASSERT_TRUE(model.problems().empty());
    const check::Report report = check::explore(model);
    const AppDefinition def = gameApp();
    std::string pattern = (std::filesystem::temp_directory_path() / "vellmora-check-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const int sequences = VM_CHECK_SEQUENCES;
    long played = 0, refused = 0;
    std::set<int> solved;
    for (int seed = 1; seed <= sequences; ++seed) {
        const std::vector<Action> actions = chooseActions(model, report.shortestFinish, unsigned(seed * 7919 + level), 12);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Game game(def, folder.string(), level);
        ASSERT_TRUE(game.error().empty()) << game.error();
        Player player(model, game);
        State s = model.start();
        std::string trail, script;
        std::mt19937 probe{unsigned(seed)};
        auto trace = [&] { return "level " + str(level) + ", seed " + str(seed) + ", after:\n" + trail; };
        ASSERT_EQ(differences(*game.inspect(), entry->data(), s), "") << trace();
        for (size_t i = 0; i < actions.size(); ++i) {
            const Action& a = actions[i];
            trail += "    " + str(int(i + 1)) + ". " + check::describe(a) + "\n";
            ++played;
            if (a.kind == K::Solve) solved.insert(a.zoom);
            player.clear();
            const bool done = player.play(s, a);
            script += "# " + check::describe(a) + "\n" + player.lines();
            // VM_CHECK_REPLAY=FILE keeps the sequence played so far as a scenario vellmora-sim replays.
            if (const char* replay = getenv("VM_CHECK_REPLAY")) std::ofstream(replay) << entryScript(level) << script;
            const std::string lines = player.lines();
            ASSERT_TRUE(done) << trace() << "played as:\n" << lines << game.error();
            s = model.apply(s, a);
            if (model.finished(s)) {
                // The door has opened: the level ends, and on its final page its tables are new.
                const bool ended = game.inspect()->hit(entry->data().door.completeFlag).value_or(false) ||
                                   sim::resolvePath(game.root(), "MainGameMc" + str(level)).currentLabel() == "FinalPage";
                ASSERT_TRUE(ended) << trace();
                break;
            }
            ASSERT_EQ(differences(*game.inspect(), entry->data(), s), "") << trace() << "the last played as:\n" << lines;
            if (probe() % 3 == 0) {
                player.clear();
                const std::string tried = player.refusedDrop(s, probe());
                if (tried.empty()) continue;
                ++refused;
                trail += "       and then " + tried + "\n";
                script += "# refused: " + tried + "\n" + player.lines();
                ASSERT_EQ(differences(*game.inspect(), entry->data(), s), "") << trace() << "the last played as:\n" << player.lines();
            }
        }
    }
    std::filesystem::remove_all(folder);
    std::string puzzles;
    for (int z : solved) puzzles += " " + str(z);
    std::cout << "level " << level << ": " << sequences << " sequences, " << played << " actions and " << refused
              << " drops refused, the puzzles of zoom views" << puzzles << " solved\n";
    EXPECT_EQ(solved.size(), model.puzzles().size()) << "every puzzle is solved in some sequence";
}

INSTANTIATE_TEST_SUITE_P(Levels, CheckerAgainstEngine, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace vm::test
