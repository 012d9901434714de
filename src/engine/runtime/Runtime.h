#pragma once

// One running engine: the clock and frame times, the object tree, the tweens, the
// main-thread dispatcher and the shared random generator. The game makes one at
// start-up; every test makes a fresh one (a ManualClock and a fixed seed by default).
// The newest Runtime is current, so code reaches it the way engine code reaches its
// globals:
//
//     Engine::Runtime runtime;                 // becomes Runtime::Current()
//     auto* root = Engine::GameObject::Create("Root");
//     runtime.Tick(0.1f);                      // one frame of 0.1 s
//     Engine::Runtime::Current().GetTime().DeltaTime();
//
// A frame (Tick) runs, in order: the work posted to the dispatcher, Start of components
// new this frame, Update, the tweens (scaled, then unscaled), LateUpdate, and the
// destruction of everything destroyed during the frame. Destroying a Runtime destroys
// its whole tree (OnDisable, OnDestroy) and makes the newest remaining one current.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

class ManualClock;

class Runtime {
public:
    // A null clock means a ManualClock starting at 0.
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr, std::uint64_t seed = 0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws InvalidOperationException when no runtime exists.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    Clock& GetClock() const { return *_clock; }
    // The clock when it is a ManualClock, else null.
    ManualClock* GetManualClock() const;
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Scene& GetScene() { return *_scene; }
    TweenManager& GetTweens() { return *_tweens; }
    Random& GetRandom() { return _random; }
    MainThreadDispatcher& GetDispatcher() { return *_dispatcher; }
    // For capture by other threads: keeps the queue alive even past this runtime.
    std::shared_ptr<MainThreadDispatcher> DispatcherHandle() const { return _dispatcher; }

    // One frame as long as the clock says has passed since the last one, at most
    // MaximumDeltaTime (a stall in the debugger should not fling every animation to
    // its end).
    void Tick();
    // One frame of exactly deltaTime seconds; a ManualClock is advanced by as much.
    // A negative or non-finite time throws ArgumentOutOfRangeException.
    void Tick(float deltaTime);

    // Asks for another frame soon: input arrived, or a component animates in its Update.
    // A request made during a frame asks for the next one.
    void RequestFrame() { _frameRequested = true; }
    // Seconds (unscaled) until the runtime next needs a frame: 0 when one was requested,
    // work is posted, a component waits for its Start or a tween animates; the wait of
    // the next timer or delayed call; infinity when nothing is scheduled.
    double SecondsUntilNextFrame() const;
    // Clock seconds since the last frame began.
    double SecondsSinceLastFrame() const { return _clock->Now() - _lastFrameClock; }

    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds);

    // Called by the platform when the window gains or loses focus, or the app is sent
    // to the background and back: every active component hears it, then the event.
    void RaiseFocus(bool hasFocus);
    void RaisePause(bool paused);
    bool HasFocus() const { return _hasFocus; }
    bool IsPaused() const { return _paused; }
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    // A file the player dropped on the window (its path as the system gave it); what it
    // means is the game's to decide.
    void RaiseFileDropped(const std::string& path);
    Event<const std::string&> FileDropped;
    // Another start of the program asked this one to open something it names (a file's
    // path or a code the application understands); the application decides what it is.
    void RaiseOpenRequested(const std::string& argument);
    Event<const std::string&> OpenRequested;
    // The desktop's appearance (its colour scheme) changed while the game runs.
    void RaiseAppearanceChanged();
    Event<> AppearanceChanged;

private:
    void RunFrame(float deltaTime);

    std::unique_ptr<Clock> _clock;
    Time _time;
    Random _random;
    std::shared_ptr<MainThreadDispatcher> _dispatcher;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<TweenManager> _tweens;
    double _lastFrameClock;
    float _maximumDeltaTime = 1.0f / 3.0f;
    bool _hasFocus = true;
    bool _paused = false;
    bool _frameRequested = false;
};

}  // namespace Engine
