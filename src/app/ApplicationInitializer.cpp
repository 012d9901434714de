#include "app/ApplicationInitializer.h"

#include "data/storage/IStorageProvider.h"
#include "engine/core/Log.h"
#include "engine/scene/WeakRef.h"

namespace App {

namespace {
Engine::WeakRef<ApplicationInitializer> current;
}

ApplicationInitializer* ApplicationInitializer::instance() { return current.Get(); }

void ApplicationInitializer::StoreLaunchLanguage(Tovera::Data::IStorageProvider& storage, const std::string& culture) {
    storage.SetValue(std::string("settings.language"), culture);
    storage.Flush();
}

void ApplicationInitializer::Awake() {
    if (current.Get() && current.Get() != this)
        Engine::Log::Warning("ApplicationInitializer: a second start-up object was created; the registry now points to it");
    current = this;
}

void ApplicationInitializer::OnDestroy() {
    if (current.Get() == this) current.Reset();
}

}  // namespace App
