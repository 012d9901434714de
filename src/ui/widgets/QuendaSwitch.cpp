#include "ui/widgets/QuendaSwitch.h"

#include "data/settings/SettingsProvider.h"
#include "services/native/NativeUtil.h"

namespace Tovera::UI {

void QuendaSwitch::Flip() {
    if (!Interactable()) return;
    Set(!IsOn(), true, false);
    // A listener of StateChanged may have locked the switch meanwhile.
    if (!Interactable() || !_settings || !_settings->Vibration()) return;
    auto& application = Tovera::NativeUtils::NativeUtil::Application();
    if (application.HasVibrator()) application.Vibrate(VibrationMilliseconds);
}

}  // namespace Tovera::UI
