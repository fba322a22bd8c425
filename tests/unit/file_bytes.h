#pragma once
// Reading and writing a file's bytes as they are, for tests that plant or inspect stored records.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vm::test {

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace vm::test
