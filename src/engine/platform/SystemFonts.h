#pragma once

// Where the platform keeps the interface font's files, one form per platform: the
// desktop asks fontconfig for the best match of a pattern; the browser, which has no
// fontconfig, finds DejaVu Sans in the page's packaged data.
//
//     std::filesystem::path bold = Engine::SystemFonts::Find("DejaVu Sans:bold");
//     if (bold.empty()) ...  // no font of that family, nor any other

#include <filesystem>
#include <string_view>

namespace Engine {

class SystemFonts {
public:
    // A pattern is a family with an optional ":bold"; empty when nothing matches.
    static std::filesystem::path Find(std::string_view pattern);
};

}  // namespace Engine
