#pragma once

// Where views below the application layer find the game's LocalizationManager (the
// same one the services registry holds). Start-up sets it once; tests set their own
// and clear it after.

#include "engine/core/Exceptions.h"

namespace Localization {

class LocalizationManager;

class LocalizationProvider {
public:
    // Null until Initialize.
    static LocalizationManager* Instance();
    // Throws InvalidOperationException when none was set.
    static LocalizationManager& Required();
    static void Initialize(LocalizationManager* manager);
};

}  // namespace Localization
