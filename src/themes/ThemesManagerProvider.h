#pragma once

// Where themed components find the application's themes manager. Start-up sets it
// once; tests set their own and clear it after.

namespace ColorThemes {
class QuendaThemesManager;
}

namespace Tovera::ColorThemes {

class ThemesManagerProvider {
public:
    // Null until Initialize.
    static ::ColorThemes::QuendaThemesManager* Instance();
    static void Initialize(::ColorThemes::QuendaThemesManager* manager);
};

}  // namespace Tovera::ColorThemes
