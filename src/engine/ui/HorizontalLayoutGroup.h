#pragma once

// Children in a horizontal line, left to right; see LinearLayoutGroup for spacing, padding,
// child alignment and size control.

#include "engine/ui/LinearLayoutGroup.h"

namespace Engine::UI {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Engine::UI
