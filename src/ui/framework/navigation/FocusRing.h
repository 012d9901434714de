#pragma once

// Shows where the keyboard focus is: a themed ring just outside the focused selectable,
// drawn while the focus was last moved by the keyboard (Tab) and the element can still
// be reached (a popup over it hides the ring). One per runtime, made on first use as the
// object "FocusRing"; every window manager makes sure it exists.
//
//     Tovera::UI::FocusRing::Instance();

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace Engine::UI {
class Image;
}

namespace Tovera::UI {

class FocusRing final : public Engine::Component {
public:
    static constexpr float Gap = 3.0f;
    static constexpr float Width = 3.0f;

    static FocusRing& Instance();

    // The ring's image while it is shown, else null.
    Engine::UI::Image* Ring() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::UI::Image* EnsureRing();

    Engine::WeakRef<Engine::UI::Image> _ring;
    Engine::WeakRef<Engine::GameObject> _target;
};

}  // namespace Tovera::UI
