#include "engine/system/Random.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace Engine {

Random::Random(std::uint64_t seed) : _seed(seed), _engine(seed) {}

void Random::Seed(std::uint64_t seed) {
    _seed = seed;
    _engine.seed(seed);
}

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) throw ArgumentOutOfRangeException("bound", "The bound of a draw must be greater than 0.");
    // Rejection sampling: drop the few values at the top that would favour small results.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    do {
        x = _engine();
    } while (x >= limit);
    return x % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        throw ArgumentOutOfRangeException("maxExclusive", "maxExclusive must be greater than minInclusive.");
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // The top 24 bits fill a float's mantissa exactly, so every result is below 1.
    return static_cast<float>(_engine() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!std::isfinite(minInclusive) || !std::isfinite(maxInclusive))
        throw ArgumentOutOfRangeException("minInclusive", "The bounds of a draw must be finite.");
    // 24 bits over [0, 2^24] make both ends reachable.
    const float t = static_cast<float>(Below(16777217)) * (1.0f / 16777216.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace Engine
