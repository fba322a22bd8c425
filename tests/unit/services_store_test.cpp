/*
 * Runs the file-backed stores against a real temporary folder and, for write faults, against a
 * disk that fails once a set number of bytes is used up. A typical test opens a named store from a
 * FileStores provider, sets values and flushes, then looks at the files on disk, at the log, and
 * at what a second provider reads from the same folder. The rule behind the failure tests is that
 * neither a failed write nor an unreadable record may cost the user the bytes already on disk.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "file_bytes.h"
#include "platform/services/store.h"

namespace fs = std::filesystem;
using vm::BufferLog;
using vm::FileStores;
using vm::Json;
using vm::test::readBytes;
using vm::test::writeBytes;

namespace {

// Files beside `file` at one of its temporary names.
int tempsOf(const fs::path& file) {
    // Counts names that start with the file's name plus .tmp; rfind with position 0 is a prefix
    // test. The error code makes a folder that cannot be listed count as 0 instead of throwing,
    // which happens when the folder was never created.
    int n = 0;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(file.parent_path(), ec))
        n += e.path().filename().string().rfind(file.filename().string() + ".tmp", 0) == 0;
    return n;
}

// Searches for a part of a line, so callers can leave out the details that vary, such as the path
// that follows a message.
bool logHas(const BufferLog& log, const std::string& part) {
    for (auto& l : log.lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vm-store-XXXXXX").string();
        // mkdtemp replaces the X characters inside tmpl itself, so the string holds the real
        // folder name only after this call. Only root is created; dir is left missing so that
        // tests can see whether a flush makes it.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        dir = root / "data";
    }
    void TearDown() override {
        std::error_code ec;
        // Gives the owner full access again before removal. A test that stops early may leave a
        // read-only folder behind, and remove_all could not empty that.
        for (auto& e : fs::recursive_directory_iterator(root, ec)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    fs::path root, dir;
    BufferLog log{false};
};

TEST_F(StoreTest, RecordSurvivesANewProviderOnTheSameFolder) {
    // One value for each JSON kind, with an integer too wide for 32 bits, a fraction that binary
    // holds exactly, and text with quotes and non-ASCII letters. The index gives the key, so the
    // last value, null, is stored under k6.
    const Json values[] = {
        Json::array({1, Json::array({"two", false}), Json::object({{"three", 3.5}})}),
        "a string with \"quotes\" and ünïcode",
        true,
        -123456789012LL,
        0.25,
        Json::object(),
        nullptr,
    };
    {
        FileStores stores(dir.string(), log);
        auto& s = stores.open("Vellmora_01");
        // Opening a name twice gives the same object, so two callers cannot hold diverging copies
        // of one record.
        EXPECT_EQ(&s, &stores.open("Vellmora_01"));
        for (size_t i = 0; i < std::size(values); ++i) s.set("k" + std::to_string(i), values[i]);
        ASSERT_TRUE(s.flush());  // creates the missing folder
    }
    EXPECT_FALSE(fs::exists(dir / "Vellmora_01.json.tmp"));
    Json onDisk = Json::parse(readBytes(dir / "Vellmora_01.json"));
    EXPECT_TRUE(onDisk.is_object());
    EXPECT_EQ(onDisk.size(), std::size(values));

    FileStores again(dir.string(), log);
    auto& s = again.open("Vellmora_01");
    EXPECT_EQ(s.size(), std::size(values));
    for (size_t i = 0; i < std::size(values); ++i) {
        // get returns a null pointer only for a missing key. The null stored under k6 comes back
        // as a valid pointer to a JSON null, which the comparison below tells apart from absence.
        const Json* v = s.get("k" + std::to_string(i));
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(*v, values[i]) << i;
    }
    EXPECT_EQ(s.get("absent"), nullptr);
    // Opening a store that has no file yet is normal and must not be logged.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, SizeCountsKeysAndClearEmptiesRecordAndFile) {
    FileStores stores(dir.string(), log);
    auto& s = stores.open("save");
    EXPECT_EQ(s.size(), 0u);
    s.set("a", 1);
    s.set("b", 2);
    s.set("a", 3);
    EXPECT_EQ(s.size(), 2u);
    ASSERT_TRUE(s.flush());
    s.clear();
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.get("a"), nullptr);
    // clear removes the file by itself; no flush has been called since.
    EXPECT_FALSE(fs::exists(dir / "save.json"));
    s.clear();  // no file any more: still fine
    EXPECT_TRUE(log.lines().empty());
    // The provider is a temporary that lives to the end of the full expression, long enough for
    // the reference from open to be used. It must not be kept beyond that.
    EXPECT_EQ(FileStores(dir.string(), log).open("save").size(), 0u);
}

TEST_F(StoreTest, UnreadableRecordIsMovedAsideAndStoreReadsEmpty) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: a directory stands where the file should be
    };
    const Case cases[] = {
        {"truncated", std::string("{\"level\": [1, 2, {\"a\": tr")},
        {"garbage", std::string("\x00\xff\xfe\x13garbage\x80", 12)},
        {"array", std::string("[1, 2, 3]")},
        {"number", std::string("42")},
        {"string", std::string("\"hello\"")},
        {"empty", std::string()},
        {"invalid utf-8", std::string("{\"name\": \"\xc3\x28\xff\"}")},
        {"directory", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / "Vellmora_01.json";
        // Puts the bad record in place. The tag is trailing blanks, which JSON ignores, so it
        // marks the file without changing why it is unreadable; the empty case gets no tag because
        // it has to stay empty. For the directory case the tag goes into a file inside, which
        // shows later that the directory was moved with its contents.
        auto plant = [&](const std::string& tag) {
            if (c.bytes) {
                writeBytes(file, *c.bytes + (c.bytes->empty() ? "" : tag));
            } else {
                fs::create_directory(file);
                writeBytes(file / "inside", tag);
            }
        };
        auto expectKept = [&](const fs::path& bad, const std::string& tag) {
            if (c.bytes) {
                EXPECT_EQ(readBytes(bad), *c.bytes + (c.bytes->empty() ? "" : tag));
            } else {
                EXPECT_EQ(readBytes(bad / "inside"), tag);
            }
        };

        // The second round meets a name that is already taken: bad-1 exists, so the record has to
        // go to bad-2. The check after the loop confirms that bad-1 still holds the first round's
        // bytes.
        for (int n = 1; n <= 2; ++n) {
            const std::string tag = n == 1 ? " " : "  ";  // tells the two bad files apart
            plant(tag);
            log = BufferLog(false);
            FileStores stores(dir.string(), log);
            auto& s = stores.open("Vellmora_01");
            EXPECT_EQ(s.size(), 0u);
            const std::string badName = "Vellmora_01.json.bad-" + std::to_string(n);
            EXPECT_TRUE(logHas(log, "store Vellmora_01: unreadable record moved aside to " + badName)) << n;
            expectKept(dir / badName, tag);
            EXPECT_FALSE(fs::exists(file));
            // The store works on afresh.
            s.set("fresh", n);
            EXPECT_TRUE(s.flush());
            EXPECT_EQ(FileStores(dir.string(), log).open("Vellmora_01").get("fresh")->get<int>(), n);
            // Frees the name for the next round. In the directory case create_directory could not
            // work while a regular file stands there.
            fs::remove(file);
        }
        expectKept(dir / "Vellmora_01.json.bad-1", " ");
    }
}

TEST_F(StoreTest, FailedFlushIsLoggedAndLeavesPreviousFileWhole) {
    fs::create_directories(dir);
    // Whether permissions stop writes here (they do not for root).
    bool permissionsBite = false;
    {
        fs::path probe = root / "probe";
        fs::create_directory(probe);
        chmod(probe.c_str(), 0555);
        // The stream converts to false when the file could not be opened, so this is true only
        // where mode 0555 really stops the write.
        permissionsBite = !std::ofstream(probe / "x");
        chmod(probe.c_str(), 0755);
    }

    struct Case {
        const char* what;
        std::function<void()> breakIt;
        fs::path folder;
    };
    // A regular file stands where the parent folder should be, so creating the folder fails
    // whatever the user's rights are.
    std::vector<Case> cases = {
        {"folder cannot be created", [&] { writeBytes(root / "blocker", "a file"); }, root / "blocker" / "data"},
    };
    // Without write permission on the folder no new name can be created in it, which writing by
    // way of a temporary file needs.
    if (permissionsBite) cases.push_back({"read-only folder", [&] { chmod(dir.c_str(), 0555); }, dir});

    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        log = BufferLog(false);
        FileStores stores(c.folder.string(), log);
        auto& s = stores.open("save");
        fs::path file = c.folder / "save.json";
        std::string before;
        // Only the read-only case has a folder at this point and can save a first record. In the
        // blocker case before stays empty, and the comparison further down is skipped.
        if (fs::is_directory(c.folder)) {
            s.set("v", 1);
            ASSERT_TRUE(s.flush());
            before = readBytes(file);
        }
        c.breakIt();
        s.set("v", 2);
        EXPECT_FALSE(s.flush());
        EXPECT_TRUE(logHas(log, "store save: " + std::string(vm::kNotWritten)));
        if (!before.empty()) {
            EXPECT_EQ(readBytes(file), before);
        }
        chmod(dir.c_str(), 0755);
        EXPECT_EQ(tempsOf(c.folder / "save.json"), 0);
    }
}

TEST_F(StoreTest, WhatAnEarlierWriteLeftAtATemporaryNameNeitherBlocksNorStays) {
    fs::create_directories(dir);
    const fs::path file = dir / "save.json";
    // A crashed write of a process that is gone, and what an older version or a user left.
    pid_t gone = fork();
    // _exit leaves the child at once, without running the exit handlers or flushing the output
    // buffers it copied from the test process.
    if (gone == 0) _exit(0);
    // Reaping the child is what makes the pid disappear. Until then it remains as a zombie and
    // would still look like a running process.
    waitpid(gone, nullptr, 0);
    const std::string deadTemp = "save.json.tmp-" + std::to_string(gone) + "-1";
    fs::create_directory(dir / "save.json.tmp");
    // The link points at nothing, so a write that followed it would create elsewhere under root.
    // The last checks show that the link is still there and its target was not made.
    fs::create_symlink(root / "elsewhere", dir / "save.json.tmp-1-1");  // pid 1 runs: left alone
    writeBytes(dir / deadTemp, "{\"torn");
    fs::create_directory(dir / "save.json.tmp-0");
    // This shares the .tmp prefix but not the form of a temporary name, so clean-up has to match
    // more than the prefix.
    writeBytes(dir / "save.json.tmpfile", "not ours");
    FileStores stores(dir.string(), log);
    auto& s = stores.open("save");
    s.set("v", 1);
    ASSERT_TRUE(s.flush());
    s.set("v", 2);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(FileStores(dir.string(), log).open("save").get("v")->get<int>(), 2);
    EXPECT_FALSE(fs::exists(dir / "save.json.tmp"));
    EXPECT_FALSE(fs::exists(dir / deadTemp));
    EXPECT_FALSE(fs::exists(dir / "save.json.tmp-0"));
    EXPECT_TRUE(fs::is_symlink(dir / "save.json.tmp-1-1"));
    EXPECT_TRUE(fs::exists(dir / "save.json.tmpfile"));
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, ARecordTooLargeOrNestedTooDeepIsMovedAsideUnparsed) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"nested 100000 deep", "{\"k\": " + deep + "}"},
        {"one level too deep", "{\"k\": " + std::string(vm::kMaxRecordDepth, '[') + std::string(vm::kMaxRecordDepth, ']') + "}"},
        {"too large", "{\"k\": \"" + std::string(vm::kMaxRecordBytes, 'x') + "\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeBytes(dir / "save.json", c.bytes);
        log = BufferLog(false);
        FileStores stores(dir.string(), log);
        EXPECT_EQ(stores.open("save").size(), 0u);
        EXPECT_TRUE(logHas(log, "store save: unreadable record moved aside to save.json.bad-1"));
        EXPECT_EQ(readBytes(dir / "save.json.bad-1"), c.bytes);
    }
    // As deep and as large as a record may be, it is read.
    std::string deepest = "{\"k\": " + std::string(vm::kMaxRecordDepth - 2, '[') + std::string(vm::kMaxRecordDepth - 2, ']') + "}";
    // The escaped quote matters as well: a depth count that took it for the end of the string
    // would go wrong from there on.
    std::string text = "\"[[[[{{{\\\"\"";  // brackets inside a string do not nest
    // Puts deepest one object further down: kMaxRecordDepth - 2 arrays, the object around them and
    // this one make exactly kMaxRecordDepth.
    std::string largest = "{\"d\": " + deepest + ", \"s\": " + text + ", \"k\": \"";
    // The padding leaves room for the two closing characters, so the record ends exactly on the
    // size limit. With d, s and k it has three keys.
    largest += std::string(vm::kMaxRecordBytes - largest.size() - 2, 'x') + "\"}";
    ASSERT_EQ(largest.size(), vm::kMaxRecordBytes);
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeBytes(dir / "save.json", largest);
    FileStores stores(dir.string(), log);
    EXPECT_EQ(stores.open("save").size(), 3u);
}

TEST_F(StoreTest, CopiesTakeTheFirstFreeNameAndNeverReplaceOne) {
    FileStores stores(dir.string(), log);
    const char* names[] = {"save.rejected", "save.rejected-2", "save.rejected-3"};
    for (int n = 0; n < 3; ++n) {
        // keepCopy returns the name it used, without .json, or nothing when no copy was made. The
        // bare name comes first and numbering starts at 2.
        auto kept = stores.keepCopy("save.rejected", Json{{"n", n}});
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, names[n]);
    }
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Json::parse(readBytes(dir / (std::string(names[n]) + ".json")))["n"], n);
    // Taken names of any kind are skipped, never written through.
    fs::create_directory(dir / "save.rejected-4.json");
    // A dangling link counts as taken, although a plain existence check follows it and reports
    // nothing there. Opening the name for writing would create the target, which the check below
    // rules out.
    fs::create_symlink(root / "target", dir / "save.rejected-5.json");
    EXPECT_EQ(stores.keepCopy("save.rejected", Json{{"n", 5}}).value_or(""), "save.rejected-6");
    EXPECT_FALSE(fs::exists(root / "target"));
    EXPECT_TRUE(log.lines().empty());
    // A copy that cannot be written whole is no copy.
    const int errors[] = {ENOSPC, EIO};
    for (int error : errors) {
        // The disk accepts 10 bytes, fewer than the copy needs, and then fails with the given
        // error. The next free name is save.rejected-7, so that is where a partial copy would
        // show.
        vm::FillingDisk disk(10, error);
        FileStores full(dir.string(), log, disk);
        EXPECT_FALSE(full.keepCopy("save.rejected", Json{{"n", 7}}));
        EXPECT_FALSE(fs::exists(dir / "save.rejected-7.json"));
        EXPECT_TRUE(logHas(log, std::string("copy ") + std::string(vm::kNotWritten)));
    }
    EXPECT_EQ(tempsOf(dir / "save.rejected.json"), 0);
    // A name that would leave the folder is refused, not cleaned up into another one.
    EXPECT_FALSE(FileStores(dir.string(), log).keepCopy("../escape", Json::object()));
}

// A save of a real record, failed after every number of bytes it could get onto the disk.
TEST_F(StoreTest, AWriteCutAtEveryByteLeavesThePreviousRecordWhole) {
    Json old = Json::parse(readBytes(fs::path(VM_SOURCE_DIR) / "tests/fuzz/corpus/level1-route-60.json"));
    Json next = Json::parse(readBytes(fs::path(VM_SOURCE_DIR) / "tests/fuzz/corpus/level1-route-380.json"));
    // If both records were equal, an overwritten file could not be told from an untouched one.
    ASSERT_NE(old, next);
    {
        FileStores stores(dir.string(), log);
        auto& s = stores.open("Vellmora_01");
        for (auto it = old.begin(); it != old.end(); ++it) s.set(it.key(), it.value());
        ASSERT_TRUE(s.flush());
    }
    const std::string before = readBytes(dir / "Vellmora_01.json");
    size_t needed = 0;
    for (int error : {ENOSPC, EIO}) {
        SCOPED_TRACE(error);
        vm::FillingDisk disk(0, error);
        FileStores stores(dir.string(), log, disk);
        auto& s = stores.open("Vellmora_01");
        // Loading works with a budget of 0, since only writes use it up.
        ASSERT_EQ(s.record(), old);
        for (auto it = next.begin(); it != next.end(); ++it) s.set(it.key(), it.value());
        // Tries budgets of 0, 1, 2 and so on until one is enough for the whole record; that
        // success is the only normal way out. Each failed flush has to leave the changes pending,
        // or the next one would have nothing to write.
        for (size_t budget = 0;; ++budget) {
            // Assigns into the same object because stores goes on logging to it. Emptying it each
            // time ties the checks below to this one flush.
            log = BufferLog(false);
            disk.refill(budget);
            if (s.flush()) {
                needed = disk.written();
                break;
            }
            // Assertions that stop the test here, so a fault is reported once with its budget and
            // not again for each later byte.
            ASSERT_TRUE(logHas(log, "store Vellmora_01: " + std::string(vm::kNotWritten) + ", cannot write ")) << budget;
            ASSERT_TRUE(logHas(log, std::strerror(error))) << budget;
            ASSERT_EQ(readBytes(dir / "Vellmora_01.json"), before) << budget;
            ASSERT_EQ(tempsOf(dir / "Vellmora_01.json"), 0) << budget;
        }
        // Guards against a loop that ended early: the bytes written must be of the order of a
        // whole record, so many cuts were really tried.
        EXPECT_GT(needed, before.size() / 2);
        EXPECT_EQ(Json::parse(readBytes(dir / "Vellmora_01.json")), next);
        // Back to the old record for the other error.
        disk.refill(SIZE_MAX);
        // Setting the old keys alone would leave behind those that only next has.
        s.clear();
        for (auto it = old.begin(); it != old.end(); ++it) s.set(it.key(), it.value());
        ASSERT_TRUE(s.flush());
    }
}

// The same on a real disk that is full: a small file system of its own, where this machine lets
// the test mount one.
TEST_F(StoreTest, ARealFullDiskLeavesThePreviousRecordWhole) {
    fs::path mnt = root / "small";
    fs::create_directories(mnt);
    std::string options = "size=64k,mode=0700";
    // Mounting needs privileges that an ordinary user or a container may lack, so a refusal skips
    // the test.
    if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, options.c_str()) != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    struct Unmount {
        fs::path p;
        // Runs on every way out of the test body, a failed assertion included, and so before
        // TearDown deletes the tree; a mount point still in use could not be removed. MNT_DETACH
        // lets the unmount succeed even if a file there is still open.
        ~Unmount() { umount2(p.c_str(), MNT_DETACH); }
    } unmount{mnt};
    FileStores stores(mnt.string(), log);
    auto& s = stores.open("save");
    s.set("v", std::string(8000, 'a'));
    ASSERT_TRUE(s.flush());
    const std::string before = readBytes(mnt / "save.json");
    // Fill what is left, then ask for a record larger than the file system.
    {
        std::ofstream filler(mnt / "filler", std::ios::binary);
        std::string block(4096, 'f');
        // Up to 64 blocks of 4096 bytes are 256 KiB, four times the size of the file system, so
        // the stream fails before the count runs out.
        for (int i = 0; i < 64 && filler; ++i) filler.write(block.data(), std::streamsize(block.size()));
    }
    s.set("v", std::string(100000, 'b'));
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(logHas(log, std::string(vm::kNotWritten) + ", cannot write "));
    EXPECT_TRUE(logHas(log, std::strerror(ENOSPC)));
    EXPECT_EQ(readBytes(mnt / "save.json"), before);
    EXPECT_EQ(tempsOf(mnt / "save.json"), 0);
    // Room again: the next save goes through.
    fs::remove(mnt / "filler");
    s.set("v", std::string(9000, 'c'));
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(FileStores(mnt.string(), log).open("save").get("v")->get<std::string>().size(), 9000u);
}

TEST_F(StoreTest, UnsafeNamesLiveInMemoryOnly) {
    // Each name breaks one rule: empty, leading dot, path separator, blank, punctuation, control
    // character, non-ASCII letter, or 101 characters where 100 is the limit.
    const std::string names[] = {"", ".hidden", "..", "../escape", "a/b", "a b", "semi;colon", "tab\t", "\xc3\xa9",
                                 std::string(101, 'x')};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        log = BufferLog(false);
        FileStores stores(dir.string(), log);
        auto& s = stores.open(name);
        EXPECT_FALSE(log.lines().empty());
        s.set("k", "v");
        EXPECT_EQ(s.get("k")->get<std::string>(), "v");
        EXPECT_FALSE(s.flush());
        // Not even the data folder is made for such a store. The next check looks where ../escape
        // would land when joined to dir.
        EXPECT_FALSE(fs::exists(dir));
        EXPECT_FALSE(fs::exists(root / "escape.json"));
    }
    // The longest safe name is a file.
    FileStores stores(dir.string(), log);
    auto& s = stores.open(std::string(100, 'x'));
    s.set("k", 1);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(fs::exists(dir / (std::string(100, 'x') + ".json")));
}

TEST(StoreFolder, DefaultFolderFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // XDG_DATA_HOME counts only as an absolute path; otherwise HOME is used, and with neither a
    // folder under the current directory. An empty variable is treated like an unset one.
    const Case cases[] = {
        {"/xdg", "/home/u", "/xdg/vellmora"},
        {"relative", "/home/u", "/home/u/.local/share/vellmora"},
        {nullptr, "/home/u", "/home/u/.local/share/vellmora"},
        {"", "", "./vellmora-data"},
        {nullptr, nullptr, "./vellmora-data"},
    };
    // Copies the value, because the pointer from getenv may become invalid once the variable is
    // changed.
    auto saved = [](const char* n) -> std::optional<std::string> {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto put = [](const char* n, const char* v) { v ? setenv(n, v, 1) : unsetenv(n); };
    auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    for (const auto& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(FileStores::defaultFolder(), c.expected) << (c.xdg ? c.xdg : "unset");
    }
    // The environment belongs to the whole process, so later tests would see the last case's
    // values. A variable that was unset before is unset again, not left empty.
    put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    put("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
