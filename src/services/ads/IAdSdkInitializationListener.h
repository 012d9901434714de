#pragma once

// Told by the ad SDK when its initialisation has finished; errors lists what went
// wrong (empty on success). May be called on any thread.

#include <string>
#include <vector>

namespace Ads {

class IAdSdkInitializationListener {
public:
    virtual ~IAdSdkInitializationListener() = default;
    virtual void OnInitializationFinished(const std::vector<std::string>& errors) = 0;
};

}  // namespace Ads
