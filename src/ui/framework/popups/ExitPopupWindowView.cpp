#include "ui/framework/popups/ExitPopupWindowView.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/PopupLayout.h"

namespace Tovera::UI {

void ExitPopupWindowView::Awake() {
    const PopupLayout layout = BuildDefaultLayout();
    // Staying is the answer the popup leads to: the filled button keeps playing, and
    // leaving takes the outlined one.
    namespace Keys = ::ColorThemes::ColorKeys;
    layout.cancelBackground->SetOutlineWidth(0);
    layout.cancelBackgroundThemed->SetKey(std::string(Keys::PopupOkButton));
    layout.cancelLabelThemed->SetKey(std::string(Keys::PopupOkButtonText));
    layout.okBackground->SetOutlineWidth(PopupLayout::OutlineWidth);
    layout.okBackgroundThemed->SetKey(std::string(Keys::PopupCancelButton));
    layout.okLabelThemed->SetKey(std::string(Keys::PopupCancelButtonText));
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_titleText, "game.exit.title");
    localization.BindText(m_subtitleText, "game.exit.subtitle");
    localization.BindText(m_okButtonText, "game.exit.button_ok");
    localization.BindText(m_cancelButtonText, "game.exit.button_cancel");
}

void ExitPopupWindowView::Dispose() {
    // Unbinds before the base class disposes, so a later change of language does not reach the
    // labels of a disposed view.
    UnbindTexts();
    PopupWindowViewBase::Dispose();
}

}  // namespace Tovera::UI
