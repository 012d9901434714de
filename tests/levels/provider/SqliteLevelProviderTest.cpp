#include "levels/provider/SqliteLevelProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/support/LogRecorder.h"
#include "engine/system/Random.h"
#include "levels/db/LevelsDbProvider.h"
#include "levels/db/LevelsPackage.h"
#include "levels/db/TempFolder.h"

using namespace Game::Levels;
using Data::DbProviders::LevelsDbProvider;

namespace {

// A levels database of five 3 x 3 levels per table; extraSql adds rows of its own.
class SqliteLevelProviderTest : public ::testing::Test {
protected:
    // Tears down in the reverse order of construction, because the level provider uses the
    // database and the database uses files in the data folder. A new folder each time keeps a
    // database from an earlier call out of the way. The lambda holds its own copy of the package,
    // so the span it returns does not point at a local of this method.
    void Make(const std::string& extraSql = "") {
        levels.reset();
        database.reset();
        data = std::make_unique<TempFolder>();
        auto package = LevelsPackage(scratch.Path(), 5, extraSql);
        database = std::make_unique<LevelsDbProvider>(data->Path(), [package] { return std::span<const std::uint8_t>(package); });
        levels = std::make_unique<SqliteLevelProvider>(*database, random);
    }
    // Every test starts with the plain five levels; a test that needs special rows calls Make
    // again, which replaces everything built here.
    void SetUp() override { Make(); }

    // The order of these members matters: they are destroyed from the last to the first, so levels
    // goes before database, and both go before the folders and the generator.
    TempFolder scratch;
    std::unique_ptr<TempFolder> data;
    Engine::Random random{1234};
    std::unique_ptr<LevelsDbProvider> database;
    std::unique_ptr<SqliteLevelProvider> levels;
};

}  // namespace

TEST(SqliteLevelProvider, GetTableNameNamesTheFourTablesAndRefusesAnythingElse) {
    EXPECT_EQ(SqliteLevelProvider::GetTableName(GameDifficulty::Easy), "easy");
    EXPECT_EQ(SqliteLevelProvider::GetTableName(GameDifficulty::Medium), "medium");
    EXPECT_EQ(SqliteLevelProvider::GetTableName(GameDifficulty::Hard), "hard");
    EXPECT_EQ(SqliteLevelProvider::GetTableName(GameDifficulty::Expert), "expert");
    // Casts make values that have no table. They must raise an error, since the name is meant for
    // use in SQL.
    for (const int value : {0, 5, -1}) {
        try {
            SqliteLevelProvider::GetTableName(static_cast<GameDifficulty>(value));
            FAIL() << value;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "difficulty");
        }
    }
}

TEST_F(SqliteLevelProviderTest, TryGetReadsTheLevelOrReportsThatThereIsNone) {
    LevelConfig config;
    ASSERT_TRUE(levels->TryGet(4, GameDifficulty::Hard, config));
    EXPECT_EQ(config.id, 4);
    EXPECT_EQ(config.difficulty, GameDifficulty::Hard);
    EXPECT_EQ(config.width, 3);
    EXPECT_EQ(config.height, 3);
    // In the test package the first number of a level is its id, here 4, which shows that the
    // right row was read.
    EXPECT_EQ(config.fieldData, (std::vector<int>{4, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(config.cellsColors.has_value());

    // The same config still holds level 4, so these checks prove that a miss clears it rather than
    // leaving old data for the caller.
    EXPECT_FALSE(levels->TryGet(99, GameDifficulty::Hard, config));
    EXPECT_EQ(config.id, 0);
    EXPECT_TRUE(config.fieldData.empty());
}

TEST_F(SqliteLevelProviderTest, DifficultyNoneIsRefusedByBothOperations) {
    LevelConfig config;
    bool any = false;
    // FAIL returns from the enclosing function, here just the lambda, so the second operation is
    // still tried when the first one does not throw.
    const auto expectRequired = [](auto&& call) {
        try {
            call();
            FAIL() << "expected an error";
        } catch (const Engine::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Difficulty required");
            EXPECT_EQ(e.ParamName(), "difficulty");
        }
    };
    expectRequired([&] { levels->TryGet(1, GameDifficulty::None, config); });
    expectRequired([&] { levels->TryGetExcludedOrAny(GameDifficulty::None, {}, any, config); });
    EXPECT_THROW(levels->TryGet(1, static_cast<GameDifficulty>(9), config), Engine::ArgumentOutOfRangeException);
}

TEST_F(SqliteLevelProviderTest, FieldDataIsParsedAsCommaSeparatedIntegers) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    const std::vector<Case> cases{{"1,2,,3", {1, 2, 3}},
                                  {",1,2,3,", {1, 2, 3}},
                                  {" 1, 2 ,3", {1, 2, 3}},
                                  {"-1,0,2147483647", {-1, 0, 2147483647}},
                                  {"+1,\t2\r\n,3\n", {1, 2, 3}}};
    std::string sql;
    for (std::size_t i = 0; i < cases.size(); ++i)
        sql += "INSERT INTO easy VALUES (" + std::to_string(100 + i) + ", 3, 1, '" + cases[i].text + "');";
    Make(sql);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        LevelConfig config;
        ASSERT_TRUE(levels->TryGet(static_cast<int>(100 + i), GameDifficulty::Easy, config)) << cases[i].text;
        EXPECT_EQ(config.fieldData, cases[i].numbers) << cases[i].text;
    }
}

TEST_F(SqliteLevelProviderTest, ARowThatCannotMakeALevelIsAnErrorNamingIt) {
    Make(
        "INSERT INTO medium VALUES (200, 3, 1, '1,x,3');"
        "INSERT INTO medium VALUES (201, 3, 1, '1,2');"
        "INSERT INTO medium VALUES (202, 3, 1, '1,99999999999,3');"
        "INSERT INTO medium VALUES (203, 0, 0, '');"
        "INSERT INTO medium VALUES (204, 3, 1, '1.5,2,3');"
        "INSERT INTO medium VALUES (205, 3, 1, '1, ,2,3');"
        "INSERT INTO medium VALUES (206, 3, 1, '1,+-2,3');");
    LevelConfig config;
    for (const int id : {200, 201, 203, 204, 205, 206}) {
        try {
            levels->TryGet(id, GameDifficulty::Medium, config);
            FAIL() << id;
        } catch (const Engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("Level " + std::to_string(id) + " of table medium"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(levels->TryGet(202, GameDifficulty::Medium, config), Engine::OverflowException);
}

TEST_F(SqliteLevelProviderTest, TheDrawPassesOverBadRowsForAnotherOfTheSameDifficultyAndLogsThem) {
    Make(
        "INSERT INTO hard VALUES (300, 3, 1, '1,x,3');"
        "INSERT INTO hard VALUES (301, 3, 1, '1,2');"
        "INSERT INTO hard VALUES (302, 16, 16, '" +
        std::string(511, ',') +
        "');"
        "INSERT INTO hard VALUES (303, 'wide', 1, '1');");
    Tests::LogRecorder log;
    // Only the bad rows and one good level are candidates: every draw ends on the good one.
    const std::vector<int> excluded{1, 2, 3, 4};
    for (int draw = 0; draw < 10; ++draw) {
        LevelConfig config;
        bool any = true;
        ASSERT_TRUE(levels->TryGetExcludedOrAny(GameDifficulty::Hard, excluded, any, config)) << draw;
        EXPECT_EQ(config.id, 5);
        EXPECT_EQ(config.difficulty, GameDifficulty::Hard);
        EXPECT_FALSE(any);
    }
    std::set<std::string> named;
    for (const auto& [level, line] : log.Lines())
        for (const int id : {300, 301, 302, 303})
            if (level == Engine::LogLevel::Warning &&
                line.find("level " + std::to_string(id) + " of table hard") != std::string::npos)
                named.insert(std::to_string(id));
    EXPECT_EQ(named.size(), 4u);

    // Nothing playable at all: a clear error naming the table, not an endless draw.
    Make("DELETE FROM easy; INSERT INTO easy VALUES (1, 3, 1, '1,2');");
    LevelConfig config;
    bool any = false;
    try {
        levels->TryGetExcludedOrAny(GameDifficulty::Easy, {}, any, config);
        FAIL();
    } catch (const Engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("table easy"), std::string::npos) << e.what();
    }
}

TEST_F(SqliteLevelProviderTest, ExcludingAllButOneReturnsThatOne) {
    // Only level 3 remains, so each of the repeated draws has a single correct answer and none may
    // fall back to the whole table.
    const std::vector<int> excluded{1, 2, 4, 5};
    for (int draw = 0; draw < 20; ++draw) {
        LevelConfig config;
        bool any = true;
        ASSERT_TRUE(levels->TryGetExcludedOrAny(GameDifficulty::Expert, excluded, any, config));
        EXPECT_EQ(config.id, 3);
        EXPECT_EQ(config.difficulty, GameDifficulty::Expert);
        EXPECT_FALSE(any);
    }
}

TEST_F(SqliteLevelProviderTest, ExcludingEveryLevelDrawsFromTheWholeTableAndSaysSo) {
    // The list is unordered, repeats 1 and names a level 77 that does not exist. Its seven entries
    // cover five levels, so its length says nothing about how many remain.
    const std::vector<int> excluded{5, 4, 3, 2, 1, 1, 77};
    std::set<int> drawn;
    // With five equally likely levels, the chance that a given one is missed in 200 draws is 0.8
    // to the power of 200, practically zero.
    for (int draw = 0; draw < 200; ++draw) {
        LevelConfig config;
        bool any = false;
        ASSERT_TRUE(levels->TryGetExcludedOrAny(GameDifficulty::Easy, excluded, any, config));
        EXPECT_TRUE(any);
        drawn.insert(config.id);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(SqliteLevelProviderTest, WithoutExclusionsEveryLevelIsDrawnAboutEquallyOften) {
    std::map<int, int> counts;
    constexpr int Draws = 2000;
    for (int draw = 0; draw < Draws; ++draw) {
        LevelConfig config;
        bool any = true;
        ASSERT_TRUE(levels->TryGetExcludedOrAny(GameDifficulty::Medium, {}, any, config));
        EXPECT_FALSE(any);
        ++counts[config.id];
    }
    // The loop below visits only ids that were drawn, so a level that never came up would go
    // unnoticed without this check.
    ASSERT_EQ(counts.size(), 5u);
    for (const auto& [id, count] : counts) {
        // The expected count is 2000 / 5 = 400 with a standard deviation of about 18, so a margin
        // of 120 is more than six deviations wide.
        EXPECT_GT(count, Draws / 5 - 120) << id;
        EXPECT_LT(count, Draws / 5 + 120) << id;
    }
}

TEST_F(SqliteLevelProviderTest, TheSameSeedDrawsTheSameLevels) {
    auto drawSequence = [&](std::uint64_t seed) {
        // Seeding the fixture's generator must reach the provider built earlier, so the two have
        // to share it. Two unrelated sequences of ten draws from five levels would agree about
        // once in ten million.
        random.Seed(seed);
        std::vector<int> ids;
        for (int i = 0; i < 10; ++i) {
            LevelConfig config;
            bool any = false;
            levels->TryGetExcludedOrAny(GameDifficulty::Hard, {}, any, config);
            ids.push_back(config.id);
        }
        return ids;
    };
    EXPECT_EQ(drawSequence(7), drawSequence(7));
}
