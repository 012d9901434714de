#pragma once

// The component on the root object of a window canvas. It finds or builds the view a
// window needs (at most one per view class), converts the screen's safe area into
// canvas units and tells its window manager when it is destroyed.
//
//     auto* root = canvasObject->AddComponent<Tovera::UI::UiRoot>();
//     Tovera::UI::UiManager ui(*root, settings);
//     Engine::Rect safe = root->GetSafeArea();   // canvas units

#include <functional>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/render/Rect.h"
#include "engine/render/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Tovera::UI::WindowBase {
class AWindowView;
}

namespace Tovera::UI {

class UiRoot final : public Engine::Component {
public:
    using ViewFactory = std::function<WindowBase::AWindowView&(Engine::GameObject& parent)>;

    // An active view of exactly that class on this object or below it, else a new one
    // from spawn built as a child of this object; either way initialised for this root.
    // A view still closing for the window before ends its close first.
    WindowBase::AWindowView& GetViewOrSpawn(std::type_index viewType, const ViewFactory& spawn);

    // The screen's safe area in canvas units (empty while the screen reports no size).
    Engine::Rect GetSafeArea() const;
    Engine::Vector2 CanvasSize() const;

    Engine::Event<> Destroying;

protected:
    void Awake() override;
    void OnDestroy() override { Destroying.Raise(); }

private:
    WindowBase::AWindowView* FindView(Engine::GameObject& object, std::type_index viewType) const;

    Engine::UI::RectTransform* _canvasRect = nullptr;
};

}  // namespace Tovera::UI
