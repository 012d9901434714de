#pragma once

// A bound on how deeply JSON text nests its arrays and objects, checked on the text
// before it is parsed. The JSON library copies, compares and destroys a parsed value by
// recursion, so one deeply nested value in a file from outside (a few hundred kilobytes
// of "[[[[...") overflows the stack wherever the value is next used; no file the game
// reads needs more than a handful of levels.
//
//     if (auto problem = Engine::JsonNesting::Problem(text)) throw FormatException(name + ": " + *problem);
//
// The scan is one pass without recursion; brackets inside strings do not count.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class JsonNesting {
public:
    static constexpr std::size_t MaxDepth = 64;

    // The deepest nesting in text, counting stops once past limit. Text that is not JSON
    // is scanned all the same: the parser judges it.
    static std::size_t Depth(std::string_view text, std::size_t limit = MaxDepth);
    // "it nests arrays and objects deeper than 64 levels" when text is too deep, else empty.
    static std::optional<std::string> Problem(std::string_view text);
};

}  // namespace Engine
