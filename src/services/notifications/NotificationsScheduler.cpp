#include "services/notifications/NotificationsScheduler.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

namespace Tovera::Notifications {

void NotificationsScheduler::Awake() {
    // Made while the game is in the background: the next report is the resume.
    _paused = GetRuntime().IsPaused();
}

void NotificationsScheduler::Initialize(std::shared_ptr<INotificationsProvider> provider) {
    if (!provider) throw Engine::ArgumentNullException("provider");
    _provider = std::move(provider);
    _provider->CancelAllScheduledNotifications();
}

Engine::EventHandle NotificationsScheduler::AddSchedule(const Handler& handler) {
    if (!_provider) throw Engine::InvalidOperationException("Not initialized");
    if (!handler) return 0;
    const auto handle = _schedule.Add(handler);
    if (_paused) handler(*_provider);
    return handle;
}

void NotificationsScheduler::OnApplicationPause(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (!_provider) return;
    if (paused) _schedule.Raise(*_provider);
    else _provider->CancelAllScheduledNotifications();
}

void NotificationsScheduler::ScheduleBeforeQuit() {
    if (_paused || !_provider) return;
    _paused = true;
    _schedule.Raise(*_provider);
}

void NotificationsScheduler::OnDestroy() { ScheduleBeforeQuit(); }

void NotificationsScheduler::Dispose() {
    _schedule.Clear();
    _provider.reset();
    GetGameObject().Destroy();
}

}  // namespace Tovera::Notifications
