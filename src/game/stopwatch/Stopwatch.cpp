#include "game/stopwatch/Stopwatch.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

namespace Game {

Stopwatch::Stopwatch() : Stopwatch(0.0f, DefaultTickInterval) {}

Stopwatch::Stopwatch(float initialTime, float tickInterval) : _tickInterval(tickInterval), _time(initialTime) {
    // A tick of no length would count once per frame, one of no end never.
    if (!std::isfinite(tickInterval) || tickInterval <= 0.0f)
        throw Engine::ArgumentOutOfRangeException("tickInterval",
                                                  "The tick interval must be a finite number of seconds above 0.");
    if (!std::isfinite(initialTime))
        throw Engine::ArgumentOutOfRangeException("initialTime", "The initial time must be a finite number of seconds.");
    _lastNotifiedTime = initialTime;
}

Stopwatch::~Stopwatch() {
    timeChanged.Clear();
    DetachTimer();
}

void Stopwatch::SetTime(float seconds) {
    _time = seconds;
    OnTick();
}

void Stopwatch::Start() {
    if (_disposed) return;
    _lastNotifiedTime = _time;
    if (_tween) {
        _tween->Play();  // does nothing once stopped
        QuietUntilReport();
        return;
    }
    // The tick runs at each round's end (OnStepComplete, after CompletedLoops counts it),
    // so a tick and a report know which round the timer is at.
    _tween = Engine::Runtime::Current().GetTweens().CreateSequence();
    _tween->AppendInterval(_tickInterval);
    _tween->SetLoops(-1).OnStepComplete([this] { OnTick(); });
    // While the timer is paused or killed a tick only reports, so pausing and stopping
    // tell the listeners the time once.
    _tween->OnComplete([this] { OnTick(); }).OnPause([this] { OnTick(); }).OnKill([this] { OnTick(); });
    QuietUntilReport();
}

void Stopwatch::QuietUntilReport() {
    // The ticks between reports change nothing anyone sees, so the window need not wake
    // for each: only for the one that reports. The count repeats the float sum the ticks
    // will make; one that stops growing (a huge time) wakes the window now and then.
    constexpr int MostQuietTicks = 1000;
    float time = _time;
    int ticks = 0;
    do {
        time += _tickInterval;
        ++ticks;
    } while (time - _lastNotifiedTime < 1.0f && ticks < MostQuietTicks);
    _tween->SetQuietUntilLoop(_tween->CompletedLoops() + ticks);
}

void Stopwatch::Pause() {
    if (_tween) _tween->Pause();
}

void Stopwatch::Stop() {
    if (_tween) _tween->Kill();
}

void Stopwatch::Dispose() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
    timeChanged.Clear();
    _disposed = true;
}

void Stopwatch::OnTick() {
    if (_tween && _tween->IsPlaying()) {
        _time += _tickInterval;
        if (_time - _lastNotifiedTime >= 1.0f) {
            _lastNotifiedTime = _time;
            timeChanged.Raise(_time);
        }
        // A listener may have paused or stopped the clock.
        if (_tween && _tween->IsPlaying()) QuietUntilReport();
        return;
    }
    timeChanged.Raise(_time);
}

void Stopwatch::DetachTimer() {
    if (!_tween) return;
    const Engine::SequencePtr tween = std::move(_tween);
    tween->OnComplete(nullptr).OnPause(nullptr).OnKill(nullptr);
    // The loop's own callback holds this object too; a killed timer never calls it again.
    tween->Kill();
}

}  // namespace Game
