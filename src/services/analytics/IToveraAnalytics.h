#pragma once

// An analytics service that stays idle until it is initialised (after the player's
// consent); start-up calls Initialize once consent is given.

namespace Tovera::Analytics {

class IToveraAnalytics {
public:
    virtual ~IToveraAnalytics() = default;

    virtual bool Initialized() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Tovera::Analytics
