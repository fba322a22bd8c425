// The monkey: the same seed plays the same run, every invariant catches what it is there for, and
// the scenario it writes on a failure fails the same way when it is played.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim/monkey.h"
#include "file_bytes.h"
#include "fixture/fixture_app.h"

namespace vm::sim {
namespace {

namespace fs = std::filesystem;

// The fixture app with a fault planted on its button.
enum class Fault { None, LocksInput, Crashes, RejectedRecord };

Fault planted = Fault::None;

AppDefinition faultyApp(Fault f) {
    planted = f;
    AppDefinition def = fixtureApp();
    GameFactory healthy = def.factory;
    def.factory = [healthy](Runtime& rt) {
        std::unique_ptr<Game> game = healthy(rt);
        Clip btn = rt.stage().root().child("btn");
        btn.addListener(PointerType::Tap, "fault", [&rt](const PointerEvent&) {
            if (planted == Fault::LocksInput) rt.stage().root().setInputEnabled(false);
            if (planted == Fault::Crashes) std::abort();
        });
        return game;
    };
    // A game that rejects its own record once the app has been sent away three times.
    def.recordFits = [](std::string_view store, const Json& record, std::string& why) {
        if (planted != Fault::RejectedRecord || store != "Fixture_01") return true;
        why = "too many deactivations";
        return record.value("deactivations", 0) < 3;
    };
    return def;
}

Options monkeyOptions(uint64_t seed, long events, const std::string& out = {}) {
    Options o;
    o.monkey = seed;
    o.events = events;
    o.failureOut = out;
    return o;
}

// The commands a run played, as its trace holds them.
std::string traceOf(const AppDefinition& def, const Options& o) {
    char name[] = "/tmp/vm-monkey-trace-XXXXXX";
    int fd = mkstemp(name);
    playMonkey(def, o, fd);
    ::close(fd);
    std::string text = test::readBytes(name);
    fs::remove(name);
    return text;
}

// Plays a scenario file in a child process: its exit status, or 128 + the signal that ended it.
int replay(const AppDefinition& def, const std::string& file) {
    pid_t child = fork();
    if (child == 0) {
        std::ostringstream out, err;
        _exit(runScenarios(def, std::vector<std::string>{file}, out, err));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Monkey, ASeedPlaysTheSameRunAndAHealthyAppHoldsEveryInvariant) {
    AppDefinition def = faultyApp(Fault::None);
    std::string a = traceOf(def, monkeyOptions(42, 3000)), b = traceOf(def, monkeyOptions(42, 3000));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, traceOf(def, monkeyOptions(43, 3000)));
    MonkeyTally t = playMonkey(def, monkeyOptions(42, 3000), -1);
    EXPECT_EQ(t.failure, "");
    EXPECT_EQ(t.events, 3000);
    // Every kind of event the fixture can take happens (it has no inventory tiles to drag).
    const std::pair<const char*, long> kinds[] = {{"taps", t.taps},       {"keys", t.keys},
                                                  {"trips", t.trips},     {"network changes", t.netChanges},
                                                  {"ad closes", t.adCloses}, {"restarts", t.restarts}};
    for (auto& [kind, n] : kinds) EXPECT_GT(n, 0) << kind;
    EXPECT_GT(t.storeChecks, 0);
    // The trace is a scenario: it plays through.
    char name[] = "/tmp/vm-monkey-XXXXXX.scn";
    int fd = mkstemps(name, 4);
    ::close(fd);
    test::writeBytes(name, a);
    EXPECT_EQ(replay(def, name), 0);
    fs::remove(name);
}

TEST(Monkey, EachBrokenInvariantIsCaughtAndItsShortestPrefixReproducesIt) {
    const struct {
        Fault fault;
        const char* failure;  // part of the line printed
        int replayStatus;     // how playing the written scenario ends
    } cases[] = {
        {Fault::LocksInput, "the input lock has been held for", 1},
        {Fault::RejectedRecord, "the store Fixture_01 does not read back", 1},
        {Fault::Crashes, "signal 6", 128 + SIGABRT},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.failure);
        AppDefinition def = faultyApp(c.fault);
        const std::string file = "/tmp/vm-monkey-failure-" + std::to_string(getpid()) + ".scn";
        std::ostringstream out, err;
        EXPECT_EQ(runMonkey(def, monkeyOptions(5, 20000, file), out, err), 1);
        EXPECT_NE(out.str().find("FAIL monkey seed 5: "), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(c.failure), std::string::npos) << out.str();
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(replay(def, file), c.replayStatus);
        // Shortest: without the command that broke it, the rest holds (a lock still held there is
        // no proof either way, so that case stops here).
        if (c.fault != Fault::LocksInput) {
            std::vector<std::string> lines;
            std::istringstream in(test::readBytes(file));
            for (std::string l; std::getline(in, l);) lines.push_back(l);
            size_t last = c.fault == Fault::Crashes ? lines.size() - 1 : lines.size() - 2;  // before the check
            std::string shorter;
            for (size_t i = 0; i < lines.size(); ++i)
                if (i != last) shorter += lines[i] + "\n";
            test::writeBytes(file, shorter);
            EXPECT_EQ(replay(def, file), 0);
        }
        fs::remove(file);
    }
    planted = Fault::None;
}

}  // namespace
}  // namespace vm::sim
