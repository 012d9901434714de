#pragma once

// A ThemesManager that also switches by the application's theme key through its
// provider. Without a provider, SetTheme(key) fails with "ThemesManager not fully
// initialized!".

#include "engine/core/Exceptions.h"
#include "themes/IThemesProvider.h"
#include "themes/ITypedThemesManager.h"
#include "themes/ThemesManager.h"

namespace Tovera::ColorThemes {

template <class TKey>
class TypedThemesManager : public ThemesManager, public virtual ITypedThemesManager<TKey> {
public:
    TypedThemesManager() = default;
    explicit TypedThemesManager(const IThemesProvider<TKey>& provider) { Initialize(provider); }

    void Initialize(const IThemesProvider<TKey>& provider) { _themesProvider = &provider; }

    using ThemesManager::SetTheme;
    void SetTheme(TKey key) override {
        if (!_themesProvider) throw Engine::InvalidOperationException("ThemesManager not fully initialized!");
        ThemesManager::SetTheme((*_themesProvider)[key]);
    }

private:
    const IThemesProvider<TKey>* _themesProvider = nullptr;
};

}  // namespace Tovera::ColorThemes
