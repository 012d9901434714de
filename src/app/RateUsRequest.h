#pragma once

// The rate-us flow as the win screen asks it: start-up installs one with its services
// (WinScreenController::SetRateUsRequest), so the screens never look the services up.

#include "app/RateUsHelper.h"
#include "gameplay/session/IRateUsRequest.h"

namespace App {

class RateUsRequest final : public Game::IRateUsRequest {
public:
    explicit RateUsRequest(RateUsHelper::Services services) : _services(std::move(services)) {}

    bool CanShow() override { return RateUsHelper::CanShow(_services); }
    void PrepareDialog() override { RateUsHelper::PrepareDialog(_services); }
    void RequestShow(std::function<void()> onFinished) override { RateUsHelper::RequestShow(_services, std::move(onFinished)); }

private:
    RateUsHelper::Services _services;
};

}  // namespace App
