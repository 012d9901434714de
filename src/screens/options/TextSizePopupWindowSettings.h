#pragma once

// The opening argument of the text size chooser: OnChosen hears the size the player
// picked (a percentage of Data::TextSize::Steps), after the chooser has closed; OnClose
// hears Cancel when it was closed without a choice.

#include <functional>

#include "ui/framework/popups/PopupWindowBaseSettings.h"

namespace UI::Windows {

struct TextSizePopupWindowSettings : Tovera::UI::PopupWindowBaseSettings {
    std::function<void(int percent)> OnChosen;
};

}  // namespace UI::Windows
