#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>

namespace Engine {

TweenManager::TweenManager(std::size_t tweenCapacity, std::size_t sequenceCapacity) {
    SetCapacity(tweenCapacity, sequenceCapacity);
}

TweenManager::~TweenManager() {
    for (const TweenPtr& tween : _tweens) tween->KillQuietly();
}

void TweenManager::SetCapacity(std::size_t tweens, std::size_t sequences) {
    // A smaller request leaves the room as it is. Both kinds share one vector, so the reservation
    // is their sum.
    _tweenCapacity = std::max(_tweenCapacity, tweens);
    _sequenceCapacity = std::max(_sequenceCapacity, sequences);
    _tweens.reserve(_tweenCapacity + _sequenceCapacity);
}

void TweenManager::Add(const TweenPtr& tween) {
    const bool sequence = tween->IsSequence();
    const std::size_t sequences = _sequenceCount + (sequence ? 1 : 0);
    // Both counts include the newcomer: with 10 entries, 3 of them sequences, adding a sequence
    // gives 4 and 7. The 101st plain tween raises a capacity of 100 to 201; the extra 1 lets a
    // capacity of 0 grow too.
    const std::size_t others = _tweens.size() + 1 - sequences;
    // Grow by doubling when a kind outgrows its room.
    if (sequences > _sequenceCapacity || others > _tweenCapacity)
        SetCapacity(others > _tweenCapacity ? _tweenCapacity * 2 + 1 : _tweenCapacity,
                    sequences > _sequenceCapacity ? _sequenceCapacity * 2 + 1 : _sequenceCapacity);
    _tweens.push_back(tween);
    if (sequence) ++_sequenceCount;
}

SequencePtr TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

SequencePtr TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto sequence = CreateSequence();
    sequence->AppendInterval(delay).AppendCallback(std::move(callback));
    sequence->SetUpdate(ignoreTimeScale);
    return sequence;
}

SequencePtr TweenManager::RepeatingTimer(float interval, std::function<void()> onTick, bool ignoreTimeScale) {
    auto sequence = CreateSequence();
    sequence->AppendInterval(interval).AppendCallback(std::move(onTick));
    sequence->SetLoops(-1).SetUpdate(ignoreTimeScale);
    return sequence;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (_updating) return;  // a callback that ticks the tweens again must not re-enter
    _updating = true;
    // Tweens made by callbacks during this pass wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenPtr tween = _tweens[i];  // a copy keeps it alive through its callbacks
        if (tween->IsNested()) continue;
        // An endless movement of no length would flip between its ends every frame: under
        // reduced motion it stops where it is, before it moves anything.
        if (_reducedMotion && !tween->_started && tween->Loops() < 0 && tween->Duration() <= 0.0 && !tween->IsSequence()) {
            tween->Kill();
            continue;
        }
        tween->UpdateRoot(deltaTime, unscaledDeltaTime);
    }
    _updating = false;
    Compact();
}

void TweenManager::Compact() {
    // A nested tween leaves the list because its sequence drives it from then on.
    const auto gone = [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); };
    if (std::none_of(_tweens.begin(), _tweens.end(), gone)) return;
    std::erase_if(_tweens, gone);
    // Counted afresh, since the removed entries may have included sequences.
    _sequenceCount = static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsSequence(); }));
}

double TweenManager::SecondsUntilNextEvent(float timeScale) const {
    double next = std::numeric_limits<double>::infinity();
    for (const TweenPtr& tween : _tweens) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        double wait = tween->SecondsUntilNextEvent();
        if (!tween->IgnoresTimeScale() && wait > 0) {
            if (!(timeScale > 0)) continue;
            // Turns the tween's own seconds into unscaled ones: a wait of 2 at a time scale of 0.5
            // becomes 4.
            wait /= timeScale;
        }
        next = std::min(next, wait);
        if (next <= 0) return 0.0;
    }
    return next;
}

std::size_t TweenManager::KillAll(bool complete) {
    std::size_t killed = 0;
    // A snapshot: OnKill and OnComplete may make new tweens, which live on.
    const std::vector<TweenPtr> snapshot = _tweens;
    // Checked again at each step, because a callback from an earlier kill may have killed or
    // nested a later entry; such an entry is not counted.
    for (const TweenPtr& tween : snapshot)
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++killed;
        }
    // When called from a callback during Update, removal is left to the end of that pass, so its
    // indexes stay valid.
    if (!_updating) Compact();
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

std::size_t TweenManager::ActiveSequenceCount() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsActive() && !t->IsNested() && t->IsSequence(); }));
}

std::size_t TweenManager::PlayingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsPlaying() && !t->IsNested(); }));
}

}  // namespace Engine
