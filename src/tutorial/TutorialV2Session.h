#pragma once

// The tutorial opened over the game screen: it lays the highlight layer over the field's
// cells and the overlay into the screen's safe area, runs the tutorial controller on the
// screen's tutorial field controller, and forwards the game's hint button to it. Made by
// the opener of the hosting that start-up hands the game screen.
//
//     services.tutorial = &(hosting = TutorialV2Session::Hosting(nullptr, {analytics, settings, prefs}));   // the shipped script

#include <functional>
#include <memory>

#include "screens/game/TutorialHosting.h"
#include "tutorial/ITutorialGameWindow.h"
#include "tutorial/TutorialV2Controller.h"

namespace Game::Tutorial {

class HighlightedField;

class TutorialV2Session final : public UI::Windows::ITutorialSession, public ITutorialGameWindow {
public:
    // InvalidOperationException "_fieldController must be TutorialV2FieldController at this
    // point!" for any other field controller.
    TutorialV2Session(UI::Windows::GameWindowController& gameWindow, Field::FieldController& fieldController,
                      TutorialV2Config& config, TutorialV2Controller::Services services, std::function<void()> onCompleted,
                      std::function<bool(std::function<void()> skip)> showSkipWarning);
    ~TutorialV2Session() override;

    // How the game screen hosts this tutorial (handed down in ScreenServices). config
    // null: the shipped script, loaded when the tutorial is first asked for.
    static UI::Windows::TutorialHosting Hosting(TutorialV2Config* config, TutorialV2Controller::Services services);

    void ShowHint() override;
    void Subscribe() override { _controller->Subscribe(); }
    void Unsubscribe() override { _controller->Unsubscribe(); }
    void BeforeExit() override { _controller->BeforeExit(); }
    void HighlightHintButton() override;
    void StopHintButtonHighlight() override;
    void ShowNote(const std::string& text) override;

    TutorialV2Controller& Controller() const { return *_controller; }

private:
    UI::Windows::GameWindowController& _gameWindow;
    HighlightedField* _layer = nullptr;
    std::unique_ptr<TutorialV2Controller> _controller;
};

}  // namespace Game::Tutorial
