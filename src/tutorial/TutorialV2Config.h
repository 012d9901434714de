#pragma once

// The tutorial's script: the puzzle (its size and its numbers as a JSON array text) and
// the ordered steps, read from "tutorial_v2.json" among the packaged resources the first
// time it is asked for:
//
//     const auto& config = Game::Tutorial::TutorialV2Config::Packaged();
//     auto level = config.LevelConfig();          // built once from m_levelConfigJson
//     for (const auto& step : config.Steps) ...
//
// A step's Text is a key of the language tables; its text there is a composite format
// whose arguments are the colours of ColorKeysInText (see StepControllerBase). A file
// whose structure is wrong is a FormatException naming the source and the member; numbers
// that do not make the puzzle fail when the level is first asked for ("Level config json
// is invalid"); step kinds are checked when the tutorial opens (TutorialV2Controller).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tutorial/HighlightData.h"
#include "tutorial/StepType.h"

namespace Game::Levels {
class TutorialLevelConfig;
}

namespace Game::Tutorial {

class TutorialV2Config {
public:
    struct Step {
        std::string Text;
        std::vector<std::string> ColorKeysInText;
        std::vector<HighlightData> Highlights;
        std::vector<int> EliminatedCells;
        std::vector<int> MarkedCells;
        Tutorial::StepType StepType = Tutorial::StepType::TextAndHighlight;
        bool PassProgressFromPrevTask = false;
        StepTaskType Task = StepTaskType::None;
        int ClickCell = 0;
        int ClickColorIndexEliminated = 0;
        int ClickColorIndexMarked = 0;
    };

    static TutorialV2Config FromJson(std::string_view json, std::string_view source);
    // The shipped script, loaded on the first call.
    static TutorialV2Config& Packaged();

    // The puzzle, built and cached on the first call; the JSON text is dropped after every
    // call. InvalidOperationException "Level config json is invalid" when the text is not
    // an array of integers of m_width x m_height entries.
    std::shared_ptr<const Levels::TutorialLevelConfig> LevelConfig();

    int m_width = 0;
    int m_height = 0;
    std::string m_levelConfigJson;
    std::vector<Step> Steps;
    // Hint highlight colours by CellState value (White, Gray, Black).
    std::vector<std::string> HintColorKeys;

private:
    std::shared_ptr<const Levels::TutorialLevelConfig> _levelConfig;
};

}  // namespace Game::Tutorial
