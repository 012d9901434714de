#pragma once

// The full-screen loading spinner as the advert helpers use it: it blocks input while an
// advert is asked for. Start-up's loading screen implements it.

namespace Ads {

class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void Show() = 0;
    virtual void Close() = 0;
};

}  // namespace Ads
