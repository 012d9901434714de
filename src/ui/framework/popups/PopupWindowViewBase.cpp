#include "ui/framework/popups/PopupWindowViewBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "ui/framework/popups/PopupLayout.h"

namespace Tovera::UI {

namespace {

// Tests one bit: Both is 3, and 3 & 2 is 2, so Cancel is shown.
bool Has(PopupWindowViewBase::PopupButtons value, PopupWindowViewBase::PopupButtons flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

void SetActive(Engine::UI::Button* button, bool active) {
    if (!button) return;
    auto& object = button->GetGameObject();
    if (object.ActiveSelf() != active) object.SetActive(active);
}

}  // namespace

// May be called before the layout exists: the choice is stored and applied when BuildDefaultLayout
// calls this again.
void PopupWindowViewBase::SetButtons(PopupButtons value) {
    m_buttons = value;
    SetActive(m_okButton, Has(value, PopupButtons::Ok));
    SetActive(m_cancelButton, Has(value, PopupButtons::Cancel));
}

std::string PopupWindowViewBase::titleText() const { return m_titleText ? m_titleText->Text() : std::string(); }
void PopupWindowViewBase::SetTitleText(std::string_view text) {
    if (m_titleText) m_titleText->SetText(text);
}
std::string PopupWindowViewBase::subtitleText() const { return m_subtitleText ? m_subtitleText->Text() : std::string(); }
void PopupWindowViewBase::SetSubtitleText(std::string_view text) {
    if (m_subtitleText) m_subtitleText->SetText(text);
}

void PopupWindowViewBase::Dispose() {
    // The check for a pending destruction makes a repeated Dispose harmless.
    if (m_disposable && !GetGameObject().IsDestroyRequested()) GetGameObject().Destroy();
}

void PopupWindowViewBase::UnbindTexts() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(m_titleText);
        localization->UnbindText(m_subtitleText);
        localization->UnbindText(m_okButtonText);
        localization->UnbindText(m_cancelButtonText);
    }
}

void PopupWindowViewBase::OnSubscribe() {
    // The Active checks keep a second subscribe from connecting a button twice, which would raise
    // two answers for one click.
    if (m_cancelButton && !_cancel.Active())
        _cancel = m_cancelButton->OnClick.Subscribe([this] { resultButtonClick.Raise(DialogResult::Cancel); });
    if (m_okButton && !_ok.Active()) _ok = m_okButton->OnClick.Subscribe([this] { resultButtonClick.Raise(DialogResult::Ok); });
}

void PopupWindowViewBase::OnUnSubscribe() {
    _cancel.Reset();
    _ok.Reset();
}

PopupLayout PopupWindowViewBase::BuildDefaultLayout() {
    PopupLayout layout = PopupLayout::Build(GetGameObject());
    m_cancelButton = layout.cancelButton;
    m_okButton = layout.okButton;
    m_titleText = layout.title;
    m_subtitleText = layout.subtitle;
    m_cancelButtonText = layout.cancelLabel;
    m_okButtonText = layout.okLabel;
    // Hides whichever button m_buttons does not name, since the layout always builds both.
    SetButtons(m_buttons);
    return layout;
}

}  // namespace Tovera::UI
