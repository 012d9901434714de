#pragma once

// The win screen, opened by the game screen over itself after a won game. It shows the
// game's difficulty, time and clicks and a remark about the player's record (from the
// statistics store and the trends manager of the services registry), and offers a new
// game (through the difficulty selector, restart allowed) or the way back to the menu.
// When the rate-us question may be asked, it is asked once the opening animation has
// ended; until the player has answered, the buttons and the back key do nothing.
//
//     Game::WinScreenSettings settings{difficulty, clicks, seconds, onBack, onNewGame};
//     uiManager.Open<Game::WinScreenController>(settings);

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "gameplay/win/IRateUsRequest.h"
#include "gameplay/win/WinScreenSettings.h"
#include "gameplay/win/WinScreenView.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/windows/AWindowController.h"

namespace Game {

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

    // The rate-us flow every win screen uses; null (the default) never asks.
    static void SetRateUsRequest(std::shared_ptr<IRateUsRequest> request);
    static IRateUsRequest* RateUsRequest();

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
    Engine::EventHandle _newGameHandle = 0;
    Engine::EventHandle _backToMenuHandle = 0;
    // Lets late callbacks (the selector's, the rate-us flow's) see that this window is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace Game
