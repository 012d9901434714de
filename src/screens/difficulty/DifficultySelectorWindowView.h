#pragma once

// The difficulty selector's sheet: a dimmed backdrop (a tap on it dismisses), and a
// surface panel along the bottom edge with a title, a close button, the restart button
// and one large button per difficulty. The panel grows by the screen's bottom inset so
// its buttons stay clear of it, following inset changes while the view exists. Button
// presses become the three events while the window is subscribed.

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Vector2.h"
#include "puzzle/records/GameDifficulty.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Button;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace UI::Windows {

class DifficultySelectorWindowAnimation;

class DifficultySelectorWindowView final : public Tovera::UI::WindowBase::AWindowView {
public:
    // Shows or hides the restart button and lays the sheet out again at once.
    void SetRestartButtonVisible(bool canRestart);
    // The grid sizes shown at the right of a difficulty's button ("5x5-6x6"); empty hides them.
    void SetGridSizes(Game::Levels::GameDifficulty difficulty, const std::string& text);

    // The panel's size delta as built, before the bottom inset is added.
    Engine::Vector2 PanelDeltaSizeOrigin() const { return _panelDeltaSizeOrigin; }

    Engine::Event<> closeButtonClick;
    Engine::Event<Game::Levels::GameDifficulty> difficultyButtonClick;
    Engine::Event<> restartButtonClick;

    Engine::UI::RectTransform* m_panel = nullptr;
    std::vector<Engine::UI::Button*> m_closeButtons;
    std::map<Game::Levels::GameDifficulty, Engine::UI::Button*> m_tabs;
    Engine::UI::Button* m_restartButton = nullptr;
    Engine::UI::Label* m_titleText = nullptr;
    Engine::UI::Label* m_restartButtonText = nullptr;
    Engine::UI::Label* m_easyModeButtonText = nullptr;
    Engine::UI::Label* m_mediumModeButtonText = nullptr;
    Engine::UI::Label* m_hardModeButtonText = nullptr;
    Engine::UI::Label* m_expertModeButtonText = nullptr;
    DifficultySelectorWindowAnimation* m_animation = nullptr;

    static constexpr float ButtonHeight = 56.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnInitialized() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    void Build();
    void ApplySafeArea();
    void StartFollowingSafeArea();
    void StopFollowingSafeArea();
    // The content's height after a layout pass, as the panel's height without the inset.
    void MeasurePanel();

    Engine::Vector2 _panelDeltaSizeOrigin;
    Engine::UI::RectTransform* _content = nullptr;
    std::vector<Engine::Subscription> _clicks;
    Engine::Subscription _safeArea;
};

}  // namespace UI::Windows
