#include "tutorial/StepControllerCommon.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/scene/ServiceScope.h"
#include "game/field/FieldModel.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "puzzle/records/LevelConfig.h"
#include "themes/QuendaThemesManager.h"

namespace Game::Tutorial {

void StepControllerCommon::ApplyStepToField(Field::FieldModel& fieldModel, const TutorialV2Config::Step& step) {
    for (int i = 0; i < fieldModel.CellCount(); ++i)
        if (fieldModel.GetCell(i) != CellState::White) fieldModel.SetCell(i, CellState::White);
    // MarkedCells is written last, so a cell named in both lists ends Gray.
    for (int i : step.EliminatedCells) fieldModel.SetCell(i, CellState::Black);
    for (int i : step.MarkedCells) fieldModel.SetCell(i, CellState::Gray);
}

CellRect StepControllerCommon::Calculate3x3Rect(const Levels::LevelConfig& levelConfig, int cellIndex) {
    const int width = levelConfig.width;
    const int height = levelConfig.height;
    const int x = cellIndex % width;
    const int y = cellIndex / width;
    const int left = std::clamp(x - 1, 0, width - 1);
    const int top = std::clamp(y - 1, 0, height - 1);
    // Right and bottom are exclusive, hence + 2. On a 5 x 5 field cell 12 (x 2, y 2) gives {1, 1,
    // 3, 3}, while corner cell 0 is cut to {0, 0, 2, 2}.
    const int right = std::clamp(x + 2, 0, width);
    const int bottom = std::clamp(y + 2, 0, height);
    return {left, top, right - left, bottom - top};
}

std::string StepControllerCommon::Localize(const Engine::Component* where, const std::string& key) {
    if (auto* localization = where ? Localization::LocalizationProvider::Find(where->GetGameObject()) : nullptr)
        return localization->GetText(key);
    return key;
}

Engine::Color StepControllerCommon::ThemeColor(const Engine::Component* where, const std::string& key) {
    auto* themes = where ? Engine::ServiceScope::Find<ColorThemes::QuendaThemesManager>(where->GetGameObject()) : nullptr;
    if (themes && themes->CurrentTheme()) return themes->GetColor(key);
    return Engine::Color::White();
}

Engine::Color StepControllerCommon::StepColor(const Engine::Component* where, const TutorialV2Config::Step& step, int index) {
    if (index < 0 || index >= static_cast<int>(step.ColorKeysInText.size()))
        throw Engine::ArgumentOutOfRangeException("index", "The step has no colour key " + std::to_string(index));
    return ThemeColor(where, step.ColorKeysInText[static_cast<std::size_t>(index)]);
}

std::string StepControllerCommon::ToHex(const Engine::Color& color) {
    const Engine::Color32 c = color.ToColor32();
    // Nine characters and the closing zero, as in "#FF0000FF" for opaque red.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

std::string StepControllerCommon::FormatText(const Engine::Component* where, const TutorialV2Config::Step& step) {
    std::vector<std::string> colors;
    colors.reserve(step.ColorKeysInText.size());
    for (const auto& key : step.ColorKeysInText) colors.push_back(ToHex(ThemeColor(where, key)));
    std::vector<Engine::FormatArg> args;
    args.reserve(colors.size());
    for (const auto& color : colors) args.emplace_back(std::string_view(color));
    return Engine::FormatArgs(Localize(where, step.Text), args);
}

}  // namespace Game::Tutorial
