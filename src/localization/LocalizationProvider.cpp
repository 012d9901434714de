#include "localization/LocalizationProvider.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/ServiceScope.h"

namespace Localization {

LocalizationManager* LocalizationProvider::Find(const Engine::GameObject& where) {
    return Engine::ServiceScope::Find<LocalizationManager>(where);
}

LocalizationManager& LocalizationProvider::Required(const Engine::GameObject& where) {
    if (auto* localization = Find(where)) return *localization;
    throw Engine::InvalidOperationException("No LocalizationManager for \"" + where.Name() +
                                            "\": build it under an interface root whose ServiceScope provides one");
}

}  // namespace Localization
