#pragma once

// Where themed components find the application's themes manager. Start-up sets it
// once; tests set their own and clear it after.

namespace Tovera::ColorThemes {

class IThemesManager;

class ThemesManagerProvider {
public:
    // Null until Initialize.
    static IThemesManager* Instance();
    static void Initialize(IThemesManager* manager);
};

}  // namespace Tovera::ColorThemes
