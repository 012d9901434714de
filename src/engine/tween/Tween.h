#pragma once

// One running animation: a value tween (Tweener), a punch, or a Sequence of them. Made
// by the TweenManager (Runtime::Current().GetTweens()), which plays it from the next
// frame on; the caller keeps the shared pointer to steer it and may drop it freely.
//
//     auto tween = tweens.To<float>(getAlpha, setAlpha, 1.0f, 0.4f);
//     tween->SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
//     tween->Pause();  tween->Play();  tween->Kill();   // Kill(true) completes it first
//
// Settings (ease, loops, delay, update mode, link) must be made before the tween's
// first frame. Loops: 1 by default, -1 for endless. A pause made by one of the tween's
// own callbacks during a frame takes effect at the latest at the end of the round under
// way: the rest of the frame's time is not played. A tween killed without completing
// never calls OnComplete; OnKill is called by every kill, including the automatic one
// after completion. Callbacks run on the main thread inside the frame; one that throws
// is logged and the tween goes on. A tween inside a sequence is driven by the sequence:
// steering it directly throws InvalidOperationException.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine {

class GameObject;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // loops: the number of rounds, -1 for endless; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds to wait before the first round (not repeated by loops).
    Tween& SetDelay(float seconds);
    // True: runs on unscaled time, unaffected by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // False keeps a completed tween (it can still be rewound by its sequence); default true.
    Tween& SetAutoKill(bool autoKill);
    // Ties the tween to an object: it is killed, without completing, once the object is
    // destroyed, so a view's animation never touches a freed object.
    Tween& SetLink(GameObject* target);
    // For an endless timer whose rounds need not each be seen at once (a clock that
    // counts tenths but shows seconds): the frame loop is not woken for this tween until
    // the end of the round that brings CompletedLoops() to loop. The rounds before it
    // still run, each with its callbacks in turn, in whatever frames come (a frame after
    // a long sleep catches them all up). Unlike the settings above it may be changed at
    // any time, from the tween's own callbacks too; a loop already reached wakes as usual.
    Tween& SetQuietUntilLoop(int loop);

    Tween& OnStart(Callback callback);         // when the first round begins (after the delay)
    Tween& OnPlay(Callback callback);          // when Play() resumes a paused tween
    Tween& OnUpdate(Callback callback);        // after every change of the value
    Tween& OnStepComplete(Callback callback);  // at the end of every round
    Tween& OnComplete(Callback callback);      // at the end of the last round
    Tween& OnPause(Callback callback);         // when Pause() stops a playing tween
    Tween& OnKill(Callback callback);          // when killed, by hand or after completing

    void Play();
    void Pause();
    void TogglePause();
    // Stops for good. With complete, the tween first jumps to its end (the end of the
    // current round for an endless one) and calls OnComplete; without, it stays where it is.
    void Kill(bool complete = false);
    // Jumps to the end and completes (killed after it when auto-kill is on).
    void Complete();

    // Not yet killed.
    bool IsActive() const { return _active; }
    // Active, not paused and not complete.
    bool IsPlaying() const { return _active && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _nested; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    virtual bool IsSequence() const { return false; }

    // Seconds of one round; with includeLoops, of all rounds (infinity when endless).
    double Duration(bool includeLoops = false) const;
    // Seconds played in the current round; with includeLoops, in all rounds so far.
    double Elapsed(bool includeLoops = false) const;
    int Loops() const { return _loops; }
    int CompletedLoops() const { return _completedLoops; }
    float Delay() const { return _delay; }
    Ease GetEase() const { return _ease; }

    // Seconds of the tween's own time (scaled or not, as it plays) until it next changes
    // a value or calls back: 0 while it animates, the rest of a wait (a delay, a
    // sequence's interval), infinity when paused, complete or killed. The window loop
    // sleeps that long when nothing else wants a frame.
    double SecondsUntilNextEvent() const;

protected:
    Tween(double duration, Ease ease);

    // Captures what the tween needs at its start (a tweener's start value).
    virtual void Startup() {}
    // Puts the tween at an eased position within one round. previous is the last
    // position applied in this round, or -1 at the start of a forward round.
    virtual void ApplyAt(double position, double previous, bool fireCallbacks) = 0;
    // Restores the state of the round's start before a Restart loop (sequences rewind
    // their parts).
    virtual void RewindRound() {}
    // Makes parts of a sequence stop along with it.
    virtual void KillQuietly();
    // The wait within the started round at the current position; 0 (animating) by default.
    virtual double RoundSecondsUntilNextEvent() const { return 0.0; }

    void SetDuration(double duration) { _duration = duration; }
    void CheckNotStarted(const char* what) const;
    void CheckNotNested() const;
    void Fire(const Callback& callback);

private:
    friend class TweenManager;
    friend class Sequence;

    void UpdateRoot(float deltaTime, float unscaledDeltaTime);
    // Moves forward by seconds of play, crossing round ends; fires callbacks if asked.
    // A frame's play (stopWhenPaused) stops at the next round end once a callback has
    // paused the tween, so a paused timer does not go on ticking through a long frame.
    void AdvanceBy(double seconds, bool fireCallbacks, bool stopWhenPaused = false);
    // Puts a nested tween at a time since its start, forward with callbacks or back without.
    void SeekTo(double time, bool fireCallbacks);
    void ApplyCurrent(bool fireCallbacks);
    void FinishRound(bool fireCallbacks);
    bool LinkBroken() const;
    double PlayedTime() const;

    double _duration;
    double _position = 0.0;      // within the current round
    double _lastApplied = -1.0;  // eased position last applied in this round
    Ease _ease;
    int _loops = 1;
    int _completedLoops = 0;
    int _quietUntilLoop = 0;
    LoopType _loopType = LoopType::Restart;
    float _delay = 0.0f;
    float _delayElapsed = 0.0f;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _backward = false;  // in a Yoyo round that runs back
    bool _nested = false;
    bool _hasLink = false;
    WeakRef<GameObject> _link;
    Callback _onStart, _onPlay, _onUpdate, _onStepComplete, _onComplete, _onPause, _onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Engine
