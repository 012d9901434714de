#include "services/analytics/ToveraAnalyticsBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/analytics/FakeAnalyticsProvider.h"

using QuendaTests::FakeAnalyticsProvider;
using Tovera::Analytics::AnalyticsData;

namespace {

// Gives the base a recording provider that tests can reach directly, counts how often one is
// requested, and can simulate having none.
class Facade final : public Tovera::Analytics::ToveraAnalyticsBase {
public:
    std::shared_ptr<FakeAnalyticsProvider> provider = std::make_shared<FakeAnalyticsProvider>("sdk");
    int builds = 0;
    bool buildNothing = false;

protected:
    std::shared_ptr<Tovera::Analytics::Provider::IToveraAnalyticsProvider> GetProdProvider() override {
        ++builds;
        if (buildNothing) return nullptr;
        return provider;
    }
};

// A provider whose SDK fails to start the first time.
class FailingOnce final : public Tovera::Analytics::Provider::IToveraAnalyticsProvider {
public:
    void Initialize() override {
        // The post-increment counts each call but throws only when the count was 0, so the first
        // start fails and the second succeeds.
        if (failures++ == 0) throw std::runtime_error("SDK start failed");
    }
    void LogEvent(const std::string&) override { ++events; }
    void LogEvent(const std::string&, const AnalyticsData&) override { ++events; }
    void SetOnceUserProperty(const std::string&, bool) override {}
    void SetUserProperty(const std::string&, bool) override {}
    void SetUserProperty(const std::string&, const AnalyticsData&) override {}
    int failures = 0;
    int events = 0;
};

// Hands out the same provider on each request, so a retry meets the object that has already failed
// once.
class RetryFacade final : public Tovera::Analytics::ToveraAnalyticsBase {
public:
    std::shared_ptr<FailingOnce> provider = std::make_shared<FailingOnce>();

protected:
    std::shared_ptr<Tovera::Analytics::Provider::IToveraAnalyticsProvider> GetProdProvider() override { return provider; }
};

}  // namespace

TEST(ToveraAnalyticsBase, IdleUntilInitializedThenForwardsUnchanged) {
    Facade facade;
    const AnalyticsData data = AnalyticsData().Add("a", 1).Add("b", "x");
    facade.LogEvent("early", data);
    facade.SetUserProperty("p", true);
    EXPECT_EQ(facade.builds, 0) << "the provider is built at the first Initialize, not before";
    EXPECT_TRUE(facade.provider->calls.empty());

    facade.Initialize();
    facade.Initialize();
    EXPECT_EQ(facade.builds, 1);
    facade.LogEvent("plain");
    facade.LogEvent("with", data);
    facade.SetOnceUserProperty("once", false);
    facade.SetUserProperty("flag", true);
    facade.SetUserProperty("map", data);
    EXPECT_EQ(facade.provider->calls,
              (std::vector<std::string>{"initialize", "event plain", "event with {a:1,b:\"x\"}", "set_once once false",
                                        "set flag true", "set map {a:1,b:\"x\"}"}));
}

TEST(ToveraAnalyticsBase, AFailedStartLeavesItIdleAndMayBeRetried) {
    Facade empty;
    empty.buildNothing = true;
    // A null provider is reported as an exception instead of being kept.
    EXPECT_THROW(empty.Initialize(), Engine::InvalidOperationException);
    EXPECT_FALSE(empty.Initialized());

    RetryFacade facade;
    EXPECT_THROW(facade.Initialize(), std::runtime_error);
    EXPECT_FALSE(facade.Initialized());
    facade.LogEvent("dropped");
    EXPECT_EQ(facade.provider->events, 0);

    facade.Initialize();
    EXPECT_TRUE(facade.Initialized());
    // The count ends at 1, not 2, because the event logged before the successful start is not
    // replayed.
    facade.LogEvent("sent");
    EXPECT_EQ(facade.provider->events, 1);
}
