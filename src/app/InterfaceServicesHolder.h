#pragma once

// Keeps what the interface's views reach by themselves (the localisation, the themes and
// the native bridges start-up made, through the interface root's services scope) for as long as the interface: when the
// start-up object goes while its interface is still there, it destroys the interface and
// hands those services to this component on the interface root, so they go with the
// last view.

#include <memory>

#include "engine/scene/Component.h"

namespace ColorThemes {
class QuendaThemesManager;
class QuendaThemesProvider;
}  // namespace ColorThemes
namespace Localization {
class LocalizationManager;
}
namespace Tovera::NativeUtils {
class NativeUtil;
}

namespace App {

class InterfaceServicesHolder final : public Engine::Component {
public:
    ~InterfaceServicesHolder() override;

    void Keep(std::shared_ptr<Localization::LocalizationManager> localization,
              std::shared_ptr<ColorThemes::QuendaThemesManager> themes,
              std::unique_ptr<ColorThemes::QuendaThemesProvider> themesProvider,
              std::shared_ptr<Tovera::NativeUtils::NativeUtil> native);

private:
    std::shared_ptr<Localization::LocalizationManager> _localization;
    std::shared_ptr<ColorThemes::QuendaThemesManager> _themes;
    std::unique_ptr<ColorThemes::QuendaThemesProvider> _themesProvider;
    std::shared_ptr<Tovera::NativeUtils::NativeUtil> _native;
};

}  // namespace App
