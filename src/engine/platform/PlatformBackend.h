#pragma once

// What the operating system does for the game beyond drawing: minimising the window, a
// native message box, opening a web page and the display's density. Platform forwards
// to one backend: the desktop's SDL one while a window is open, the recording headless
// one otherwise (tests, CI, --headless). A phone port adds its own.

#include <string>
#include <string_view>

namespace Engine {

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    virtual void MinimizeWindow() = 0;
    // Shows the window (restored if minimised) and asks the desktop to bring it to the front.
    virtual void RaiseWindow() {}
    // Blocks until answered; true for the OK button. An empty cancelText shows OK only.
    virtual bool ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText,
                                std::string_view cancelText) = 0;
    // url has passed Platform's checks; true when the system took it.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Physical pixels per density-independent unit.
    virtual float DisplayDensity() = 0;
    // Puts text on the system clipboard; true when the system took it.
    virtual bool SetClipboardText(const std::string& text) = 0;
    // Offers text to the system's share sheet (a phone's); false where there is none.
    virtual bool ShareText(const std::string&) { return false; }
    // Whether ShareText can reach a share sheet here, so a button can say "share".
    virtual bool CanShareText() { return false; }
    // Whether the player has keys to press: false on a touch-only phone, where the
    // game's keyboard shortcuts are no help.
    virtual bool HasKeyboard() { return true; }
};

}  // namespace Engine
