#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

struct ReadCase {
    std::string text;
    std::size_t consumed;  // characters taken
    std::errc error;
    double value;  // when error is none
};

// What std::from_chars gives for these; the browser build's library has no float form.
TEST(FloatCharsTest, ReadsTheLongestNumberAtTheStartAsFromCharsDoes) {
    const ReadCase cases[] = {
        {"0.5", 3, std::errc(), 0.5},
        {"-12.25e1", 8, std::errc(), -122.5},
        {"1e", 1, std::errc(), 1.0},  // an exponent without digits is not taken
        {"1e+", 1, std::errc(), 1.0},
        {".5x", 2, std::errc(), 0.5},
        {"7.", 2, std::errc(), 7.0},
        {"3 4", 1, std::errc(), 3.0},
        {"inf", 3, std::errc(), std::numeric_limits<double>::infinity()},
        {"-Infinity", 9, std::errc(), -std::numeric_limits<double>::infinity()},
        {"+1", 0, std::errc::invalid_argument, 0},  // no '+'
        {" 1", 0, std::errc::invalid_argument, 0},  // no leading blanks
        {".", 0, std::errc::invalid_argument, 0},
        {"-", 0, std::errc::invalid_argument, 0},
        {"", 0, std::errc::invalid_argument, 0},
        {"0x10", 1, std::errc(), 0.0},  // no hexadecimal: the 0 alone
        {"1e999", 5, std::errc::result_out_of_range, 0},
        {"1e-999", 6, std::errc::result_out_of_range, 0},
        {"5e-324", 6, std::errc(), 5e-324},  // subnormal: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 42.0;
        const char* first = c.text.data();
        const auto [end, error] = Engine::FloatFromChars(first, first + c.text.size(), value);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(static_cast<std::size_t>(end - first), c.consumed);
        if (c.error == std::errc()) EXPECT_EQ(value, c.value);
        else EXPECT_EQ(value, 42.0);  // left as it was
    }
}

TEST(FloatCharsTest, ReadsNotANumberAndFloatsOutOfTheirRange) {
    double value = 0;
    std::string text = "nan(123)z";
    auto result = Engine::FloatFromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + 8);
    EXPECT_TRUE(std::isnan(value));
    float single = 1.0f;
    text = "1e40";  // fine as a double, too large for a float
    result = Engine::FloatFromChars(text.data(), text.data() + text.size(), single);
    EXPECT_EQ(result.ec, std::errc::result_out_of_range);
    EXPECT_EQ(single, 1.0f);
    text = "0.1";  // stops at the end given, not at a terminator
    result = Engine::FloatFromChars(text.data(), text.data() + 2, single);
    EXPECT_EQ(result.ptr, text.data() + 2);
    EXPECT_EQ(single, 0.0f);
}

TEST(FloatCharsTest, ShortestScientificReadsBackAsTheSameValue) {
    EXPECT_EQ(Engine::ShortestScientific(0.1f), "1e-01");
    EXPECT_EQ(Engine::ShortestScientific(0.1), "1e-01");
    EXPECT_EQ(Engine::ShortestScientific(static_cast<double>(0.1f)), "1.0000000149011612e-01");
    EXPECT_EQ(Engine::ShortestScientific(0.1 + 0.2), "3.0000000000000004e-01");
    EXPECT_EQ(Engine::ShortestScientific(1234567.0f), "1.234567e+06");
    for (float v : {3.14159274f, 1e-38f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()})
        EXPECT_EQ(std::strtof(Engine::ShortestScientific(v).c_str(), nullptr), v);
    for (double v : {2.0 / 3.0, 1e-308, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()})
        EXPECT_EQ(std::strtod(Engine::ShortestScientific(v).c_str(), nullptr), v);
}

}  // namespace
