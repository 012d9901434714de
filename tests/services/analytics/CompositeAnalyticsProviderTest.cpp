#include "services/analytics/CompositeAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "services/analytics/FakeAnalyticsProvider.h"

using QuendaTests::FakeAnalyticsProvider;
using Tovera::Analytics::AnalyticsData;
using Tovera::Analytics::Provider::CompositeAnalyticsProvider;
using Tovera::Analytics::Provider::IToveraAnalyticsProvider;

namespace {

// Three fakes sharing one journal. The journal must stay declared before the providers, because
// members are initialized in declaration order and the fakes are built with it.
struct Three {
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<IToveraAnalyticsProvider>> providers{std::make_shared<FakeAnalyticsProvider>("p0", journal),
                                                                     std::make_shared<FakeAnalyticsProvider>("p1", journal),
                                                                     std::make_shared<FakeAnalyticsProvider>("p2", journal)};

    CompositeAnalyticsProvider Make(int defaultProvider) const {
        // "both" lists 2 before 0 so that table order can be told from provider order. "muted" has
        // an empty list, which silences the event instead of sending it to the default.
        return CompositeAnalyticsProvider(providers, {{"both", {2, 0}}, {"muted", {}}}, {{"prop", {1}}, {"both_prop", {0, 2}}},
                                          defaultProvider);
    }
};

}  // namespace

TEST(CompositeAnalyticsProvider, RoutesByTheTablesInListedOrderElseToTheDefault) {
    const AnalyticsData data = AnalyticsData().Add("n", 1);
    struct Case {
        const char* what;
        int defaultProvider;
        std::function<void(CompositeAnalyticsProvider&)> call;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"mapped event, listed order", 1, [](auto& c) { c.LogEvent("both"); }, {"p2: event both", "p0: event both"}},
        {"mapped event with data",
         1,
         [&](auto& c) { c.LogEvent("both", data); },
         {"p2: event both {n:1}", "p0: event both {n:1}"}},
        {"event mapped to no provider", 1, [](auto& c) { c.LogEvent("muted"); }, {}},
        {"unmapped event to default", 1, [](auto& c) { c.LogEvent("other"); }, {"p1: event other"}},
        {"unmapped event, no default", -1, [&](auto& c) { c.LogEvent("other", data); }, {}},
        {"event table is not the property table", 2, [](auto& c) { c.LogEvent("prop"); }, {"p2: event prop"}},
        {"mapped set-once", 2, [](auto& c) { c.SetOnceUserProperty("prop", true); }, {"p1: set_once prop true"}},
        {"mapped set",
         2,
         [](auto& c) { c.SetUserProperty("both_prop", false); },
         {"p0: set both_prop false", "p2: set both_prop false"}},
        {"mapped map-valued set", 2, [&](auto& c) { c.SetUserProperty("prop", data); }, {"p1: set prop {n:1}"}},
        {"unmapped property to default", 0, [](auto& c) { c.SetUserProperty("other", true); }, {"p0: set other true"}},
        {"property table is not the event table",
         0,
         [](auto& c) { c.SetOnceUserProperty("both", true); },
         {"p0: set_once both true"}},
        {"unmapped property, no default", -3, [&](auto& c) { c.SetUserProperty("other", data); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Three three;
        auto composite = three.Make(c.defaultProvider);
        c.call(composite);
        EXPECT_EQ(*three.journal, c.expected);
    }
}

// Initialization ignores the tables and the default: with -1 as default, all three providers are
// still started, once each.
TEST(CompositeAnalyticsProvider, InitializesEveryProviderInListOrder) {
    Three three;
    auto composite = three.Make(-1);
    composite.Initialize();
    EXPECT_EQ(*three.journal, (std::vector<std::string>{"p0: initialize", "p1: initialize", "p2: initialize"}));
}

TEST(CompositeAnalyticsProvider, RejectsATableThatNamesAMissingProvider) {
    Three three;
    using Mapping = CompositeAnalyticsProvider::Mapping;
    struct Case {
        const char* what;
        Mapping events, properties;
        int defaultProvider;
        const char* param;
    };
    // With three providers the valid indexes are 0 to 2. One bad index is enough, as in {0, 3},
    // and a default of 3 is refused although a negative one is allowed.
    const Case cases[] = {
        {"event index past the end", {{"e", {0, 3}}}, {}, 0, "eventsMapping"},
        {"negative event index", {{"e", {-1}}}, {}, 0, "eventsMapping"},
        {"property index past the end", {}, {{"p", {7}}}, 0, "propertiesMapping"},
        {"default past the end", {}, {}, 3, "defaultProvider"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            CompositeAnalyticsProvider composite(three.providers, c.events, c.properties, c.defaultProvider);
            // Reached only if the constructor accepted the table.
            ADD_FAILURE() << "no error";
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }

    auto withNull = three.providers;
    // Neither the empty tables nor default 0 refer to index 1, so the null is refused for being in
    // the list, not for being used.
    withNull[1] = nullptr;
    EXPECT_THROW(CompositeAnalyticsProvider(withNull, {}, {}, 0), Engine::ArgumentNullException);
}
