// The fuzz target's inputs as unit tests: the seed corpus of real records, which their level
// uses, and every input that ever crashed the loader, which no level uses and which must not
// crash it again.
#include <gtest/gtest.h>

#include "../fuzz/record_input.h"
#include "file_bytes.h"

namespace vm::test {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder() {
        char tmpl[] = "/tmp/vm-corpus-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~Folder() { fs::remove_all(path); }
};

std::vector<fs::path> filesIn(const char* dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(VM_SOURCE_DIR) / dir)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RecordCorpus, RealRecordsAreUsed) {
    Folder work;
    auto files = filesIn("tests/fuzz/corpus");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) EXPECT_TRUE(levelWouldUse(readBytes(f), work.path)) << f.filename();
}

TEST(RecordCorpus, InputsThatOnceCrashedAreRejected) {
    Folder work;
    auto files = filesIn("tests/fuzz/regressions");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) EXPECT_FALSE(levelWouldUse(readBytes(f), work.path)) << f.filename();
}

}  // namespace
}  // namespace vm::test
