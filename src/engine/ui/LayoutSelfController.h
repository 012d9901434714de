#pragma once

// A component that sizes or places its own element during every layout pass, before the
// element's layout groups place its children (a size fitter, a column of bounded width,
// a field that keeps its cells square). Because it runs every pass, a change of the
// window's size reaches it at once.

#include "engine/scene/Component.h"

namespace Engine::UI {

class LayoutSelfController : public Component {
public:
    // Called by LayoutRebuilder: bottom-up first, then again top-down.
    virtual void Apply() = 0;
};

}  // namespace Engine::UI
