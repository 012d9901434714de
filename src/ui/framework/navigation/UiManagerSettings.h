#pragma once

// The view templates of a window manager: for each view class, how to build a fresh
// copy under the interface root. A view class builds its own object tree when it is
// added (in its Awake), so the usual template only names the object:
//
//     Tovera::UI::UiManagerSettings settings;
//     settings.Add<MenuWindowView>("MenuWindow");
//     settings.Add<GameWindowView>("GameWindow", [](GameObject& view) { ... extra set-up ... });
//
// Add<T> makes an object stretched over its parent, with a Canvas (the switch the view
// turns on while shown) and then the view component.

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tovera::UI::WindowBase {
class AWindowView;
}

namespace Tovera::UI {

class UiManagerSettings {
public:
    using Spawner = std::function<WindowBase::AWindowView&(Engine::GameObject& parent)>;

    struct ViewTemplate {
        std::type_index type;
        Spawner spawn;
    };

    template <class TView>
    UiManagerSettings& Add(std::string objectName, std::function<void(Engine::GameObject&)> prepare = {}) {
        return Add(typeid(TView),
                   [objectName = std::move(objectName),
                    prepare = std::move(prepare)](Engine::GameObject& parent) -> WindowBase::AWindowView& {
                       auto* object = Engine::GameObject::Create(objectName, &parent);
                       Engine::UI::RectTransform::Of(*object).Set(Engine::UI::AnchorPreset::StretchAll);
                       object->AddComponent<Engine::UI::Canvas>();
                       if (prepare) prepare(*object);
                       return *object->AddComponent<TView>();
                   });
    }

    UiManagerSettings& Add(std::type_index type, Spawner spawn) {
        _views.push_back({type, std::move(spawn)});
        return *this;
    }

    const std::vector<ViewTemplate>& Views() const { return _views; }

private:
    std::vector<ViewTemplate> _views;
};

}  // namespace Tovera::UI
