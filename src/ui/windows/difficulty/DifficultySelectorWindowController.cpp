#include "ui/windows/difficulty/DifficultySelectorWindowController.h"

namespace UI::Windows {

using Tovera::UI::Interfaces::WindowTransition;

void DifficultySelectorWindowController::Initialize(const DifficultySelectorWindowSettings& data) {
    _settings = data;
    _hasSettings = true;
    if (auto* v = view()) v->SetRestartButtonVisible(data.CanRestart);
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
    // Stored before going back, so the choice is in place however soon Dispose follows.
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
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; the check
    // above then makes a second Dispose do nothing.
    _settings.OnClose = nullptr;
    onClose(_restart, _selectedDifficulty);
}

}  // namespace UI::Windows
