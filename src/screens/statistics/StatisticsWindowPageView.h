#pragma once

// One page of the statistics window: the player's record for one difficulty in seven
// rows (games won, games started, win rate, best and average time, fewest and average
// clicks). A value the record cannot give shows "-": all of them with no game started,
// the times and clicks with none won.
//
//     page->SetData(statistics.GetStatistics(GameDifficulty::Easy));

#include <string>

#include "engine/scene/Component.h"
#include "statistics/StatisticsData.h"

namespace Engine::UI {
class Label;
}

namespace UI::Windows {

class StatisticsWindowPageView final : public Engine::Component {
public:
    static constexpr const char* EMPTY_VALUE_TEXT = "-";

    void Reset();
    void SetData(const Statistics::StatisticsData& data);

    // "50%", "33.33%": at most two decimals, no trailing zeros.
    static std::string FormatWinRate(float winRate);
    // Whole minutes (however many) and the seconds part: 75 s is "01:15", 125 min "125:00".
    static std::string FormatDuration(double seconds);

    Engine::UI::Label* m_gamesWonValueText = nullptr;
    Engine::UI::Label* m_gamesStartedValueText = nullptr;
    Engine::UI::Label* m_winRateValueText = nullptr;
    Engine::UI::Label* m_bestTimeValueText = nullptr;
    Engine::UI::Label* m_avgTimeValueText = nullptr;
    Engine::UI::Label* m_minClicksValueText = nullptr;
    Engine::UI::Label* m_avgClicksValueText = nullptr;
    Engine::UI::Label* m_gamesWonText = nullptr;
    Engine::UI::Label* m_gamesStartedText = nullptr;
    Engine::UI::Label* m_winRateText = nullptr;
    Engine::UI::Label* m_bestTimeText = nullptr;
    Engine::UI::Label* m_avgTimeText = nullptr;
    Engine::UI::Label* m_minClicksText = nullptr;
    Engine::UI::Label* m_avgClicksText = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace UI::Windows
