#include "ui/framework/popups/UiManagerExtensions.h"

namespace Tovera::UI {

std::shared_ptr<GenericPopupWindowController> UiManagerExtensions::OpenGenericPopup(UiManager& uiManager,
                                                                                    const GenericPopupWindowSettings& settings,
                                                                                    Interfaces::WindowTransition transition) {
    return uiManager.Open<GenericPopupWindowController, GenericPopupWindowSettings>(settings, true, transition);
}

std::shared_ptr<GenericPopupWindowController> UiManagerExtensions::OpenAdErrorPopup(UiManager& uiManager,
                                                                                    std::function<void()> onClose) {
    auto settings = GenericPopupWindowSettings::Info("ad_error", "common.ad_error.title", "common.ad_error.message",
                                                     [onClose = std::move(onClose)](DialogResult) {
                                                         if (onClose) onClose();
                                                     });
    return OpenGenericPopup(uiManager, settings, Interfaces::WindowTransition::AnimateOpening);
}

}  // namespace Tovera::UI
