#include "localization/LocalizationProvider.h"

namespace Localization {

namespace {
LocalizationManager* instance = nullptr;
}

LocalizationManager* LocalizationProvider::Instance() { return instance; }

LocalizationManager& LocalizationProvider::Required() {
    if (!instance)
        throw Engine::InvalidOperationException("No LocalizationManager yet: start-up sets LocalizationProvider first");
    return *instance;
}

void LocalizationProvider::Initialize(LocalizationManager* manager) { instance = manager; }

}  // namespace Localization
