#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"

namespace Engine {

namespace {

// Made on first use, so a call during static initialisation finds a backend too.
std::unique_ptr<PlatformBackend>& Slot() {
    static std::unique_ptr<PlatformBackend> backend = std::make_unique<HeadlessPlatform>();
    return backend;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void Platform::MinimizeWindow() { Backend().MinimizeWindow(); }

void Platform::RaiseWindow() { Backend().RaiseWindow(); }

bool Platform::ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText,
                              std::string_view cancelText) {
    return Backend().ShowMessageBox(title, message, okText, cancelText);
}

bool Platform::IsOpenableUrl(std::string_view url) {
    bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    bool mail = StartsWithNoCase(url, "mailto:");
    if (!web && !mail) return false;
    std::size_t scheme = url.find(':') + 1;
    if (web && url.size() <= scheme + 2) return false;  // "https://" with no host
    if (mail && url.size() <= scheme) return false;
    // Refuses spaces, control characters and DEL. The cast keeps UTF-8 bytes, negative where char
    // is signed, from passing as values below 0x20.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool Platform::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refusing to open \"{0}\": only http, https and mailto addresses are opened", std::string(url));
        return false;
    }
    bool opened = Backend().OpenUrl(std::string(url));
    if (!opened) Log::Warning("The system could not open \"{0}\"", std::string(url));
    return opened;
}

bool Platform::OpenPage(const std::filesystem::path& page) {
    std::error_code error;
    if (!page.is_absolute() || page.extension() != ".html" || !std::filesystem::is_regular_file(page, error)) {
        Log::Warning("Refusing to open \"{0}\": only the game's own HTML pages are opened as files", page.string());
        return false;
    }
    const std::string address = FileAddress(page);
    const bool opened = Backend().OpenUrl(address);
    if (!opened) Log::Warning("The system could not open \"{0}\"", address);
    return opened;
}

std::string Platform::FileAddress(const std::filesystem::path& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += Hex[c >> 4];
            address += Hex[c & 0xF];
        }
    }
    return address;
}

float Platform::DisplayDensity() { return Backend().DisplayDensity(); }

bool Platform::SetClipboardText(std::string_view text) {
    const bool set = Backend().SetClipboardText(std::string(text));
    if (!set) Log::Warning("The system clipboard did not take the text");
    return set;
}

Platform::Shared Platform::ShareText(std::string_view text) {
    if (Backend().ShareText(std::string(text))) return Shared::OnSheet;
    return SetClipboardText(text) ? Shared::Copied : Shared::Failed;
}

bool Platform::CanShareText() { return Backend().CanShareText(); }

bool Platform::HasKeyboard() { return Backend().HasKeyboard(); }

// Hands the previous backend to the caller, who can put it back later; references got from Backend
// earlier last only as long as that object is kept.
std::unique_ptr<PlatformBackend> Platform::SetBackend(std::unique_ptr<PlatformBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessPlatform>();
    std::swap(Slot(), backend);
    return backend;
}

PlatformBackend& Platform::Backend() { return *Slot(); }

}  // namespace Engine
