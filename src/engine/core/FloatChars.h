#pragma once

// Floating-point numbers to and from text without the locale, as std::from_chars and
// std::to_chars give them, for every standard library the game builds with: where the
// library lacks their floating-point forms (Emscripten's, whose C library knows only
// the "C" locale), the C functions stand in.
//
//     float value = 0;
//     auto [end, error] = Engine::FloatFromChars(text.data(), text.data() + text.size(), value);
//     bool whole = error == std::errc() && end == text.data() + text.size();
//     Engine::ShortestScientific(0.1f);   // "1e-01"
//     Engine::GeneralDigits(0.1, 17);     // "0.10000000000000001"
//
// Reading takes no leading blanks or '+', the longest number at the start and the
// "inf" and "nan" spellings. A number out of range (past the largest value, or so small
// that it became zero) gives errc::result_out_of_range with end past it and leaves value
// as it was; text that does not start with a number gives errc::invalid_argument with
// end at first.

#include <charconv>
#include <string>

namespace Engine {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The fewest significant digits that read back as the same value, in scientific form
// ("1.5e-01"): 0.1f gives "1e-01", not the digits of the double nearest to it.
std::string ShortestScientific(double value);
std::string ShortestScientific(float value);

// The value with that many significant digits in printf's %g form ("1e+22", "0.5").
std::string GeneralDigits(double value, int digits);

}  // namespace Engine
