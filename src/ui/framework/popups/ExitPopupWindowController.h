#pragma once

// The game screen's leave confirmation ("game_exit_popup"), opened as a popup with the
// answer callback in its settings.

#include <string>

#include "ui/framework/popups/ExitPopupWindowView.h"
#include "ui/framework/popups/PopupWindowBaseSettings.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"

namespace Tovera::UI {

class ExitPopupWindowController final : public PopupWindowControllerBase<ExitPopupWindowView, PopupWindowBaseSettings> {
public:
    std::string WindowId() const override { return "game_exit_popup"; }
};

}  // namespace Tovera::UI
