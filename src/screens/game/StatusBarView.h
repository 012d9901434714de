#pragma once

// The strip above the field with the game's difficulty, play time and click count. The
// setters keep the last values and write the texts only while the bar is active; when it
// becomes active again it writes all three, so values set while it was hidden appear then.
// The three formats ("game.difficulty", "game.time_played", "game.clicks") are read from
// the localisation when the view is made and again on every language change.
//
//     view->SetTimePlayed(3725.0f);   // "Time 62:05": whole minutes are not capped at 59
//     view->ShowHintCost(20.0f, 2);   // "Time 01:05 +20 s" and "Clicks 14 +2" for a while
//
// A column's text shrinks to stay whole in its third of a narrow bar.
// Each column is a layout boundary: a new text lays out that column alone.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "puzzle/records/GameDifficulty.h"

namespace Engine::UI {
class Label;
}

namespace UI::Windows {

class StatusBarView final : public Engine::Component {
public:
    void SetDifficulty(Game::Levels::GameDifficulty difficulty);
    void SetTimePlayed(float seconds);
    void SetClicksCount(int clicks);
    // What a hint cost, beside the clock and the count for HintCostSeconds; a cost of
    // nothing is not shown.
    static constexpr float HintCostSeconds = 3.0f;
    void ShowHintCost(float seconds, int clicks);

    // "mm:ss" with whole minutes and the whole seconds part; negative times show 00:00.
    static std::string FormatTime(float seconds);

    Engine::UI::Label* m_difficultyText = nullptr;
    Engine::UI::Label* m_timePlayedText = nullptr;
    Engine::UI::Label* m_clicksText = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Build();
    void ReadFormats();
    bool Writable() const;
    void WriteDifficulty();
    void WriteTime();
    void WriteClicks();

    std::string _difficultyFormat;
    std::string _timePlayedFormat;
    std::string _clicksFormat;
    std::string _timeCostFormat;
    std::string _clicksCostFormat;
    float _timeCost = 0.0f;
    int _clicksCost = 0;
    Engine::TweenPtr _costTimer;
    Game::Levels::GameDifficulty _difficulty = Game::Levels::GameDifficulty::None;
    float _time = 0.0f;
    int _clicks = 0;
    Engine::Subscription _languageChanged;
};

}  // namespace UI::Windows
