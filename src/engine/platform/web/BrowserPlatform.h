#pragma once

// The platform of the browser build: addresses open in a new tab, text goes to the
// page's clipboard, a message box is the browser's own dialog, the density is the
// page's devicePixelRatio, shared text goes to the phone's share sheet. A page cannot minimise its browser, so that does nothing.

#include "engine/platform/PlatformBackend.h"

namespace Engine {

class BrowserPlatform : public PlatformBackend {
public:
    void MinimizeWindow() override {}
    bool ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText,
                        std::string_view cancelText) override;
    bool OpenUrl(const std::string& url) override;
    float DisplayDensity() override;
    bool SetClipboardText(const std::string& text) override;
    // The phone's share sheet (navigator.share) where the browser has one.
    bool ShareText(const std::string& text) override;
    bool CanShareText() override;
    // A fine pointer (a mouse or a touchpad) comes with keys; a phone's touch alone does not.
    bool HasKeyboard() override;
};

}  // namespace Engine
