#include "engine/platform/WindowLoop.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>

#include "engine/platform/AppHost.h"
#include "engine/platform/web/BrowserStorage.h"

namespace Engine {

namespace {

// The loop between the page's animation frames. While nothing is wanted the loop is
// paused (no frame, no CPU); it wakes for a queued event, posted work or the next timer.
struct BrowserLoop {
    AppHost* host = nullptr;
    bool sleeping = false;
    double slept = 0.0;  // the wait the loop went to sleep for
    long timer = 0;
};

BrowserLoop loop;

void Wake() {
    if (!loop.sleeping) return;
    loop.sleeping = false;
    if (loop.timer) emscripten_clear_timeout(loop.timer);
    loop.timer = 0;
    emscripten_resume_main_loop();
}

void WakeOnTimer(void*) {
    loop.timer = 0;
    Wake();
}

}  // namespace

int WindowLoop::Run(AppHost& host) {
    loop.host = &host;
    // SDL calls this as it queues an event, from the page's own event handler. A page
    // that hides is the phone's app sent away: the game loses its focus (a game in play
    // pauses, as on the desktop) and is paused and saved at once, before the browser
    // stops giving frames, and the data folder goes to IndexedDB straight after.
    auto watch = [](void*, SDL_Event* event) -> int {
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN && loop.host) {
            loop.host->OnWindowEvent(AppHost::WindowEvent::FocusLost);
            loop.host->OnWindowEvent(AppHost::WindowEvent::Minimized);
            BrowserStorage::WriteThroughNow();
        }
        Wake();
        return 0;
    };
    // One animation frame: the time slept caught up, the queued events, a tick, a
    // drawing when the picture changed; then to sleep when nothing more is wanted.
    auto frame = [] {
        AppHost& host = *loop.host;
        if (loop.slept > 0) host.CatchUp(loop.slept);
        loop.slept = 0;
        host._events->BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Shown again is the app brought back: its system pause ends and it has the
            // focus again (the game stays on its pause card until the player goes on, as
            // after focus loss on the desktop); hidden was handled as it came.
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SHOWN) {
                host.OnWindowEvent(AppHost::WindowEvent::Restored);
                host.OnWindowEvent(AppHost::WindowEvent::FocusGained);
                continue;
            }
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_HIDDEN) continue;
            host.HandleEvent(event);
        }
        const double start = emscripten_get_now();
        host._runtime->Tick();
        if (host.DrawIfChanged()) {
            // The page's own measure of the game: the cost of the frames that drew.
            const double spent = emscripten_get_now() - start;
            EM_ASM(
                {
                    var stats = Module.quendaFrames;
                    if (!stats) {
                        stats = Module.quendaFrames = {};
                        stats.drawn = 0;
                        stats.drawnMs = 0;
                    }
                    stats.drawn++;
                    stats.drawnMs += $0;
                },
                spent);
        }
        const double wait = host.SecondsUntilNextFrame();
        if (wait <= 0) return;
        loop.sleeping = true;
        loop.slept = wait;
        emscripten_pause_main_loop();
        if (std::isfinite(wait)) loop.timer = emscripten_set_timeout(WakeOnTimer, wait * 1000.0, nullptr);
    };
    host._runtime->GetDispatcher().SetWakeHandler([] { Wake(); });
    SDL_AddEventWatch(watch, nullptr);
    // The browser calls RunFrame at its animation frames from now on; this call unwinds
    // the stack without returning, leaving the host and everything the caller made alive.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}

}  // namespace Engine
