#include "ui/widgets/SafeAreaCompensator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/RectTransform.h"
#include "services/native/NativeUtil.h"
#include "ui/framework/safearea/SafeAreaListener.h"

namespace Tovera::UI {

namespace {

bool Near(Engine::Vector2 a, Engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

void SafeAreaCompensator::SetCompensation(bool top, bool includeStatusBar, bool bottom) {
    m_compensateTop = top;
    m_includeStatusBar = includeStatusBar;
    m_compensateBottom = bottom;
}

void SafeAreaCompensator::Start() {
    auto* native = Engine::ServiceScope::Find<Tovera::NativeUtils::NativeUtil>(GetGameObject());
    if (native) _density = native->Screen().Density();
    _safeAreaChanged = SafeAreaListener::instance().Changed.Subscribe([this](Engine::Rect area) { ApplySafeArea(area); });
    ApplySafeArea(Engine::Screen::SafeArea());
}

void SafeAreaCompensator::OnDestroy() {
    // The listener may already be gone when the whole tree is torn down; the handle then does nothing.
    _safeAreaChanged.Reset();
}

void SafeAreaCompensator::ApplySafeArea(Engine::Rect safeArea) {
    auto& rect = Engine::UI::RectTransform::Of(GetGameObject());
    if (!Near(rect.AnchorMin(), {0, 0}) || !Near(rect.AnchorMax(), {1, 1})) {
        Engine::Log::Error("Element {0} is not stretched over its parent and cannot be compensated", GetGameObject().Name());
        return;
    }
    const float density = _density > 0.0f ? _density : 1.0f;
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    if (m_compensateTop) {
        auto* native = Engine::ServiceScope::Find<Tovera::NativeUtils::NativeUtil>(GetGameObject());
        if (m_includeStatusBar && native) {
            const float statusBar = std::ceil(static_cast<float>(native->StatusBar().Height()) * density);
            const float topInset = screenHeight - safeArea.YMax();
            if (statusBar != 0.0f && topInset < statusBar) safeArea.height -= statusBar - topInset;
        }
        rect.SetOffsetMax({rect.OffsetMax().x, (screenHeight - safeArea.YMax()) / density});
    }
    if (m_compensateBottom) rect.SetOffsetMin({-rect.OffsetMin().x, -safeArea.YMin() / density});
}

}  // namespace Tovera::UI
