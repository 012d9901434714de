#pragma once

// The game screen's offer when the puzzle has no free hint left: watch a video for one
// more hint, or not now.

#include "ui/framework/popups/RewardedPopupBaseView.h"

namespace Tovera::UI {

class HintOfferPopupView final : public RewardedPopupBaseView {
protected:
    std::string GetTitleKey() const override { return "game.hint_offer.message"; }
};

}  // namespace Tovera::UI
