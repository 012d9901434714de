#pragma once

// A themes manager that can also switch by the application's own theme key.

namespace Tovera::ColorThemes {

template <class TKey>
class ITypedThemesManager {
public:
    virtual ~ITypedThemesManager() = default;
    virtual void SetTheme(TKey key) = 0;
};

}  // namespace Tovera::ColorThemes
