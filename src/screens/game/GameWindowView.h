#pragma once

// The game screen's view: a top bar with the back and pause buttons, the status bar,
// the field in its layout rectangle, a bottom bar with undo, redo and the hint button
// (with its counter badge), the banner strip with its border line, and the pause screen
// (a card over the field with a large continue button, the restart button and the list
// of keys). Button presses become the events below
// while the window is subscribed; the session controller (GameWindowController) drives
// the display switches.
//
//     WhileSubscribed(view()->pauseClick, [this] { Pause(true); });   // in the controller's OnSubscribe
//     view()->SetPausedScreenActive(true);
//     view()->SetStatusBarVisible(!zenMode);     // hides the pause button with it

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "screens/game/GameScreenLayout.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Game::Field {
class FieldView;
}

namespace Tovera::UI {
class CounterButton;
}

namespace UI::Windows {

class StatusBarView;

class GameWindowView final : public Tovera::UI::WindowBase::AWindowView {
public:
    static constexpr float TopBarHeight = GameScreenLayout::TopBarHeight;
    static constexpr float StatusBarHeight = GameScreenLayout::StatusBarHeight;
    static constexpr float BottomBarHeight = GameScreenLayout::BottomBarHeight;
    static constexpr float BannerHeight = GameScreenLayout::BannerHeight;
    static constexpr float FieldMargin = GameScreenLayout::FieldMargin;
    // Both bars put their round buttons on one grid: centres this far from the sides,
    // neighbours this far apart.
    static constexpr float BarInset = 40.0f;
    static constexpr float BarStep = 60.0f;
    static constexpr float HintPulseScale = 1.2f;
    static constexpr float HintPulseDuration = 0.4f;
    static constexpr float DisabledAlpha = 0.35f;

    // Hides the pause screen.
    void Initialize();
    // The level's columns and rows, so the field gets square cells.
    void SetFieldShape(int columns, int rows);
    // Lays the screen out at once for the current window and the field's shape, so the
    // field measures its final rectangle (every later layout pass keeps it fitted).
    void PrepareFieldLayout();
    GameScreenLayout* ScreenLayout() const { return _screenLayout; }
    void SetPausedScreenActive(bool active);
    bool PausedScreenActive() const;
    bool pauseButtonVisible() const;
    void SetPauseButtonVisible(bool visible);
    // The status bar and, with the same value, the pause button.
    void SetStatusBarVisible(bool visible);
    void SetBannerAvailable(bool available);
    // Undo and redo look disabled (and take no taps) when they have nothing to do.
    void SetHistoryButtons(bool canUndo, bool canRedo);
    // The border line's vertical anchored position.
    void SetBannerHeight(float height);
    // Room above the field for the tutorial's text panel (0: the status bar's usual room),
    // taken by the next PrepareFieldLayout.
    void SetTopReserve(float height);
    // Where the tutorial's overlay goes: the screen's safe area.
    Engine::GameObject* TutorialViewParent() const { return m_tutorialV2ViewParent; }

    StatusBarView* statusBarView() const { return m_statusBarView; }
    Game::Field::FieldView* fieldView() const { return m_fieldView; }
    Tovera::UI::CounterButton* HintButtonView() const { return m_hintButtonView; }

    // Pulses the hint button (1.2 and back over 0.4 s each way, without end) until
    // StopHintButtonHighlight, which scales it back to 1 over 0.4 s.
    void HighlightHintButton();
    void StopHintButtonHighlight();
    const Engine::TweenPtr& HintHighlight() const { return _hintPulse; }

    // The pause screen's line with the puzzle's code (and its copy button); empty hides both.
    void SetPuzzleCode(const std::string& text);
    // The copy button says for CopiedSeconds whether the code went to the clipboard
    // ("Copied", or that it could not), then offers to copy again.
    static constexpr float CopiedSeconds = 2.0f;
    void ShowCopied(bool copied);

    // Shows why the last hint's cell is right for HintReasonSeconds (a new hint's line
    // replaces it); HideHintReason takes it away at once.
    static constexpr float HintReasonSeconds = 4.0f;
    void ShowHintReason(const std::string& text);
    // The same line kept until HideHintReason or the next text: a state of the whole game.
    void ShowLastingNotice(const std::string& text);
    void HideHintReason();
    // The line on show, or empty.
    std::string HintReasonShown() const;

    Engine::Event<> onBackPressed;
    Engine::Event<> pauseClick;
    Engine::Event<> continueClick;
    Engine::Event<> undoClick;
    Engine::Event<> redoClick;
    Engine::Event<> hintClick;
    Engine::Event<> copyCodeClick;
    Engine::Event<> restartClick;

    Engine::UI::Button* m_backButton = nullptr;
    Engine::UI::Button* m_pauseButton = nullptr;
    std::vector<Engine::UI::Button*> m_continueButtons;
    Engine::UI::RectTransform* m_fieldLayout = nullptr;
    StatusBarView* m_statusBarView = nullptr;
    Game::Field::FieldView* m_fieldView = nullptr;
    Engine::UI::Button* m_undoButton = nullptr;
    Engine::UI::Button* m_redoButton = nullptr;
    Engine::UI::Button* m_hintButton = nullptr;
    Tovera::UI::CounterButton* m_hintButtonView = nullptr;
    Engine::UI::Label* m_pauseTitleText = nullptr;
    Engine::UI::Label* m_continueButtonText = nullptr;
    Engine::UI::Button* m_restartButton = nullptr;
    Engine::UI::Label* m_restartButtonText = nullptr;
    Engine::UI::Label* m_keysText = nullptr;
    Engine::GameObject* m_tutorialV2ViewParent = nullptr;
    Engine::UI::Label* m_hintReasonText = nullptr;
    Engine::UI::Label* m_codeText = nullptr;
    Engine::UI::Button* m_copyButton = nullptr;
    Engine::UI::Label* m_copyButtonText = nullptr;

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;
    void OnDestroy() override;

private:
    void Build();
    void Listen(Engine::UI::Button* button, Engine::Event<>& event);

    Engine::UI::Image* _borderLine = nullptr;
    Engine::UI::Image* _bannerStrip = nullptr;
    GameScreenLayout* _screenLayout = nullptr;
    Engine::GameObject* _pauseScreen = nullptr;
    std::vector<Engine::Subscription> _clicks;
    Engine::TweenPtr _hintPulse;
    Engine::TweenPtr _hintReasonTimer;
    Engine::TweenPtr _copiedTimer;
    // What the code's button says at rest: share where a share sheet takes the code.
    std::string _copyKey = "game.pause.button_copy";
};

}  // namespace UI::Windows
