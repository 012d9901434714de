/*
 * Keeps the wanted frame rate in one process-wide atomic, so threads may set and read it without a
 * lock.
 */
#include "engine/platform/FrameRate.h"

#include <atomic>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

std::atomic<int> target{FrameRate::PlatformDefault};

}  // namespace

int FrameRate::Target() { return target.load(); }

void FrameRate::SetTarget(int framesPerSecond) {
    if (framesPerSecond != PlatformDefault && (framesPerSecond < 1 || framesPerSecond > MaxFramesPerSecond))
        throw ArgumentOutOfRangeException("framesPerSecond",
                                          "The target frame rate must be -1 (the platform's default) or 1 to 1000.");
    target.store(framesPerSecond);
}

int FrameRate::Effective() {
    // One read serves both the test and the result, so a concurrent SetTarget cannot let -1 out.
    int t = Target();
    return t == PlatformDefault ? DefaultFramesPerSecond : t;
}

}  // namespace Engine
