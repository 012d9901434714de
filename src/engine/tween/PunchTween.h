#pragma once

// A punch: the value springs away from where it is by the punch amount and swings back
// and forth around it with a shrinking swing, ending exactly where it started. vibrato
// is the number of extra swings; elasticity (0..1) scales the swings to the opposite
// side, so 1 swings fully across and 0 only ever moves in the punch's direction.
// Made by TweenManager::Punch (a scale punch on a view: the getter and setter of its
// scale). It eases linearly unless told otherwise.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValueTraits.h"

namespace Engine {

template <class T>
class PunchTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PunchTween(Getter getter, Setter setter, T amount, double duration, int vibrato, float elasticity)
        : Tween(duration, Ease::Linear),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _amount(std::move(amount)),
          _vibrato(std::max(vibrato, 0)),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

    // The swing at fraction t of the punch, as a multiple of the amount.
    static float Swing(float t, int vibrato, float elasticity) {
        if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
        const float halfWaves = 2.0f * static_cast<float>(vibrato) + 1.0f;
        const float wave = std::sin(std::numbers::pi_v<float> * halfWaves * t);
        return (1.0f - t) * (wave < 0.0f ? wave * elasticity : wave);
    }

    const T& StartValue() const { return _start; }

protected:
    void Startup() override {
        if (_getter) _start = _getter();
    }

    void ApplyAt(double position, double /*previous*/, bool /*fireCallbacks*/) override {
        const double duration = Duration();
        const float t = duration > 0.0 ? static_cast<float>(position / duration) : 1.0f;
        if (_setter) _setter(TweenValueTraits<T>::Offset(_start, _amount, Swing(t, _vibrato, _elasticity)));
    }

private:
    Getter _getter;
    Setter _setter;
    T _amount;
    T _start{};
    int _vibrato;
    float _elasticity;
};

}  // namespace Engine
