#include "engine/core/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::JsonNesting;

TEST(JsonNesting, CountsArraysAndObjectsButNotBracketsInStrings) {
    struct Case {
        std::string text;
        std::size_t depth;
    };
    const std::vector<Case> cases{
        {"", 0},
        {"42", 0},
        {"[]", 1},
        {R"({"a":[1,{"b":[]}]})", 4},
        {R"(["[[[[", "{{{{"])", 1},
        {R"(["a \"[[[ still in the string", "\\"], [[1]])", 2},  // escaped quote, then an escaped backslash
        {"]]]]][", 1},                                           // closers without openers are the parser's to refuse
        {"[[[[", 4},                                             // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(JsonNesting::Depth(c.text), c.depth) << c.text;
}

TEST(JsonNesting, TheLimitIsSixtyFourLevelsAndTheCountStopsPastIt) {
    const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_EQ(JsonNesting::Problem(nested(64)), std::nullopt);
    ASSERT_TRUE(JsonNesting::Problem(nested(65)));
    EXPECT_EQ(*JsonNesting::Problem(nested(65)), "it nests arrays and objects deeper than 64 levels");
    EXPECT_EQ(JsonNesting::Depth(nested(1000000)), 65u);
}
