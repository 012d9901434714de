#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Exceptions.h"

namespace {

using Engine::Format;

TEST(Format, PlaceholdersAndBraces) {
    EXPECT_EQ(Format("plain"), "plain");
    EXPECT_EQ(Format("{0} and {1}", "a", 2), "a and 2");
    EXPECT_EQ(Format("{1}{0}{1}", 1, 2), "212");
    EXPECT_EQ(Format("{{0}} is {0}", 5), "{0} is 5");
    EXPECT_EQ(Format("}}{{"), "}{");
    // A doubled-brace placeholder survives one pass and is filled by the next.
    std::string first = Format("{0} of {{1}}", "3");
    EXPECT_EQ(first, "3 of {1}");
    // The second pass uses argument 1 alone; an argument that no placeholder names is no error.
    EXPECT_EQ(Format(first, 0, 10), "3 of 10");
}

TEST(Format, IntegersOfEveryWidth) {
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // An 8-bit value must print as a number, not as the character with that code.
    EXPECT_EQ(Format("{0}", static_cast<std::uint8_t>(200)), "200");
    EXPECT_EQ(Format("{0}", static_cast<short>(-7)), "-7");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
}

// One row of the number table. FormatArg lets integers, floats and doubles share a column.
struct Case {
    const char* format;
    Engine::FormatArg value;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must share Case's namespace. It makes
// the parameter readable in test output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.format << " -> " << c.expected; }

class FormatNumber : public ::testing::TestWithParam<Case> {};

TEST_P(FormatNumber, MatchesInvariantCulture) {
    const Case& c = GetParam();
    // The braces form a view of one argument from a pointer and a count, without copying it.
    EXPECT_EQ(Engine::FormatArgs(c.format, {&c.value, 1}), c.expected) << c.format;
}

INSTANTIATE_TEST_SUITE_P(Format, FormatNumber,
                         ::testing::Values(
                             // Shortest round-trip text, scientific only for very large or small values.
                             Case{"{0}", 0.5, "0.5"}, Case{"{0}", 0.1 + 0.2, "0.30000000000000004"}, Case{"{0}", -2.0, "-2"},
                             Case{"{0}", 1e15, "1E+15"}, Case{"{0}", 123456789012345.0, "123456789012345"},
                             Case{"{0}", 0.0001, "0.0001"}, Case{"{0}", 0.00001, "1E-05"}, Case{"{0}", 1.0 / 0.0, "Infinity"},
                             // A float shows as the float it is, not as the double it widens to.
                             Case{"{0}", 0.1f, "0.1"}, Case{"{0}", 1234567.0f, "1234567"}, Case{"{0}", 1e7f, "1E+07"},
                             // Zero padding as the time displays and the dates use it.
                             Case{"{0:00}", 3, "03"}, Case{"{0:00}", 3.0f, "03"}, Case{"{0:00}", 62, "62"},
                             Case{"{0:00}", 125, "125"}, Case{"{0:00}", 0, "00"}, Case{"{0:00}", 2.5, "03"},
                             Case{"{0:00}", -2.5, "-03"}, Case{"{0:00}", -0.4, "00"}, Case{"{0:0000}", 7, "0007"},
                             Case{"{0:000}", std::uint64_t{5}, "005"}, Case{"{0:00}", -7, "-07"}, Case{"{0:0}", 2.675f, "3"},
                             Case{"{0:}", 42, "42"}));

TEST(Format, TextIgnoresPadding) { EXPECT_EQ(Format("{0:00}", "abc"), "abc"); }

TEST(Format, MalformedStringsThrowFormatException) {
    const char* bad[] = {"{",
                         "}",
                         "a{b",
                         "{0",
                         "{0:00",
                         "{-1}",
                         "{x}",
                         "{0,}",
                         "{0,x}",
                         "{0,5}",
                         "{0 }",
                         "{0:{1}}",
                         "{ 0}",
                         "{0}}",
                         "{99999999999999999999}",
                         "{0,999999999}",
                         "{1}",
                         "{0:Q}",
                         "{0:F2}",
                         "{0:##0.##}",
                         "{0:0.0}",
                         "{0:D4}"};
    for (const char* format : bad) {
        EXPECT_THROW(Format(format, 1), Engine::FormatException) << format;
    }
    EXPECT_THROW(Format("{0:" + std::string(101, '0') + "}", 1), Engine::FormatException) << "padding past 100 digits";
    EXPECT_THROW(Format("{0:F2}", "text"), Engine::FormatException) << "refused for text too";
}

TEST(Format, ErrorNamesTheFormatString) {
    try {
        Format("Score {2}", 1);
        FAIL() << "no exception";
    } catch (const Engine::FormatException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("Score {2}"), std::string::npos) << message;
        EXPECT_NE(message.find("{2}"), std::string::npos) << message;
    }
    try {
        Format("Rate {0:0.0}%", 0.5);
        FAIL() << "no exception";
    } catch (const Engine::FormatException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("Rate {0:0.0}%"), std::string::npos) << message;
        EXPECT_NE(message.find("\"0.0\""), std::string::npos) << message;
    }
}

TEST(Format, AppendingKeepsBufferOnFailure) {
    std::string out = "x=";
    const Engine::FormatArg args[] = {Engine::FormatArg(4)};
    Engine::FormatArgsTo(out, "{0:00}", args);
    EXPECT_EQ(out, "x=04");
    // The first placeholder is valid and the error comes after it, so this shows that the text
    // already produced is not left behind in the buffer.
    EXPECT_THROW(Engine::FormatArgsTo(out, "{0} {", args), Engine::FormatException);
    EXPECT_EQ(out, "x=04");
}

}  // namespace
