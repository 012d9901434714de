#pragma once

// Notices, once per frame, when the screen's safe area, its size or its orientation
// changes, and tells its listeners the new safe area (screen pixels, origin at the
// bottom-left). A status bar that is shown, hidden or restyled re-announces the last
// area, so panels can step out from under the bar: start-up hands it the bar to follow.
// One per runtime, made on first use as the object "SafeAreaListener"; a listener that
// registers later applies the current area itself.
//
//     Engine::Subscription onArea = Tovera::UI::SafeAreaListener::instance().Changed.Subscribe([](Engine::Rect area) { ... });

#include <optional>

#include "engine/core/Event.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace Tovera::NativeUtils {
class IStatusBarUtils;
}

namespace Tovera::UI {

class SafeAreaListener final : public Engine::Component {
public:
    static SafeAreaListener& instance();

    // Drops every listener and destroys the listener's object.
    void Dispose();
    // The status bar whose changes re-announce the area; null follows none. A bar that
    // goes first simply stops being followed.
    void FollowStatusBar(Tovera::NativeUtils::IStatusBarUtils* statusBar);

    Engine::Event<Engine::Rect> Changed;

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Rect _lastSafeArea;
    int _lastWidth = 0;
    int _lastHeight = 0;
    // Empty until the first check, so the first frame always reports.
    std::optional<Engine::ScreenOrientation> _lastOrientation;
    Engine::Subscription _statusBarChanged;
    bool _registered = false;
};

}  // namespace Tovera::UI
