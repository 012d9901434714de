#pragma once

// The opening argument of the language chooser: OnChosen hears the culture the player
// picked ("de"), after the chooser has closed; OnClose hears Cancel when it was closed
// without a choice.

#include <functional>
#include <string>

#include "ui/framework/popups/PopupWindowBaseSettings.h"

namespace UI::Windows {

struct LanguagePopupWindowSettings : Tovera::UI::PopupWindowBaseSettings {
    std::function<void(const std::string& culture)> OnChosen;
};

}  // namespace UI::Windows
