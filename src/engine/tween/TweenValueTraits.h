#pragma once

// How the tweens blend values of a type. The default works for any type with + and -
// between values and * by a float (floats, the toolkit's vectors); specialise it for
// a type that blends differently (a colour type without arithmetic, say).

namespace Engine {

template <class T>
struct TweenValueTraits {
    // The value at fraction t from a to b (t may leave [0, 1] with overshooting eases).
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    // base moved by amount scaled by t (punches).
    static T Offset(const T& base, const T& amount, float t) { return base + amount * t; }
};

}  // namespace Engine
