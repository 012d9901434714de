#include "ui/framework/popups/ExitPopupWindowView.h"

#include "engine/ui/Label.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "ui/framework/popups/PopupLayout.h"

namespace UI::Windows {

void ExitPopupWindowView::Awake() {
    BuildDefaultLayout();
    auto& localization = Localization::LocalizationProvider::Required();
    localization.BindText(m_titleText, "game.exit.title");
    localization.BindText(m_subtitleText, "game.exit.subtitle");
    localization.BindText(m_okButtonText, "game.exit.button_ok");
    localization.BindText(m_cancelButtonText, "game.exit.button_cancel");
}

void ExitPopupWindowView::Dispose() {
    UnbindTexts();
    PopupWindowViewBase::Dispose();
}

}  // namespace UI::Windows
