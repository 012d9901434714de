#pragma once

// The set of themes of an application, looked up by the application's theme key.

namespace Tovera::ColorThemes {

class IThemeConfig;

template <class TKey>
class IThemesProvider {
public:
    virtual ~IThemesProvider() = default;
    // Throws KeyNotFoundException for a key with no theme.
    virtual const IThemeConfig& operator[](TKey key) const = 0;
};

}  // namespace Tovera::ColorThemes
