#include "app/InterfaceServicesHolder.h"

#include <utility>

#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace App {

// Every view has had its OnDestroy by now: components are freed after the whole tree
// has been told.
InterfaceServicesHolder::~InterfaceServicesHolder() { ClearProviders(_localization.get()); }

void InterfaceServicesHolder::Keep(std::shared_ptr<Localization::LocalizationManager> localization,
                                   std::shared_ptr<ColorThemes::QuendaThemesManager> themes,
                                   std::unique_ptr<ColorThemes::QuendaThemesProvider> themesProvider) {
    _localization = std::move(localization);
    _themes = std::move(themes);
    _themesProvider = std::move(themesProvider);
}

void InterfaceServicesHolder::ClearProviders(const Localization::LocalizationManager* localization) {
    if (localization && Localization::LocalizationProvider::Instance() == localization)
        Localization::LocalizationProvider::Initialize(nullptr);
}

}  // namespace App
