#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Easing.h"

namespace Engine {

Tween::Tween(double duration, Ease ease) : _duration(duration), _ease(ease) {
    if (!std::isfinite(duration) || duration < 0.0)
        throw ArgumentOutOfRangeException("duration", "A tween's duration must be a finite, non-negative number of seconds.");
}

// A sequence measures a part's delay and loops when it is added, so a later change would put its
// timeline out of step.
void Tween::CheckNotStarted(const char* what) const {
    if (_started || _nested)
        throw InvalidOperationException(std::string("Cannot change the ") + what +
                                        " of a tween that has started or is part of a sequence; set it right after "
                                        "creating the tween.");
}

void Tween::CheckNotNested() const {
    if (_nested)
        throw InvalidOperationException("This tween is part of a sequence and is driven by it; steer the sequence instead.");
}

Tween& Tween::SetEase(Ease ease) {
    CheckNotStarted("ease");
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    CheckNotStarted("loops");
    if (loops < -1) throw ArgumentOutOfRangeException("loops", "Loops must be -1 (endless) or a number of rounds.");
    // Zero is stored as one round; -1 stays as the endless mark, tested elsewhere as _loops < 0.
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    CheckNotStarted("delay");
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw ArgumentOutOfRangeException("seconds", "A delay must be a finite, non-negative number of seconds.");
    _delay = seconds;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    CheckNotStarted("update mode");
    _ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLink(GameObject* target) {
    _link = target;
    // Remembers that a link was set, so a target that is gone reads as broken and not as never
    // linked.
    _hasLink = target != nullptr;
    return *this;
}

Tween& Tween::SetQuietUntilLoop(int loop) {
    _quietUntilLoop = loop;
    return *this;
}

Tween& Tween::OnStart(Callback c) {
    _onStart = std::move(c);
    return *this;
}
Tween& Tween::OnPlay(Callback c) {
    _onPlay = std::move(c);
    return *this;
}
Tween& Tween::OnUpdate(Callback c) {
    _onUpdate = std::move(c);
    return *this;
}
Tween& Tween::OnStepComplete(Callback c) {
    _onStepComplete = std::move(c);
    return *this;
}
Tween& Tween::OnComplete(Callback c) {
    _onComplete = std::move(c);
    return *this;
}
Tween& Tween::OnPause(Callback c) {
    _onPause = std::move(c);
    return *this;
}
Tween& Tween::OnKill(Callback c) {
    _onKill = std::move(c);
    return *this;
}

void Tween::Fire(const Callback& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself or kill the tween that holds it.
    const Callback run = callback;
    // Keeps the tween alive through the call even if the callback drops the last outside
    // reference. lock() gives null, and does not throw, when no shared pointer owns the tween.
    const auto keepAlive = weak_from_this().lock();
    try {
        run();
    } catch (const std::exception& e) {
        Log::Error("A tween callback failed: {0}", e.what());
    } catch (...) {
        Log::Error("A tween callback failed with an exception of unknown type.");
    }
}

bool Tween::LinkBroken() const {
    if (!_hasLink) return false;
    const GameObject* target = _link.Get();
    return !target || target->IsDestroyRequested();
}

double Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _duration * _loops;
}

double Tween::Elapsed(bool includeLoops) const { return includeLoops ? PlayedTime() : _position; }

// On completion _position still stands at the round's end and that round is already counted, so it
// must not be added twice: two finished 1 s rounds give 2, not 3.
double Tween::PlayedTime() const { return _duration * _completedLoops + (_complete ? 0.0 : _position); }

// --- control ---------------------------------------------------------------------------

void Tween::Play() {
    CheckNotNested();
    if (!_active || _playing || _complete) return;
    _playing = true;
    Fire(_onPlay);
}

void Tween::Pause() {
    CheckNotNested();
    if (!_active || !_playing || _complete) return;
    _playing = false;
    Fire(_onPause);
}

void Tween::TogglePause() {
    if (IsPlaying()) Pause();
    else Play();
}

void Tween::Complete() {
    CheckNotNested();
    if (!_active || _complete) return;
    if (LinkBroken()) {
        Kill(false);
        return;
    }
    // Completing skips whatever is left of the delay.
    _delayElapsed = _delay;
    if (_loops < 0) {
        // Endless: finish the round under way.
        if (!_started) AdvanceBy(0.0, true);
        if (!_active || _complete) return;
        // Done by hand because FinishRound would begin another round of an endless tween.
        _position = _duration;
        ApplyCurrent(true);
        if (!_active) return;
        ++_completedLoops;
        Fire(_onStepComplete);
        if (!_active) return;
        _complete = true;
        Fire(_onComplete);
    } else {
        // With three 1 s rounds and 1.4 s played, this advances 1.6 s, passing the end of each
        // round left.
        AdvanceBy(Duration(true) - PlayedTime(), true);
    }
    if (_active && _complete && _autoKill) Kill(false);
}

// With complete set, the tween first runs to its end, so its completion callbacks come before
// OnKill.
void Tween::Kill(bool complete) {
    CheckNotNested();
    if (!_active) return;
    if (complete && !_complete) {
        const bool autoKill = _autoKill;
        _autoKill = false;  // this kill follows; no second one from Complete
        Complete();
        _autoKill = autoKill;
        if (!_active) return;  // OnComplete killed it already
    }
    // Inactive before OnKill fires, so a callback that calls Kill again returns at once.
    KillQuietly();
    Fire(_onKill);
}

void Tween::KillQuietly() {
    _active = false;
    _playing = false;
}

// --- playing ---------------------------------------------------------------------------

double Tween::SecondsUntilNextEvent() const {
    if (!IsPlaying()) return std::numeric_limits<double>::infinity();
    if (_delayElapsed < _delay) return _delay - _delayElapsed;
    if (!_started && _onStart) return 0.0;
    // Whole rounds to sleep through: the rest of this one and those after it. Only an
    // endless restarting loop repeats its rounds the same, so only it is counted this way.
    const int quietRounds = _quietUntilLoop - _completedLoops - 1;
    if (quietRounds > 0 && _loops < 0 && _loopType == LoopType::Restart && _duration > 0.0)
        return (_duration - _position) + quietRounds * _duration;
    return RoundSecondsUntilNextEvent();
}

void Tween::UpdateRoot(float deltaTime, float unscaledDeltaTime) {
    if (!_active || !_playing || _complete) return;
    if (LinkBroken()) {
        Kill(false);
        return;
    }
    double dt = _ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    if (_delayElapsed < _delay) {
        _delayElapsed += static_cast<float>(dt);
        if (_delayElapsed < _delay) return;
        // The part of the frame beyond the delay goes into playing: with 0.45 s of a 0.5 s delay
        // done, a 0.1 s frame leaves 0.05.
        dt = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    AdvanceBy(dt, true, true);
    if (_active && _complete && _autoKill) Kill(false);
}

void Tween::ApplyCurrent(bool fireCallbacks) {
    if (LinkBroken()) {
        // A part of a sequence stops alone; the sequence plays on without it.
        if (_nested) KillQuietly();
        else Kill(false);
        return;
    }
    const double logical = _backward ? _duration - _position : _position;
    const double eased = _duration > 0.0 ? _duration * Easing::Evaluate(_ease, static_cast<float>(logical / _duration)) : logical;
    const double previous = _lastApplied;
    _lastApplied = eased;
    ApplyAt(eased, previous, fireCallbacks);
    if (fireCallbacks && _active) Fire(_onUpdate);
}

// Spends the seconds round by round and applies the exact end of each, so a long frame skips no
// end value or step callback. With 1 s rounds, position 0.7 and 1.5 s to spend, the first round
// ends after 0.3, the next takes 1, and the one after stands at 0.2.
void Tween::AdvanceBy(double seconds, bool fireCallbacks, bool stopWhenPaused) {
    if (!_active || _complete) return;
    if (!_started) {
        _started = true;
        // Start values are taken at the first advance, not at creation, so they reflect the moment
        // the delay ends.
        Startup();
        if (fireCallbacks) Fire(_onStart);
        if (!_active || (stopWhenPaused && !_playing)) return;
    }
    for (;;) {
        const double room = _duration - _position;
        if (seconds < room) {
            _position += seconds;
            ApplyCurrent(fireCallbacks);
            return;
        }
        seconds -= room;
        _position = _duration;
        ApplyCurrent(fireCallbacks);
        if (!_active) return;
        FinishRound(fireCallbacks);
        // If a callback paused the tween, the seconds left over are dropped.
        if (!_active || _complete || (stopWhenPaused && !_playing)) return;
        // A round of no length counts once per frame instead of spinning forever.
        if (_duration <= 0.0 || seconds <= 0.0) return;
    }
}

void Tween::FinishRound(bool fireCallbacks) {
    ++_completedLoops;
    const bool last = _loops >= 0 && _completedLoops >= _loops;
    if (fireCallbacks) Fire(_onStepComplete);
    if (!_active) return;
    if (last) {
        _complete = true;
        if (fireCallbacks) Fire(_onComplete);
        return;
    }
    _position = 0.0;
    if (_loopType == LoopType::Yoyo) {
        _backward = !_backward;  // continues from where the last round ended
    } else {
        RewindRound();
        // A place before the start, so that a sequence's callback at time 0 counts as passed again
        // in the new round.
        _lastApplied = -1.0;
    }
}

// Moves the tween to a time counted over all its rounds, without the delay. Forward it plays the
// difference; backward it works out the round, position and direction afresh.
void Tween::SeekTo(double time, bool fireCallbacks) {
    const double played = PlayedTime();
    if (time >= played) {
        // A tween not yet started goes on even at time 0, because AdvanceBy has to run Startup.
        if (_started && time == played) return;
        AdvanceBy(time - played, fireCallbacks);
        return;
    }
    // Backwards (a yoyo or a rewind of the sequence): jump there without callbacks.
    _complete = false;
    // With no length there is nothing to divide by; going back resets the rounds, so the tween can
    // complete again when passed forward.
    if (_duration <= 0.0) {
        _completedLoops = 0;
        _position = 0.0;
        _backward = false;
    } else {
        // With four 1 s yoyo rounds, time 3.4 gives round 3 and position 0.4, and the odd round
        // runs backward. The cap keeps the index within the last round.
        auto rounds = static_cast<int>(std::floor(time / _duration));
        if (_loops >= 0 && rounds >= _loops) rounds = _loops - 1;
        _completedLoops = rounds;
        _position = time - rounds * _duration;
        _backward = _loopType == LoopType::Yoyo && rounds % 2 == 1;
    }
    ApplyCurrent(false);
}

}  // namespace Engine
