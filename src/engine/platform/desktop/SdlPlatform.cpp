#include "engine/platform/desktop/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/desktop/DesktopScale.h"

namespace Engine {

void SdlPlatform::MinimizeWindow() {
    if (_window) SDL_MinimizeWindow(_window);
}

void SdlPlatform::RaiseWindow() {
    if (!_window) return;
    SDL_RestoreWindow(_window);
    SDL_RaiseWindow(_window);
}

bool SdlPlatform::ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText,
                                 std::string_view cancelText) {
    std::string t(title), m(message), ok(okText), cancel(cancelText);
    SDL_MessageBoxButtonData buttons[2];
    int count = 0;
    if (!cancel.empty()) buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, cancel.c_str()};
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, ok.c_str()};
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, _window, t.c_str(), m.c_str(), count, buttons, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) return false;
    return pressed == 1;
}

bool SdlPlatform::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

float SdlPlatform::DisplayDensity() { return _window ? DetectDensity(_window) : DetectDensity(); }

bool SdlPlatform::SetClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

float SdlPlatform::DetectDensity(int display) {
    float scale = 1.0f;
    // The desktop's own setting wins: monitors report their DPI poorly, and a player who
    // chose 2x wants 2x. X's resource database only exists under X (XWayland too).
    const char* driver = SDL_GetCurrentVideoDriver();
    std::optional<float> desktop;
    if (driver && std::string_view(driver) == "x11") desktop = DesktopScale::Read();
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (desktop) scale = *desktop;
    else if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0 && std::isfinite(ddpi)) scale = ddpi / 96.0f;
    return std::clamp(std::round(scale * 4.0f) / 4.0f, 1.0f, 4.0f);
}

float SdlPlatform::DetectDensity(SDL_Window* window) {
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    return DetectDensity(display < 0 ? 0 : display);
}

}  // namespace Engine
