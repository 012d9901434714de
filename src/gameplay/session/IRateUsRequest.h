#pragma once

// What the win screen needs of the rate-us flow: whether the question may be asked
// now, a head start for the platform's review dialog, and the flow itself, which calls
// onFinished once the player has answered (and any review has ended). The application
// hands its flow down in GameServices::rateUs; without one the win screen never asks.

#include <functional>

namespace Game {

class IRateUsRequest {
public:
    virtual ~IRateUsRequest() = default;

    virtual bool CanShow() = 0;
    virtual void PrepareDialog() = 0;
    virtual void RequestShow(std::function<void()> onFinished) = 0;
};

}  // namespace Game
