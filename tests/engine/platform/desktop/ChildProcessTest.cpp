// Running another program: its exit status, a program that is not there, one killed for
// taking too long, and arguments that reach it as they are (no shell between).
#include "engine/platform/desktop/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/storage/TempFolder.h"

namespace {

TEST(ChildProcess, ReturnsTheExitStatusOrMinusOne) {
    using namespace std::chrono_literals;
    EXPECT_EQ(Engine::ChildProcess::Run({"true"}), 0);
    EXPECT_EQ(Engine::ChildProcess::Run({"sh", "-c", "exit 3"}), 3);
    EXPECT_EQ(Engine::ChildProcess::Run({"quenda-no-such-program"}), -1);
    EXPECT_EQ(Engine::ChildProcess::Run({}), -1);
    EXPECT_EQ(Engine::ChildProcess::Run({"sh", "-c", "kill -9 $$"}), -1) << "killed by a signal";
    EXPECT_EQ(Engine::ChildProcess::Run({"sleep", "10"}, 50ms), -1) << "killed after its time";
}

TEST(ChildProcess, ArgumentsArriveWordForWord) {
    Tests::TempFolder folder;
    const auto out = folder / "args";
    // The script writes its arguments one a line: a quote, a semicolon and a "$(...)" stay text.
    const std::string script = "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() + "'";
    ASSERT_EQ(Engine::ChildProcess::Run({"sh", "-c", script, "sh", "it's; $(rm -rf x)", "two words"}), 0);
    std::ifstream in(out);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, "it's; $(rm -rf x)");
    EXPECT_EQ(second, "two words");
}

}  // namespace
