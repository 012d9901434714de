#pragma once

// The game's door to the operating system (the desktop native bridges call these):
//
//     Engine::Platform::OpenUrl("https://example.org/privacy");
//     bool ok = Engine::Platform::ShowMessageBox("Quit?", "Leave the game?", "Yes", "No");
//     Engine::Platform::MinimizeWindow();
//     float density = Engine::Platform::DisplayDensity();
//
// Calls go to the current backend (see PlatformBackend); until one is set that is a
// HeadlessPlatform, so nothing here ever needs a display. Screen size, orientation and
// the safe area are in Engine::Screen.
//
// OpenUrl hands the system only web and mail addresses (http, https, mailto) without
// spaces or control characters: an address from a data file or a rich-text link must
// not be able to start a program or open a local file. OpenPage is the one way to a
// local file: an HTML page the game has written itself, by its absolute path, never an
// address from a text.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/PlatformBackend.h"

namespace Engine {

class Platform {
public:
    static void MinimizeWindow();
    static void RaiseWindow();
    static bool ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText = "OK",
                               std::string_view cancelText = {});
    // False (and a logged warning) for an address refused by the checks above or by the
    // system.
    static bool OpenUrl(std::string_view url);
    // Opens an HTML page the game wrote (an absolute path to an existing regular ".html"
    // file) in the system's browser through its file address; false (logged) otherwise.
    static bool OpenPage(const std::filesystem::path& page);
    // "file://" and the path, its bytes outside the unreserved ones percent-encoded.
    static std::string FileAddress(const std::filesystem::path& path);
    static float DisplayDensity();
    // The system clipboard; false (logged) when the system refused the text.
    static bool SetClipboardText(std::string_view text);
    // Hands text on as the player chooses: the system's share sheet where there is one
    // (a phone), else the clipboard.
    enum class Shared { OnSheet, Copied, Failed };
    static Shared ShareText(std::string_view text);
    static bool CanShareText();
    static bool HasKeyboard();

    static bool IsOpenableUrl(std::string_view url);

    // Replaces the backend; null restores a fresh headless one. Returns the old one.
    static std::unique_ptr<PlatformBackend> SetBackend(std::unique_ptr<PlatformBackend> backend);
    static PlatformBackend& Backend();
};

}  // namespace Engine
