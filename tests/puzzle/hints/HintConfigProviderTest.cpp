#include "puzzle/hints/HintConfigProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"

namespace {

using Game::Hints::HintConfig;
using Game::Hints::HintConfigProvider;
using Game::Levels::GameDifficulty;

std::string PackagedFile() {
    const auto path = std::filesystem::path(QUENDA_SOURCE_DIR) / "resources/hint_configs.json";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const char* OneConfig = R"({"Hard": {"FreeHintsPerLevelNoWins": 4, "FreeHintsPerLevel": 1, "TimePenalty": 12.5,
    "GrayCellsClicksPenalty": 1, "BlackCellsClicksPenalty": 2, "WrongCellsClicksPenalty": 3,
    "TargetTotalPasses": 1, "MinABAPasses": -1, "MinAAAPasses": 0, "MinABAAPasses": 0,
    "MinTripleCornersPasses": 0, "MinDoubleCornersPasses": 0, "MinMarkRemainingPasses": 2,
    "MinEliminateIsolationsPasses": 0}})";

TEST(HintConfigProvider, ReadsEveryFieldOfADifficulty) {
    const auto provider = HintConfigProvider::FromJson(OneConfig);
    const HintConfig& hard = provider[GameDifficulty::Hard];
    EXPECT_EQ(hard.FreeHintsPerLevelNoWins, 4);
    EXPECT_EQ(hard.FreeHintsPerLevel, 1);
    EXPECT_FLOAT_EQ(hard.TimePenalty, 12.5f);
    EXPECT_EQ(hard.BlackCellsClicksPenalty, 2);
    EXPECT_EQ(hard.WrongCellsClicksPenalty, 3);
    EXPECT_EQ(hard.MinABAPasses, -1);
    EXPECT_EQ(hard.MinMarkRemainingPasses, 2);
    EXPECT_EQ(provider.Configs().size(), 1u);
}

TEST(HintConfigProvider, MissingDifficultyIsKeyNotFound) {
    const auto provider = HintConfigProvider::FromJson(OneConfig);
    EXPECT_THROW(provider[GameDifficulty::Easy], Engine::KeyNotFoundException);
    EXPECT_THROW(HintConfigProvider()[GameDifficulty::Hard], Engine::KeyNotFoundException);
}

TEST(HintConfigProvider, PackagedFileCoversEveryDifficulty) {
    const std::string text = PackagedFile();
    ASSERT_FALSE(text.empty());
    const auto packaged = HintConfigProvider::FromJson(text);
    for (auto difficulty : {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard, GameDifficulty::Expert}) {
        const HintConfig& config = packaged[difficulty];
        EXPECT_GT(config.TargetTotalPasses, 0) << "hints need deductions";
        EXPECT_GE(config.FreeHintsPerLevelNoWins, config.FreeHintsPerLevel);
    }
}

TEST(HintConfigProvider, MalformedSettingsNameWhatIsWrong) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // The valid settings with the first occurrence of what replaced.
    const auto edited = [](std::string_view what, std::string_view with) {
        std::string text = OneConfig;
        text.replace(text.find(what), what.size(), with);
        return text;
    };
    const std::string missing = edited("\"TimePenalty\": 12.5,", "");
    const std::string mistyped = edited("\"FreeHintsPerLevel\": 1", "\"FreeHintsPerLevel\": \"1\"");
    const std::string fraction = edited("\"TargetTotalPasses\": 1", "\"TargetTotalPasses\": 1.5");
    const std::string extra = edited("\"TargetTotalPasses\"", "\"MinXYZPasses\": 0, \"TargetTotalPasses\"");
    const std::string unknown = edited("Hard", "Insane");
    const std::string none = edited("Hard", "None");
    const std::vector<Case> cases{
        {"{\"Easy\": ", "not valid JSON"},
        {"[1, 2]", "top level"},
        {R"({"Easy": 3})", "'Easy' must be an object"},
        {missing, "missing field 'Hard.TimePenalty'"},
        {mistyped, "'Hard.FreeHintsPerLevel' must be a whole number"},
        {fraction, "'Hard.TargetTotalPasses' must be a whole number"},
        {extra, "unknown field 'Hard.MinXYZPasses'"},
        {unknown, "unknown difficulty 'Insane'"},
        {none, "unknown difficulty 'None'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            HintConfigProvider::FromJson(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
