#pragma once

// The statistics window's reset offer: watch a video to reset one difficulty's records.

#include "ui/framework/popups/RewardedPopupBaseView.h"

namespace Tovera::UI {

class StatisticsResetPopupView final : public RewardedPopupBaseView {
protected:
    std::string GetTitleKey() const override { return "statistics.reset.message"; }
};

}  // namespace Tovera::UI
