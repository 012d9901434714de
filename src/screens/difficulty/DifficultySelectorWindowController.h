#pragma once

// The difficulty selector: a bottom sheet over the menu or the win screen with one
// button per difficulty and, when allowed, a restart button. A press records the
// choice and closes the sheet; the caller hears the choice only when the closed popup
// is disposed, so a window its callback opens is already on top.
//
//     DifficultySelectorWindowSettings settings{true, [](bool restart, GameDifficulty d) { ... }};
//     uiManager.Open<DifficultySelectorWindowController>(settings, true);   // as a popup

#include <string>

#include "screens/difficulty/DifficultySelectorWindowSettings.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/windows/AWindowController.h"

namespace UI::Windows {

class DifficultySelectorWindowController final
    : public Tovera::UI::WindowBase::AWindowController<DifficultySelectorWindowView>,
      public Tovera::UI::Interfaces::IConfigurableWindow<DifficultySelectorWindowSettings> {
public:
    static constexpr const char* Id = "difficulty_popup";

    using AWindowController::Initialize;
    std::string WindowId() const override { return Id; }
    void Initialize(const DifficultySelectorWindowSettings& data) override;
    void Dispose() override;

protected:
    void OnSubscribe() override;

private:
    void ViewOnCloseButtonClick();
    void ViewOnDifficultyButtonClick(Game::Levels::GameDifficulty difficulty);
    void ViewOnRestartButtonClick();

    DifficultySelectorWindowSettings _settings;
    bool _hasSettings = false;
    Game::Levels::GameDifficulty _selectedDifficulty = Game::Levels::GameDifficulty::None;
    bool _restart = false;
};

}  // namespace UI::Windows
