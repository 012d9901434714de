#include "LevelGenOptions.h"

#include <gtest/gtest.h>

using Tools::LevelGen::LevelGenOptions;
using Tools::LevelGen::UsageError;

TEST(LevelGenOptions, ReadsEveryOptionAndDefaultsTheRest) {
    const auto defaults = LevelGenOptions::Parse({"--out", "build/x"});
    EXPECT_EQ(defaults.out, "build/x");
    EXPECT_EQ(defaults.gzip, "build/x/levels.gz");
    EXPECT_EQ(defaults.count, 500);
    EXPECT_EQ(defaults.seed, 1u);
    EXPECT_EQ(defaults.Plans().size(), 4u);

    const auto o = LevelGenOptions::Parse({"--seed", "18446744073709551615", "--count", "7", "--difficulty", "Hard", "--gzip",
                                           "r/levels.gz", "--threads", "3", "--out", "o"});
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.gzip, "r/levels.gz");
    EXPECT_EQ(o.threads, 3);
    const auto plans = o.Plans();
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].name, "hard");
    EXPECT_EQ(plans[0].count, 7);
    EXPECT_EQ(plans[0].sizes, (std::vector<int>{9, 10}));

    EXPECT_TRUE(LevelGenOptions::Parse({"--help"}).help);
}

TEST(LevelGenOptions, RejectsBadInputNamingWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A count too large for 64 bits is still reported as above the maximum, with its digits as
    // typed. A count of -3 is a number below the minimum, while a seed of -1 is no valid number at
    // all, since seeds are unsigned.
    const Case cases[] = {
        {{}, "--out DIR is required"},
        {{"--out"}, "--out needs a value"},
        {{"--out", ""}, "--out needs a folder"},
        {{"--out", "o", "--count", "0"}, "--count must be at least 1, got 0"},
        {{"--out", "o", "--count", "-3"}, "--count must be at least 1, got -3"},
        {{"--out", "o", "--count", "100001"}, "--count must be at most 100000, got 100001"},
        {{"--out", "o", "--count", "99999999999999999999"}, "--count must be at most 100000, got 99999999999999999999"},
        {{"--out", "o", "--count", "12x"}, "--count needs a whole number, got '12x'"},
        {{"--out", "o", "--seed", "-1"}, "--seed needs a whole number, got '-1'"},
        {{"--out", "o", "--seed", ""}, "--seed needs a whole number, got ''"},
        {{"--out", "o", "--threads", "0"}, "--threads must be at least 1, got 0"},
        {{"--out", "o", "--difficulty", "insane"}, "unknown difficulty 'insane' (use easy, medium, hard, expert or all)"},
        {{"--out", "o", "--gzip", "dir/"}, "--gzip needs a file name"},
        {{"--out", "o", "--fast"}, "unknown option '--fast'"},
    };
    for (const auto& c : cases) {
        try {
            LevelGenOptions::Parse(c.args);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UsageError& e) {
            // The whole message is compared, so any rewording has to be repeated in the table
            // above.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
