/*
 * Explores the states a level can reach from its start and reports what it finds. The forward pass
 * numbers each new state as it appears, keeping the move that led there and the edges between
 * states. A backward pass over those edges then marks the states that can still finish, and the
 * later scans use the same numbering for dead ends, unused content and locks with partly read
 * clues. Both passes must be complete before dead states can be counted. Printing works from the
 * finished report alone.
 */
#include "app/check/explore.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <unordered_map>
#include <unordered_set>

namespace vm::check {

namespace {

// One step of the search: a single action, or an opening with the action done inside the view. The
// second action means something only when two is set.
struct Edge {
    Action first, second;
    bool two = false;
};

// Every reachable state with the move that first reached it.
struct Graph {
    // The states, parent and via vectors run in parallel, indexed by state number. The start has
    // parent -1, which is where a path walk stops.
    std::vector<State> states;
    std::vector<int> parent;
    std::vector<Edge> via;
    std::vector<std::pair<int, int>> edges;  // from, to

    Path pathTo(int i) const {
        Path p;
        for (; parent[size_t(i)] >= 0; i = parent[size_t(i)]) {
            const Edge& e = via[size_t(i)];
            // The walk runs from the end back to the start, so the second action goes in before
            // the first; the final reverse puts both right.
            if (e.two) p.push_back(e.second);
            p.push_back(e.first);
        }
        std::reverse(p.begin(), p.end());
        return p;
    }
};

std::vector<int> bitsNever(uint64_t seen, int last) {
    std::vector<int> out;
    // Bit 0 stands for no number and is skipped. The limit of 63 keeps the shift within the 64-bit
    // word even when the level declares more.
    for (int i = 1; i <= last && i < 64; ++i)
        if (!(seen >> i & 1)) out.push_back(i);
    return out;
}

void numbers(std::ostream& out, const char* what, const std::vector<int>& v) {
    out << "  " << what << ":";
    if (v.empty()) out << " none";
    for (int n : v) out << " " << n;
    out << "\n";
}

}  // namespace

std::string pathText(const Path& p) {
    std::string s;
    for (size_t i = 0; i < p.size(); ++i) s += "    " + std::to_string(i + 1) + ". " + describe(p[i]) + "\n";
    return s;
}

Report explore(const LevelModel& model) {
    const auto began = std::chrono::steady_clock::now();
    const LevelData& d = model.data();
    Report r;
    r.level = d.level;
    r.problems = model.problems();

    Graph g;
    std::unordered_map<State, int, StateHash> index;
    auto add = [&](const State& s, int parent, const Edge& e) {
        // The number offered is the next free one. If the state is already known, emplace keeps
        // the old entry, so the first parent found stays and the three vectors grow only for new
        // states.
        auto [it, fresh] = index.emplace(s, int(g.states.size()));
        if (fresh) {
            g.states.push_back(s);
            g.parent.push_back(parent);
            g.via.push_back(e);
        }
        return it->second;
    };
    add(model.start(), -1, {});
    uint64_t used = 0, droppedFlags = 0;
    std::vector<Move> moves;
    for (size_t i = 0; i < g.states.size(); ++i) {
        // A copy, not a reference: add may grow the states vector and move its storage while this
        // state is still being read.
        const State s = g.states[i];
        moves.clear();
        model.moves(s, moves);
        for (const Move& m : moves) {
            for (const Action* a : {&m.first, m.two ? &m.second : nullptr}) {
                if (!a) continue;
                if (a->kind == Action::Kind::Drop || a->kind == Action::Kind::Examine) used |= uint64_t(1) << a->item;
                // A lens's flag is cleared by the scene it starts: the drop itself sets it.
                if (a->kind == Action::Kind::Drop && a->flag > 0 && a->flag < 64) droppedFlags |= uint64_t(1) << a->flag;
                // Solving can spend an item without any drop, so that counts as use too, provided
                // the item was held before the move.
                if (a->kind == Action::Kind::Solve)
                    if (const PuzzleFacts* p = model.puzzleOf(a->zoom); p && p->spentItem && s.isHeld(p->spentItem))
                        used |= uint64_t(1) << p->spentItem;
            }
            int to = add(m.to, int(i), {m.first, m.second, m.two});
            g.edges.push_back({int(i), to});
        }
    }
    r.states = long(g.states.size());
    r.moves = long(g.edges.size());

    // Backwards from the finished states: which states can still finish.
    const size_t n = g.states.size();
    // Groups the edges by target with a counting sort: the predecessors of b lie in from, between
    // start[b] and start[b + 1]. For three states and edges 0 to 1, 2 to 1 and 1 to 2, start
    // becomes 0 0 2 3 and from becomes 0 2 1.
    std::vector<int> start(n + 1, 0), from(g.edges.size());
    for (auto [a, b] : g.edges) ++start[size_t(b) + 1];
    for (size_t i = 0; i < n; ++i) start[i + 1] += start[i];
    {
        // Write positions go in a copy, because start must keep the group borders for the backward
        // walk.
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (auto [a, b] : g.edges) from[size_t(fill[size_t(b)]++)] = a;
    }
    std::vector<char> canFinish(n, 0);
    std::vector<int> queue;
    int firstFinished = -1;
    for (size_t i = 0; i < n; ++i)
        if (model.finished(g.states[i])) {
            canFinish[i] = 1;
            queue.push_back(int(i));
            if (firstFinished < 0) firstFinished = int(i);
        }
    // The queue grows while it is read. Marking a state before queueing it lets it enter only
    // once, so cycles in the graph end.
    for (size_t q = 0; q < queue.size(); ++q) {
        const int b = queue[q];
        for (int k = start[size_t(b)]; k < start[size_t(b) + 1]; ++k)
            if (!canFinish[size_t(from[size_t(k)])]) {
                canFinish[size_t(from[size_t(k)])] = 1;
                queue.push_back(from[size_t(k)]);
            }
    }
    r.finishable = firstFinished >= 0;
    if (firstFinished >= 0) r.shortestFinish = g.pathTo(firstFinished);
    int firstDead = -1;
    for (size_t i = 0; i < n; ++i)
        if (!canFinish[i]) {
            ++r.deadStates;
            if (firstDead < 0) firstDead = int(i);  // states are numbered in breadth-first order
        }
    if (firstDead >= 0) r.deadEnd = g.pathTo(firstDead);

    // What the level never gets to.
    uint64_t set = droppedFlags, done = 0;
    uint32_t taken = 0;
    std::unordered_set<State, StateHash> flagStates;
    for (const State& s : g.states) {
        set |= s.hits;
        done |= s.done;
        taken |= s.taken;
        // With the last fields zeroed, states that differ only in those fall together and count
        // once.
        flagStates.insert(State{s.hits, s.done, s.taken, s.held, s.hidden, 0, 0, 0, 0});
    }
    r.flagStates = long(flagStates.size());
    r.neverTaken = bitsNever(taken, d.items);
    for (int item = 1; item <= d.items; ++item)
        if ((taken >> item & 1) && !(used >> item & 1)) r.neverUsed.push_back(item);
    r.neverSet = bitsNever(set, d.hits);
    r.neverDone = bitsNever(done, d.zooms);

    // Locks whose clue can be read before they can open.
    for (const PuzzleFacts& p : model.puzzles()) {
        // With fewer than two preconditions a lock can't be partly ready.
        if (p.preconditions.size() < 2) continue;
        ClueWarning w{p.zoom, 0, {}, {}};
        for (size_t i = 0; i < n; ++i) {
            const State& s = g.states[i];
            if (s.hit(p.resultFlag)) continue;
            bool some = false, all = true;
            for (int h : p.preconditions) {
                some = some || s.hit(h);
                all = all && s.hit(h);
            }
            // Only a mix counts. With preconditions 4 and 7 and just 4 set, the state is counted
            // and 7 is listed as missing.
            if (!some || all) continue;
            // States are scanned in the order they were found, so the missing flags and the path
            // come from the earliest match; later ones only raise the count.
            if (w.states++ == 0) {
                for (int h : p.preconditions)
                    if (!s.hit(h)) w.missing.push_back(h);
                w.path = g.pathTo(int(i));
            }
        }
        if (w.states) r.clueWarnings.push_back(std::move(w));
    }
    // An estimate: vectors count by capacity, and each index entry is taken as its key, its number
    // and two pointers.
    r.bytes = g.states.capacity() * sizeof(State) + g.parent.capacity() * sizeof(int) + g.via.capacity() * sizeof(Edge) +
              g.edges.capacity() * sizeof(std::pair<int, int>) + index.size() * (sizeof(State) + sizeof(int) + 2 * sizeof(void*)) +
              index.bucket_count() * sizeof(void*) + (start.size() + from.size()) * sizeof(int);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return r;
}

void print(std::ostream& out, const Report& r) {
    out << "level " << r.level << ": " << r.states << " states (" << r.flagStates << " of flags, held items and done marks), "
        << r.moves << " moves\n";
    for (const std::string& p : r.problems) out << "  PROBLEM: " << p << "\n";
    if (!r.finishable) {
        out << "  NOT FINISHABLE: no reachable state finishes the level\n";
    } else {
        out << "  finishable: the shortest way takes " << r.shortestFinish.size() << " actions\n";
        if (r.deadStates == 0) {
            out << "  no dead end: the level can be finished from every reachable state\n";
        } else {
            out << "  DEAD END: " << r.deadStates << " reachable states cannot finish; the first after " << r.deadEnd.size()
                << (r.deadEnd.size() == 1 ? " action:\n" : " actions:\n")
                << pathText(r.deadEnd);
        }
    }
    numbers(out, "items never taken", r.neverTaken);
    numbers(out, "items taken but never used", r.neverUsed);
    numbers(out, "flags never set", r.neverSet);
    numbers(out, "zoom views never done", r.neverDone);
    for (const ClueWarning& w : r.clueWarnings) {
        out << "  warning: the lock of zoom " << w.zoom << " cannot open in " << w.states
            << " states where part of its clue has been read; the first, with flag";
        if (w.missing.size() > 1) out << "s";
        for (int h : w.missing) out << " " << h;
        out << " still clear, after " << w.path.size() << (w.path.size() == 1 ? " action:\n" : " actions:\n") << pathText(w.path);
    }
}

}  // namespace vm::check
