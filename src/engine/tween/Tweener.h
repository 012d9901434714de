#pragma once

// A tween of one value through a getter and a setter: from the value the getter gives
// when the tween starts (after its delay) to the end value, along its ease. Made by
// TweenManager::To; see Tween for steering it.
//
//     auto fade = tweens.To<float>([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 0.0f, 0.4f);

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValueTraits.h"

namespace Engine {

template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T endValue, double duration, Ease ease)
        : Tween(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _end(std::move(endValue)) {}

    // Starts from the given value instead of the getter's, and puts it there at once.
    Tweener& From(T startValue) {
        CheckNotStarted("start value");
        _start = std::move(startValue);
        _hasStart = true;
        if (_setter) _setter(_start);
        return *this;
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        if (!_hasStart && _getter) _start = _getter();
        _hasStart = true;
    }

    void ApplyAt(double position, double /*previous*/, bool /*fireCallbacks*/) override {
        const double duration = Duration();
        const float t = duration > 0.0 ? static_cast<float>(position / duration) : 1.0f;
        if (_setter) _setter(TweenValueTraits<T>::Lerp(_start, _end, t));
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    bool _hasStart = false;
};

template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

}  // namespace Engine
