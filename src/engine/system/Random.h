#pragma once

// The shared random generator: seedable, so a run started with --seed N (or a test)
// draws the same levels every time. The Runtime owns one (Runtime::Current().GetRandom());
// code that needs its own stream can make another.
//
//     Engine::Random random(42);
//     int index = random.Range(0, count);   // 0 <= index < count
//
// The draws are our own arithmetic over a 64-bit Mersenne Twister, not the standard
// distributions, so a seed gives the same sequence with every compiler and library.

#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    void Seed(std::uint64_t seed);
    std::uint64_t CurrentSeed() const { return _seed; }

    // An int in [minInclusive, maxExclusive). An empty range (max <= min) throws
    // ArgumentOutOfRangeException naming maxExclusive: there is nothing to draw.
    int Range(int minInclusive, int maxExclusive);

    // A float in [minInclusive, maxInclusive]; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);

    // A float in [0, 1).
    float Value();

    // An unsigned integer in [0, bound) without modulo bias; bound must not be 0.
    std::uint64_t Below(std::uint64_t bound);

private:
    std::uint64_t _seed;
    std::mt19937_64 _engine;
};

}  // namespace Engine
