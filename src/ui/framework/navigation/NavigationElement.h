#pragma once

// One open window on the navigation stack. Deferred steps of a transition compare
// elements, not controllers, to tell whether their window is still on top.

#include <memory>

#include "ui/framework/navigation/IWindowController.h"

namespace Tovera::UI {

class NavigationElement {
public:
    NavigationElement(std::shared_ptr<Interfaces::IWindowController> windowController, bool isPopup)
        : WindowController(std::move(windowController)), IsPopup(isPopup) {}

    const std::shared_ptr<Interfaces::IWindowController> WindowController;
    const bool IsPopup;
};

}  // namespace Tovera::UI
