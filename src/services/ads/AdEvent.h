#pragma once

// One advert event as the ads controller reports it to the analytics: an advert was
// shown, closed (for a rewarded video, whether it was watched to the end) or failed
// (the reason names how: "load_failed", "show_failed", "timeout" or "no_fill").

#include <optional>
#include <string>

#include "services/ads/AdType.h"

namespace Ads {

struct AdEvent {
    enum class Kind { Shown, Closed, Failed };

    Kind kind = Kind::Shown;
    AdType type = AdType::Interstitial;
    std::optional<std::string> placement;
    std::optional<bool> watched;  // rewarded videos' closes only
    std::string reason;           // failures only

    // "ad_shown", "ad_closed", "ad_failed".
    const char* EventName() const;
    // "banner", "interstitial", "rewarded".
    const char* TypeName() const;
};

}  // namespace Ads
