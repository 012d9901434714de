#pragma once

// A row of tab buttons with a highlight that slides under the active one. A tap on
// another tab makes it active and raises buttonClick(index); the active tab cannot be
// pressed again. SetCurrentActiveButton moves the highlight from code, animated over
// animationSpeed seconds (OutCubic) or at once, and silently when asked.
//
//     auto* tabs = TabButtonGroupView::Create(parent, 4);
//     Engine::Subscription onTab = tabs->buttonClick.Subscribe([](int index) { ... });

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Button;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace UI::Windows {

class TabButtonGroupView final : public Engine::Component {
public:
    // Builds the bar with count tabs under parent (stretched over it).
    static TabButtonGroupView* Create(Engine::GameObject& parent, int count);

    int currentActiveButton() const { return _currentActiveButtonIndex; }
    void SetCurrentActiveButton(int index, bool animate = true, bool silently = false);
    void StopAnim(bool complete);
    const std::vector<Engine::UI::Label*>& Labels() const { return _labels; }
    const std::vector<Engine::UI::Button*>& Buttons() const { return _buttons; }
    // The highlight's left edge in the bar, for tests and screenshots.
    float HighlightX() const;

    float animationSpeed = 1.0f;
    Engine::Event<int> buttonClick;

    Engine::GameObject* m_buttonContainer = nullptr;
    Engine::UI::RectTransform* m_backingBackground = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick(Engine::UI::Button* button);
    float TabWidth() const;
    void PaintLabels();

    std::vector<Engine::UI::Button*> _buttons;
    std::vector<Engine::UI::Label*> _labels;
    std::vector<Engine::Subscription> _clicks;
    int _currentActiveButtonIndex = 0;
    Engine::TweenPtr _anim;
    // The highlight's place in tabs (1.5 is halfway between the second and the third):
    // anchored by fractions of the bar, so it follows the bar's width at once.
    float _highlightAt = 0.0f;
    void PlaceHighlight(float at);
};

}  // namespace UI::Windows
