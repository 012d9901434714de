#pragma once

// What the game's windows are handed beyond the window framework's record: the services
// of the gameplay layer. Start-up hands a record derived from this one; the game screen,
// its session and the win screen read it with services<Game::GameServices>(). Like the
// framework's fields, each may be null.

#include "ui/framework/windows/WindowServices.h"

namespace Game::Field {
class FieldViewSettingsSO;
}
namespace Game::Trends {
class QuendaTrendsManager;
}

namespace Game {

class IRateUsRequest;

struct GameServices : Tovera::UI::WindowServices {
    // The win screen's remark; without it the win screen shows none.
    Trends::QuendaTrendsManager* trends = nullptr;
    // Editor data; without it the game screen uses the packaged file.
    const Field::FieldViewSettingsSO* fieldViewSettings = nullptr;
    // The rate-us flow the win screen may start; without it the win screen never asks.
    IRateUsRequest* rateUs = nullptr;
};

}  // namespace Game
