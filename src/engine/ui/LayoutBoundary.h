#pragma once

// Marks an element whose contents no layout outside it reads: its rectangle comes from
// its anchors or its parent alone, never from what it holds, and no controller elsewhere
// measures its texts. A label's change inside it (a clock's text each second) then lays
// out only this element on the next frame instead of the whole screen. Put it only
// where that holds; everywhere else a text change lays the screen out again.
//
//     clock->AddComponent<Engine::UI::LayoutBoundary>();   // anchored, fitted in place

#include "engine/scene/Component.h"

namespace Engine::UI {

class LayoutBoundary final : public Component {
public:
    // The boundary an object's layout stays within (its own or its nearest ancestor's),
    // or null when a change there may reach anything.
    static LayoutBoundary* Around(GameObject& object);
    // Something inside changed: lays out the boundary's element on the next frame, or
    // the whole screen when no interface of its runtime is there to do it alone.
    void RequestLayout();
};

}  // namespace Engine::UI
