#pragma once

// The tutorial tip tour over the main menu: the menu darkened, a copy of the pointed-at
// button (it cannot be pressed) inside a highlight frame, and a bubble with the step's
// tip and an OK button. Each step moves the frame to its button.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/render/Vector2.h"
#include "engine/tween/Tween.h"
#include "screens/tips/TutorialTipWindowSettings.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace UI::Windows {

class TutorialTipWindowView final : public Tovera::UI::WindowBase::AWindowView {
public:
    static constexpr float StepSeconds = 0.3f;

    struct Step {
        MenuWindowView::TipButton m_buttonType = MenuWindowView::TipButton::Options;
        Engine::UI::Label* m_tipText = nullptr;
        Engine::UI::Button* button = nullptr;
    };

    void Initialize(const TutorialTipWindowSettings& settings);
    int stepsCount() const { return static_cast<int>(m_steps.size()); }
    void ShowStep(int index, bool animate);
    // The copy of the current step's button (null before the first step is shown).
    Engine::GameObject* HighlightableButtonClone() const { return _highlightableButtonClone; }
    // A routine: calls back at the next frame.
    void NextFrame(std::function<void()> then);

    Engine::Event<> okButtonClick;

    Engine::UI::RectTransform* m_highlightBackground = nullptr;
    Engine::UI::RectTransform* m_textBackground = nullptr;
    Engine::UI::Button* m_okButton = nullptr;
    Engine::UI::Label* m_okButtonText = nullptr;
    std::vector<Step> m_steps;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    void FillTexts();
    // The element's rectangle in this view's units: lower-left corner and size.
    std::pair<Engine::Vector2, Engine::Vector2> LocalRect(Engine::GameObject& element) const;
    void CopyButton(Engine::UI::Button& button);

    Engine::GameObject* _highlightableButtonClone = nullptr;
    Engine::TweenPtr _tween;
    Engine::Subscription _languageChanged;
    Engine::Subscription _okClick;
    std::vector<std::function<void()>> _nextFrame;
};

}  // namespace UI::Windows
