#pragma once

// A recording stand-in for the notifications provider: the notifications scheduled and
// not cancelled, and every call in order ("schedule <title>", "cancel all") in a journal
// that a test may share with its handlers.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/notifications/INotificationsProvider.h"

namespace QuendaTests {

class FakeNotificationsProvider final : public Tovera::Notifications::INotificationsProvider {
public:
    struct Notification {
        int id;
        std::string title, text;
        std::chrono::local_seconds fireTime;
        std::chrono::seconds period;
        std::optional<std::string> largeIcon, smallIcon;
    };

    explicit FakeNotificationsProvider(
        std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>())
        : journal(std::move(journal)) {}

    int ScheduleNotification(const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                             std::chrono::seconds period, const std::optional<std::string>& largeIcon = std::nullopt,
                             const std::optional<std::string>& smallIcon = std::nullopt) override {
        scheduled.push_back({nextId, title, text, fireTime, period, largeIcon, smallIcon});
        journal->push_back("schedule " + title);
        return nextId++;
    }
    void CancelAllScheduledNotifications() override {
        scheduled.clear();
        journal->push_back("cancel all");
    }

    std::vector<Notification> scheduled;
    std::shared_ptr<std::vector<std::string>> journal;
    int nextId = 100;
};

}  // namespace QuendaTests
