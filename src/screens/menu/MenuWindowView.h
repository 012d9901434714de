#pragma once

// The main menu's screen: the game's name large in the top third, the primary Play
// button, the secondary Continue button (shown only while a game is saved) and a row of
// three round buttons for the options, the tutorial and the statistics. Button presses
// become the five events while the window is subscribed; the two text buttons follow
// the current language.

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Button;
class Canvas;
class Label;
}  // namespace Engine::UI

namespace UI::Windows {

class MenuWindowView final : public Tovera::UI::WindowBase::AWindowView {
public:
    // The title's band of the screen (anchors, bottom and top) and its size; the launch
    // splash puts its own title there too.
    static constexpr float TitleAnchorMin = 0.62f;
    static constexpr float TitleAnchorMax = 0.86f;
    static constexpr float TitleFontSize = 56.0f;
    // The buttons the tutorial tip points at.
    enum class TipButton { Options = 0, Tutorial = 1, Statistics = 2 };

    bool continueButtonAvailable() const;
    void SetContinueButtonAvailable(bool available);
    std::map<TipButton, Engine::UI::Button*> ButtonsForTutorialTipWindow() const;

    // Not called by code: they switch the canvas, for animations bound to the view.
    void Show() const;
    void Close() const;
    using AWindowView::Close;
    using AWindowView::Show;

    Engine::Event<> optionsButtonClick;
    Engine::Event<> tutorialButtonClick;
    Engine::Event<> statisticsButtonClick;
    Engine::Event<> onPlay;
    Engine::Event<> onContinue;

    Engine::UI::Canvas* m_canvas = nullptr;
    Engine::UI::Button* m_optionsButton = nullptr;
    Engine::UI::Button* m_tutorialButton = nullptr;
    Engine::UI::Button* m_statisticsButton = nullptr;
    Engine::UI::Button* m_playButton = nullptr;
    Engine::UI::Button* m_continueButton = nullptr;
    Engine::UI::Label* m_playButtonText = nullptr;
    Engine::UI::Label* m_continueButtonText = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    std::vector<Engine::Subscription> _clicks;
};

}  // namespace UI::Windows
