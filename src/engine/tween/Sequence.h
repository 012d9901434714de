#pragma once

// A timeline of tweens, waits and callbacks that plays as one tween. Build it right
// after creating it (TweenManager::CreateSequence), before its first frame:
//
//     auto seq = tweens.CreateSequence();
//     seq->Append(fadeIn);                 // after everything so far
//     seq->Join(scaleUp);                  // together with the last one added
//     seq->AppendInterval(0.5f);
//     seq->Insert(0.2f, punch);            // at 0.2 s from the start
//     seq->AppendCallback([] { ... });     // at the current end
//     seq->SetLoops(-1);
//
// The parts belong to the sequence from then on: they start when the sequence reaches
// them (taking their start values then) and are rewound with it on each Restart loop.
// A part with endless loops plays one round. Callbacks fire once each time the
// sequence passes them, forwards or (in a Yoyo round) backwards. A sequence eases
// linearly unless told otherwise.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atSeconds, const TweenPtr& tween);
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

    bool IsSequence() const override { return true; }
    std::size_t PartCount() const { return _parts.size(); }

protected:
    void ApplyAt(double position, double previous, bool fireCallbacks) override;
    void RewindRound() override;
    void KillQuietly() override;
    double RoundSecondsUntilNextEvent() const override;

private:
    struct Part {
        double start;
        double length;
        TweenPtr tween;  // null for a callback
        Callback callback;
    };

    void Add(double start, const TweenPtr& tween, Callback callback);
    void CheckBuildable() const;
    void Shift(double seconds);

    std::vector<Part> _parts;  // ordered by start; equal starts keep the order added
    double _lastStart = 0.0;   // where Join puts the next part
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace Engine
