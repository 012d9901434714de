#pragma once

// The game session's handle on the status bar: a plain forwarder to the game screen's
// StatusBarView, made by the session controller when the window is created. The view
// may be destroyed first; the setters then do nothing.

#include "engine/scene/WeakRef.h"
#include "screens/game/StatusBarView.h"

namespace UI::Windows {

class StatusBarController {
public:
    explicit StatusBarController(StatusBarView& view) : _view(&view) {}

    void SetDifficulty(Game::Levels::GameDifficulty difficulty) {
        if (auto* v = _view.Get()) v->SetDifficulty(difficulty);
    }
    void SetTimePlayed(float seconds) {
        if (auto* v = _view.Get()) v->SetTimePlayed(seconds);
    }
    void SetClicksCount(int clicks) {
        if (auto* v = _view.Get()) v->SetClicksCount(clicks);
    }

private:
    Engine::WeakRef<StatusBarView> _view;
};

}  // namespace UI::Windows
