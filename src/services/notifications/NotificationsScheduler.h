#pragma once

// Keeps the game's local notifications to the time it spends in the background: when the
// application is paused it asks every scheduling handler to schedule its notifications
// with the provider, and when it resumes it cancels them all again. Leftovers of an
// earlier run are cancelled by Initialize.
//
//     auto* object = Engine::GameObject::Create("NotificationsScheduler");
//     auto* scheduler = object->AddComponent<NotificationsScheduler>();
//     scheduler->Initialize(NotificationsProviderFactory::Create(data.Path(), "large", "small"));
//     scheduler->AddSchedule([&](INotificationsProvider& p) { reminder.OnScheduleNotifications(p); });
//     ...
//     scheduler->Dispose();                        // destroys its object
//
// Adding a handler before Initialize is an InvalidOperationException ("Not initialized");
// a handler added while the application is paused is called at once. Only a change of
// the pause state acts: a second pause report in a row schedules nothing twice.
// Main thread only.

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/notifications/INotificationsProvider.h"

namespace Tovera::Notifications {

class NotificationsScheduler final : public Engine::Component {
public:
    using Handler = std::function<void(INotificationsProvider&)>;

    // A null provider is an ArgumentNullException naming "provider". Cancels every
    // scheduled notification at once.
    void Initialize(std::shared_ptr<INotificationsProvider> provider);

    Engine::EventHandle AddSchedule(const Handler& handler);
    void RemoveSchedule(Engine::EventHandle handle) { _schedule.Remove(handle); }

    // Destroys the scheduler's object and forgets the provider and every handler.
    void Dispose();
    // The game is quitting, not going to the background: the notifications are scheduled
    // as for a pause (unless a pause has already scheduled them), so a player who quits
    // gets the reminder too; the next start's Initialize cancels them.
    void ScheduleBeforeQuit();

    bool Paused() const { return _paused; }
    INotificationsProvider* Provider() const { return _provider.get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    // Destroyed with the scene as the game quits (not through Dispose): as ScheduleBeforeQuit.
    void OnDestroy() override;

private:
    std::shared_ptr<INotificationsProvider> _provider;
    bool _paused = false;  // the last pause state the engine reported
    Engine::Event<INotificationsProvider&> _schedule;
};

}  // namespace Tovera::Notifications
