#pragma once

// Base of the popups that offer something for watching a rewarded video: the title is
// the derived popup's key, the Ok label carries the advert icon in front of its text
// and the Cancel label declines. The texts follow language changes.

#include <string>

#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Tovera::UI {

class RewardedPopupBaseView : public PopupWindowViewBase {
public:
    // The rich-text snippet of the advert icon: inline sprite 0, tinted, and a space.
    static constexpr const char* AdIcon = "<sprite=0 tint> ";

    void Dispose() override;

protected:
    void Awake() override;
    virtual std::string GetTitleKey() const = 0;

    std::string _adIcon = AdIcon;
};

}  // namespace Tovera::UI
