#include "engine/platform/web/BrowserColorScheme.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace Engine {

namespace {

std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}

}  // namespace

std::optional<bool> BrowserColorScheme::ReadDark() {
    const int dark = EM_ASM_INT({
        if (!window.matchMedia) return -1;
        return window.matchMedia('(prefers-color-scheme: dark)').matches ? 1 : 0;
    });
    if (dark < 0) return std::nullopt;
    return dark == 1;
}

void BrowserColorScheme::OnChange(std::function<void()> listener) {
    const bool first = !Listener();
    Listener() = std::move(listener);
    if (!first) return;
    EM_ASM({
        if (!window.matchMedia) return;
        var query = window.matchMedia('(prefers-color-scheme: dark)');
        var changed = function() { Module._QuendaColorSchemeChanged(); };
        if (query.addEventListener) query.addEventListener('change', changed);
        else if (query.addListener) query.addListener(changed);
    });
}

void BrowserColorScheme::RaiseChanged() {
    if (Listener()) Listener()();
}

}  // namespace Engine

extern "C" EMSCRIPTEN_KEEPALIVE void QuendaColorSchemeChanged() { Engine::BrowserColorScheme::RaiseChanged(); }
