#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneWalk.h"
#include "engine/time/ManualClock.h"

namespace Engine {

namespace {
// Live runtimes, newest last; the newest is current. A list rather than a single
// "previous" pointer, so runtimes may be destroyed in any order.
std::vector<Runtime*>& LiveRuntimes() {
    static std::vector<Runtime*> live;
    return live;
}

std::unique_ptr<Clock> OrManual(std::unique_ptr<Clock> clock) {
    return clock ? std::move(clock) : std::make_unique<ManualClock>();
}
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : _clock(OrManual(std::move(clock))),
      _time(*_clock),
      _random(seed),
      _dispatcher(std::make_shared<MainThreadDispatcher>()),
      _lastFrameClock(_clock->Now()) {
    // From here on Current() returns this runtime, even while its scene and tweens are still being
    // built.
    LiveRuntimes().push_back(this);
    _scene = std::make_unique<Scene>(*this);
    _tweens = std::make_unique<TweenManager>();
}

Runtime::~Runtime() {
    // The tree goes first, while this runtime is still current for its OnDestroy code.
    _scene->DestroyAll();
    _tweens.reset();
    _scene.reset();
    // Erased by value, not popped: with A, B and C alive, destroying B leaves C current, and
    // destroying C then makes A current.
    std::erase(LiveRuntimes(), this);
}

Runtime& Runtime::Current() {
    Runtime* current = CurrentOrNull();
    if (!current)
        throw InvalidOperationException(
            "No engine runtime exists; create an Engine::Runtime (tests: one per test) before using the scene, "
            "time or tweens.");
    return *current;
}

Runtime* Runtime::CurrentOrNull() {
    const auto& live = LiveRuntimes();
    return live.empty() ? nullptr : live.back();
}

ManualClock* Runtime::GetManualClock() const { return dynamic_cast<ManualClock*>(_clock.get()); }

void Runtime::SetMaximumDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        throw ArgumentOutOfRangeException("seconds", "The maximum frame time must be a finite, positive number.");
    _maximumDeltaTime = seconds;
}

void Runtime::Tick() {
    const double now = _clock->Now();
    const double elapsed = now - _lastFrameClock;
    // Moved to now before the cap is applied, so time above the cap is dropped, not carried over:
    // after a 5 s stall the default cap gives one frame of 1/3 s. A clock that steps back gives a
    // frame of 0.
    _lastFrameClock = now;
    RunFrame(static_cast<float>(std::min<double>(std::max(elapsed, 0.0), _maximumDeltaTime)));
}

void Runtime::Tick(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f)
        throw ArgumentOutOfRangeException("deltaTime", "A frame cannot last a negative or non-finite time.");
    if (ManualClock* manual = GetManualClock()) manual->Advance(deltaTime);
    // Read after the manual clock has advanced, so a later Tick() does not count this time again.
    // The maximum frame time is not applied to an explicit deltaTime.
    _lastFrameClock = _clock->Now();
    RunFrame(deltaTime);
}

double Runtime::SecondsUntilNextFrame() const {
    // Pending destruction counts as work because objects are freed only at the end of a frame.
    if (_frameRequested || _dispatcher->PendingCount() > 0 || _scene->PendingDestroyCount() > 0 || _scene->HasPendingStart())
        return 0.0;
    return _tweens->SecondsUntilNextEvent(_time.TimeScale());
}

void Runtime::RunFrame(float deltaTime) {
    // Cleared before any callback runs; clearing it at the end would lose requests made during the
    // frame.
    _frameRequested = false;
    _time.BeginFrame(deltaTime);
    {
        // This walk closes before RunStart, so moves queued by posted work are in place when Start
        // and Update run.
        SceneWalk walk(*_scene);
        _dispatcher->RunPending();
    }
    _scene->RunStart();
    _scene->RunUpdate();
    {
        SceneWalk walk(*_scene);
        _tweens->Update(_time.DeltaTime(), _time.UnscaledDeltaTime());
    }
    _scene->RunLateUpdate();
    _scene->FlushDestroyed();
}

void Runtime::RaiseFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    _scene->BroadcastFocus(hasFocus);
    // Opened after the broadcast has closed its own walk: unless an outer walk is open, moves made
    // by components are applied before the event's handlers run.
    SceneWalk walk(*_scene);
    FocusChanged.Raise(hasFocus);
}

void Runtime::RaiseFileDropped(const std::string& path) {
    RequestFrame();
    FileDropped.Raise(path);
}

void Runtime::RaiseAppearanceChanged() {
    RequestFrame();
    AppearanceChanged.Raise();
}

void Runtime::RaiseOpenRequested(const std::string& argument) {
    RequestFrame();
    OpenRequested.Raise(argument);
}

void Runtime::RaisePause(bool paused) {
    _paused = paused;
    _scene->BroadcastPause(paused);
    SceneWalk walk(*_scene);
    PauseChanged.Raise(paused);
}

}  // namespace Engine
