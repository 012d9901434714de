#pragma once

// The "leave this puzzle?" confirmation of the game screen: fixed texts, Ok to leave,
// Cancel to stay. The game screen decides what each answer does.

#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Tovera::UI {

class ExitPopupWindowView final : public PopupWindowViewBase {
public:
    void Dispose() override;

protected:
    void Awake() override;
};

}  // namespace Tovera::UI
