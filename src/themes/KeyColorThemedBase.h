#pragma once

// A themed component that paints one element of kind T (on the same object) with the
// colour of one key. Key "_" (IGNORED_KEY) paints nothing; a key the theme lacks is a
// KeyNotFoundException carrying the key. With KeepAlpha the element keeps its own alpha
// and takes only red, green and blue. Changing Key or KeepAlpha repaints at once while
// the component is active.
//
// The key is given when the component is added, so the first paint already uses it:
//
//     object->AddComponent<ThemedGraphic>(ColorThemes::ColorKeys::Surface);

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "themes/QuendaThemeConfig.h"
#include "themes/ThemedBase.h"

namespace ColorThemes {

template <class T>
class KeyColorThemedBase : public ThemedBase {
public:
    explicit KeyColorThemedBase(std::string key, bool keepAlpha = false) : _key(std::move(key)), _keepAlpha(keepAlpha) {}

    virtual const std::string& Key() const { return _key; }
    virtual void SetKey(std::string key) {
        if (key != _key) SetGenericProperty(_key, std::move(key));
    }
    virtual bool KeepAlpha() const { return _keepAlpha; }
    virtual void SetKeepAlpha(bool keepAlpha) {
        if (keepAlpha != _keepAlpha) SetGenericProperty(_keepAlpha, keepAlpha);
    }

    T* Paintable() const { return _paintable; }

protected:
    void Awake() override {
        _paintable = this->template GetComponent<T>();
        if (!_paintable) {
            Engine::Log::Warning("Paintable component is null or not found");
            SetEnabled(false);
        }
        ThemedBase::Awake();
    }

    void OnThemeChanged(const QuendaThemeConfig& theme) override {
        _lastTheme = &theme;
        if (_key == IGNORED_KEY) return;
        Engine::Color color;
        if (!theme.TryGetColor(_key, color)) throw Engine::KeyNotFoundException(_key, _key);
        if (_paintable) ApplyColor(color);
    }

    template <class V>
    void SetGenericProperty(V& field, V value) {
        field = std::move(value);
        if (IsActiveAndEnabled() && _lastTheme) OnThemeChanged(*_lastTheme);
    }

    virtual void ApplyColor(const Engine::Color& color) = 0;

    std::string _key;
    bool _keepAlpha = false;
    T* _paintable = nullptr;
};

}  // namespace ColorThemes
