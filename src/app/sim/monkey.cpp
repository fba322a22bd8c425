// The monkey: random play checked after every event (monkey.h).
#include "app/sim/monkey.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/display/node.h"

namespace vm::sim {

namespace fs = std::filesystem;

namespace {

// A small generator of our own, so that a seed plays the same run with any standard library.
class Random {
public:
    explicit Random(uint64_t seed) : s_(seed) {}
    // SplitMix64: the state moves on by a fixed odd step and the output is a mix of it, so any
    // seed works, zero included. Changing a constant or a shift changes the run that every seed
    // plays.
    uint64_t next() {
        uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // For n of 1 or less this returns 0 without drawing, so the number of draws, and with it the
    // rest of the run, depends on the list sizes passed in.
    long below(long n) { return n <= 1 ? 0 : long(next() % uint64_t(n)); }
    bool percent(int p) { return below(100) < p; }
    // A point on the stage, on whole pixels' centres.
    Point onStage() { return {double(below(800)) + 0.5, double(below(480)) + 0.5}; }

private:
    uint64_t s_;
};

// The right and bottom edges are outside: x = 799.5 is on the stage, x = 800 is not.
bool onStage(Point p) { return p.x >= 0 && p.x < 800 && p.y >= 0 && p.y < 480; }

// What the player could reach now: the centres of visible tappable clips, of inventory tiles and
// of drop areas, walked from the root through visible clips that take input.
struct Reachable {
    std::vector<Point> tappable, tiles, drops;
};

// Takes "md" followed by a digit: "md3" is a tile, "md" and "mdx" are not.
bool isTile(const std::string& name) { return name.size() > 2 && name[0] == 'm' && name[1] == 'd' && std::isdigit(name[2]); }

void walk(Node& n, Reachable& r) {
    // A hidden node or one that takes no input cuts off its whole subtree, since nothing below it
    // can be touched. While the root is locked the lists therefore stay empty and taps fall back
    // to random points.
    if (!n.visible || !n.inputEnabled) return;
    bool tappable = n.handCursor;
    for (const Listener& l : n.listeners) tappable = tappable || l.type == PointerType::Tap || l.type == PointerType::Press;
    bool tile = isTile(n.name), drop = n.name == "hitMc";
    if (tappable || tile || drop) {
        // Only the centre is tested: a clip whose centre lies off the stage is not recorded, but
        // its children are still walked. One node can enter several lists, such as a tile that
        // also has a Press listener.
        Point c = Clip(n.shared_from_this()).stageBounds().centre();
        if (onStage(c)) {
            if (tappable) r.tappable.push_back(c);
            if (tile) r.tiles.push_back(c);
            if (drop) r.drops.push_back(c);
        }
    }
    for (auto& child : n.children) walk(*child, r);
}

Reachable reachable(HeadlessApp& app) {
    Reachable r;
    if (auto root = app.runtime().stage().root().node()) walk(*root, r);
    return r;
}

Command make(Action a) {
    Command c;
    c.action = a;
    return c;
}
Command at(Action a, Point p) {
    Command c = make(a);
    c.x = p.x;
    c.y = p.y;
    return c;
}
Command frames(long n) {
    Command c = make(Action::Frames);
    c.n = n;
    return c;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

// Writes straight to the descriptor, with no buffer in the process, so a line already written
// survives a crash in the next command. The loop finishes partial writes; an error drops the rest
// of the line without stopping the play.
void writeLine(int fd, const std::string& line) {
    if (fd < 0) return;
    std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += size_t(n);
    }
}

// The invariants, checked after every event.
class Watch {
public:
    // Keeps a reference to the definition, which must outlive the Watch.
    Watch(const AppDefinition& def, std::string folder) : def_(def), folder_(std::move(folder)) {}

    // Forgets the log position, clock reading and lock time of the app that ended. With lastUs_ at
    // -1 the next sample only sets a new baseline instead of measuring across two apps. The
    // longest lock and the known store files are kept, as they belong to the whole run.
    void restarted() {
        logChecked_ = 0;
        lastUs_ = -1;
        lockedMs_ = 0;
        background_ = false;
    }
    void setBackground(bool on) { background_ = on; }
    bool background() const { return background_; }

    // The input lock, sampled after every display frame; false once it has been held too long.
    bool sampleLock(HeadlessApp& app, std::string& failure) {
        int64_t now = app.runtime().clock().nowUs();
        bool locked = !app.exited() && !app.runtime().stage().root().inputEnabled();
        if (!locked) {
            lockedMs_ = 0;
        } else if (lastUs_ >= 0 && !background_ && !app.ads().fullScreenShowing()) {
            // The whole interval since the last sample counts by the state at its end: samples at
            // 1,000,000 and 1,040,000 us add 40 ms. Time in the background or under an advert adds
            // nothing but does not reset the sum either; only an unlocked sample does.
            lockedMs_ += double(now - lastUs_) / 1000;
        }
        lastUs_ = now;
        longest_ = std::max(longest_, long(lockedMs_));
        // Exactly 10,000 ms still passes; the first sample above it fails.
        if (lockedMs_ <= kMonkeyLockLimitMs) return true;
        failure = "the input lock has been held for " + std::to_string(long(lockedMs_)) + " ms in front of the player";
        check_ = "expect input on";
        return false;
    }

    // Checks the lock, then the new log lines, then the stores, and stops at the first failure.
    // Besides the reason it leaves in check_ a script line that expects the invariant to hold,
    // which ends the written scenario.
    bool afterEvent(HeadlessApp& app, long event, std::string& failure) {
        if (!sampleLock(app, failure)) return false;
        // Lines of a failed store write.
        const BufferLog& log = app.log();
        // The log may keep only its latest lines, so positions count from its first line ever.
        // With total 1200 and 1000 lines kept, first is 200; if 1150 were checked before, the loop
        // starts at k = 1150, which is index 950. Lines dropped before they were checked are
        // skipped by the max.
        size_t total = log.total(), first = total - log.lines().size();
        for (size_t k = std::max(logChecked_, first); k < total; ++k) {
            const std::string& line = log.lines()[k - first];
            if (line.find(kNotWritten) != std::string::npos) {
                failure = "a store write failed: " + line;
                check_ = "expect nolog " + quoted(line);
                return false;
            }
        }
        logChecked_ = total;
        return storesFit(event % 512 == 0, failure);
    }

    long checks() const { return checks_; }
    long longestLockMs() const { return longest_; }
    const std::string& check() const { return check_; }

private:
    // What tells one version of a file from another. The default size of -1 matches no real file,
    // so a newly found store is read at least once.
    struct Seen {
        ino_t ino = 0;
        off_t size = -1;
        int64_t mtime = 0;
        bool operator==(const Seen&) const = default;
    };
    static std::optional<Seen> look(const std::string& path) {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return std::nullopt;
        return Seen{st.st_ino, st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    }

    // Every store reads back as empty or as a record the game uses. A store is read again only
    // when its file, or the folder, changed (or every few hundred events, whatever the clock).
    bool storesFit(bool everything, std::string& failure) {
        // Creating, removing or renaming an entry changes the folder's modification time, which is
        // what triggers a new listing. On the first call folderSeen_ is empty, so an existing
        // folder is listed at once.
        auto folder = look(folder_);
        bool rescan = everything || folder != folderSeen_;
        folderSeen_ = folder;
        if (rescan) {
            // With the error code, a folder that cannot be opened gives an empty loop instead of
            // an exception.
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(folder_, ec)) {
                std::string name = e.path().filename().string();
                // "a.json" becomes the store "a"; a bare ".json" is passed over. The emplace
                // leaves a known store's entry alone, so a rescan does not force it to be read
                // again.
                if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
                    files_.emplace(name.substr(0, name.size() - 5), Seen{});
            }
        }
        for (auto it = files_.begin(); it != files_.end();) {
            auto now = look(folder_ + "/" + it->first + ".json");
            if (!now) {
                // A deleted store is no failure and is forgotten; if it comes back, the folder has
                // changed and the rescan finds it.
                it = files_.erase(it);
                continue;
            }
            if (everything || !(*now == it->second)) {
                it->second = *now;
                ++checks_;
                if (auto misfit = storeMisfit(def_, folder_, it->first)) {
                    failure = "the store " + it->first + " does not read back: " + *misfit;
                    check_ = "expect store " + it->first + " fits";
                    return false;
                }
            }
            ++it;
        }
        return true;
    }

    const AppDefinition& def_;
    std::string folder_;
    std::optional<Seen> folderSeen_;
    std::map<std::string, Seen> files_;
    size_t logChecked_ = 0;
    int64_t lastUs_ = -1;
    double lockedMs_ = 0;
    long longest_ = 0;
    bool background_ = false;
    long checks_ = 0;
    std::string check_;
};

class NullBuffer : public std::streambuf {
protected:
    // The buffer has no put area, so characters come here; returning the character reports success
    // and the stream stays good while the text is thrown away.
    int overflow(int c) override { return c; }
};

// Chooses the next event: one or more commands that together make one thing a player does.
std::vector<Command> nextEvent(Random& rng, HeadlessApp& app, Watch& watch, bool restarts) {
    // An app that has exited can only be started again, so this holds even when random restarts
    // are off.
    if (app.exited()) return {make(Action::Restart)};
    if (app.ads().fullScreenShowing() && rng.percent(40)) return {make(Action::AdClose)};
    if (watch.background() && rng.percent(50)) return {make(Action::Activate)};
    // The bands below are thousandths: 48% aimed taps, 12% random taps, 15% drags, 13% waits, 4%
    // keys, 3.5% background switches, 2% network changes and 2% advert closes. The last five
    // values give restarts or short waits. Moving a bound or adding a draw changes what existing
    // seeds play.
    long r = rng.below(1000);
    if (r < 480) {  // a tap on something that takes one
        Reachable now = reachable(app);
        if (!now.tappable.empty()) return {at(Action::TapXY, now.tappable[size_t(rng.below(long(now.tappable.size())))])};
        return {at(Action::TapXY, rng.onStage())};
    }
    if (r < 600) return {at(Action::TapXY, rng.onStage())};  // a tap anywhere
    if (r < 750) {  // a drag from a tile to a drop area or anywhere
        Reachable now = reachable(app);
        if (now.tiles.empty()) return {at(Action::TapXY, rng.onStage())};
        Point from = now.tiles[size_t(rng.below(long(now.tiles.size())))];
        // Aims at a drop area in 60% of the drags when there is one. Without drop areas the
        // percentage is not drawn at all.
        Point to = !now.drops.empty() && rng.percent(60) ? now.drops[size_t(rng.below(long(now.drops.size())))]
                                                          : rng.onStage();
        // The press, move, wait of 1 to 15 frames and release form one event, so no other choice
        // falls in the middle of a drag and the stores are checked only after the release.
        return {at(Action::PressXY, from), at(Action::MoveXY, to), frames(1 + rng.below(15)), make(Action::Release)};
    }
    // One wait in twenty is long, 150 to 449 frames, which gives slow timers and tweens time to
    // end; the others take 1 to 20 frames.
    if (r < 880) return {frames(rng.percent(5) ? 150 + rng.below(300) : 1 + rng.below(20))};
    if (r < 920) {
        Command c = make(Action::KeyPress);
        long k = rng.below(5);
        // Back comes up three times in five, Menu and Search once each.
        c.key = k < 3 ? Key::Back : k == 3 ? Key::Menu : Key::Search;
        return {c};
    }
    if (r < 955) return {make(watch.background() ? Action::Activate : Action::Deactivate)};
    if (r < 975) {
        Command c = make(Action::Net);
        c.on = !app.network().on();
        return {c};
    }
    if (r < 995) return {app.ads().fullScreenShowing() ? make(Action::AdClose) : frames(1)};
    // Only 995 and 996 restart, two events in a thousand; otherwise the values fall through to the
    // short wait.
    if (restarts && r < 997) return {make(Action::Restart)};
    return {frames(1 + rng.below(5))};
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    // The second field of statm is the resident size in pages; with 4096-byte pages each counts as
    // 4 kB. If the file cannot be read the result is 0.
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long heapInUseKb() { return long(mallinfo2().uordblks / 1024); }

}  // namespace

// Needs options.monkey to hold a seed. Each turn of the loop chooses an event from the live app,
// traces and performs its commands, then lets Watch check the result. The app, the stores and the
// generator carry on from event to event, so a failure is replayed from the start.
MonkeyTally playMonkey(const AppDefinition& def, const Options& options, int trace) {
    MonkeyTally t;
    // Its records are thrown away at the end: in memory where the machine has a folder there,
    // so that the saves' syncs do not wait for a disk.
    std::error_code ec;
    TempFolder folder("vellmora-monkey", options.store.empty() && fs::is_directory("/dev/shm", ec) &&
                                                 ::access("/dev/shm", W_OK) == 0
                                             ? std::string("/dev/shm")
                                             : options.store);
    if (folder.path().empty()) {
        t.failure = "cannot make a temporary store folder";
        return t;
    }
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    Scenario scenario(def, options, folder.path(), quiet);
    scenario.begin();
    Watch watch(def, folder.path());
    Random rng(*options.monkey);
    // A soak runs until the virtual time reaches the hours asked for and ignores the event count.
    // It also turns off random restarts, so that one app keeps running unless it exits by itself.
    const bool soak = options.hours > 0;
    const double soakMs = options.hours * 3600 * 1000;
    // The parent process recognises these prefixes when it reads the trace, so they must match the
    // ones in runMonkey.
    auto fail = [&](const std::string& why) {
        t.failure = why;
        writeLine(trace, "#FAIL " + why);
        if (!watch.check().empty()) writeLine(trace, "#CHECK " + watch.check());
    };
    while (soak ? t.virtualMs < soakMs : t.events < options.events) {
        for (const Command& c : nextEvent(rng, scenario.app(), watch, !soak)) {
            t.lastLine = commandLine(c);
            // Written before the command runs: if the command kills the process, it is already the
            // last line of the trace.
            writeLine(trace, t.lastLine);
            switch (c.action) {
                case Action::TapXY: ++t.taps; break;
                case Action::PressXY: ++t.drags; break;
                case Action::KeyPress: ++t.keys; break;
                case Action::Deactivate: ++t.trips; break;
                case Action::Net: ++t.netChanges; break;
                case Action::AdClose: ++t.adCloses; break;
                case Action::Restart:
                    ++t.restarts;
                    // Asked before the command is performed, while the app that exited is still
                    // the current one.
                    if (scenario.app().exited()) ++t.exits;
                    break;
                default: break;
            }
            const double before = double(scenario.app().runtime().clock().nowUs()) / 1000;
            if (c.action == Action::Frames) {
                // Frame by frame, so that a lock held too long is caught at the frame it is.
                for (long i = 0; i < c.n; ++i) {
                    scenario.app().step();
                    std::string why;
                    if (!watch.sampleLock(scenario.app(), why)) {
                        // Tells the parent how much of the wait was played: if the limit breaks on
                        // the third frame of a longer wait, the scenario ends with "frames 3".
                        writeLine(trace, "#AT frames " + std::to_string(i + 1));
                        fail(why);
                        return t;
                    }
                }
            } else {
                scenario.perform(c);
            }
            // The Watch learns of restarts and background trips from the commands, after they have
            // run; nextEvent relies on the same flag to choose between Activate and Deactivate.
            if (c.action == Action::Restart) watch.restarted();
            if (c.action == Action::Deactivate) watch.setBackground(true);
            if (c.action == Action::Activate) watch.setBackground(false);
            const double after = double(scenario.app().runtime().clock().nowUs()) / 1000;
            // A command that leaves the clock lower than it was adds nothing, so the virtual time
            // never runs backwards and a soak still reaches its end.
            if (after >= before) t.virtualMs += after - before;
        }
        // Equality makes this happen once. A shorter run keeps the -1 values and printTally leaves
        // the line out.
        if (++t.events == 10000) {
            t.warmHeapKb = heapInUseKb();
            t.warmRssKb = residentKb();
        }
        std::string why;
        if (!watch.afterEvent(scenario.app(), t.events, why)) {
            fail(why);
            break;
        }
    }
    // Derived from the virtual time at 30 frames a second, not counted: 10,000 ms gives 300.
    t.frames = long(t.virtualMs * 30 / 1000);
    t.storeChecks = watch.checks();
    t.longestLockMs = watch.longestLockMs();
    return t;
}

namespace {

// These words go into the replay command of the scenario file, so they must stay the ones --ads
// accepts.
const char* adsName(AdsMode m) {
    switch (m) {
        case AdsMode::None: return "none";
        case AdsMode::Sim: return "sim";
        case AdsMode::Unfilled: return "unfilled";
    }
    return "sim";
}

void printTally(std::ostream& out, const Options& o, const MonkeyTally& t, double seconds, long rssStart,
                long rssEnd, long heapStart, long heapEnd) {
    out << "monkey seed " << *o.monkey << " ads " << adsName(o.ads) << " net " << (o.net ? "on" : "off") << ": "
        << t.events << " events in " << seconds << " s (" << long(double(t.events) / std::max(seconds, 1e-9))
        << " a second), " << long(t.virtualMs / 1000) << " s of virtual time\n"
        << "  taps " << t.taps << ", drags " << t.drags << ", keys " << t.keys << ", trips to the background "
        << t.trips << ", network changes " << t.netChanges << ", advert closes " << t.adCloses << ", restarts "
        << t.restarts << " (after an exit " << t.exits << ")\n"
        << "  records read back " << t.storeChecks << ", longest input lock " << t.longestLockMs << " ms\n"
        << "  resident " << rssStart << " kB at the start, " << rssEnd << " kB at the end; heap in use "
        << heapStart << " kB, " << heapEnd << " kB\n";
    if (t.warmHeapKb >= 0)
        out << "  after 10000 events: resident " << t.warmRssKb << " kB, heap in use " << t.warmHeapKb << " kB\n";
}

}  // namespace

// Forks a child that plays and prints the tally, waits for it, and returns 0 if it exited with 0.
// Otherwise the parent turns the trace into a scenario file. The trace is the only thing the child
// hands over besides its exit status.
int runMonkey(const AppDefinition& def, const Options& options, std::ostream& out, std::ostream& err) {
    // The trace goes to a file in memory that outlives the child whatever ends it; the parent
    // reads it once the child is gone, so the play is never held up waiting for a reader.
    int traceFd = ::memfd_create("vellmora-monkey-trace", MFD_CLOEXEC);
    if (traceFd < 0) {
        err << "vellmora-sim: cannot make the monkey's trace\n";
        return 1;
    }
    // Text still in a buffer at the fork would exist in both processes and could be printed twice.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0) {
        err << "vellmora-sim: cannot start the monkey's process\n";
        return 1;
    }
    if (child == 0) {
        long rss0 = residentKb(), heap0 = heapInUseKb();
        auto start = std::chrono::steady_clock::now();
        MonkeyTally t = playMonkey(def, options, traceFd);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        printTally(std::cout, options, t, seconds, rss0, residentKb(), heap0, heapInUseKb());
        // _exit runs no destructors of static objects and flushes no streams, so the output has to
        // be flushed by hand first. A broken invariant gives status 3, which the parent treats
        // like any other failure.
        std::cout.flush();
        ::_exit(t.failure.empty() ? 0 : 3);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only that case is tried again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        ::close(traceFd);
        return 0;
    }
    std::string trace;
    char buf[65536];
    // The child's writes have moved the file offset that both processes share to the end, so the
    // parent reads with pread at its own position, from 0.
    for (off_t at = 0;;) {
        ssize_t n = ::pread(traceFd, buf, sizeof buf, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        trace.append(buf, size_t(n));
        at += n;
    }
    ::close(traceFd);

    // The scenario: the events as played, up to the one that failed.
    std::vector<std::string> lines;
    std::string why, check;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#FAIL ", 0) == 0) {
            why = line.substr(6);
        } else if (line.rfind("#CHECK ", 0) == 0) {
            check = line.substr(7);
        } else if (line.rfind("#AT ", 0) == 0) {
            if (!lines.empty()) lines.back() = line.substr(4);  // the wait was cut short there
        } else {
            lines.push_back(line);
        }
    }
    // Without a #FAIL line the child ended before it could report, so the reason comes from its
    // wait status: a signal number or an exit status.
    if (why.empty()) {
        why = WIFSIGNALED(status) ? "the process died of signal " + std::to_string(WTERMSIG(status))
                                  : "the process ended with status " + std::to_string(WEXITSTATUS(status));
        why += " (a crash or a sanitizer report: its output is above)";
    }
    // Seed 42 writes monkey-42.scn in the current folder unless a name was given.
    std::string file = options.failureOut.empty() ? "monkey-" + std::to_string(*options.monkey) + ".scn"
                                                  : options.failureOut;
    std::ofstream scn(file, std::ios::binary | std::ios::trunc);
    scn << "# Written by the monkey: vellmora-sim --monkey " << *options.monkey << " --ads " << adsName(options.ads)
        << " --net " << (options.net ? "on" : "off") << "\n# " << why << "\n# Replay: vellmora-sim --ads "
        << adsName(options.ads) << " --net " << (options.net ? "on" : "off") << " " << file << "\n";
    for (const std::string& l : lines) scn << l << "\n";
    // Placed after the last command, so the replay tests the broken invariant itself. A crash
    // leaves no such line, because the commands alone bring it back.
    if (!check.empty()) scn << check << "\n";
    scn.close();
    out << "FAIL monkey seed " << *options.monkey << ": " << why << "\n"
        << "  the " << lines.size() << " commands up to the failing event are in " << file << "\n";
    return 1;
}

}  // namespace vm::sim
