#include "engine/platform/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/AppHost.h"
#include "engine/platform/FrameRate.h"

namespace Engine {

namespace {

// How often a hidden window still runs its frames while something animates.
constexpr double HiddenFrameSeconds = 0.25;

}  // namespace

int WindowLoop::Run(AppHost& host) {
    Runtime& runtime = *host._runtime;
    // Work posted from other threads wakes the event wait.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    runtime.GetDispatcher().SetWakeHandler([wakeEvent] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        SDL_PushEvent(&wake);
    });
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double frameStart = -1.0;
    while (!host._quit) {
        // The game's own target wins over the host's default, and may change any frame.
        int rate = FrameRate::Target() == FrameRate::PlatformDefault ? host._options.targetFrameRate : FrameRate::Target();
        const double frameSeconds = 1.0 / std::max(rate, 1);
        double wait = host.SecondsUntilNextFrame();
        // Hidden, an animation has nobody to show it to: only its timers are kept.
        if (!host._visible) wait = std::max(wait, HiddenFrameSeconds);
        SDL_Event event;
        bool woken = false;
        bool caughtUp = false;
        if (wait > 0) {
            // Nothing to do until input, a window event or the next timer.
            woken = std::isfinite(wait) ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0))) == 1
                                        : SDL_WaitEvent(&event) == 1;
            host.CatchUp(wait);
            caughtUp = true;
        }
        host._events->BeginFrame();
        bool handled = false;
        if (woken) {
            host.HandleEvent(event);
            handled = true;
        }
        // At most one frame per period: input arriving sooner is gathered into it. Vsync
        // usually paces an animation already; without it (Xvfb, software) this does.
        for (;;) {
            while (SDL_PollEvent(&event)) {
                host.HandleEvent(event);
                handled = true;
            }
            double left = frameStart + frameSeconds - now();
            if (host._quit || left <= 0) break;
            if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(left * 1000.0)))) {
                host.HandleEvent(event);
                handled = true;
            }
        }
        if (host._quit) break;
        frameStart = now();
        // A timer's wake has had its frame in the catch-up; a second one with nothing
        // new in between would only walk the scene again (twice a second on a clock).
        if (!caughtUp || handled) runtime.Tick();
        host.DrawIfChanged();
    }
    runtime.GetDispatcher().SetWakeHandler(nullptr);
    return 0;
}

}  // namespace Engine
