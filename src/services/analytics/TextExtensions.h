#pragma once

// Text helpers of the analytics layer. ToSnakeCase turns an enumerator's name into the
// form analytics parameters use:
//
//     TextExtensions::ToSnakeCase("ProgressAndTime");   // "progress_and_time"
//     TextExtensions::ToSnakeCase("Easy");              // "easy"
//
// Only ASCII upper-case letters count as word starts and are lowered; every other byte
// (digits, '_', UTF-8 sequences) is copied unchanged. A text shorter than two characters
// is only lowered. With a builder the result is appended to what the builder holds, and
// the builder's whole text is returned.

#include <string>
#include <string_view>

class TextExtensions {
public:
    TextExtensions() = delete;

    static std::string ToSnakeCase(std::string_view text, std::string* builder = nullptr);
    // A null text is an ArgumentNullException naming "text".
    static std::string ToSnakeCase(const char* text, std::string* builder = nullptr);
};
