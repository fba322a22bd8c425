// Running a scenario: actions on the headless app and the checks of expectations.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "app/sim/runner.h"
#include "app/sim/screenshot.h"
#include "platform/inspect.h"

namespace vm::sim {

namespace {

// Frames a drag stays on its destination before the release.
constexpr int kDragHoldFrames = 15;

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// Ten significant digits instead of the stream's default six: 1234.567 stays 1234.567 rather than
// becoming 1234.57.
std::string num(double v) {
    std::ostringstream o;
    o.precision(10);
    o << v;
    return o.str();
}

std::string boolText(bool b) { return b ? "1" : "0"; }

}  // namespace

// The tests go from the file inward: existence, readability, record syntax, then the game's own
// test if the definition supplies recordFits. A missing file and an empty record both count as an
// empty store, so neither is a misfit.
std::optional<std::string> storeMisfit(const AppDefinition& def, const std::string& folder, std::string_view name) {
    std::filesystem::path file = std::filesystem::path(folder) / (std::string(name) + ".json");
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to nowhere counts as present and is then
    // reported as unreadable.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading through buffer iterators sets no eof flag on the stream, so a normal read leaves it
    // good; a failed open sets failbit and ends here.
    if (!in.good() && !in.eof()) return "cannot be read";
    std::string why;
    auto record = parseRecord(bytes, why);
    if (!record) return "not a record: " + why;
    if (record->empty()) return std::nullopt;
    if (def.recordFits && !def.recordFits(name, *record, why)) return "a record the game rejects: " + why;
    return std::nullopt;
}

// The verdict on one expectation. report prints found straight after the word "found", which is
// why evaluate uses wordings such as "it displayed".
struct Scenario::Outcome {
    bool holds = false;
    bool noClip = false;  // a PATH named nothing
    std::string expected, found;
};

// def, options and out are kept by reference and used throughout the run, so they must outlive the
// scenario.
Scenario::Scenario(const AppDefinition& def, const Options& options, std::string storeFolder, std::ostream& out)
    : def_(def), options_(options), folder_(std::move(storeFolder)), out_(out) {}

Scenario::~Scenario() = default;

// Serves the first app and each restart. It puts only the pointer back to its default; the saved
// log lines, the log cursor and the played time are left alone, so they span restarts.
void Scenario::start() {
    HeadlessOptions o;
    o.storeFolder = folder_;
    o.ads = options_.ads;
    o.net = options_.net;
    app_ = std::make_unique<HeadlessApp>(def_.library(), def_.factory, o);
    pointer_ = {};
}

// A script that did not parse counts as one failure and starts no app. Otherwise commands run in
// order until execute returns false; a failed expectation alone does not stop the loop.
Tally Scenario::run(const Script& script) {
    tally_ = {};
    if (script.error) {
        const ParseError& e = *script.error;
        out_ << "FAIL " << e.file << ":" << e.line << ": " << e.reason << "\n";
        ++tally_.failed;
        return tally_;
    }
    start();
    for (const Command& c : script.commands)
        if (!execute(c)) break;
    return tally_;
}

Tally Scenario::resume(const Script& script) {
    // A script with a parse error goes to run, which reports it and returns before start, so an
    // app already running is left as it is.
    if (!app_ || script.error) return run(script);
    tally_ = {};
    for (const Command& c : script.commands)
        if (!execute(c)) break;
    return tally_;
}

// Lines of ended apps come before those of the current one; logCursor_ is an index into this
// joined list. Needs a started app.
std::vector<std::string> Scenario::logLines() const {
    std::vector<std::string> all = pastLog_;
    const auto& now = app_->log().lines();
    all.insert(all.end(), now.begin(), now.end());
    return all;
}

// Needs a started app. After a restart at 5000 ms and another 1200 ms in the new app, this gives
// 6200.
double Scenario::playedMs() const { return pastMs_ + app_->runtime().clock().nowMs(); }

// Returns false, the value that ends the scenario, so that execute can pass it straight on.
bool Scenario::pathError(const Command& c, const std::string& why) {
    out_ << "FAIL " << c.file << ":" << c.line << ": " << why << "\n";
    ++tally_.failed;
    return false;
}

std::optional<Clip> Scenario::clipAt(const Command& c, const std::string& path) {
    std::string why;
    Clip clip = resolvePath(app_->runtime().stage().root(), path, &why);
    if (!clip) {
        pathError(c, "no clip at " + path + ": " + why);
        return std::nullopt;
    }
    return clip;
}

// Every pointer event is followed by a display frame, so a press and its release are at least one
// frame apart. pointer_ keeps the position because a release command carries none.
void Scenario::pointer(PointerInput::Kind kind, Point p) {
    switch (kind) {
        case PointerInput::Kind::Press: app_->press(p); break;
        case PointerInput::Kind::Move: app_->move(p); break;
        case PointerInput::Kind::Release: app_->release(p); break;
    }
    pointer_ = p;
    app_->step();
}

// A pass echoes the script line and ignores found, so evaluate may fill found with words that only
// suit a failure.
void Scenario::report(const Command& c, const Outcome& o, const std::string& within) {
    if (o.holds) {
        out_ << "ok " << c.file << ":" << c.line << ": " << c.source << "\n";
        ++tally_.passed;
    } else {
        out_ << "FAIL " << c.file << ":" << c.line << ": expected " << o.expected << within << ", found " << o.found
             << "\n";
        ++tally_.failed;
    }
}

// Returns false only when a PATH that a command needs names no clip. Failed checks, a failed ad
// close and a failed screenshot are counted and the script goes on. Cases that break out of the
// switch get one display frame at the end; cases that return bypass it.
bool Scenario::execute(const Command& c) {
    using K = PointerInput::Kind;
    auto centre = [&](const std::string& path) -> std::optional<Point> {
        auto clip = clipAt(c, path);
        if (!clip) return std::nullopt;
        return clip->stageBounds().centre();
    };
    switch (c.action) {
        case Action::Wait: app_->advance(c.ms); return true;
        case Action::Frames:
            for (long i = 0; i < c.n; ++i) app_->step();
            return true;
        case Action::Until: {
            FrameClock& clock = app_->runtime().clock();
            // The deadline is in whole microseconds: 16.6667 ms becomes 16667.
            const int64_t target = clock.nowUs() + std::llround(c.ms * 1000);
            while (true) {
                Outcome o = evaluate(c.expect);
                // The check comes before any step, so a condition that already holds passes
                // without playing a frame. A frame due exactly on the target is still played, one
                // after it is not, and an exited app ends the wait early. A missing clip is only a
                // condition that does not hold yet, so until can wait for a clip to appear, and
                // running out of time does not end the scenario as a missing clip does under
                // expect.
                if (o.holds || app_->exited() || clock.nextFrameUs() > target) {
                    report(c, o, " within " + num(c.ms) + " ms");
                    return true;
                }
                app_->step();
            }
        }
        case Action::Tap:
        case Action::TapXY: {
            auto p = c.action == Action::Tap ? centre(c.path) : std::optional<Point>(Point{c.x, c.y});
            if (!p) return false;
            // Both events use the point found before the press, even if the press makes the clip
            // move.
            pointer(K::Press, *p);
            pointer(K::Release, *p);
            return true;
        }
        case Action::Press:
        case Action::Move: {
            auto p = centre(c.path);
            if (!p) return false;
            pointer(c.action == Action::Press ? K::Press : K::Move, *p);
            return true;
        }
        case Action::PressXY: pointer(K::Press, {c.x, c.y}); return true;
        case Action::MoveXY: pointer(K::Move, {c.x, c.y}); return true;
        case Action::Release: pointer(K::Release, pointer_); return true;
        case Action::Drag: {
            auto from = centre(c.path);
            if (!from) return false;
            // Both ends are resolved before the press, so a wrong second path leaves no press
            // without its release. The destination is where that clip stood before the drag began.
            auto to = centre(c.path2);
            if (!to) return false;
            pointer(K::Press, *from);
            pointer(K::Move, *to);
            // The move above has already played one frame, so the loop starts at 1: 1 + 14 makes
            // the 15 frames of kDragHoldFrames.
            for (int i = 1; i < kDragHoldFrames; ++i) app_->step();
            pointer(K::Release, *to);
            return true;
        }
        case Action::KeyPress: app_->key(c.key); break;
        case Action::Deactivate: app_->deactivate(); break;
        case Action::Activate: app_->activate(); break;
        case Action::Net: app_->setNet(c.on); break;
        case Action::AdClose:
            if (!app_->closeAd()) {
                out_ << "FAIL " << c.file << ":" << c.line << ": ad close: no full-screen advert is on screen\n";
                ++tally_.failed;
                return true;
            }
            break;
        case Action::Restart:
            pastLog_ = logLines();
            // As bounded as each app's own log.
            if (pastLog_.size() > BufferLog::kKeep) {
                // Dropping the oldest lines shifts every index, so the cursor moves back by the
                // same number. With 30 lines dropped, a cursor of 50 becomes 20 and one of 10
                // becomes 0.
                size_t gone = pastLog_.size() - BufferLog::kKeep;
                pastLog_.erase(pastLog_.begin(), pastLog_.begin() + ptrdiff_t(gone));
                logCursor_ = logCursor_ > gone ? logCursor_ - gone : 0;
            }
            pastMs_ += app_->runtime().clock().nowMs();
            // The old app is destroyed before start builds the next one; otherwise both would
            // exist for a moment on the same store folder. Its log and clock must be read before
            // this point.
            app_.reset();
            start();
            return true;
        case Action::Screenshot: {
            std::string error;
            std::string file = options_.shots.empty() ? c.shot : options_.shots + "/" + c.shot;
            if (!writeScreenshot(app_->runtime().stage(), file, error)) {
                out_ << "FAIL " << c.file << ":" << c.line << ": screenshot: " << error << "\n";
                ++tally_.failed;
            }
            return true;
        }
        case Action::Expect: {
            Outcome o = evaluate(c.expect);
            if (o.noClip) return pathError(c, "no clip at " + c.expect.path + ": " + o.found);
            report(c, o, "");
            return true;
        }
    }
    // Events and adverts are delivered at the start of the next display frame.
    app_->step();
    return true;
}

namespace {

std::string heldText(const std::vector<int>& v) {
    if (v.empty()) return "none";
    std::string s;
    for (int n : v) s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
}

// What an expectation asks for, in the words of a failure line.
std::string expectedText(const Expectation& e) {
    const std::string& p = e.path;
    switch (e.check) {
        case Check::At: return p + " at " + e.name;
        case Check::Frame: return p + " at frame " + std::to_string(e.n);
        case Check::Visible: return p + " visible";
        case Check::Hidden: return p + " hidden";
        case Check::Absent: return p + " absent";
        case Check::Text: return p + " text " + quote(e.name);
        case Check::Pos: return p + " at " + num(e.x) + " " + num(e.y);
        case Check::Input: return std::string("input ") + (e.flag ? "on" : "off");
        case Check::Running: return "running";
        case Check::Exited: return "exited";
        case Check::Log: return "log " + quote(e.name);
        case Check::NoLog: return "no log " + quote(e.name);
        case Check::Sound: return "sound " + e.name + " played " + std::to_string(e.n) + " times";
        case Check::Browser: return "browser at " + quote(e.name);
        case Check::StoreEmpty: return "store " + e.name + " empty";
        case Check::StoreFits: return "store " + e.name + " empty or a record the game uses";
        case Check::StoreSize: return "store " + e.name + " size " + std::to_string(e.n);
        case Check::AdShowing: return "an advert showing";
        case Check::AdNone: return "no advert showing";
        case Check::BannerShown: return "a banner shown";
        case Check::BannerNone: return "no banner";
        case Check::Shell: return "shell " + e.name + " " + e.value;
        case Check::Field: return "field " + e.name + " " + e.value;
        case Check::Hit: return "hit " + std::to_string(e.n) + " " + boolText(e.flag);
        case Check::Taken: return "taken " + std::to_string(e.n) + " " + boolText(e.flag);
        case Check::Done: return "done " + std::to_string(e.n) + " " + boolText(e.flag);
        case Check::Held: return "held " + heldText(e.held);
    }
    return "?";
}

// Absent has a path too but is left out, because for it a missing clip is the success. A new check
// that reads a clip must be listed here, or evaluate would query an empty Clip.
bool needsClip(Check c) {
    switch (c) {
        case Check::At:
        case Check::Frame:
        case Check::Visible:
        case Check::Hidden:
        case Check::Text:
        case Check::Pos: return true;
        default: return false;
    }
}

}  // namespace

// Plays no frames, and of the scenario's own fields changes only logCursor_, when a log check
// finds its line. This lets until call it again before each frame.
Scenario::Outcome Scenario::evaluate(const Expectation& e) {
    Outcome o;
    o.expected = expectedText(e);
    auto result = [&](bool holds, std::string found) {
        o.holds = holds;
        o.found = std::move(found);
        return o;
    };
    const Clip root = app_->runtime().stage().root();
    Clip clip;
    if (needsClip(e.check)) {
        std::string why;
        clip = resolvePath(root, e.path, &why);
        if (!clip) {
            o.noClip = true;
            return result(false, why);
        }
    }
    // Null when there is no game or the game does not implement Inspectable; the checks that need
    // it then fail with noInspect instead of dereferencing it.
    const Inspectable* inspect = dynamic_cast<const Inspectable*>(app_->game());
    const std::string noInspect = "a game that cannot be inspected";
    // Shared by the numbered checks, with the query passed as a member pointer. An empty answer
    // fails the check whichever flag was asked for: "taken 7 0" in a game without a 7 reports "no
    // taken 7" and does not pass as 0.
    auto bit = [&](const char* what, std::optional<bool> (Inspectable::*query)(int) const) {
        if (!inspect) return result(false, noInspect);
        auto v = (inspect->*query)(int(e.n));
        if (!v) return result(false, "no " + std::string(what) + " " + std::to_string(e.n));
        return result(*v == e.flag, boolText(*v));
    };
    auto field = [&](const char* what, std::optional<std::string> (Inspectable::*query)(std::string_view) const) {
        if (!inspect) return result(false, noInspect);
        auto v = (inspect->*query)(e.name);
        if (!v) return result(false, "no " + std::string(what) + " field " + e.name);
        return result(*v == e.value, *v);
    };
    switch (e.check) {
        case Check::At: {
            std::string label = clip.currentLabel().empty() ? std::string("no label") : "at " + clip.currentLabel();
            return result(clip.withinLabel(e.name), label + " (frame " + std::to_string(clip.currentFrame()) + ")");
        }
        case Check::Frame:
            return result(clip.currentFrame() == e.n, "frame " + std::to_string(clip.currentFrame()));
        case Check::Visible: {
            if (clip.visibleOnStage()) return result(true, "visible");
            // Climbs to the nearest clip that is itself invisible. A visible button in an
            // invisible clip named panel is reported as hidden inside "panel"; a clip that is
            // invisible itself is just "hidden".
            Clip hider = clip;
            while (hider && hider.visible()) hider = hider.parent();
            return result(false, hider == clip ? std::string("hidden") : "hidden inside " + quote(hider.name()));
        }
        case Check::Hidden: return result(!clip.visibleOnStage(), "visible");
        case Check::Absent: return result(!resolvePath(root, e.path), "it displayed");
        case Check::Text:
            if (!clip.isText()) return result(false, "not a text field");
            return result(clip.text() == e.name, quote(clip.text()));
        case Check::Pos: {
            constexpr double tolerance = 0.005;
            // The difference must be strictly below the tolerance on both axes: 10.004 passes for
            // 10, 10.006 does not.
            bool same = std::abs(clip.x() - e.x) < tolerance && std::abs(clip.y() - e.y) < tolerance;
            return result(same, num(clip.x()) + " " + num(clip.y()));
        }
        case Check::Input: {
            bool on = root.inputEnabled();
            return result(on == e.flag, on ? "on" : "off");
        }
        case Check::Running: return result(!app_->exited(), "exited");
        case Check::Exited: return result(app_->exited(), "running");
        case Check::Log:
        case Check::NoLog: {
            auto lines = logLines();
            // The search starts after the last match, so log expectations must meet their lines in
            // script order and one line cannot satisfy two of them. Lines in between are skipped.
            size_t at = logCursor_;
            while (at < lines.size() && lines[at] != e.name) ++at;
            // NoLog searches the same stretch, from the cursor to the end, but leaves the cursor
            // where it is.
            if (e.check == Check::NoLog) return result(at == lines.size(), "it as log line " + std::to_string(at + 1));
            if (at < lines.size()) {
                // A match at index 4 sets the cursor to 5, which is also the matched line's number
                // counted from one; the failure text below prints it as such.
                logCursor_ = at + 1;
                return result(true, "");
            }
            size_t after = lines.size() - logCursor_;
            std::string where = logCursor_ == 0 ? "" : " after log line " + std::to_string(logCursor_);
            if (after == 0) return result(false, "no lines" + where);
            return result(false, "no such line" + where + " (" + std::to_string(after) +
                                     (after == 1 ? " line" : " lines") + ", the last " + quote(lines.back()) + ")");
        }
        case Check::Sound: {
            int n = app_->sound().played(e.name);
            return result(n == e.n, std::to_string(n) + " times");
        }
        case Check::Browser: {
            const auto& opened = app_->browser().opened();
            return result(!opened.empty() && opened.back() == e.name,
                          opened.empty() ? std::string("nothing opened") : quote(opened.back()));
        }
        case Check::StoreEmpty:
        case Check::StoreSize: {
            // As a new app would read it from disk.
            BufferLog quiet(false);
            // quiet is a log of its own, so nothing logged while the store is opened lands among
            // the lines that log expectations search.
            FileStores disk(folder_, quiet);
            size_t size = disk.open(e.name).size();
            size_t want = e.check == Check::StoreEmpty ? 0 : size_t(e.n);
            return result(size == want, size == 0 ? std::string("it empty") : "size " + std::to_string(size));
        }
        case Check::StoreFits: {
            auto misfit = storeMisfit(def_, folder_, e.name);
            return result(!misfit, misfit.value_or(""));
        }
        case Check::AdShowing: return result(app_->ads().fullScreenShowing(), "none");
        case Check::AdNone: return result(!app_->ads().fullScreenShowing(), "one showing");
        case Check::BannerShown: return result(app_->ads().bannerShown(), "none");
        case Check::BannerNone: return result(!app_->ads().bannerShown(), "one shown");
        case Check::Shell: return field("shell", &Inspectable::shellField);
        case Check::Field: return field("level", &Inspectable::levelField);
        case Check::Hit: return bit("hit", &Inspectable::hit);
        case Check::Taken: return bit("taken", &Inspectable::taken);
        case Check::Done: return bit("done", &Inspectable::done);
        case Check::Held: {
            if (!inspect) return result(false, noInspect);
            auto v = inspect->held();
            if (!v) return result(false, "no held items to inspect");
            // Lists are compared element by element, so order and repeats count: 1 2 does not
            // match 2 1.
            return result(*v == e.held, "held " + heldText(*v));
        }
    }
    return o;
}

}  // namespace vm::sim
