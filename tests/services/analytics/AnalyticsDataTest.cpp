#include "services/analytics/AnalyticsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"

using Tovera::Analytics::AnalyticsData;
using Tovera::Analytics::AnalyticsValue;

TEST(AnalyticsData, KeepsInsertionOrderAndEachValuesOwnKind) {
    AnalyticsData data;
    data.Add("z", 1)
        .Add("a", std::int64_t{2})
        .Add("m", 1.5f)
        .Add("text", "literal")
        .Add("flag", true)
        .Add("none", AnalyticsValue{});
    std::vector<std::string> names;
    for (const auto& [name, value] : data) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "m", "text", "flag", "none"}));
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(*data.Find("z")));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(*data.Find("a")));
    EXPECT_TRUE(std::holds_alternative<float>(*data.Find("m")));
    EXPECT_EQ(std::get<std::string>(*data.Find("text")), "literal") << "a literal is text, not a bool";
    EXPECT_TRUE(std::holds_alternative<bool>(*data.Find("flag")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*data.Find("none")));
    EXPECT_EQ(data.Find("missing"), nullptr);
}

TEST(AnalyticsData, ANameAddedTwiceIsAnErrorAndKeepsTheFirstValue) {
    AnalyticsData data;
    data.Add("time", 1.0f);
    // Caught by hand rather than with EXPECT_THROW so that the parameter name and message can be
    // checked too.
    try {
        data.Add("time", 2.0f);
        FAIL() << "no error";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "key");
        EXPECT_NE(std::string(e.what()).find("time"), std::string::npos);
    }
    EXPECT_EQ(data.Size(), 1u);
    EXPECT_EQ(std::get<float>(*data.Find("time")), 1.0f);
}
