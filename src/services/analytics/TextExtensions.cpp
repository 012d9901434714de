/*
 * Lowers ASCII capitals and puts an underscore before each one after the first character, working
 * byte by byte so that multi-byte UTF-8 text passes through intact. The pointer overload rejects
 * null, then hands over to the string_view one.
 */
#include "services/analytics/TextExtensions.h"

#include "engine/core/Exceptions.h"

namespace {

// Invariant lower case: the culture never turns 'I' into a dotless i here.
char ToLowerInvariant(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string TextExtensions::ToSnakeCase(std::string_view text, std::string* builder) {
    if (text.size() < 2) {
        std::string lowered(text);
        for (char& c : lowered) c = ToLowerInvariant(c);
        return lowered;
    }
    std::string own;
    std::string& out = builder ? *builder : own;
    // Twice the length covers the worst case of all capitals: "ABC" becomes "a_b_c", five
    // characters within the six reserved.
    out.reserve(out.size() + text.size() * 2);
    out.push_back(ToLowerInvariant(text[0]));
    for (char c : text.substr(1)) {
        if (IsUpper(c)) {
            out.push_back('_');
            out.push_back(ToLowerInvariant(c));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string TextExtensions::ToSnakeCase(const char* text, std::string* builder) {
    if (text == nullptr) throw Engine::ArgumentNullException("text");
    return ToSnakeCase(std::string_view(text), builder);
}
