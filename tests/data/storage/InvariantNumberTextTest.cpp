#include "data/storage/InvariantNumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"

using Data::InvariantNumberText;

namespace {

struct DoubleText {
    double value;
    const char* text;
};

}  // namespace

TEST(InvariantNumberText, FormatsDoublesWithSeventeenSignificantDigits) {
    // Seventeen significant digits are enough to restore any double, which is why 0.1 shows its
    // last digit as 1. Trailing zeros are dropped, so 1.0 is "1". Plain notation lasts while the
    // decimal exponent is from -4 to 16: 1e16 is written out, 1e17 becomes 1E+17, and 1e-5 gets an
    // exponent of at least two digits.
    const DoubleText cases[] = {
        {0.1, "0.10000000000000001"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.0001, "0.0001"},
        {1e-5, "1.0000000000000001E-05"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {1e20, "1E+20"},
        {1.0 / 3.0, "0.33333333333333331"},
        {5e-324, "4.9406564584124654E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(InvariantNumberText::FormatDouble(c.value), c.text) << c.text;
}

TEST(InvariantNumberText, DoublesRoundTripBitForBitWhateverTheLocale) {
    // A comma-decimal locale must not leak into the stored form; machines without one
    // still check the round trip.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    const double values[] = {0.1,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             123456.789e-300,
                             5e-324,
                             2.2250738585072014e-308,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             9007199254740993.0,
                             -0.0,
                             0.0,
                             1e22,
                             3.14159265358979311};
    for (double value : values) {
        const std::string text = InvariantNumberText::FormatDouble(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(InvariantNumberText::ParseDouble(text)), std::bit_cast<std::uint64_t>(value))
            << text;
    }
    EXPECT_TRUE(std::isnan(InvariantNumberText::ParseDouble("NaN")));
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(InvariantNumberText, SixtyFourBitIntegersRoundTripAtTheirLimits) {
    for (std::int64_t v :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0}, std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(InvariantNumberText::ParseInt64(InvariantNumberText::FormatInt64(v)), v);
    EXPECT_EQ(InvariantNumberText::FormatInt64(-42), "-42");
    EXPECT_EQ(InvariantNumberText::FormatUInt64(18446744073709551615ull), "18446744073709551615");
    EXPECT_EQ(InvariantNumberText::ParseUInt64("18446744073709551615"), 18446744073709551615ull);
    EXPECT_EQ(InvariantNumberText::ParseUInt64(" +7 "), 7u);
    EXPECT_EQ(InvariantNumberText::ParseUInt64("-0"), 0u);
}

TEST(InvariantNumberText, RejectsTextThatIsNotSuchANumber) {
    for (const char* text : {"", " ", "abc", "1.5", "12x", "--1", "+-1", "1 2", "0x10"})
        EXPECT_THROW(InvariantNumberText::ParseInt64(text), Engine::FormatException) << text;
    // The special values are matched by exact spelling: "nan" fails here although "NaN" parses
    // above.
    for (const char* text : {"", "1,5", "inf", "nan", "1e", "x1"})
        EXPECT_THROW(InvariantNumberText::ParseDouble(text), Engine::FormatException) << text;
    try {
        InvariantNumberText::ParseUInt64("twelve");
        FAIL();
    } catch (const Engine::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("\"twelve\""), std::string::npos) << error.what();
    }
}

TEST(InvariantNumberText, NumbersOutsideTheRangeOverflow) {
    // This is 2^63, one more than the largest signed value.
    EXPECT_THROW(InvariantNumberText::ParseInt64("9223372036854775808"), Engine::OverflowException);
    EXPECT_THROW(InvariantNumberText::ParseUInt64("18446744073709551616"), Engine::OverflowException);
    // A negative number is well formed but out of range for an unsigned type, hence overflow and
    // not a format error.
    EXPECT_THROW(InvariantNumberText::ParseUInt64("-1"), Engine::OverflowException);
    EXPECT_THROW(InvariantNumberText::ParseDouble("1E+400"), Engine::OverflowException);
    // Too small is not an error: the value underflows to zero.
    EXPECT_EQ(InvariantNumberText::ParseDouble("1E-400"), 0.0);
}
