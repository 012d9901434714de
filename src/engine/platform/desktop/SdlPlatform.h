#pragma once

// The desktop platform over SDL: minimises the game's window, shows SDL's message box
// over it, opens addresses with the system's handler (SDL_OpenURL) and reports the
// display's density from its DPI (96 DPI is density 1, in steps of 0.25).

#include "engine/platform/PlatformBackend.h"

struct SDL_Window;

namespace Engine {

class SdlPlatform : public PlatformBackend {
public:
    // The window may be null (no window yet): minimising does nothing then.
    explicit SdlPlatform(SDL_Window* window) : _window(window) {}

    void MinimizeWindow() override;
    void RaiseWindow() override;
    bool ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText,
                        std::string_view cancelText) override;
    bool OpenUrl(const std::string& url) override;
    float DisplayDensity() override;
    bool SetClipboardText(const std::string& text) override;

    // The desktop's scale (Xft.dpi) where it sets one, else the density a display's DPI
    // gives, else 1; in quarter steps from 1 to 4.
    static float DetectDensity(int display = 0);
    // The same for the display the window is on now.
    static float DetectDensity(SDL_Window* window);

private:
    SDL_Window* _window;
};

}  // namespace Engine
