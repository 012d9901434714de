#include "ui/framework/safearea/SafeAreaListener.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "services/native/IStatusBarUtils.h"

namespace Tovera::UI {

namespace {
Engine::WeakRef<SafeAreaListener> current;
}

SafeAreaListener& SafeAreaListener::instance() {
    // An object whose destruction is already requested counts as gone, so a caller gets a fresh
    // listener instead of a dying one.
    if (SafeAreaListener* alive = current.Get(); alive && !alive->IsDestroyRequested()) return *alive;
    auto* object = Engine::GameObject::Create("SafeAreaListener");
    return *object->AddComponent<SafeAreaListener>();
}

void SafeAreaListener::Awake() {
    if (SafeAreaListener* other = current.Get(); other && other != this && !other->IsDestroyRequested()) {
        Engine::Log::Warning("SafeAreaListener cannot have multiple instances. This object will be destroyed!");
        GetGameObject().Destroy();
        return;
    }
    current = this;
    _registered = true;
}

void SafeAreaListener::FollowStatusBar(Tovera::NativeUtils::IStatusBarUtils* statusBar) {
    _statusBarChanged.Reset();
    if (!statusBar) return;
    _statusBarChanged = statusBar->StateChanged.Subscribe([this] {
        if (!(_lastSafeArea == Engine::Rect{})) Changed.Raise(_lastSafeArea);
    });
}

void SafeAreaListener::OnDestroy() {
    // A rejected duplicate never registered, so its destruction must leave the surviving
    // listener's reference alone.
    if (!_registered) return;
    _statusBarChanged.Reset();
    if (current.Get() == this) current.Reset();
}

void SafeAreaListener::Dispose() {
    Changed.Clear();
    GetGameObject().Destroy();
}

void SafeAreaListener::Refresh() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    const Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    if (area == _lastSafeArea && width == _lastWidth && height == _lastHeight && _lastOrientation == orientation) return;
    // Stored before raising, so a status bar change during the handlers repeats the new area.
    _lastSafeArea = area;
    _lastWidth = width;
    _lastHeight = height;
    _lastOrientation = orientation;
    Changed.Raise(area);
}

}  // namespace Tovera::UI
