#pragma once

// The statistics reset offer ("statistics_reset_popup"); the statistics window acts on
// the answer given to its settings' callback.

#include <string>

#include "ui/framework/popups/PopupWindowBaseSettings.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"
#include "ui/framework/popups/StatisticsResetPopupView.h"

namespace Tovera::UI {

class StatisticsResetPopupController final : public PopupWindowControllerBase<StatisticsResetPopupView, PopupWindowBaseSettings> {
public:
    std::string WindowId() const override { return "statistics_reset_popup"; }
};

}  // namespace Tovera::UI
