#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/core/Exceptions.h"

namespace {

using App::LaunchOptions;

LaunchOptions Parse(std::vector<std::string_view> args) { return LaunchOptions::Parse(args); }

TEST(LaunchOptions, ReadsTheDisplayOptions) {
    LaunchOptions o = Parse({"--headless", "--screenshot", "shot.png", "--script=play.txt", "--demo", "toolkit", "--window",
                             "1080x2340", "--density", "2.625", "--safe-area", "0,80.5,0,48"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(o.script, std::filesystem::path("play.txt"));
    EXPECT_EQ(o.demo, "toolkit");
    EXPECT_EQ(o.windowWidth, 1080);
    EXPECT_EQ(o.windowHeight, 2340);
    EXPECT_FLOAT_EQ(*o.density, 2.625f);
    EXPECT_EQ(o.safeArea, (std::array<float, 4>{0, 80.5f, 0, 48}));
    LaunchOptions plain = Parse({});
    EXPECT_FALSE(plain.headless);
    // Tests presence, not value: a safe area of four zeros would still count as set and fail here.
    EXPECT_FALSE(plain.windowWidth || plain.safeArea || plain.demo || plain.density);
}

class BadDisplayOption : public ::testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(BadDisplayOption, IsRefusedNamingTheOption) {
    const auto& args = GetParam();
    try {
        LaunchOptions::Parse(args);
        FAIL() << "accepted " << args[0] << " " << (args.size() > 1 ? args[1] : "");
    } catch (const Engine::ArgumentException& e) {
        // The error names the option without its value, so "--safe-area=0,-5,0,0" is cut to
        // "--safe-area". Without an equals sign, find gives npos and substr keeps the whole
        // argument.
        EXPECT_EQ(e.ParamName(), std::string(args[0].substr(0, args[0].find('='))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    LaunchOptions, BadDisplayOption,
    ::testing::Values(std::vector<std::string_view>{"--window", "412"}, std::vector<std::string_view>{"--window", "0x860"},
                      std::vector<std::string_view>{"--window", "412x860x2"}, std::vector<std::string_view>{"--window=x"},
                      std::vector<std::string_view>{"--window", "20000x10"},
                      std::vector<std::string_view>{"--safe-area", "0,0,0"},
                      std::vector<std::string_view>{"--safe-area", "0,0,0,0,0"},
                      std::vector<std::string_view>{"--safe-area=0,-5,0,0"},
                      std::vector<std::string_view>{"--safe-area", "a,b,c,d"}, std::vector<std::string_view>{"--density", "0"},
                      std::vector<std::string_view>{"--density", "nan"}, std::vector<std::string_view>{"--demo", "game"},
                      std::vector<std::string_view>{"--screenshot="}, std::vector<std::string_view>{"--script"},
                      std::vector<std::string_view>{"--headless=1"}));

}  // namespace
