#include "engine/core/JsonNesting.h"

namespace Engine {

std::size_t JsonNesting::Depth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit) return deepest;
                }
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

std::optional<std::string> JsonNesting::Problem(std::string_view text) {
    if (Depth(text) <= MaxDepth) return std::nullopt;
    return "it nests arrays and objects deeper than " + std::to_string(MaxDepth) + " levels";
}

}  // namespace Engine
