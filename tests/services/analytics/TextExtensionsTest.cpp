#include "services/analytics/TextExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"

TEST(TextExtensions, ToSnakeCaseSplitsAtUpperCaseLetters) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"ProgressAndTime", "progress_and_time"},
        {"Easy", "easy"},
        {"TimeOnly", "time_only"},
        {"easy", "easy"},
        {"E", "e"},
        {"x", "x"},
        {"", ""},
        {"HTTPServer", "h_t_t_p_server"},  // every capital starts a word
        {"Level2Id", "level2_id"},
        {"Already_Snake", "already__snake"},
        {"Invariant", "invariant"},               // no dotless i
        {"\xc3\x84rgerNow", "\xc3\x84rger_now"},  // UTF-8 copied as it is
    };
    for (const auto& c : cases) EXPECT_EQ(TextExtensions::ToSnakeCase(c.in), c.out) << c.in;
}

TEST(TextExtensions, ToSnakeCaseAppendsToAGivenBuilder) {
    std::string builder = "difficulty=";
    // The return value is the whole builder, prefix included, and no underscore separates "=" from
    // the first word.
    EXPECT_EQ(TextExtensions::ToSnakeCase("ExpertMode", &builder), "difficulty=expert_mode");
    EXPECT_EQ(builder, "difficulty=expert_mode");

    // A text under two characters is only lowered; the builder is left alone.
    std::string untouched = "keep";
    EXPECT_EQ(TextExtensions::ToSnakeCase("Q", &untouched), "q");
    EXPECT_EQ(untouched, "keep");
}

TEST(TextExtensions, ToSnakeCaseOfNoTextNamesTheArgument) {
    const char* missing = nullptr;
    try {
        TextExtensions::ToSnakeCase(missing);
        // Without this line a call that returned normally would let the test pass.
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "text");
    }
}
