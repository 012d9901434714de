#pragma once

// Helpers every kind of tutorial step uses: setting the field up from the step's cell
// lists, the 3 x 3 block around a cell, a step's text with its colour arguments, and a
// step's theme colour by index.

#include <string>

#include "engine/render/Color.h"
#include "tutorial/CellRect.h"
#include "tutorial/TutorialV2Config.h"

namespace Engine {
class Component;
}
namespace Game::Field {
class FieldModel;
}
namespace Game::Levels {
class LevelConfig;
}

namespace Game::Tutorial {

class StepControllerCommon {
public:
    StepControllerCommon() = delete;

    // Every cell that is not White becomes White (in index order), then EliminatedCells
    // Black and MarkedCells Gray, each through SetCell so the view follows.
    static void ApplyStepToField(Field::FieldModel& fieldModel, const TutorialV2Config::Step& step);
    // The cell and its eight neighbours, cut at the field's edges.
    static CellRect Calculate3x3Rect(const Levels::LevelConfig& levelConfig, int cellIndex);
    // The colours come from the themes of the tree that where (a component of the
    // tutorial's view, such as its highlight layer) is in; without it or themes there,
    // white.
    //
    // The step's localised text formatted with its colours ("#RRGGBBAA"). A key missing from
    // the language tables is shown as it is.
    static std::string FormatText(const Engine::Component* where, const TutorialV2Config::Step& step);
    // The theme colour of ColorKeysInText[index]; ArgumentOutOfRangeException ("index")
    // for an index outside the list.
    static Engine::Color StepColor(const Engine::Component* where, const TutorialV2Config::Step& step, int index);
    static Engine::Color ThemeColor(const Engine::Component* where, const std::string& key);
    static std::string ToHex(const Engine::Color& color);
    // The localised text of a key from the tables of where's tree, or the key when none
    // is there.
    static std::string Localize(const Engine::Component* where, const std::string& key);
};

}  // namespace Game::Tutorial
