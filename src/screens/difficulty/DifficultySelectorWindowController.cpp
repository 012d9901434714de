#include "screens/difficulty/DifficultySelectorWindowController.h"

#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "levels/provider/ILevelProvider.h"
#include "localization/LocalizationManager.h"

namespace UI::Windows {

using Tovera::UI::Interfaces::WindowTransition;

void DifficultySelectorWindowController::Initialize(const DifficultySelectorWindowSettings& data) {
    _settings = data;
    _hasSettings = true;
    auto* v = view();
    if (!v) return;
    v->SetRestartButtonVisible(data.CanRestart);
    // Each difficulty names the sizes of its grids, as the level collection has them.
    auto* levels = services().levels;
    auto* localization = services().localization;
    for (auto difficulty : {Game::Levels::GameDifficulty::Easy, Game::Levels::GameDifficulty::Medium,
                            Game::Levels::GameDifficulty::Hard, Game::Levels::GameDifficulty::Expert}) {
        std::string text;
        if (const auto range = levels && localization ? levels->SideRange(difficulty) : std::nullopt)
            text = range->first == range->second
                       ? Engine::Format(localization->GetText("difficulty_popup.grid_size"), range->first)
                       : Engine::Format(localization->GetText("difficulty_popup.grid_sizes"), range->first, range->second);
        v->SetGridSizes(difficulty, text);
    }
}

void DifficultySelectorWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    WhileSubscribed(v->closeButtonClick, [this] { ViewOnCloseButtonClick(); });
    WhileSubscribed(v->difficultyButtonClick, [this](Game::Levels::GameDifficulty d) { ViewOnDifficultyButtonClick(d); });
    WhileSubscribed(v->restartButtonClick, [this] { ViewOnRestartButtonClick(); });
}

void DifficultySelectorWindowController::ViewOnCloseButtonClick() { uiManager().Back(WindowTransition::AnimateClosing); }

void DifficultySelectorWindowController::ViewOnDifficultyButtonClick(Game::Levels::GameDifficulty difficulty) {
    _selectedDifficulty = difficulty;
    uiManager().Back(WindowTransition::AnimateClosing);
}

void DifficultySelectorWindowController::ViewOnRestartButtonClick() {
    _restart = true;
    uiManager().Back(WindowTransition::AnimateClosing);
}

void DifficultySelectorWindowController::Dispose() {
    if (!_hasSettings || !_settings.OnClose) return;
    // Taken out first, so a callback that reaches this window again cannot call twice.
    auto onClose = std::move(_settings.OnClose);
    _settings.OnClose = nullptr;
    onClose(_restart, _selectedDifficulty);
}

}  // namespace UI::Windows
