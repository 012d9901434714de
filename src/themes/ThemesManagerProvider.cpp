/*
 * Holds one process-wide manager pointer without owning it; another Initialize replaces it and
 * null clears it.
 */
#include "themes/ThemesManagerProvider.h"

namespace Tovera::ColorThemes {

namespace {
IThemesManager* instance = nullptr;
}

IThemesManager* ThemesManagerProvider::Instance() { return instance; }
void ThemesManagerProvider::Initialize(IThemesManager* manager) { instance = manager; }

}  // namespace Tovera::ColorThemes
