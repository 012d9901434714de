#pragma once

// The frame times of one Runtime: how long the last frame took, scaled by TimeScale
// (DeltaTime) and not (UnscaledDeltaTime), the totals since start-up, the real time read
// from the runtime's clock and the number of frames run. Game code reads it through
// Runtime::Current().GetTime(); only the runtime's frame loop moves it forward.
//
// Animations that must not slow down with the game (long-press timing, the win delay)
// use the unscaled values; RealtimeSinceStartup also moves between frames.

#include <cstdint>

namespace Engine {

class Clock;

class Time {
public:
    explicit Time(const Clock& clock);

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled and unscaled seconds of frames run since start-up.
    double TimeSinceStartup() const { return _time; }
    double UnscaledTimeSinceStartup() const { return _unscaledTime; }
    // Seconds of the clock since the runtime started, read now (not at frame start).
    double RealtimeSinceStartup() const;
    // Frames begun so far; 0 before the first frame.
    std::int64_t FrameCount() const { return _frameCount; }

    // 1 is normal speed, 0 freezes scaled time; negative or non-finite values throw
    // ArgumentOutOfRangeException.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Starts a frame that took unscaledDelta seconds (called by the runtime's frame loop).
    void BeginFrame(float unscaledDelta);

private:
    const Clock& _clock;
    double _origin;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    float _timeScale = 1.0f;
    std::int64_t _frameCount = 0;
};

}  // namespace Engine
