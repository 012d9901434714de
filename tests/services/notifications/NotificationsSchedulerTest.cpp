#include "services/notifications/NotificationsScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "services/analytics/TempDataFolder.h"
#include "services/notifications/FakeNotificationsProvider.h"
#include "services/notifications/NotificationsProviderFactory.h"
#include "services/notifications/NotificationsProvider_Desktop.h"
#include "services/notifications/WeeklyReminder.h"

using QuendaTests::FakeNotificationsProvider;
using Tovera::Notifications::INotificationsProvider;
using Tovera::Notifications::NotificationsScheduler;

namespace {

// Members are built in the order they stand here: the runtime has to exist before an object is
// created, the object before its component, and the provider before the reference into it.
class NotificationsSchedulerTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::GameObject* object = Engine::GameObject::Create("NotificationsScheduler");
    NotificationsScheduler* scheduler = object->AddComponent<NotificationsScheduler>();
    std::shared_ptr<FakeNotificationsProvider> provider = std::make_shared<FakeNotificationsProvider>();
    // This is the fake's own list and not a copy, so lines from handlers and lines from the
    // provider interleave as they happen.
    std::vector<std::string>& journal = *provider->journal;

    // The name is copied into the closure, because the scheduler calls it long after this function
    // has returned. The journal line is written before the provider is called, so one run of
    // Handler("a") leaves "handler a" and then "schedule a".
    NotificationsScheduler::Handler Handler(const std::string& name) {
        return [this, name](INotificationsProvider& p) {
            journal.push_back("handler " + name);
            p.ScheduleNotification(name, "text", {}, std::chrono::hours(24));
        };
    }
};

}  // namespace

TEST_F(NotificationsSchedulerTest, InitializeNeedsAProviderAndCancelsLeftoversAtOnce) {
    try {
        scheduler->Initialize(nullptr);
        // Without this line a call that throws nothing would pass the test unnoticed.
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "provider");
    }
    // The leftover goes straight into the provider, past the scheduler, which therefore knows
    // nothing of it and still has to clear it. The journal is emptied afterwards so that only the
    // calls made by Initialize are compared.
    provider->ScheduleNotification("left from the last run", "", {}, {});
    journal.clear();
    scheduler->Initialize(provider);
    EXPECT_EQ(journal, (std::vector<std::string>{"cancel all"}));
    EXPECT_TRUE(provider->scheduled.empty());
}

TEST_F(NotificationsSchedulerTest, AddingAHandlerBeforeInitializeIsAnError) {
    try {
        scheduler->AddSchedule(Handler("a"));
        FAIL() << "no error";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Not initialized");
    }
}

TEST_F(NotificationsSchedulerTest, SchedulesOnEveryPauseAndCancelsOnEveryResume) {
    scheduler->Initialize(provider);
    scheduler->AddSchedule(Handler("a"));
    scheduler->AddSchedule(Handler("b"));
    EXPECT_TRUE(provider->scheduled.empty()) << "nothing is scheduled in the foreground";
    // Drops the "cancel all" written by Initialize, so the list compared below starts with the
    // first pause.
    journal.clear();

    runtime.RaisePause(true);
    EXPECT_TRUE(scheduler->Paused());
    EXPECT_EQ(provider->scheduled.size(), 2u);
    runtime.RaisePause(false);
    EXPECT_TRUE(provider->scheduled.empty());
    runtime.RaisePause(true);
    // Handlers run in the order they were added, and each finishes its provider call before the
    // next starts. The second pause runs both again, so a handler stays registered after it has
    // been called.
    EXPECT_EQ(journal, (std::vector<std::string>{"handler a", "schedule a", "handler b", "schedule b", "cancel all", "handler a",
                                                 "schedule a", "handler b", "schedule b"}));
}

TEST_F(NotificationsSchedulerTest, QuittingSchedulesAsAPauseDoesButNotTwiceAfterOne) {
    scheduler->Initialize(provider);
    scheduler->AddSchedule(Handler("a"));
    scheduler->ScheduleBeforeQuit();
    EXPECT_EQ(provider->scheduled.size(), 1u) << "quit rather than minimised, the reminder is still scheduled";

    runtime.RaisePause(false);
    runtime.RaisePause(true);
    journal.clear();
    scheduler->ScheduleBeforeQuit();
    EXPECT_TRUE(journal.empty()) << "the pause before the quit has scheduled it already";
    EXPECT_EQ(provider->scheduled.size(), 1u);

    // The scene going down with the game, handlers still in place: the same.
    runtime.RaisePause(false);
    EXPECT_TRUE(provider->scheduled.empty());
    object->Destroy();
    runtime.Tick(0.0f);
    EXPECT_EQ(provider->scheduled.size(), 1u);
}

TEST_F(NotificationsSchedulerTest, ARepeatedPauseReportSchedulesNothingTwice) {
    scheduler->Initialize(provider);
    scheduler->AddSchedule(Handler("a"));
    runtime.RaisePause(true);
    runtime.RaisePause(true);
    EXPECT_EQ(provider->scheduled.size(), 1u);
    runtime.RaisePause(false);
    runtime.RaisePause(false);
    // The journal is not cleared in this test: one entry comes from Initialize, one from the first
    // resume, and the second resume adds none.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cancel all"), 2) << "Initialize and one resume";
}

TEST_F(NotificationsSchedulerTest, AHandlerAddedWhilePausedIsCalledAtOnce) {
    scheduler->Initialize(provider);
    runtime.RaisePause(true);
    // The pause has already been raised, so waiting for the next one would leave this handler
    // without a notification for the current stay in the background.
    scheduler->AddSchedule(Handler("late"));
    EXPECT_EQ(provider->scheduled.size(), 1u);
    EXPECT_EQ(provider->scheduled[0].title, "late");
}

TEST_F(NotificationsSchedulerTest, ASchedulerMadeInTheBackgroundKnowsItIsPaused) {
    // A second runtime, paused before the scheduler exists. The scheduler gets no pause event from
    // it and has to read the current state when it is created. The fixture's own scheduler is not
    // initialized here, so it does not touch the shared provider.
    Engine::Runtime background;
    background.RaisePause(true);
    auto* late = Engine::GameObject::Create(background, "NotificationsScheduler")->AddComponent<NotificationsScheduler>();
    EXPECT_TRUE(late->Paused());
    late->Initialize(provider);
    late->AddSchedule(Handler("a"));
    EXPECT_EQ(provider->scheduled.size(), 1u);
    background.RaisePause(false);
    EXPECT_TRUE(provider->scheduled.empty());
}

TEST_F(NotificationsSchedulerTest, ARemovedHandlerIsNotCalled) {
    scheduler->Initialize(provider);
    // The handle picks out one registration; the handler added after it has to survive the
    // removal.
    const auto handle = scheduler->AddSchedule(Handler("gone"));
    scheduler->AddSchedule(Handler("kept"));
    scheduler->RemoveSchedule(handle);
    runtime.RaisePause(true);
    ASSERT_EQ(provider->scheduled.size(), 1u);
    EXPECT_EQ(provider->scheduled[0].title, "kept");
}

TEST_F(NotificationsSchedulerTest, DisposeDestroysTheObjectAndForgetsProviderAndHandlers) {
    scheduler->Initialize(provider);
    scheduler->AddSchedule(Handler("a"));
    // Taken before Dispose, as a weak reference does not keep the object alive and turns false
    // once it is gone.
    const Engine::WeakRef<Engine::GameObject> weak(object);
    scheduler->Dispose();
    EXPECT_EQ(scheduler->Provider(), nullptr);
    // Dispose leads back to the state before Initialize, with the same exception type for a new
    // handler.
    EXPECT_THROW(scheduler->AddSchedule(Handler("b")), Engine::InvalidOperationException);
    // The scheduler is still called after Dispose in the lines above, so its object has to live
    // until then; its destruction is checked only after a tick.
    runtime.Tick(0.1f);
    EXPECT_FALSE(weak) << "the scheduler's object is destroyed";
    journal.clear();
    runtime.RaisePause(true);
    EXPECT_TRUE(journal.empty());
}

TEST(NotificationsScheduler, TheWeeklyReminderIsScheduledInTheBackgroundAndGoneInTheForeground) {
    using namespace std::chrono;
    QuendaTests::TempDataFolder folder;
    Engine::Runtime runtime;
    auto* scheduler = Engine::GameObject::Create("NotificationsScheduler")->AddComponent<NotificationsScheduler>();
    auto provider = Tovera::Notifications::NotificationsProviderFactory::Create(folder.Path(), "large", "small");
    auto& desktop = dynamic_cast<Tovera::Notifications::NotificationsProvider_Desktop&>(*provider);
    // Thursday 24 December 2026, 10:00.
    const local_seconds thursday = local_days(year(2026) / December / 24) + hours(10);
    Tovera::Notifications::WeeklyReminder reminder([](std::string_view key) { return "[" + std::string(key) + "]"; },
                                                   [&] { return thursday; });

    scheduler->Initialize(provider);
    scheduler->AddSchedule([&](INotificationsProvider& p) { reminder.OnScheduleNotifications(p); });
    runtime.RaisePause(true);
    ASSERT_EQ(desktop.Scheduled().size(), 1u);
    const auto& notification = desktop.Scheduled()[0];
    EXPECT_EQ(notification.title, "[notifications.friday.title]");
    EXPECT_EQ(notification.text, "[notifications.friday.text]");
    EXPECT_EQ(notification.fireTime, local_days(year(2026) / December / 25) + hours(18) + minutes(58));
    EXPECT_EQ(notification.period, days(7));
    EXPECT_EQ(notification.largeIcon, "large");
    EXPECT_EQ(notification.smallIcon, "small");

    runtime.RaisePause(false);
    EXPECT_TRUE(desktop.Scheduled().empty());
    runtime.RaisePause(true);
    EXPECT_EQ(desktop.Scheduled().size(), 1u) << "scheduled again, once";
}
