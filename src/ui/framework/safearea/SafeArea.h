#pragma once

// Fits its panel's anchors to the screen's safe area, on either axis or both, keeping
// the panel below a shown status bar when the device reports no top inset for it. It
// applies the area when created and whenever SafeAreaListener reports a change, then
// raises Changed. A zero-sized screen (while the window starts or is hidden) changes
// nothing. The status bar is the one of the native bridges in the interface root's
// ServiceScope; without them there is none.
//
//     panel->AddComponent<Tovera::UI::SafeArea>();                 // both axes
//     bar->AddComponent<Tovera::UI::SafeArea>(false, true);        // vertical only

#include "engine/core/Event.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Tovera::UI {

class SafeArea final : public Engine::Component {
public:
    explicit SafeArea(bool conformX = true, bool conformY = true, bool logging = false)
        : _conformX(conformX), _conformY(conformY), _logging(logging) {}

    void ApplySafeArea(Engine::Rect area);

    Engine::Event<> Changed;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _conformX;
    bool _conformY;
    bool _logging;
    Engine::UI::RectTransform* _panel = nullptr;
    Engine::Subscription _safeAreaChanged;
};

}  // namespace Tovera::UI
