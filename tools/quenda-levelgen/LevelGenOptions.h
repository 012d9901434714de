#pragma once

// The command line of quenda-levelgen, parsed and checked before any work starts, and the
// plan of tables it asks for. Every mistake is a UsageError naming the option and what is
// wrong with it; the tool prints it with the usage text and exits with code 2.
//
//     auto options = LevelGenOptions::Parse({"--out", "build", "--count", "600"});
//     for (const auto& plan : options.Plans()) ...

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "DifficultyPlan.h"

namespace Tools::LevelGen {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelGenOptions {
public:
    static constexpr int kMaxCount = 100'000;
    static const char* const Usage;

    static LevelGenOptions Parse(const std::vector<std::string>& args);

    // The tables to make, in the order easy, medium, hard, expert (or the one asked for).
    std::vector<DifficultyPlan> Plans() const;

    bool help = false;
    std::filesystem::path out;
    std::filesystem::path gzip;  // DIR/levels.gz unless given
    std::uint64_t seed = 1;
    int count = 500;
    std::string difficulty = "all";
    int threads = 0;  // 0 = all cores
};

}  // namespace Tools::LevelGen
