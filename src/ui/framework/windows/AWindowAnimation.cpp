/*
 * Stores the UI root once, before the subclass hook runs and may use it.
 */
#include "ui/framework/windows/AWindowAnimation.h"

namespace Tovera::UI::WindowBase {

void AWindowAnimation::Initialize(UiRoot& uiRoot) {
    if (_initialized) return;
    UIRoot = &uiRoot;
    _initialized = true;
    OnInitialized();
}

}  // namespace Tovera::UI::WindowBase
