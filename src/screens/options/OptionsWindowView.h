#pragma once

// The options window: a title bar with a back button, the current page's title and a
// done button (its label shows only on the settings and about pages), over the nested
// root under which the pages open. The view is destroyed after it closes, taking the
// pages with it.

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "ui/framework/navigation/UiManagerSettings.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI
namespace Tovera::UI {
class UiRoot;
}

namespace UI::Windows {

class OptionsWindowView final : public Tovera::UI::WindowBase::AWindowView {
public:
    static constexpr float TitleBarHeight = 64.0f;

    Engine::Event<> backButtonClick;
    Engine::Event<> doneButtonClick;

    Engine::UI::Button* m_backButton = nullptr;
    Engine::UI::Label* m_titleText = nullptr;
    Engine::UI::Button* m_doneButton = nullptr;
    Engine::UI::Label* m_doneButtonText = nullptr;
    Tovera::UI::UiRoot* m_subUiRoot = nullptr;
    Tovera::UI::UiManagerSettings m_subUiSettings;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    Engine::Subscription _backClick;
    Engine::Subscription _doneClick;
};

}  // namespace UI::Windows
