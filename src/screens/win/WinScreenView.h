#pragma once

// The win screen's view: over a backdrop in the theme's background colour, a large
// star and the title, the trend line, a card with the difficulty, time and clicks, and
// the New game and Main menu buttons. Showing animates the parts in one after another
// with small punches, then the trend line breathes gently until the screen closes;
// closing fades everything out, the backdrop last. Button presses become newGameClick
// and backToMenuClick; the controller listens while it is subscribed.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "puzzle/records/GameDifficulty.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace UI::Windows {

class WinScreenView final : public Tovera::UI::WindowBase::AWindowView {
public:
    static constexpr float FadeDuration = 0.4f;

    // The localised name of the difficulty.
    void SetDifficulty(Game::Levels::GameDifficulty difficulty);
    void SetClicksCount(int clicks);
    // Whole minutes and seconds, "07:05".
    void SetPlayTime(float seconds);
    void SetTrend(std::string_view text);

    void Show(bool push, bool animation = true, Callback animationFinished = {}) override;
    void Close(bool pop, bool animation = true, Callback animationFinished = {}) override;

    // The show or close sequence under way, and the breathing of the trend text.
    const Engine::TweenPtr& Running() const { return _tween; }
    const Engine::TweenPtr& Breathing() const { return _trendTextTween; }

    Engine::Event<> newGameClick;
    Engine::Event<> backToMenuClick;

    Engine::UI::Image* m_background = nullptr;
    Engine::UI::Label* m_winText = nullptr;
    Engine::UI::Label* m_titleText = nullptr;
    Engine::UI::RectTransform* m_trendContainer = nullptr;
    Engine::UI::CanvasGroup* m_trendGroup = nullptr;
    Engine::UI::Label* m_trendText = nullptr;
    Engine::UI::RectTransform* m_scoresContainer = nullptr;
    Engine::UI::CanvasGroup* m_scoresGroup = nullptr;
    Engine::UI::Label* m_difficultyCaption = nullptr;
    Engine::UI::Label* m_difficultyValue = nullptr;
    Engine::UI::Label* m_timeCaption = nullptr;
    Engine::UI::Label* m_timeValue = nullptr;
    Engine::UI::Label* m_clicksCaption = nullptr;
    Engine::UI::Label* m_clicksValue = nullptr;
    Engine::UI::Button* m_newGameButton = nullptr;
    Engine::UI::Image* m_newGameButtonImage = nullptr;
    Engine::UI::Label* m_newGameButtonText = nullptr;
    Engine::UI::Button* m_backToMenuButton = nullptr;
    Engine::UI::Image* m_backToMenuButtonImage = nullptr;
    Engine::UI::Label* m_backToMenuButtonText = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct InitialAlphas {
        float background = 1, winText = 1, newGameImage = 1, newGameText = 1, backImage = 1, backText = 1;
    };

    void Build();
    void StopAnimations();
    void StopBreathing();
    void StartBreathing();
    void SetAllAlphas(float factor);
    Engine::TweenPtr Fade(Engine::UI::Graphic& graphic, float alpha, float duration);
    Engine::TweenPtr Fade(Engine::UI::CanvasGroup& group, float alpha, float duration);
    Engine::TweenPtr Punch(Engine::UI::RectTransform& target, float amount, float duration, int vibrato = 10);

    InitialAlphas _initial;
    Engine::TweenPtr _tween;
    Engine::TweenPtr _trendTextTween;
    Engine::Subscription _newGame;
    Engine::Subscription _backToMenu;
};

}  // namespace UI::Windows
