#pragma once

// The frame loop of a host with a window, one per platform, chosen when the build is
// configured (engine/platform/desktop or engine/platform/web). Both run a frame only when
// something asks for one (input, a window event, a running tween, a timer that falls
// due, a picture that changed in the last frame) and draw it only when its picture
// changed. The desktop's sleeps in SDL's event wait and returns when the window closes;
// the browser's hands the frames to the page's animation frames, sleeps between them
// until an event or the next timer, and never returns.
//
//     return Engine::WindowLoop::Run(host);   // AppHost::RunWindowLoop does this

namespace Engine {

class AppHost;

class WindowLoop {
public:
    static int Run(AppHost& host);
};

}  // namespace Engine
