#pragma once

// Composite formatting as the language tables and the game use it, culture-invariant:
// "{0}", "{1}", "{0:00}" (zero-padded), "{{" and "}}" for literal braces.
//
//     Engine::Format("Time {0:00}:{1:00}", 3, 7)  ->  "Time 03:07"
//
// Without a specifier a number shows its shortest round-trip text (scientific only when
// very large or small). The one specifier is a run of zeros: the number, rounded to a
// whole one with the midpoint away from zero (from 15 significant digits of a double, 7
// of a float), padded to at least that many digits; a value that rounds to zero shows no
// minus sign. Text is shown as it is. The tables hold only plain "{0}" items and the code
// pads clocks and dates; other specifiers are refused so that a text asking for one is
// found at once rather than shown wrong.
//
// A malformed format string or an index without an argument throws FormatException.
// Text arguments are viewed, not copied: they must outlive the call.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

class FormatArg {
public:
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : _value(static_cast<std::int64_t>(v)) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : _value(static_cast<std::uint64_t>(v)) {}
    // A float keeps its type, so 0.1f shows as 0.1 rather than as the double it widens to.
    FormatArg(float v) : _value(v) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T> && !std::is_same_v<T, float>, int> = 0>
    FormatArg(T v) : _value(static_cast<double>(v)) {}
    FormatArg(bool v) : _value(std::string_view(v ? "True" : "False")) {}
    FormatArg(std::string_view v) : _value(v) {}
    FormatArg(const std::string& v) : _value(std::string_view(v)) {}
    FormatArg(const char* v) : _value(std::string_view(v ? v : "")) {}

    using Value = std::variant<std::int64_t, std::uint64_t, double, std::string_view, float>;
    const Value& Get() const { return _value; }

private:
    Value _value;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

// Appends to out instead of returning a new string, so a caller can reuse its buffer.
void FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

}  // namespace Engine
