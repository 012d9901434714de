#pragma once

// Makes and plays the tweens of one Runtime (Runtime::Current().GetTweens()). Every
// tween it makes plays from the next frame on; the runtime advances them once per
// frame, after the components' Update, each by scaled or unscaled time as it chose.
//
//     auto& tweens = Engine::Runtime::Current().GetTweens();
//     tweens.To<float>(get, set, 1.0f, 0.4f)->SetEase(Engine::Ease::OutCubic);
//     tweens.DelayedCall(1.6f, [] { ... });                 // real time by default
//     auto timer = tweens.RepeatingTimer(0.1f, [] { ... }); // endless, scaled time
//
// Room for 100 tweens and 50 sequences is made at start; beyond that the lists grow
// (SetCapacity makes more room in advance). Nothing fails for want of room.
//
// With reduced motion (the desktop asks for it) a movement made from now on jumps to its
// end at its first frame, an endless one (a pulse, a breathing text) does not play at
// all, and a fade made by Fade shortens to at most ReducedFadeSeconds; timers and the
// waits of sequences keep their length.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class TweenManager {
public:
    static constexpr std::size_t DefaultTweenCapacity = 100;
    static constexpr std::size_t DefaultSequenceCapacity = 50;

    TweenManager(std::size_t tweenCapacity = DefaultTweenCapacity, std::size_t sequenceCapacity = DefaultSequenceCapacity);
    // Tweens still held elsewhere are left killed, without callbacks.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Makes room in advance; never shrinks.
    void SetCapacity(std::size_t tweens, std::size_t sequences);
    std::size_t TweenCapacity() const { return _tweenCapacity; }
    std::size_t SequenceCapacity() const { return _sequenceCapacity; }

    // The ease of new tweens that set none (sequences and punches ease linearly).
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    // The longest a fade lasts under reduced motion.
    static constexpr float ReducedFadeSeconds = 0.15f;
    bool ReducedMotion() const { return _reducedMotion; }
    // Holds for tweens made after the call; those playing end as they were made.
    void SetReducedMotion(bool reduced) { _reducedMotion = reduced; }

    // From the getter's value at the start to endValue over duration seconds: a movement.
    template <class T>
    TweenerPtr<T> To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration) {
        return Make<T>(std::move(getter), std::move(setter), std::move(endValue), _reducedMotion ? 0.0f : duration);
    }

    // As To, for a change of colour or opacity, which reduced motion keeps as a short fade.
    template <class T>
    TweenerPtr<T> Fade(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration) {
        return Make<T>(std::move(getter), std::move(setter), std::move(endValue),
                       _reducedMotion ? std::min(duration, ReducedFadeSeconds) : duration);
    }

    // Springs the value by amount and back, vibrato extra swings, elasticity 0..1
    // for the swings across (see PunchTween).
    template <class T>
    std::shared_ptr<PunchTween<T>> Punch(std::function<T()> getter, std::function<void(const T&)> setter, T amount,
                                         float duration, int vibrato = 10, float elasticity = 1.0f) {
        auto tween = std::make_shared<PunchTween<T>>(std::move(getter), std::move(setter), std::move(amount),
                                                     _reducedMotion ? 0.0f : duration, vibrato, elasticity);
        Add(tween);
        return tween;
    }

    SequencePtr CreateSequence();

    // Calls callback once after delay seconds; by default in unscaled time, so a slowed
    // or frozen game does not hold it back.
    SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Calls onTick every interval seconds until killed: a sequence that waits, then
    // calls, looping without end.
    SequencePtr RepeatingTimer(float interval, std::function<void()> onTick, bool ignoreTimeScale = false);

    // Advances every playing tween by one frame (called by the runtime).
    void Update(float deltaTime, float unscaledDeltaTime);

    // Seconds until a tween next animates or calls back (see Tween::SecondsUntilNextEvent),
    // in unscaled time: scaled tweens wait longer when the game runs slower, for ever at
    // a time scale of 0.
    double SecondsUntilNextEvent(float timeScale) const;

    // Kills every tween, completing each first if asked; returns how many were killed.
    std::size_t KillAll(bool complete = false);

    // Live top-level tweens and sequences (parts of sequences are not counted).
    std::size_t ActiveCount() const;
    std::size_t ActiveSequenceCount() const;
    std::size_t PlayingCount() const;

private:
    template <class T>
    TweenerPtr<T> Make(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration) {
        auto tween =
            std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), std::move(endValue), duration, _defaultEase);
        Add(tween);
        return tween;
    }
    void Add(const TweenPtr& tween);
    void Compact();

    std::vector<TweenPtr> _tweens;
    std::size_t _tweenCapacity = 0;
    std::size_t _sequenceCapacity = 0;
    std::size_t _sequenceCount = 0;  // sequences among _tweens
    Ease _defaultEase = Ease::OutQuad;
    bool _updating = false;
    bool _reducedMotion = false;
};

}  // namespace Engine
