#include "ui/framework/navigation/UiRoot.h"

#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/windows/AWindowView.h"

namespace Tovera::UI {

void UiRoot::Awake() { _canvasRect = &Engine::UI::RectTransform::Of(GetGameObject()); }

WindowBase::AWindowView& UiRoot::GetViewOrSpawn(std::type_index viewType, const ViewFactory& spawn) {
    WindowBase::AWindowView* view = FindView(GetGameObject(), viewType);
    if (view && view->ClosePending()) {
        // The window before still closes on this view: it ends first, and a view that
        // goes with its pop is built anew.
        view->FinishPendingClose();
        view = FindView(GetGameObject(), viewType);
    }
    if (!view) {
        view = &spawn(GetGameObject());
        const WindowBase::AWindowView& spawned = *view;
        if (std::type_index(typeid(spawned)) != viewType)
            throw Engine::InvalidOperationException("The view template built a view of another class than the window needs");
    }
    view->Initialize(*this);
    return *view;
}

// Searches depth first, an object's own components before its children. An inactive or dying
// object rules out everything below it, so a hidden view is not reused and a new one is built
// instead.
WindowBase::AWindowView* UiRoot::FindView(Engine::GameObject& object, std::type_index viewType) const {
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* view = dynamic_cast<WindowBase::AWindowView*>(object.GetComponentAt(i));
        if (!view || view->IsDestroyRequested()) continue;
        const WindowBase::AWindowView& candidate = *view;
        if (std::type_index(typeid(candidate)) == viewType) return view;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* found = FindView(*object.GetChild(i), viewType)) return found;
    return nullptr;
}

Engine::Vector2 UiRoot::CanvasSize() const {
    // Before Awake has run the cached pointer is null, and the rectangle is looked up directly.
    return _canvasRect ? _canvasRect->Size() : Engine::UI::RectTransform::Of(GetGameObject()).Size();
}

Engine::Rect UiRoot::GetSafeArea() const {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    if (width <= 0 || height <= 0) return {};
    const Engine::Vector2 canvas = CanvasSize();
    // With a canvas 1080 wide on a screen 2160 wide, sx is 0.5, and a safe area starting at x 100
    // starts at 50 on the canvas. The size check above keeps these divisions from dividing by
    // zero.
    const float sx = canvas.x / width;
    const float sy = canvas.y / height;
    return {safe.x * sx, safe.y * sy, safe.width * sx, safe.height * sy};
}

}  // namespace Tovera::UI
