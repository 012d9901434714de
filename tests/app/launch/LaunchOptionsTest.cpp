#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"

namespace {

using App::LaunchOptions;

LaunchOptions Parse(std::vector<std::string_view> args) { return LaunchOptions::Parse(args); }

TEST(LaunchOptions, NoArgumentsMeansDefaults) {
    LaunchOptions options = Parse({});
    EXPECT_FALSE(options.showHelp);
    EXPECT_FALSE(options.showVersion);
    EXPECT_FALSE(options.dataDir);
    EXPECT_FALSE(options.seed);
}

TEST(LaunchOptions, ReadsEveryOptionInBothForms) {
    LaunchOptions options = Parse({"--data-dir", "/tmp/q data", "--seed", "18446744073709551615", "--version", "--help"});
    EXPECT_TRUE(options.showHelp);
    EXPECT_TRUE(options.showVersion);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/q data"));
    EXPECT_EQ(options.seed, 18446744073709551615ull);

    options = Parse({"--data-dir=--odd-name", "--seed=0", "--seed=7"});
    EXPECT_EQ(options.dataDir, std::filesystem::path("--odd-name"));
    EXPECT_EQ(options.seed, 7u);  // the last one given counts

    EXPECT_EQ(Parse({"--play", "my puzzle.txt"}).play, std::string("my puzzle.txt"));  // a file or a code, told apart later
    EXPECT_EQ(Parse({"--play=0501X"}).play, std::string("0501X"));
    // A file manager's "quenda FILE", among options too.
    EXPECT_EQ(Parse({"--seed", "3", "/home/p/My puzzle.quenda"}).play, std::string("/home/p/My puzzle.quenda"));
}

TEST(LaunchOptions, FromArgvSkipsProgramName) {
    const char* argv[] = {"quenda", "--seed", "42"};
    // The count of 3 includes the program name, which would otherwise be refused as a stray
    // argument.
    EXPECT_EQ(LaunchOptions::Parse(3, argv).seed, 42u);
}

TEST(LaunchOptions, BadCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string_view> args;
        const char* option;   // the ParamName of the error
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate", "Unknown option \"--frobnicate\""},
        {{"--seed"}, "--seed", "needs a value: --seed N"},
        {{"--seed", "--version"}, "--seed", "needs a value"},
        {{"--data-dir"}, "--data-dir", "needs a value: --data-dir DIR"},
        {{"--data-dir="}, "--data-dir", "expects a folder"},
        {{"--seed", "-1"}, "--seed", "not \"-1\""},
        {{"--seed", "12abc"}, "--seed", "expects a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed", "expects a whole number"},
        {{"--seed", ""}, "--seed", "expects a whole number"},
        {{"--version=1"}, "--version", "takes no value"},
        {{"a.txt", "stray"}, "stray", "Unexpected argument \"stray\": one puzzle"},
        {{"a.txt", "--play", "b.txt"}, "--play", "One puzzle is played at a time"},
        {{"-h"}, "-h", "Unexpected argument"},
        {{"--"}, "--", "Unexpected argument"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.args);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), c.option);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(LaunchOptions, HelpListsEveryOption) {
    std::string help = LaunchOptions::HelpText();
    for (const char* text : {"--help", "--version", "--data-dir DIR", "--seed N", "--play FILE|CODE"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

}  // namespace
