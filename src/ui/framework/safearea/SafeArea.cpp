#include "ui/framework/safearea/SafeArea.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "services/native/NativeUtil.h"
#include "ui/framework/safearea/SafeAreaListener.h"

namespace Tovera::UI {

namespace {

// Infinity passes; NaN and negative fractions do not.
bool Usable(float v) { return !std::isnan(v) && v >= 0.0f; }

}  // namespace

void SafeArea::Awake() {
    _panel = Engine::UI::RectTransform::Find(GetGameObject());
    if (!_panel) {
        Engine::Log::Error("Cannot apply safe area: {0} has no RectTransform", GetGameObject().Name());
        GetGameObject().Destroy();
        return;
    }
    _safeAreaChanged = SafeAreaListener::instance().Changed.Subscribe([this](Engine::Rect area) { ApplySafeArea(area); });
    ApplySafeArea(Engine::Screen::SafeArea());
}

void SafeArea::OnDestroy() {
    // The listener may already be gone at shut-down; the handle then does nothing.
    _safeAreaChanged.Reset();
}

void SafeArea::ApplySafeArea(Engine::Rect area) {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());

    // The native bridges are in the interface root's scope; without them there is no bar.
    auto* native = Engine::ServiceScope::Find<Tovera::NativeUtils::NativeUtil>(GetGameObject());
    if (native && native->StatusBar().Shown()) {
        const float barHeight = std::ceil(native->StatusBar().Height() * native->Screen().Density());
        if (barHeight != 0 && height - area.y - area.height < barHeight) area.height = height - area.y - barHeight;
    }
    if (!_conformX) {
        area.x = 0;
        area.width = width;
    }
    if (!_conformY) {
        area.y = 0;
        area.height = height;
    }
    if (width <= 0 || height <= 0) return;

    const Engine::Vector2 min{area.x / width, area.y / height};
    const Engine::Vector2 max{(area.x + area.width) / width, (area.y + area.height) / height};
    if (!Usable(min.x) || !Usable(min.y) || !Usable(max.x) || !Usable(max.y)) return;
    _panel->SetAnchors(min, max);
    if (_logging)
        Engine::Log::Information("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                                 GetGameObject().Name(), area.x, area.y, area.width, area.height, width, height);
    Changed.Raise();
}

}  // namespace Tovera::UI
