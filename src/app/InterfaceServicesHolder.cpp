#include "app/InterfaceServicesHolder.h"

#include <utility>

#include "localization/LocalizationManager.h"
#include "services/native/NativeUtil.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace App {

InterfaceServicesHolder::~InterfaceServicesHolder() = default;

void InterfaceServicesHolder::Keep(std::shared_ptr<Localization::LocalizationManager> localization,
                                   std::shared_ptr<ColorThemes::QuendaThemesManager> themes,
                                   std::unique_ptr<ColorThemes::QuendaThemesProvider> themesProvider,
                                   std::shared_ptr<Tovera::NativeUtils::NativeUtil> native) {
    _localization = std::move(localization);
    _themes = std::move(themes);
    _themesProvider = std::move(themesProvider);
    _native = std::move(native);
}

}  // namespace App
