#pragma once

// The game screen's leave confirmation ("game_exit_popup"), opened as a popup with the
// answer callback in its settings.

#include <string>

#include "ui/framework/popups/ExitPopupWindowView.h"
#include "ui/framework/popups/PopupWindowBaseSettings.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"

namespace UI::Windows {

class ExitPopupWindowController final
    : public Tovera::UI::PopupWindowControllerBase<ExitPopupWindowView, Tovera::UI::PopupWindowBaseSettings> {
public:
    std::string WindowId() const override { return "game_exit_popup"; }
};

}  // namespace UI::Windows
