#pragma once

// The opening argument of the generic message popup: its window id, the localisation
// keys of its title, message and button labels (an empty title or message key hides
// that text) and which buttons it shows.
//
//     auto settings = GenericPopupWindowSettings::Info("game_no_hints_popup", "game.no_hints.title",
//                                                      "game.no_hints.subtitle");

#include <functional>
#include <string>
#include <vector>

#include "localization/FmtParam.h"

#include "ui/framework/popups/PopupWindowBaseSettings.h"
#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Tovera::UI {

struct GenericPopupWindowSettings : PopupWindowBaseSettings {
    static constexpr const char* DefaultOkButtonKey = "common.generic_popup.button_ok";
    static constexpr const char* DefaultCancelButtonKey = "common.generic_popup.button_cancel";

    GenericPopupWindowSettings(std::string windowId, std::string titleKey, std::string messageKey, std::string okButtonKey,
                               std::string cancelButtonKey, PopupWindowViewBase::PopupButtons buttons,
                               std::function<void(DialogResult)> onClose = {});
    GenericPopupWindowSettings(std::string windowId, std::string titleKey, std::string messageKey,
                               PopupWindowViewBase::PopupButtons buttons, std::function<void(DialogResult)> onClose = {});

    // A message with the Ok button only.
    static GenericPopupWindowSettings Info(std::string windowId, std::string titleKey, std::string messageKey,
                                           std::function<void(DialogResult)> onClose = {});

    std::string WindowId;
    std::string TitleKey;
    std::string MessageKey;
    // Filled into the message's {0}, {1}...: a text the game cannot know in advance, such
    // as the problem found in a file.
    std::vector<Localization::FmtParam> MessageArgs;
    std::string OkButtonKey;
    std::string CancelButtonKey;
    PopupWindowViewBase::PopupButtons Buttons;
    // The popup leads to Cancel, not Ok: Cancel takes the filled look and Ok the outline,
    // for a question whose Ok loses something (the back key answers Cancel in any case).
    bool CancelIsDefault = false;
    // A tap outside the card answers Cancel too, for a question whose Cancel changes
    // nothing: the player who looks away from it by clicking elsewhere keeps what they had.
    bool OutsideTapCancels = false;
};

}  // namespace Tovera::UI
