#pragma once

// The main menu, the bottom window for the whole run. Play opens the difficulty
// selector (offering a restart while a game is saved); a chosen difficulty asks before it
// abandons the saved game (UnfinishedGameQuestion: kept, it is continued; replaced, it is
// logged as dropped and counted as started) and opens a new game, after an
// interstitial when the player has won at least 4 games and already played in this run;
// Continue opens the saved game after the "game_continue" interstitial. Every showing
// refreshes the Continue button. The back key sends the application to the background.
//
//     uiManager.Open<UI::Windows::MenuWindowController>(false, WindowTransition::AnimateOpening);
//
// It uses the handed-down save store (required: without it the menu throws an
// InvalidOperationException), preferences, native bridges, statistics, analytics,
// changelog, ads and splash; without ads or splash, adverts are skipped, without
// preferences the tutorial tip tour is not offered, and without the bridges the back key
// does nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "puzzle/records/GameDifficulty.h"
#include "screens/menu/MenuWindowView.h"
#include "ui/framework/windows/AWindowController.h"

namespace Game::Levels {
class ISaveManager;
}

namespace UI::Windows {

class MenuWindowController final : public Tovera::UI::WindowBase::AWindowController<MenuWindowView> {
public:
    static constexpr const char* Id = "menu";
    // Wins needed before a new game that abandons a saved one shows an interstitial.
    static constexpr int WinsBeforeStartAdvert = 4;

    std::string WindowId() const override { return Id; }
    void BeforeShow() override;
    void Dispose() override;

    // The difficulty selector's answer (called after it has closed).
    void OnDifficultySelected(bool restart, Game::Levels::GameDifficulty difficulty);
    // Opens the place of the game a house advert promotes ("house.statistics",
    // "house.tutorial", "house.dark_theme" for the options, "house.expert_levels" for the
    // difficulties), as the menu's own button for it does.
    void OpenAdvertised(const std::string& creative);

protected:
    void OnInitialize() override;
    void OnSubscribe() override;
    void OnEscape() override;

private:
    void Refresh();
    void OnWindowChanged(Tovera::UI::Interfaces::IWindowController* window);
    void OnOptions();
    void OnTutorial();
    void OnStatistics();
    void OnPlay();
    void OnContinue();
    void StartNewGame(Game::Levels::GameDifficulty difficulty);
    // The restart, or a new game of the difficulty once the player has agreed to lose
    // the saved one.
    void ReplaceSavedGame(bool restart, Game::Levels::GameDifficulty difficulty);
    void ShowInterstitial(const char* placement, std::function<void()> then);

    Game::Levels::ISaveManager& Saves() const;

    Engine::Subscription _windowChanged;
};

}  // namespace UI::Windows
