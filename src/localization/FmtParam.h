#pragma once

// One argument of a bound format text: a value shown as it is, or (isKey) a
// localisation key whose text in the current language is put in its place each time
// the label is filled.
//
//     Localization::FmtParam("difficulty.hard", true)   // the localised name
//     Localization::FmtParam(5)                         // the number 5
//
// Texts are owned, so a parameter may outlive what it was made from.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Format.h"

namespace Localization {

class FmtParam {
public:
    FmtParam(std::string text, bool isKey) : _param(std::move(text)), _isKey(isKey) {}
    FmtParam(const char* text) : _param(std::string(text ? text : "")) {}
    FmtParam(std::string text) : _param(std::move(text)) {}
    FmtParam(std::string_view text) : _param(std::string(text)) {}
    FmtParam(bool value) : _param(value) {}
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FmtParam(T value) : _param(Widen(value)) {}

    using Value = std::variant<std::int64_t, std::uint64_t, double, bool, std::string>;
    const Value& param() const { return _param; }
    bool isKey() const { return _isKey; }

    // The value as a format argument; texts are viewed, so this parameter must outlive it.
    Engine::FormatArg ToFormatArg() const;

    friend bool operator==(const FmtParam&, const FmtParam&) = default;

private:
    template <class T>
    static Value Widen(T value) {
        if constexpr (std::is_floating_point_v<T>) return static_cast<double>(value);
        else if constexpr (std::is_signed_v<T>) return std::int64_t{value};
        else return std::uint64_t{value};
    }

    Value _param;
    bool _isKey = false;
};

}  // namespace Localization
