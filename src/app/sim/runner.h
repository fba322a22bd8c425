#pragma once
// The scenario runner: plays scripted sessions of an app on the headless backend and checks what
// happens. docs/scenarios.md describes the language; this header is its implementation's surface:
//   parseOptions   the command line;
//   tokenize       one line into words (quotes, comments);
//   parseScript    a file's text into commands, each with its file and line;
//   resolvePath    a PATH in the display tree;
//   Scenario       runs one parsed script in a new app;
//   runScenarios   all of it: options, files, scenarios, the final count and the exit status.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/app_definition.h"
#include "platform/backends/headless/headless_app.h"
#include "platform/display/clip.h"
#include "platform/display/clip_path.h"

namespace vm::sim {

// ---- command line

struct Options {
    std::string store;  // empty: a fresh temporary folder per scenario
    AdsMode ads = AdsMode::Sim;
    bool net = true;
    std::string shots;  // folder for screenshots; empty: as written in the script
    std::vector<std::string> files;
    // The monkey (monkey.h) instead of scenario files: random play from this seed.
    std::optional<uint64_t> monkey;
    long events = 20000;     // --events: how many random events
    double hours = 0;        // --hours: play on until this much virtual time has passed (a soak)
    std::string failureOut;  // --out: the scenario a failure is written to; empty: monkey-<seed>.scn
};

// nullopt with `error` set when the arguments (without the program name) are not usable.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
void printUsage(std::ostream& err);

// ---- scripts

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into tokens. `#` outside quotes starts a comment. Inside quotes, \" and \\ stand
// for " and \. nullopt with `error` set on a malformed line.
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error);

enum class Check {
    At, Frame, Visible, Hidden, Absent, Text, Pos,
    Input, Running, Exited,
    Log, NoLog, Sound, Browser, StoreEmpty, StoreSize, StoreFits,
    AdShowing, AdNone, BannerShown, BannerNone,
    Shell, Field, Hit, Taken, Done, Held,
};

struct Expectation {
    Check check = Check::Running;
    std::string path;        // At, Frame, Visible, Hidden, Absent, Text, Pos
    std::string name;        // label, text, log line, sound, address, store, field name
    std::string value;       // Shell, Field
    double x = 0, y = 0;     // Pos
    long n = 0;              // Frame, Sound, StoreSize; the number of Hit, Taken, Done
    bool flag = false;       // Input on; Hit, Taken, Done 1
    std::vector<int> held;   // Held; empty for `held none`
};

enum class Action {
    Wait, Frames, Until,
    Tap, TapXY, Press, PressXY, Move, MoveXY, Release, Drag,
    KeyPress, Deactivate, Activate, Net, AdClose, Restart, Screenshot,
    Expect,
};

struct Command {
    std::string file;
    int line = 0;
    std::string source;  // the line as written, without its comment
    Action action = Action::Expect;
    double ms = 0;        // Wait, Until
    long n = 0;           // Frames
    std::string path;     // Tap, Press, Move, Drag (from)
    std::string path2;    // Drag (to)
    double x = 0, y = 0;  // TapXY, PressXY, MoveXY
    Key key = Key::Other; // KeyPress
    bool on = false;      // Net
    std::string shot;     // Screenshot: the file
    Expectation expect;   // Expect, Until
};

struct ParseError {
    std::string file;
    int line = 0;
    std::string reason;
};

struct Script {
    std::string file;
    std::vector<Command> commands;
    std::optional<ParseError> error;  // the first line that could not be parsed
};

Script parseScript(std::string_view text, const std::string& file);

// A command as a script line that parses back to it: the actions without a PATH (Wait, Frames,
// TapXY, PressXY, MoveXY, Release, KeyPress, Deactivate, Activate, Net, AdClose, Restart), numbers
// in the shortest form that reads back exactly.
std::string commandLine(const Command& c);

// ---- running

// A PATH in the display tree (platform/display/clip_path.h).
inline Clip resolvePath(const Clip& root, std::string_view path, std::string* why = nullptr) {
    return clipAtPath(root, path, why);
}

struct Tally {
    int passed = 0;
    int failed = 0;
    Tally& operator+=(const Tally& o) {
        passed += o.passed;
        failed += o.failed;
        return *this;
    }
};

// Why the store `name` in `folder` does not read back as a record the app would use, or nullopt
// when it does or is empty. Reads the file as it stands and changes nothing.
std::optional<std::string> storeMisfit(const AppDefinition& def, const std::string& folder, std::string_view name);

// A new empty folder, removed with everything in it when this ends.
class TempFolder {
public:
    // Under `base`, or the system's temporary folder when it is empty.
    explicit TempFolder(const char* prefix = "vellmora-sim", const std::string& base = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }  // empty when none could be made

private:
    std::string path_;
};

// Runs one script in a new app on `storeFolder`, writing a line per expectation and error.
class Scenario {
public:
    Scenario(const AppDefinition& def, const Options& options, std::string storeFolder, std::ostream& out);
    ~Scenario();

    Tally run(const Script& script);
    // Runs the script on in the app already running (in a new app when none is), so a caller can
    // look at the game between pieces of one session.
    Tally resume(const Script& script);
    HeadlessApp& app() { return *app_; }
    // For a driver that makes its commands as it goes: starts the app, then runs one command at a
    // time exactly as a script would (false: a scenario would end here).
    void begin() { start(); }
    bool perform(const Command& c) { return execute(c); }
    Point pointer() const { return pointer_; }
    // Virtual time played so far, by this app and by every app a `restart` ended.
    double playedMs() const;

private:
    struct Outcome;
    void start();
    bool execute(const Command& c);  // false: the scenario ends
    Outcome evaluate(const Expectation& e);
    void report(const Command& c, const Outcome& o, const std::string& within);
    bool pathError(const Command& c, const std::string& why);
    std::optional<Clip> clipAt(const Command& c, const std::string& path);
    void pointer(PointerInput::Kind kind, Point p);
    std::vector<std::string> logLines() const;
    bool screenshot(const Command& c);

    const AppDefinition& def_;
    const Options& options_;
    std::string folder_;
    std::ostream& out_;
    std::unique_ptr<HeadlessApp> app_;
    std::vector<std::string> pastLog_;  // lines logged by apps ended by `restart`
    double pastMs_ = 0;                 // virtual time those apps played
    size_t logCursor_ = 0;              // index after the last line `expect log` matched
    Point pointer_;
    Tally tally_;
};

// Parses `text` as the file `file` and runs it; convenient for tests.
Tally runScenarioText(const AppDefinition& def, std::string_view text, const std::string& file,
                      const Options& options, std::ostream& out);

// The whole program: arguments without the program name. Returns the exit status: 0 when every
// expectation passed, 1 when any failed, 2 for a bad command line.
int runScenarios(const AppDefinition& def, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err);
int runScenarios(const AppDefinition& def, int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace vm::sim
