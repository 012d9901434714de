/*
 * Assembles the popup's opening argument; the short constructor and Info both end in the full
 * constructor, each filling in what its caller left out.
 */
#include "ui/framework/popups/GenericPopupWindowSettings.h"

namespace Tovera::UI {

// Strings come by value and are moved into place, so temporaries are not copied. MessageArgs has
// no parameter and starts empty; a caller whose message has placeholders fills it afterwards,
// before opening the popup.
GenericPopupWindowSettings::GenericPopupWindowSettings(std::string windowId, std::string titleKey, std::string messageKey,
                                                       std::string okButtonKey, std::string cancelButtonKey,
                                                       PopupWindowViewBase::PopupButtons buttons,
                                                       std::function<void(DialogResult)> onClose)
    : PopupWindowBaseSettings{std::move(onClose)},
      WindowId(std::move(windowId)),
      TitleKey(std::move(titleKey)),
      MessageKey(std::move(messageKey)),
      OkButtonKey(std::move(okButtonKey)),
      CancelButtonKey(std::move(cancelButtonKey)),
      Buttons(buttons) {}

// Supplies both default label keys whatever the buttons are. The view binds a label only when its
// button's flag is set, so the key of a button not shown goes unread.
GenericPopupWindowSettings::GenericPopupWindowSettings(std::string windowId, std::string titleKey, std::string messageKey,
                                                       PopupWindowViewBase::PopupButtons buttons,
                                                       std::function<void(DialogResult)> onClose)
    : GenericPopupWindowSettings(std::move(windowId), std::move(titleKey), std::move(messageKey), DefaultOkButtonKey,
                                 DefaultCancelButtonKey, buttons, std::move(onClose)) {}

GenericPopupWindowSettings GenericPopupWindowSettings::Info(std::string windowId, std::string titleKey, std::string messageKey,
                                                            std::function<void(DialogResult)> onClose) {
    // Buttons is exactly Ok here, which also makes the view choose its single-button colours. The
    // Ok label falls back to DefaultOkButtonKey.
    return GenericPopupWindowSettings(std::move(windowId), std::move(titleKey), std::move(messageKey),
                                      PopupWindowViewBase::PopupButtons::Ok, std::move(onClose));
}

}  // namespace Tovera::UI
