#pragma once

// The win screen, opened by the game screen over itself after a won game. It shows the
// game's difficulty, time and clicks and a remark about the player's record (from the
// handed-down statistics store and trends manager), and offers a new
// game (through the difficulty selector, restart allowed) or the way back to the menu.
// When the handed-down rate-us flow may ask, it asks once the opening animation has
// ended; until the player has answered, the buttons and the back key do nothing.
//
//     UI::Windows::WinScreenSettings settings{difficulty, clicks, seconds, onBack, onNewGame};
//     uiManager.Open<UI::Windows::WinScreenController>(settings);

#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "gameplay/session/IRateUsRequest.h"
#include "screens/win/WinScreenSettings.h"
#include "screens/win/WinScreenView.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/windows/AWindowController.h"

namespace UI::Windows {

class WinScreenController final : public Tovera::UI::WindowBase::AWindowController<WinScreenView>,
                                  public Tovera::UI::Interfaces::IConfigurableWindow<WinScreenSettings> {
public:
    static constexpr const char* Id = "win_screen";

    using AWindowController::Initialize;
    std::string WindowId() const override { return Id; }
    void Initialize(const WinScreenSettings& settings) override;
    void Show(bool push, bool animation = true, Callback animationFinished = {}) override;

    // True while the rate-us question is on screen.
    bool RateUsRequestShown() const { return _rateUsRequest; }

protected:
    void OnSubscribe() override;
    void OnUnSubscribe() override;
    void OnEscape() override;

private:
    void ShowTrend();
    void ViewOnNewGameClick();
    void ViewOnBackToMenuClick();
    void OnRateUsFinished();

    WinScreenSettings _settings;
    bool _rateUsRequest = false;
    // Held apart from the base's while-subscribed ones: the rate-us flow lets them go
    // and takes them again while the window stays subscribed.
    Engine::Subscription _newGame;
    Engine::Subscription _backToMenu;
};

}  // namespace UI::Windows
