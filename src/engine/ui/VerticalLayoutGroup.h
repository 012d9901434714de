#pragma once

// Children in a vertical line, top to bottom; see LinearLayoutGroup for spacing, padding,
// child alignment and size control.

#include "engine/ui/LinearLayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Engine::UI
