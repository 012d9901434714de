#pragma once

// The opening argument of every popup: the callback that receives the player's answer
// (may be empty). It is called once, when a button or the back key answers, and not at
// all when the popup is removed another way.

#include <functional>

#include "ui/framework/popups/DialogResult.h"

namespace Tovera::UI {

struct PopupWindowBaseSettings {
    std::function<void(DialogResult)> OnClose;
};

}  // namespace Tovera::UI
