#pragma once

// Watches for the back key (Escape on the desktop) once per frame and raises Escape;
// every window manager passes it on to its subscribed windows. One per runtime, made
// on first use as the object "EscapeListener".
//
//     Engine::Subscription onEscape = Tovera::UI::EscapeListener::Instance().Escape.Subscribe([] { ... });

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tovera::UI {

class EscapeListener final : public Engine::Component {
public:
    static EscapeListener& Instance();

    Engine::Event<> Escape;

protected:
    void Update() override;
};

}  // namespace Tovera::UI
