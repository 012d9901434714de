#pragma once

// Read-only access to the files packaged with the game: everything under resources/ is
// embedded into the binary at build time and found here by its path relative to that
// folder, with forward slashes ("lang/en.json"). The bytes live as long as the program,
// so the views returned may be kept.
//
//     std::string_view json = Engine::Resources::LoadText("themes.json");
//
// A path that names no packaged file is a KeyNotFoundException naming the path.

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    static std::span<const unsigned char> LoadBytes(std::string_view path);

    // The file as text; a leading UTF-8 byte-order mark is skipped, so JSON edited with
    // tools that add one still parses. The text is followed by a '\0' in memory.
    static std::string_view LoadText(std::string_view path);

    static bool Exists(std::string_view path);

    // Every packaged path that starts with prefix ("lang/"), in sorted order; an empty
    // prefix lists them all.
    static std::vector<std::string_view> List(std::string_view prefix = {});
};

}  // namespace Engine
