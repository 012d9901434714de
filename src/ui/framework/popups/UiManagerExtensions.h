#pragma once

// Shortcuts for opening the generic popup on a window manager.
//
//     UiManagerExtensions::OpenGenericPopup(ui, GenericPopupWindowSettings::Info(...));
//     UiManagerExtensions::OpenAdErrorPopup(ui, [] { resumeGame(); });

#include <functional>
#include <memory>

#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/GenericPopupWindowController.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"

namespace Tovera::UI {

class UiManagerExtensions {
public:
    UiManagerExtensions() = delete;

    static std::shared_ptr<GenericPopupWindowController> OpenGenericPopup(
        UiManager& uiManager, const GenericPopupWindowSettings& settings,
        Interfaces::WindowTransition transition = Interfaces::WindowTransition::AnimateOpening);

    // "An advert could not be shown": an information popup ("ad_error"); onClose runs
    // when it is answered, whatever the answer.
    static std::shared_ptr<GenericPopupWindowController> OpenAdErrorPopup(UiManager& uiManager,
                                                                          std::function<void()> onClose = {});
};

}  // namespace Tovera::UI
