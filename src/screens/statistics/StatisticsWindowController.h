#pragma once

// The statistics window, opened from the main menu: the player's record per difficulty,
// one page each, chosen with the tabs, by swiping or with the arrow keys. Every opening
// starts on Easy and reads each difficulty's figures from the store once. The reset
// button asks first (the statistics-reset popup); a confirmed reset shows the
// "clear_statistics" rewarded advert and forgets the difficulty's games only when the
// advert was watched to the end; a failed advert tells so in a popup.
//
//     uiManager.Open<UI::Windows::StatisticsWindowController>(false, WindowTransition::AnimateOpening);
//
// Uses services().statistics (without it every page shows "-"), analytics, ads and the
// loading screen (without ads a reset ends in the advert-error popup).

#include <map>
#include <string>

#include "puzzle/records/GameDifficulty.h"
#include "screens/statistics/StatisticsWindowView.h"
#include "statistics/StatisticsData.h"
#include "ui/framework/popups/DialogResult.h"
#include "ui/framework/windows/AWindowController.h"

namespace UI::Windows {

class StatisticsWindowController final : public Tovera::UI::WindowBase::AWindowController<StatisticsWindowView> {
public:
    static constexpr const char* Id = "statistics";
    static constexpr const char* ResetPlacement = "clear_statistics";

    std::string WindowId() const override { return Id; }
    void OnOpened() override;
    void Dispose() override;

    Game::Levels::GameDifficulty currentDifficulty() const { return _currentDifficulty; }

protected:
    void OnInitialize() override;
    void OnSubscribe() override;

private:
    const Statistics::StatisticsData& Data(Game::Levels::GameDifficulty difficulty);
    void OnDifficultyChanged(Game::Levels::GameDifficulty difficulty);
    void OnSwiped(int direction);
    void OnClear();
    void OnResetAnswer(Tovera::UI::DialogResult result);

    std::map<Game::Levels::GameDifficulty, Statistics::StatisticsData> _statisticsDataDict;
    Game::Levels::GameDifficulty _currentDifficulty = Game::Levels::GameDifficulty::Easy;
};

}  // namespace UI::Windows
