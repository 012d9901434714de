#include "ui/widgets/QuendaSwitch.h"

#include "data/settings/SettingsProvider.h"
#include "engine/scene/ServiceScope.h"
#include "services/native/NativeUtil.h"

namespace Tovera::UI {

void QuendaSwitch::Flip() {
    if (!Interactable()) return;
    Set(!IsOn(), true, false);
    // A listener of StateChanged may have locked the switch meanwhile.
    if (!Interactable() || !_settings || !_settings->Vibration()) return;
    // The native bridges are where the switch sits, in the interface root's scope.
    auto* native = Engine::ServiceScope::Find<Tovera::NativeUtils::NativeUtil>(GetGameObject());
    if (!native) return;
    auto& application = native->Application();
    if (application.HasVibrator()) application.Vibrate(VibrationMilliseconds);
}

}  // namespace Tovera::UI
