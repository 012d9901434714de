#pragma once

// The ad SDK's own codes for advert kinds. They are bit flags so that one call can name
// several kinds (initialising, switching automatic caching); queries take one kind.

#include <cstdint>

namespace Ads {

enum class AdSdkType : std::uint32_t {
    None = 0,
    Interstitial = 1u << 0,
    Banner = 1u << 1,
    RewardedVideo = 1u << 2,
};

constexpr AdSdkType operator|(AdSdkType a, AdSdkType b) {
    return static_cast<AdSdkType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(AdSdkType set, AdSdkType kind) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(kind)) != 0;
}

}  // namespace Ads
