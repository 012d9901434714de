#pragma once

// Base of popup views: a title, a subtitle and an Ok and/or a Cancel button whose
// clicks become resultButtonClick(Ok / Cancel) while the popup is subscribed. Setting
// buttons shows exactly the buttons it names. With m_disposable (the default) the view
// destroys its object when the popup is disposed, so the next opening builds it anew.
// BuildDefaultLayout makes the game's popup card (see PopupLayout); derived views call
// it in Awake and then bind their texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "ui/framework/popups/DialogResult.h"
#include "ui/framework/windows/AWindowView.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

namespace Tovera::UI {

struct PopupLayout;

class PopupWindowViewBase : public WindowBase::AWindowView {
public:
    enum class PopupButtons : std::int32_t { None = 0, Ok = 1, Cancel = 2, Both = 3 };

    PopupButtons buttons() const { return m_buttons; }
    void SetButtons(PopupButtons value);

    std::string titleText() const;
    void SetTitleText(std::string_view text);
    std::string subtitleText() const;
    void SetSubtitleText(std::string_view text);

    // Destroys the view's object when disposable.
    virtual void Dispose();

    Engine::Event<DialogResult> resultButtonClick;

    bool m_disposable = true;
    PopupButtons m_buttons = PopupButtons::Both;
    Engine::UI::Button* m_cancelButton = nullptr;
    Engine::UI::Button* m_okButton = nullptr;
    Engine::UI::Label* m_titleText = nullptr;
    Engine::UI::Label* m_subtitleText = nullptr;
    Engine::UI::Label* m_cancelButtonText = nullptr;
    Engine::UI::Label* m_okButtonText = nullptr;

protected:
    void OnSubscribe() override;
    void OnUnSubscribe() override;

    // Builds the card, its buttons and the popup animation, and fills the m_ fields.
    PopupLayout BuildDefaultLayout();
    // Releases the title, subtitle and button labels from the localization, when it is
    // still there; views that bound them call it from Dispose.
    void UnbindTexts();

private:
    Engine::Subscription _ok;
    Engine::Subscription _cancel;
};

constexpr PopupWindowViewBase::PopupButtons operator|(PopupWindowViewBase::PopupButtons a, PopupWindowViewBase::PopupButtons b) {
    return static_cast<PopupWindowViewBase::PopupButtons>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace Tovera::UI
