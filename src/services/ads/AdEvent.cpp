#include "services/ads/AdEvent.h"

namespace Ads {

const char* AdEvent::EventName() const {
    switch (kind) {
        case Kind::Shown:
            return "ad_shown";
        case Kind::Closed:
            return "ad_closed";
        case Kind::Failed:
            return "ad_failed";
    }
    return "ad_failed";
}

const char* AdEvent::TypeName() const {
    switch (type) {
        case AdType::Banner:
            return "banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Rewarded:
            return "rewarded";
    }
    return "unknown";
}

}  // namespace Ads
