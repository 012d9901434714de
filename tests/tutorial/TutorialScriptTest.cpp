// The shipped script: it loads, its puzzle has one solution, and each task's target
// follows from its technique on the field the task starts from, ending in the solution.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/records/TutorialLevelConfig.h"
#include "puzzle/solution/QuendaSolutionChecker.h"
#include "themes/QuendaThemesProvider.h"
#include "tutorial/StepControllerTask.h"
#include "tutorial/TutorialV2Config.h"

namespace {

using Game::CellState;
using Game::Tutorial::StepControllerTask;
using Game::Tutorial::StepTaskType;
using Game::Tutorial::StepType;
using Game::Tutorial::TutorialV2Config;

TEST(TutorialScript, PuzzleHasOneSolutionReachedTaskByTaskWithEachTechnique) {
    TutorialV2Config config = TutorialV2Config::Packaged();
    auto level = config.LevelConfig();
    ASSERT_EQ(level->CellCount(), 36);
    Game::Exact::ExactSolver solver(level->width, level->height, level->fieldData,
                                    Game::Exact::ExactSolver::Counting::AnyShading);
    const auto result = solver.Solve(2);
    ASSERT_EQ(result.solutionCount, 1);
    const auto& solution = result.solutions[0];

    // The player's field as the tasks leave it when carried out with exactly the
    // deductions (taps), and as long presses leave it (neighbours of shaded cells gray):
    // every task must find work and stay sound either way.
    Game::SolutionChecker::QuendaSolutionChecker checker;
    std::set<StepTaskType> taught;
    for (bool longPresses : {false, true}) {
        std::vector<CellState> field(36, CellState::White);
        int tasks = 0;
        for (std::size_t s = 0; s < config.Steps.size(); ++s) {
            const auto& step = config.Steps[s];
            if (step.StepType != StepType::Task) continue;
            SCOPED_TRACE("step " + std::to_string(s));
            ASSERT_TRUE(step.PassProgressFromPrevTask || tasks == 0);
            ++tasks;
            taught.insert(step.Task);
            std::vector<CellState> target = field;
            std::vector<Game::Hints::SolverStepData> deductions;
            Game::Hints::LevelBooster::TryBoost(StepControllerTask::GetHintConfigForTask(step.Task), *level, target, checker,
                                                false, &deductions);
            EXPECT_FALSE(deductions.empty());
            for (const auto& d : deductions)
                EXPECT_EQ(d.State == CellState::Black, solution[static_cast<std::size_t>(d.Index)] == 1) << "cell " << d.Index;
            if (longPresses) field = target;
            else
                for (const auto& d : deductions) field[static_cast<std::size_t>(d.Index)] = d.State;
            const bool last = s + 1 == config.Steps.size();
            EXPECT_EQ(checker.Check({*level, field}, nullptr), last) << "only the last task solves the puzzle";
        }
    }
    EXPECT_EQ(taught, (std::set<StepTaskType>{StepTaskType::ABA, StepTaskType::AABA, StepTaskType::DoubleCorners,
                                              StepTaskType::EliminateRemaining}));
}

TEST(TutorialScript, StepsNameTextsColoursAndCellsThatExist) {
    TutorialV2Config config = TutorialV2Config::Packaged();
    const int cells = config.m_width * config.m_height;
    auto themes = ColorThemes::QuendaThemesProvider::FromResource();
    std::vector<nlohmann::json> tables;
    for (const char* language : {"en", "de", "es", "ru", "pt"})
        tables.push_back(nlohmann::json::parse(Engine::Resources::LoadText(std::string("lang/") + language + ".json"))["data"]);
    std::vector<std::string> kinds;
    for (const auto& step : config.Steps) {
        SCOPED_TRACE(step.Text);
        kinds.push_back(std::to_string(static_cast<int>(step.StepType)));
        for (const auto& table : tables) {
            EXPECT_TRUE(table.contains(step.Text));
            if (step.StepType != StepType::Task || !table.contains(step.Text)) continue;
            // "Done: 0 of 1" is one unbreakable piece at the end (no-break spaces), so a
            // narrow panel moves it whole to the next line instead of splitting it.
            const std::string text = table[step.Text];
            const auto at = text.find("{{0}}");
            ASSERT_NE(at, std::string::npos) << text;
            const std::string counter = text.substr(text.rfind(' ', at) + 1);
            EXPECT_EQ(counter.find(' '), std::string::npos) << counter;
            EXPECT_EQ(counter.substr(counter.size() - 5), "{{1}}") << counter;
        }
        for (const auto& key : step.ColorKeysInText)
            for (auto theme : {ColorThemes::QuendaThemeKey::Light, ColorThemes::QuendaThemeKey::Dark}) {
                Engine::Color color;
                EXPECT_TRUE(themes.GetThemeById(theme).TryGetColor(key, color)) << key;
            }
        const int colours = static_cast<int>(step.ColorKeysInText.size());
        for (const auto& h : step.Highlights) {
            EXPECT_TRUE(h.Rect.x >= 0 && h.Rect.y >= 0 && h.Rect.x + h.Rect.width <= config.m_width &&
                        h.Rect.y + h.Rect.height <= config.m_height);
            EXPECT_LT(h.ColorIndex, colours);
        }
        for (const auto* list : {&step.EliminatedCells, &step.MarkedCells})
            for (int cell : *list) EXPECT_TRUE(cell >= 0 && cell < cells);
        if (step.StepType == StepType::Click || step.StepType == StepType::Longtap) {
            EXPECT_TRUE(step.ClickCell >= 0 && step.ClickCell < cells);
        }
        if (step.StepType == StepType::Click) {
            EXPECT_LT(step.ClickColorIndexEliminated, colours);
            EXPECT_LT(step.ClickColorIndexMarked, colours);
        }
    }
    // The three rules with the tap first, the long press, the hint button, the tasks.
    EXPECT_EQ(kinds, (std::vector<std::string>{"0", "3", "0", "0", "4", "2", "1", "1", "1", "1", "1"}));
}

TEST(TutorialScript, MalformedScriptsFailWithTheirError) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;  // empty: loads, but the puzzle is refused
    };
    const std::vector<Case> cases{
        {"not JSON", "{", "tutorial_v2.json: not valid JSON"},
        {"no steps", R"({"m_width": 1, "m_height": 1, "m_levelConfigJson": "[1]"})",
         "tutorial_v2.json: the script lacks \"Steps\""},
        {"width text", R"({"m_width": "1", "m_height": 1, "m_levelConfigJson": "[1]", "Steps": []})",
         "tutorial_v2.json: the script.m_width must be an integer"},
        {"unknown kind", R"({"m_width": 1, "m_height": 1, "m_levelConfigJson": "[1]", "Steps": [{"StepType": "Quiz"}]})",
         "tutorial_v2.json: Steps[0].StepType is not a known value"},
        {"rect without height",
         R"({"m_width": 1, "m_height": 1, "m_levelConfigJson": "[1]", "Steps": [{"Highlights": [{"Rect": {"x": 0, "y": 0, "width": 1}}]}]})",
         "tutorial_v2.json: Steps[0].Highlights[0].Rect lacks \"height\""},
        {"numbers not an array", R"({"m_width": 1, "m_height": 1, "m_levelConfigJson": "{}", "Steps": []})", ""},
        {"numbers not JSON", R"({"m_width": 1, "m_height": 1, "m_levelConfigJson": "[1,", "Steps": []})", ""},
        {"too few numbers", R"({"m_width": 2, "m_height": 1, "m_levelConfigJson": "[1]", "Steps": []})", ""},
        {"a number as text", R"({"m_width": 2, "m_height": 1, "m_levelConfigJson": "[1, \"2\"]", "Steps": []})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.error) {
            try {
                TutorialV2Config::FromJson(c.json, "tutorial_v2.json");
                ADD_FAILURE() << "loaded";
            } catch (const Engine::FormatException& e) {
                EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
            }
            continue;
        }
        TutorialV2Config config = TutorialV2Config::FromJson(c.json, "tutorial_v2.json");
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                config.LevelConfig();
                ADD_FAILURE() << "puzzle built";
            } catch (const Engine::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "Level config json is invalid");
            }
        }
    }
    // A good puzzle is built once and the text dropped.
    TutorialV2Config good =
        TutorialV2Config::FromJson(R"({"m_width": 2, "m_height": 1, "m_levelConfigJson": "[4, 7]", "Steps": []})", "t");
    auto level = good.LevelConfig();
    EXPECT_EQ(level->fieldData, (std::vector<int>{4, 7}));
    EXPECT_EQ(level->cellsColors, (std::vector<int>{0, 0}));
    EXPECT_EQ(level->difficulty, Game::Levels::GameDifficulty::Easy);
    EXPECT_TRUE(good.m_levelConfigJson.empty());
    EXPECT_EQ(good.LevelConfig(), level);
}

}  // namespace
