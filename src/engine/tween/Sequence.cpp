#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"

namespace Engine {

Sequence::Sequence() : Tween(0.0, Ease::Linear) {}

void Sequence::CheckBuildable() const {
    CheckNotStarted("parts");
    if (!IsActive()) throw InvalidOperationException("Cannot add to a sequence that has been killed.");
}

void Sequence::Add(double start, const TweenPtr& tween, Callback callback) {
    if (tween) {
        if (tween.get() == this) throw ArgumentException("A sequence cannot contain itself.", "tween");
        if (tween->_nested) throw ArgumentException("The tween is already part of a sequence.", "tween");
        if (tween->_started || !tween->_active)
            throw ArgumentException("Only a tween that has not started yet can join a sequence.", "tween");
        tween->_nested = true;
        if (tween->_loops < 0) tween->_loops = 1;
    }
    const double length = tween ? tween->_delay + tween->Duration(true) : 0.0;
    Part part{start, length, tween, std::move(callback)};
    const auto at = std::upper_bound(_parts.begin(), _parts.end(), start, [](double s, const Part& p) { return s < p.start; });
    _parts.insert(at, std::move(part));
    _lastStart = start;
    SetDuration(std::max(Duration(), start + length));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    CheckBuildable();
    if (!tween) throw ArgumentNullException("tween");
    Add(Duration(), tween, nullptr);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    CheckBuildable();
    if (!tween) throw ArgumentNullException("tween");
    Add(_lastStart, tween, nullptr);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    CheckBuildable();
    if (!tween) throw ArgumentNullException("tween");
    if (!std::isfinite(atSeconds) || atSeconds < 0.0f)
        throw ArgumentOutOfRangeException("atSeconds", "A sequence position must be a finite, non-negative time.");
    Add(atSeconds, tween, nullptr);
    return *this;
}

// Moving all starts by the same amount keeps the list sorted.
void Sequence::Shift(double seconds) {
    for (Part& part : _parts) part.start += seconds;
    _lastStart += seconds;
    SetDuration(Duration() + seconds);
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    CheckBuildable();
    if (!tween) throw ArgumentNullException("tween");
    // Add has not yet cut endless loops to one round, so that case is measured here without loops;
    // Duration(true) would be infinite.
    const double length = tween->_delay + (tween->_loops < 0 ? tween->Duration() : tween->Duration(true));
    Shift(length);
    Add(0.0, tween, nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckBuildable();
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw ArgumentOutOfRangeException("seconds", "An interval must be a finite, non-negative number of seconds.");
    // A wait is not a part: it only moves the end where the next Append goes. _lastStart stays, so
    // a Join still lines up with the last part added.
    SetDuration(Duration() + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckBuildable();
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw ArgumentOutOfRangeException("seconds", "An interval must be a finite, non-negative number of seconds.");
    Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    CheckBuildable();
    if (!callback) throw ArgumentNullException("callback");
    Add(Duration(), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    CheckBuildable();
    if (!callback) throw ArgumentNullException("callback");
    if (!std::isfinite(atSeconds) || atSeconds < 0.0f)
        throw ArgumentOutOfRangeException("atSeconds", "A sequence position must be a finite, non-negative time.");
    Add(atSeconds, nullptr, std::move(callback));
    return *this;
}

// Moves forward through the parts in order, and backward in reverse order, so that where parts
// drive the same value the earlier one has the last word on the way back. A callback at 1.0 fires
// on a step from 0.9 to 1.1 or from 1.1 to 0.9. The previous position is left out of the range, so
// a callback landed on exactly does not fire again on the next step.
void Sequence::ApplyAt(double position, double previous, bool fireCallbacks) {
    if (position >= previous) {
        for (std::size_t i = 0; i < _parts.size() && IsActive(); ++i) {
            // By index and by copy: a callback may kill the sequence, never reshape it.
            const Part& part = _parts[i];
            if (part.tween) {
                // A part still in its delay is left alone, as the first seek makes it take its
                // start value.
                if (position >= part.start + part.tween->_delay)
                    part.tween->SeekTo(std::clamp(position - part.start - part.tween->_delay, 0.0, part.tween->Duration(true)),
                                       fireCallbacks);
            } else if (fireCallbacks && previous < part.start && part.start <= position) {
                Fire(part.callback);
            }
        }
    } else {
        for (std::size_t i = _parts.size(); i-- > 0 && IsActive();) {
            const Part& part = _parts[i];
            if (part.tween) {
                // Seeking a part that has not been reached would start it, so it is skipped.
                if (part.tween->_started)
                    part.tween->SeekTo(std::clamp(position - part.start - part.tween->_delay, 0.0, part.tween->Duration(true)),
                                       false);
            } else if (fireCallbacks && position <= part.start && part.start < previous) {
                Fire(part.callback);
            }
        }
    }
}

// Runs from last to first, so that where several parts drive the same value, the earliest one's
// start is what remains.
void Sequence::RewindRound() {
    for (std::size_t i = _parts.size(); i-- > 0;)
        if (const TweenPtr& tween = _parts[i].tween; tween && tween->_started) tween->SeekTo(0.0, false);
}

// Stops the parts along with the sequence, without firing their OnKill.
void Sequence::KillQuietly() {
    Tween::KillQuietly();
    for (const Part& part : _parts)
        if (part.tween) part.tween->KillQuietly();
}

double Sequence::RoundSecondsUntilNextEvent() const {
    // An eased timeline does not map waits to seconds simply: treat it as animating.
    if (GetEase() != Ease::Linear) return 0.0;
    // Going backward, position 1 of a 4 s round is place 3, with 3 s left to the round's end at 0.
    const double t = _backward ? _duration - _position : _position;  // place in the timeline
    double next = _backward ? t : _duration - t;                     // the round's end
    auto consider = [&](double boundary) {
        if (!_backward && boundary > t) next = std::min(next, boundary - t);
        if (_backward && boundary < t) next = std::min(next, t - boundary);
    };
    for (const Part& part : _parts) {
        const double end = part.start + part.length;
        if (part.tween) {
            // The edge that play is heading for is left out, so a tween just finished no longer
            // counts as animating.
            const bool inside = _backward ? (t > part.start && t <= end) : (t >= part.start && t < end);
            if (inside) return 0.0;
            consider(end);
        }
        consider(part.start);
    }
    // The wait is the gap to the nearest edge ahead. In a 4 s round with a tween from 0 to 1 and a
    // callback at 3, place 1.5 going forward gives 1.5.
    return std::max(next, 0.0);
}

}  // namespace Engine
