#pragma once

// The tab bar as other components use it: forwards to its view.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "screens/statistics/TabButtonGroupView.h"

namespace UI::Windows {

class TabButtonGroupController final : public Engine::Component {
public:
    Engine::Event<int>& buttonClick() { return m_view->buttonClick; }
    int currentActiveButton() const { return m_view->currentActiveButton(); }
    float animationSpeed() const { return m_view->animationSpeed; }
    void SetAnimationSpeed(float seconds) { m_view->animationSpeed = seconds; }
    void SetCurrentActiveButton(int index, bool animate = true, bool silently = false) {
        m_view->SetCurrentActiveButton(index, animate, silently);
    }
    void StopAnim(bool complete) { m_view->StopAnim(complete); }

    TabButtonGroupView* m_view = nullptr;
};

}  // namespace UI::Windows
