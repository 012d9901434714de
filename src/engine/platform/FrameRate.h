#pragma once

// The frame rate the game asks the window loop for. Start-up sets it once (the game
// runs at 60); the window loop reads it every frame, so a later change takes effect at
// once. Vsync still caps the loop at the display's refresh; headless runs ignore it and
// advance their fixed step per frame.
//
//     Engine::FrameRate::SetTarget(60);
//     int fps = Engine::FrameRate::Effective();   // 60, or the default for -1

namespace Engine {

class FrameRate {
public:
    static constexpr int PlatformDefault = -1;
    static constexpr int DefaultFramesPerSecond = 60;
    static constexpr int MaxFramesPerSecond = 1000;

    // What was asked for: PlatformDefault until something sets it.
    static int Target();
    // Throws ArgumentOutOfRangeException unless PlatformDefault or 1..MaxFramesPerSecond.
    static void SetTarget(int framesPerSecond);
    // The rate the loop aims at: the target, or DefaultFramesPerSecond for the default.
    static int Effective();
};

}  // namespace Engine
