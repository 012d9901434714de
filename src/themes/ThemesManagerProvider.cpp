#include "themes/ThemesManagerProvider.h"

namespace Tovera::ColorThemes {

namespace {
::ColorThemes::QuendaThemesManager* instance = nullptr;
}

::ColorThemes::QuendaThemesManager* ThemesManagerProvider::Instance() { return instance; }
void ThemesManagerProvider::Initialize(::ColorThemes::QuendaThemesManager* manager) { instance = manager; }

}  // namespace Tovera::ColorThemes
