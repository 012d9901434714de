#include "engine/platform/SystemFonts.h"

#include <system_error>

namespace Engine {

namespace {

// Where the page's packaged data puts the two faces (see cmake/WebPlatform.cmake).
constexpr const char* RegularFile = "/fonts/DejaVuSans.ttf";
constexpr const char* BoldFile = "/fonts/DejaVuSans-Bold.ttf";

}  // namespace

std::filesystem::path SystemFonts::Find(std::string_view pattern) {
    // The page ships one family; any other asked for gets it too, as fontconfig would
    // substitute the closest one it has.
    const bool bold = pattern.find(":bold") != std::string_view::npos;
    std::error_code ec;
    if (bold && std::filesystem::exists(BoldFile, ec)) return BoldFile;
    if (std::filesystem::exists(RegularFile, ec)) return RegularFile;
    return {};
}

}  // namespace Engine
