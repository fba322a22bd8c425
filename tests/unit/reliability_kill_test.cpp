// Crash consistency: a process that saves real records (up to a few MB) in a loop is killed with
// SIGKILL at random moments, many times. After each kill the store holds the record it had
// before the save under way or the one that save wrote, whole, and a new game process continues
// it. VM_KILLS sets the number of kills (the long run in docs/reliability.md).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/game_app.h"
#include "app/sim/runner.h"
#include "engine/save_record.h"
#include "file_bytes.h"
#include "packages/Level1.h"

namespace vm::test {
namespace {

namespace fs = std::filesystem;

// The padding of save number n: from a few bytes to 3 MB, spread evenly over the powers of two,
// so saves take from microseconds to many milliseconds and a kill lands anywhere in them.
size_t paddingOf(int64_t n) {
    uint64_t h = uint64_t(n) * 2654435761u;
    return size_t(std::min<uint64_t>(3u << 20, (uint64_t(1) << (4 + h % 18)) + (h >> 20) % 4096));
}

// Saves record after record, each numbered, reporting each number once its flush returned true.
[[noreturn]] void saveForever(const fs::path& folder, const Json& real, int report, int64_t from) {
    BufferLog quiet(false);
    FileStores stores(folder.string(), quiet);
    Store& s = stores.open("Vellmora_01");
    for (auto it = real.begin(); it != real.end(); ++it) s.set(it.key(), it.value());
    for (int64_t n = from;; ++n) {
        s.set("n", n);
        s.set("padding", std::string(paddingOf(n), 'p'));
        if (s.flush() && ::write(report, &n, sizeof n) != sizeof n) _exit(2);
    }
}

// Plays from the start to level 1's play page in a new process: 0 when it offers Continue and the
// continued level runs with the saved score.
int continueInANewProcess(const fs::path& folder, int64_t score) {
    pid_t child = fork();
    if (child == 0) {
        std::ostringstream script;
        script << "until 6000 at root a2\nuntil 3000 visible play_btn\nad close\nframes 2\ntap play_btn\n"
                  "tap next_btns\ntap L1\nuntil 4000 frame Loadpan_mc 1\nexpect frame LOADBTN 2\ntap LOADBTN\n"
                  "expect field Score "
               << score << "\n";
        sim::Options o;
        o.store = folder.string();
        std::ostringstream out;
        sim::Tally t = sim::runScenarioText(gameApp(), script.str(), "continue", o, out);
        _exit(t.failed == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(KilledWhileSaving, TheStoreHoldsTheOldOrTheNewRecordWholeAndTheGameContinuesIt) {
    const int kills = std::getenv("VM_KILLS") ? std::atoi(std::getenv("VM_KILLS")) : 300;
    const Json real = Json::parse(readBytes(fs::path(VM_SOURCE_DIR) / "tests/fuzz/corpus/level1-route-260.json"));
    // In memory where the machine allows: a kill is a process dying, not a machine, so the disk
    // adds only the time of its syncs.
    sim::TempFolder folder("vm-kill", fs::is_directory("/dev/shm") ? "/dev/shm" : "");
    ASSERT_FALSE(folder.path().empty());
    const fs::path file = fs::path(folder.path()) / "Vellmora_01.json";
    uint64_t seed = 12345;
    auto random = [&](uint64_t below) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return (seed >> 33) % below;
    };
    int64_t stored = 0;  // the number of the record on disk, 0 before the first
    int torn = 0, old = 0, fresh = 0, midWrite = 0;
    for (int k = 0; k < kills; ++k) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            ::close(fds[0]);
            saveForever(folder.path(), real, fds[1], stored + 1);
        }
        ::close(fds[1]);
        // Once the first save is through, a kill at any moment of the ones after it.
        int64_t confirmed = stored, n = 0;
        if (::read(fds[0], &n, sizeof n) == sizeof n) confirmed = n;
        std::this_thread::sleep_for(std::chrono::microseconds(random(20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver ended by itself";
        while (::read(fds[0], &n, sizeof n) == sizeof n) confirmed = n;
        ::close(fds[0]);

        // The record as a new process reads it from disk.
        std::string why;
        auto record = parseRecord(readBytes(file), why);
        if (!record || !record->contains("n") || !record->contains("padding")) {
            ++torn;
            ADD_FAILURE() << "kill " << k << ": torn record: " << why;
            continue;
        }
        int64_t onDisk = (*record)["n"].get<int64_t>();
        EXPECT_TRUE(onDisk == confirmed || onDisk == confirmed + 1) << "kill " << k << ": " << onDisk << " after "
                                                                   << confirmed;
        EXPECT_EQ((*record)["padding"].get<std::string>().size(), paddingOf(onDisk)) << "kill " << k;
        EXPECT_TRUE(recordFits(level1Data(), *record, why)) << "kill " << k << ": " << why;
        (onDisk == confirmed ? old : fresh)++;
        stored = onDisk;
        // At most the one temporary file of the save that was cut short is left.
        int temps = 0;
        for (const auto& e : fs::directory_iterator(folder.path()))
            temps += e.path().filename().string().rfind("Vellmora_01.json.tmp", 0) == 0;
        EXPECT_LE(temps, 1) << "kill " << k;
        midWrite += temps;
        if (k % 50 == 49 || k + 1 == kills) {
            EXPECT_EQ(continueInANewProcess(folder.path(), (*record)["Score"].get<int64_t>()), 0) << "kill " << k;
        }
    }
    EXPECT_EQ(torn, 0);
    EXPECT_GT(old, 0);
    std::printf("%d kills: %d torn records; %d left the record before the save cut short (%d of them in the "
                "middle of writing the new one), %d the one it wrote (renamed in place before it could report)\n",
                kills, torn, old, midWrite, fresh);
}

}  // namespace
}  // namespace vm::test
