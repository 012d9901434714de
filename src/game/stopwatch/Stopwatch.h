#pragma once

// The play-time clock of one game. It advances in fixed ticks (0.1 s by default) on a
// repeating timer of the current Runtime's tweens, so it stands still whenever the engine
// does not update and while it is paused. Listeners of timeChanged hear the time about
// once a second while it runs, and once more on every pause and stop.
//
//     Game::Stopwatch clock(savedSeconds, 0.1f);
//     Engine::Subscription onTime = clock.timeChanged.Subscribe([](float seconds) { ... });
//     clock.Start();   clock.Pause();   clock.Start();
//     clock.Stop();    // for good: a later Start does not count again
//
// The ticks between two reports do not wake the window loop; they run in the frame of
// the report (or any frame before it), each in turn, so the time and the reports are the
// same as with a frame per tick. The time is a 32-bit float sum of tick steps. Writing SetTime runs one tick, so while
// the clock runs the written value gains one tick interval (as the hint penalty does).
// Everything happens on the main thread, inside the engine's frame.

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"

namespace Game {

class Stopwatch {
public:
    static constexpr float DefaultTickInterval = 0.1f;

    Stopwatch();
    // ArgumentOutOfRangeException ("tickInterval") unless the interval is finite and
    // above 0; ArgumentOutOfRangeException ("initialTime") for a time that is not finite.
    Stopwatch(float initialTime, float tickInterval);
    // Kills the timer without reporting: nobody may be called back on a clock that is gone.
    ~Stopwatch();
    // The timer calls back into this object, so it stays where it was made.
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

    float Time() const { return _time; }
    // Stores the value, then runs one tick.
    void SetTime(float seconds);
    float TickInterval() const { return _tickInterval; }

    // Resumes a paused clock or starts a new one on Runtime::Current()'s tweens
    // (InvalidOperationException when there is no Runtime). A stopped or disposed clock
    // stays as it is.
    void Start();
    // Pauses and reports the time once.
    void Pause();
    // Stops for good and reports the time once.
    void Stop();
    // Kills the timer (which reports the time once, as Stop does), forgets it and then
    // drops every listener; the time is kept.
    void Dispose();

    bool IsRunning() const { return _tween && _tween->IsPlaying(); }
    bool IsStopped() const { return _tween && !_tween->IsActive(); }
    bool IsDisposed() const { return _disposed; }

    // The time in seconds.
    Engine::Event<float> timeChanged;

private:
    void OnTick();
    void QuietUntilReport();
    void DetachTimer();

    float _tickInterval;
    Engine::SequencePtr _tween;
    float _lastNotifiedTime = 0.0f;
    float _time;
    bool _disposed = false;
};

}  // namespace Game
