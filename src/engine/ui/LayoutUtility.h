#pragma once

// The size an element would like in a layout: a LayoutElement's preferred width or
// height where set, else what a layout group on it needs for its children, else a
// label's text size, else the element's current size.

#include "engine/render/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class LayoutUtility {
public:
    static Vector2 PreferredSize(GameObject& object);
};

}  // namespace Engine::UI
