#pragma once

// Whole-file reads and writes for tests that prepare or inspect files byte for byte.
// Reading a missing file gives an empty string.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Tests {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file's contents with bytes.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace Tests
