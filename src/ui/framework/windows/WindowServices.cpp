#include "ui/framework/windows/WindowServices.h"

#include "engine/core/Exceptions.h"

namespace Tovera::UI {

::Localization::LocalizationManager& RequiredLocalization(const WindowServices& services) {
    if (!services.localization)
        throw Engine::InvalidOperationException("The window needs the localisation: hand it in WindowServices::localization");
    return *services.localization;
}

}  // namespace Tovera::UI
