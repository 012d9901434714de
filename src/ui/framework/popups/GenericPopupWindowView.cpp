#include "ui/framework/popups/GenericPopupWindowView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/views/ViewNames.h"

namespace Tovera::UI {

using namespace ::Tovera::UI::Views::Names;

void GenericPopupWindowView::Awake() {
    const PopupLayout layout = BuildDefaultLayout();
    _okButtonBgGraphic = layout.okBackgroundThemed;
    _okButtonTextGraphic = layout.okLabelThemed;
    _cancelButtonBgGraphic = layout.cancelBackgroundThemed;
    _cancelButtonTextGraphic = layout.cancelLabelThemed;
    _cancelBackground = layout.cancelBackground;
    _okBackground = layout.okBackground;
    _okButtonColor = Keys::PopupOkButton;
    _okButtonTextColor = Keys::PopupOkButtonText;
    _cancelButtonColor = Keys::PopupCancelButton;
    _cancelButtonTextColor = Keys::PopupCancelButtonText;
    _singleButtonColor = Keys::PopupSingleButton;
    _singleButtonTextColor = Keys::PopupSingleButtonText;
    if (layout.backdrop) {
        // Not a control of its own: no focus stop, no pressed look.
        _backdrop = layout.backdrop->GetGameObject().AddComponent<Engine::UI::Button>();
        _backdrop->SetTransition(Engine::UI::Selectable::Transition::None);
        _backdrop->SetNavigable(false);
    }
}

void GenericPopupWindowView::OnSubscribe() {
    PopupWindowViewBase::OnSubscribe();
    if (_backdrop && _outsideTapCancels && !_outsideTap.Active())
        _outsideTap = _backdrop->OnClick.Subscribe([this] { resultButtonClick.Raise(DialogResult::Cancel); });
}

void GenericPopupWindowView::OnUnSubscribe() {
    _outsideTap.Reset();
    PopupWindowViewBase::OnUnSubscribe();
}

void GenericPopupWindowView::Bind(Engine::UI::Label* label, const std::string& key,
                                  const std::vector<Localization::FmtParam>& args) {
    if (!label) return;
    auto& object = label->GetGameObject();
    if (key.empty()) {
        object.SetActive(false);
        return;
    }
    object.SetActive(true);
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    if (args.empty()) localization.BindText(label, key);
    else localization.BindTextFormat(label, key, args);
}

void GenericPopupWindowView::Initialize(const GenericPopupWindowSettings& settings) {
    SetButtons(settings.Buttons);
    _outsideTapCancels = settings.OutsideTapCancels;
    Bind(m_titleText, settings.TitleKey);
    Bind(m_subtitleText, settings.MessageKey, settings.MessageArgs);
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    const auto flags = static_cast<std::int32_t>(settings.Buttons);
    if ((flags & static_cast<std::int32_t>(PopupButtons::Ok)) && m_okButtonText)
        localization.BindText(m_okButtonText, settings.OkButtonKey);
    if ((flags & static_cast<std::int32_t>(PopupButtons::Cancel)) && m_cancelButtonText)
        localization.BindText(m_cancelButtonText, settings.CancelButtonKey);

    const bool single = settings.Buttons == PopupButtons::Ok || settings.Buttons == PopupButtons::Cancel;
    const auto paint = [](ColorThemes::ThemedGraphic* graphic, const std::string& key) {
        if (graphic) graphic->SetKey(key);
    };
    const bool swap = settings.CancelIsDefault && !single;
    const std::string& okLook = swap ? _cancelButtonColor : _okButtonColor;
    const std::string& okTextLook = swap ? _cancelButtonTextColor : _okButtonTextColor;
    const std::string& cancelLook = swap ? _okButtonColor : _cancelButtonColor;
    const std::string& cancelTextLook = swap ? _okButtonTextColor : _cancelButtonTextColor;
    paint(_okButtonBgGraphic, single ? _singleButtonColor : okLook);
    paint(_okButtonTextGraphic, single ? _singleButtonTextColor : okTextLook);
    paint(_cancelButtonBgGraphic, single ? _singleButtonColor : cancelLook);
    paint(_cancelButtonTextGraphic, single ? _singleButtonTextColor : cancelTextLook);
    // A lone Cancel carries the filled single-button look, not the outline; the outline
    // goes with the answer the popup does not lead to.
    if (_cancelBackground) _cancelBackground->SetOutlineWidth(single || swap ? 0.0f : PopupLayout::OutlineWidth);
    if (_okBackground) _okBackground->SetOutlineWidth(swap ? PopupLayout::OutlineWidth : 0.0f);
}

void GenericPopupWindowView::Dispose() {
    // The text bindings go first, while the view's labels have not yet been through the base
    // class's disposal.
    UnbindTexts();
    PopupWindowViewBase::Dispose();
}

}  // namespace Tovera::UI
