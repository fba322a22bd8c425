// libFuzzer target: any bytes as a level's store file, read by the store and checked as a save.
//   build/clang/tests/record_fuzz -max_total_time=600 CORPUS_DIR tests/fuzz/corpus
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "record_input.h"

namespace {
const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/vellmora-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vm::test::levelWouldUse(std::string_view(reinterpret_cast<const char*>(data), size), workFolder());
    return 0;
}
