// Checks the shipped level collection, exactly as the game receives it: the embedded
// "levels.gz", unpacked with zlib into a temporary SQLite file.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CanonicalForm.h"
#include "PuzzleGrader.h"
#include "engine/resources/EmbeddedResource.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/hints/HintConfigProvider.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace {

struct Level {
    int id = 0;
    int width = 0;
    int height = 0;
    std::string fieldData;
};

struct Range {
    int minSide;
    int maxSide;
};

const std::map<std::string, Range> kTables = {{"easy", {5, 6}}, {"medium", {7, 8}}, {"hard", {9, 10}}, {"expert", {11, 15}}};

std::string Gunzip(const unsigned char* begin, const unsigned char* end) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return {};
    zs.next_in = const_cast<Bytef*>(begin);
    zs.avail_in = static_cast<uInt>(end - begin);
    std::string out;
    char chunk[1 << 16];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - zs.avail_out);
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END ? out : std::string();
}

// Parses field_data as the level provider does: comma-separated decimal integers.
bool ParseNumbers(std::string_view text, std::vector<int>& out) {
    out.clear();
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view piece = text.substr(start, comma - start);
        if (!piece.empty()) {
            int value = 0;
            const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            if (ec != std::errc() || ptr != piece.data() + piece.size()) return false;
            out.push_back(value);
        }
        start = comma + 1;
    }
    return true;
}

// A packaged text file, as the game reads it; empty when it is not embedded.
std::string_view EmbeddedText(std::string_view path) {
    for (const auto& r : Engine::EmbeddedResources())
        if (std::string_view(r.path) == path)
            return {reinterpret_cast<const char*>(r.begin), static_cast<std::size_t>(r.end - r.begin)};
    return {};
}

class LevelCollection : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const Engine::EmbeddedResource* found = nullptr;
        for (const auto& r : Engine::EmbeddedResources())
            if (std::string_view(r.path) == "levels.gz") found = &r;
        ASSERT_NE(found, nullptr) << "levels.gz is not embedded";
        const std::string bytes = Gunzip(found->begin, found->end);
        ASSERT_FALSE(bytes.empty()) << "levels.gz does not unpack";

        const auto file =
            std::filesystem::temp_directory_path() / ("quenda-levels-test-" + std::to_string(getpid()) + ".sqlite3");
        {
            std::ofstream out(file, std::ios::binary);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &stmt, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(stmt) == SQLITE_ROW) _tableNames.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        for (const auto& [name, range] : kTables) {
            if (!_tableNames.count(name)) continue;
            // Names come from the fixed list above.
            const std::string sql = "SELECT id, width, height, field_data FROM " + name + " ORDER BY id";
            ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << name;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                Level level;
                level.id = sqlite3_column_int(stmt, 0);
                level.width = sqlite3_column_int(stmt, 1);
                level.height = sqlite3_column_int(stmt, 2);
                const auto* text = sqlite3_column_text(stmt, 3);
                level.fieldData = text ? reinterpret_cast<const char*>(text) : "";
                _levels[name].push_back(level);
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        std::filesystem::remove(file);
    }

    static inline std::set<std::string> _tableNames;
    static inline std::map<std::string, std::vector<Level>> _levels;
};

TEST_F(LevelCollection, HasTheFourDifficultyTablesWithEnoughLevels) {
    EXPECT_EQ(_tableNames, (std::set<std::string>{"easy", "expert", "hard", "medium"}));
    for (const auto& [name, range] : kTables) EXPECT_GE(_levels[name].size(), 500u) << name;
}

TEST_F(LevelCollection, EveryLevelHasItsSizeAndAFullFieldOfNumbers) {
    std::vector<int> numbers;
    for (const auto& [name, range] : kTables) {
        std::set<int> ids;
        for (const auto& level : _levels[name]) {
            SCOPED_TRACE(name + " id " + std::to_string(level.id));
            EXPECT_TRUE(ids.insert(level.id).second) << "repeated id";
            EXPECT_GE(level.width, range.minSide);
            EXPECT_LE(level.width, range.maxSide);
            EXPECT_GE(level.height, range.minSide);
            EXPECT_LE(level.height, range.maxSide);
            ASSERT_TRUE(ParseNumbers(level.fieldData, numbers)) << level.fieldData;
            ASSERT_EQ(numbers.size(), static_cast<size_t>(level.width * level.height));
            const int top = std::max(level.width, level.height);
            for (int v : numbers) {
                ASSERT_GE(v, 1);
                ASSERT_LE(v, top);
            }
        }
    }
}

// Every level of every table is checked, under the game's three rules alone (any field the
// checker accepts counts, extra harmless shading included) and in the needed-shading
// sense, and both give the same shading. The exact solver needs well under a millisecond
// per puzzle either way, so the whole collection stays within a few seconds even under
// sanitizers.
TEST_F(LevelCollection, EveryLevelHasExactlyOneSolution) {
    using Counting = Game::Exact::ExactSolver::Counting;
    std::vector<int> numbers;
    for (const auto& [name, range] : kTables) {
        for (const auto& level : _levels[name]) {
            SCOPED_TRACE(name + " id " + std::to_string(level.id));
            ASSERT_TRUE(ParseNumbers(level.fieldData, numbers));
            ASSERT_EQ(numbers.size(), static_cast<size_t>(level.width * level.height));
            Game::Exact::ExactSolver strict(level.width, level.height, numbers, Counting::AnyShading);
            const auto any = strict.Solve(2);
            EXPECT_EQ(any.solutionCount, 1) << "under the three rules";
            Game::Exact::ExactSolver needed(level.width, level.height, numbers, Counting::NeededShading);
            const auto minimal = needed.Solve(2);
            EXPECT_EQ(minimal.solutionCount, 1) << "counting needed shading";
            if (any.solutionCount == 1 && minimal.solutionCount == 1) {
                EXPECT_EQ(any.solutions[0], minimal.solutions[0]);
            }
        }
    }
}

TEST_F(LevelCollection, NoTwoLevelsAreTheSameUpToSymmetryAndRenaming) {
    std::map<std::string, std::string> seen;
    std::vector<int> numbers;
    for (const auto& [name, range] : kTables) {
        for (const auto& level : _levels[name]) {
            ASSERT_TRUE(ParseNumbers(level.fieldData, numbers));
            const auto key = Tools::LevelGen::CanonicalForm::Of(level.width, level.height, numbers);
            const auto where = name + " id " + std::to_string(level.id);
            const auto [it, added] = seen.emplace(key, where);
            EXPECT_TRUE(added) << where << " repeats " << it->second;
        }
    }
}

// What each difficulty promises about the hint solver, from an empty field: the rules
// alone reach the unique solution for easy, medium and hard (hard in more sweeps); for
// expert they get stuck, and the rules followed by the pair search reach it. "Reach" is
// judged against the exact solver's solution, so a different field that merely passes the
// checker would not do.
TEST_F(LevelCollection, EveryLevelIsSolvedByTheHintSolverAsItsDifficultySays) {
    using Game::CellState;
    using Game::Hints::LevelBooster;
    const Game::SolutionChecker::QuendaSolutionChecker checker;
    auto shadingOf = [](const std::vector<CellState>& colors) {
        std::vector<std::uint8_t> shaded(colors.size());
        for (size_t i = 0; i < colors.size(); ++i) shaded[i] = colors[i] == CellState::Black ? 1 : 0;
        return shaded;
    };
    std::vector<int> numbers;
    for (const auto& [name, range] : kTables) {
        const bool expert = name == "expert";
        for (const auto& level : _levels[name]) {
            SCOPED_TRACE(name + " id " + std::to_string(level.id));
            ASSERT_TRUE(ParseNumbers(level.fieldData, numbers));
            Game::Exact::ExactSolver solver(level.width, level.height, numbers);
            const auto exact = solver.Solve(1);
            ASSERT_EQ(exact.solutionCount, 1);
            const auto& solution = exact.solutions[0];

            const Game::Levels::LevelConfig config(level.id, Game::Levels::GameDifficulty::None, level.width, level.height,
                                                   numbers);
            std::vector<CellState> rulesOnly(numbers.size(), CellState::White);
            LevelBooster::TryBoost(LevelBooster::ResolverConfig(), config, rulesOnly, checker, false, nullptr);
            EXPECT_EQ(shadingOf(rulesOnly) == solution, !expert) << "rules alone";
            if (expert) {
                std::vector<CellState> full(numbers.size(), CellState::White);
                LevelBooster::BoostReport report;
                LevelBooster::TryBoost(LevelBooster::ResolverConfig(), config, full, checker, true, nullptr, &report);
                EXPECT_EQ(shadingOf(full), solution) << "rules and search";
                EXPECT_LT(report.searchWork, Tools::LevelGen::PuzzleGrader::kExpertSearchWork);

                // The game's hints run the solver one deduction at a time on a field of its
                // own, whatever the player does: the search's budget is never reached, so
                // no hint comes from the solution instead.
                const auto hintConfigs = Game::Hints::HintConfigProvider::FromJson(EmbeddedText("hint_configs.json"));
                const auto& hintConfig = hintConfigs[Game::Levels::GameDifficulty::Expert];
                std::vector<CellState> hinted(numbers.size(), CellState::White);
                for (int made = 1; made > 0;) {
                    made = LevelBooster::TryBoost(hintConfig, config, hinted, checker, true, nullptr, &report);
                    ASSERT_FALSE(report.budgetSpent) << "search work " << report.searchWork;
                }
                EXPECT_EQ(shadingOf(hinted), solution) << "hint by hint";
            }
            if (name == "hard") {
                bool solved = false;
                EXPECT_GE(Tools::LevelGen::PuzzleGrader::RuleSweeps(level.width, numbers, solution, solved),
                          Tools::LevelGen::PuzzleGrader::kHardSweeps);
                EXPECT_TRUE(solved);
            }
        }
    }
}

}  // namespace
