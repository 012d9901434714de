#pragma once

// The application's focus and pause changes as process-wide events, for code that is
// not a component (controllers, services). The first use of instance() creates the
// object "GlobalEvents" in the current runtime; it lives as long as that runtime.
//
//     App::GlobalEvents::instance().ApplicationPause.Add([](bool paused) { ... });

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace App {

class GlobalEvents final : public Engine::Component {
public:
    static GlobalEvents& instance();

    Engine::Event<bool> ApplicationFocus;
    Engine::Event<bool> ApplicationPause;

protected:
    void OnApplicationFocus(bool hasFocus) override { ApplicationFocus.Raise(hasFocus); }
    void OnApplicationPause(bool pauseStatus) override { ApplicationPause.Raise(pauseStatus); }
};

}  // namespace App
