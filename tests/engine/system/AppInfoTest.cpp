/*
 * Checks AppInfo's version text, URL opening and reachability flag. The handler and the flag are
 * static and outlive a test, so the fixture puts both back to their defaults when it is destroyed.
 * Its log sink copies messages into a vector, which the URL test reads to see what happened with
 * no handler and with a failing one.
 */
#include "engine/system/AppInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Engine::AppInfo;

class AppInfoTest : public ::testing::Test {
protected:
    AppInfoTest() {
        Engine::Log::SetStderrEnabled(false);
        // The sink holds this, so it has to be removed before the fixture is gone. The message is
        // stored as a string because the view need not outlive the call.
        _sink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    ~AppInfoTest() override {
        Engine::Log::RemoveSink(_sink);
        Engine::Log::SetStderrEnabled(true);
        AppInfo::SetOpenUrlHandler(nullptr);
        AppInfo::SetInternetReachable(true);
    }
    std::vector<std::string> logged;

private:
    Engine::Log::SinkHandle _sink;
};

TEST_F(AppInfoTest, VersionIsThreeNumbers) {
    std::string_view version = AppInfo::Version();
    int dots = 0;
    // Dots at the ends are ruled out here and doubled dots below, so every part has a digit:
    // 1.10.3 passes, .1.3 and 1..3 do not.
    bool digitsOnly = !version.empty() && version.front() != '.' && version.back() != '.';
    for (char c : version) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            digitsOnly = false;
        }
    }
    EXPECT_TRUE(digitsOnly && dots == 2 && version.find("..") == std::string_view::npos) << version;
}

TEST_F(AppInfoTest, OpenUrlGoesToHandlerOrLog) {
    AppInfo::OpenURL("https://example.org/privacy");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("https://example.org/privacy"), std::string::npos);

    std::vector<std::string> opened;
    AppInfo::SetOpenUrlHandler([&](std::string_view url) { opened.emplace_back(url); });
    AppInfo::OpenURL("https://example.org/terms");
    AppInfo::OpenURL("");  // ignored with a warning
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});

    AppInfo::SetOpenUrlHandler([](std::string_view) { throw std::runtime_error("no browser"); });
    // Drops the earlier messages, so the count below covers the throwing handler alone.
    logged.clear();
    EXPECT_NO_THROW(AppInfo::OpenURL("https://example.org/"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no browser"), std::string::npos) << logged[0];
}

TEST_F(AppInfoTest, ReachableByDefaultAndSettable) {
    EXPECT_TRUE(AppInfo::IsInternetReachable());
    AppInfo::SetInternetReachable(false);
    EXPECT_FALSE(AppInfo::IsInternetReachable());
}

}  // namespace
