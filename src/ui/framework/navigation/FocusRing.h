#pragma once

// Shows where the keyboard focus is: a themed ring just outside the focused selectable,
// drawn while the focus was last moved by the keyboard (Tab) and the element can still
// be reached (a popup over it hides the ring). One per interface: a window manager puts
// it on its root unless a root above has one already (the options' nested pages), and
// the ring, themed, is drawn under that root.
//
//     auto& ring = Tovera::UI::FocusRing::On(rootObject);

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

    // The ring on object or above it, else a new one on object.
    static FocusRing& On(Engine::GameObject& object);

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
