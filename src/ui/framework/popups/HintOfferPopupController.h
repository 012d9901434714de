#pragma once

// The rewarded-hint offer ("hint_offer_popup"); the game screen asks for the video only
// when the answer given to its settings' callback is Ok.

#include <string>

#include "ui/framework/popups/HintOfferPopupView.h"
#include "ui/framework/popups/PopupWindowBaseSettings.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"

namespace Tovera::UI {

class HintOfferPopupController final : public PopupWindowControllerBase<HintOfferPopupView, PopupWindowBaseSettings> {
public:
    std::string WindowId() const override { return "hint_offer_popup"; }
};

}  // namespace Tovera::UI
