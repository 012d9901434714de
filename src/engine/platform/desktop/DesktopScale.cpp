#include "engine/platform/desktop/DesktopScale.h"

#include <X11/Xlib.h>

#include <charconv>
#include <cstdlib>

namespace Engine {

namespace {

// X's own reference: 96 dots per inch is a scale of 1.
constexpr float ReferenceDpi = 96.0f;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<float> DesktopScale::FromXResources(std::string_view resources) {
    constexpr std::string_view Name = "Xft.dpi:";
    std::optional<float> scale;
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        const std::string_view line = Trim(resources.substr(0, end));
        resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
        if (!line.starts_with(Name)) continue;
        const std::string_view value = Trim(line.substr(Name.size()));
        float dpi = 0;
        const auto [at, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        // As with X's own resource database, the last setting of a name wins.
        if (error == std::errc() && at == value.data() + value.size() && dpi >= 48 && dpi <= 768) scale = dpi / ReferenceDpi;
    }
    return scale;
}

std::optional<float> DesktopScale::Read() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return std::nullopt;
    Display* display = XOpenDisplay(name);
    if (!display) return std::nullopt;
    std::optional<float> scale;
    if (const char* resources = XResourceManagerString(display)) scale = FromXResources(resources);
    XCloseDisplay(display);
    return scale;
}

}  // namespace Engine
