#pragma once

// Runs the engine: owns the Runtime, the interface (UiSystem, EventSystem), the renderer
// and, unless headless, the SDL window. In a window it turns SDL's events into pointer,
// key, focus and pause input and runs a frame only when something asks for one: input,
// a window event, a running tween, a timer that falls due, a picture that changed in the
// last frame. Between those it sleeps in SDL's event wait, and a frame whose picture
// equals the last one is not drawn; while something animates it runs at the target
// frame rate with vsync. A minimised or hidden window draws nothing. Offscreen, Step
// advances a fixed step per frame and always draws, so a run (a script, a test, CI) is
// reproducible; RunOnDemand plays the window loop's choices on the manual clock.
//
//     Engine::AppHostOptions options;  options.headless = true;
//     Engine::AppHost host(options);
//     BuildMyScreens(host.GetRuntime());
//     host.Step();                       // one frame: input flags, Tick, layout, draw
//     host.SaveScreenshot("shot.png");
//     // or, with a window: return host.RunWindowLoop();
//
// The screen facts (Engine::Screen) follow the window, or the simulated size and insets;
// Engine::Platform is served by the SDL backend while the window is open.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Key.h"
#include "engine/platform/AppHostOptions.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class PlatformBackend;

class AppHost {
public:
    // Throws InvalidOperationException when SDL cannot open the window or the surface,
    // and ArgumentOutOfRangeException for an unusable size, density or insets.
    explicit AppHost(const AppHostOptions& options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    Runtime& GetRuntime() { return *_runtime; }
    UI::UiSystem& GetUi() { return *_ui; }
    EventSystem& GetEvents() { return *_events; }
    Renderer& GetRenderer() { return *_renderer; }
    const AppHostOptions& Options() const { return _options; }
    bool IsHeadless() const { return _options.headless; }

    // One frame of the fixed step (headless) or of the given seconds, then drawn.
    void Step();
    void Step(float seconds);
    // Draws the current state again without advancing time.
    void Draw();
    // Draws only when the picture differs from the one drawn last, or a window event
    // (expose, resize, showing again) lost it; nothing while the window is hidden.
    // True when it drew.
    bool DrawIfChanged();
    // Frames drawn since the host was made.
    std::uint64_t FramesDrawn() const { return _framesDrawn; }

    // Seconds until the next frame is wanted: 0 while something animates, input waits,
    // the last frame changed the picture or a window event needs a drawing; the wait of
    // the next timer; infinity when nothing is scheduled.
    double SecondsUntilNextFrame() const;
    // Headless (a ManualClock): lets seconds pass as the window loop would spend them.
    // Frames run only when wanted, a fixed step apart while something animates, else
    // straight at the next timer, each drawn only when its picture changed; one more
    // frame ends the time.
    void RunOnDemand(double seconds);
    void SaveScreenshot(const std::filesystem::path& file);

    // What the window tells the game, whatever system delivered it. The window loop
    // feeds SDL's events through here; tests and other front ends may call it directly.
    enum class WindowEvent {
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
        Resized,
        PointerLeft,
        CloseRequested,
        Exposed,
        Hidden,
        Shown
    };
    void OnWindowEvent(WindowEvent event);
    bool QuitRequested() const { return _quit; }

    // Full screen on the window's display, or back to the window it was. F11 and
    // Alt+Enter toggle it in the window loop. Headless hosts only record the flag.
    void SetFullscreen(bool fullscreen);
    // F11, or Alt+Enter: the host's own keys, which the game never sees.
    static bool IsFullscreenKey(Key key, KeyModifiers modifiers);
    // Ctrl+Q: the desktop's quit key, handled as the window's close button (the game
    // saves as it does then).
    static bool IsQuitKey(Key key, KeyModifiers modifiers);
    bool IsFullscreen() const { return _fullscreen; }
    // The window's placement now (its windowed size and position even while full
    // screen), to be stored and given back as AppHostOptions::placement; empty headless.
    std::optional<WindowPlacement> CurrentPlacement() const;
    // A new screen size in pixels: the window is resized (the screen facts follow its
    // event), headless the offscreen picture and the screen facts change at once.
    void Resize(int width, int height);
    // The safe area as the system reports it now (a phone's browser, after a rotation):
    // the screen facts take the new insets at once, and later resizes keep them. Insets
    // that leave no room are dropped, as for a window shrunk below them.
    void SetSafeAreaInsets(SafeAreaInsets insets);
    // Whether a placement lies on one of the usable display areas (at least a third of
    // it visible) and fits inside it; displays as x, y, width, height.
    static bool PlacementFits(const WindowPlacement& placement, const std::vector<std::array<int, 4>>& displays);
    // The size of a window opened with nothing stored and nothing asked for, in pixels,
    // on a display whose usable area is usableWidth x usableHeight: most of its height
    // (FirstWindowHeightShare) in the game's upright shape (FirstWindowAspect, width
    // over height), so a large puzzle gets large cells, never narrower or lower than
    // the smallest window (as far as the display has room) nor wider than the display.
    static constexpr float FirstWindowHeightShare = 0.85f;
    static constexpr float FirstWindowAspect = 0.72f;
    static std::array<int, 2> FirstWindowSize(int usableWidth, int usableHeight, int minimumWidth, int minimumHeight);

    // False when SDL has no real display to open a window on (its offscreen or dummy
    // video driver: CI, tests, a server); such runs should be headless.
    static bool DisplayAvailable();

    // Handles the window's waiting events now (the window loop does this itself); nothing
    // headless. Tests inject SDL events this way.
    void PumpEvents();
    // Runs the window's frames (see WindowLoop): on the desktop until the window is closed
    // or RequestQuit, returning the exit code (0); in the browser the page drives the
    // frames from then on and the call does not return. Minimising (a hidden page)
    // raises the runtime's pause and restoring its end, focus changes its focus
    // notification.
    int RunWindowLoop();
    void RequestQuit() { _quit = true; }

private:
    // The platform's frame loop drives the host from inside.
    friend class WindowLoop;

    void HandleEvent(const SDL_Event& event);
    // With an area (screen pixels), only that part is drawn again over the kept picture.
    void Present(const std::optional<std::vector<Rect>>& areas = std::nullopt);
    // After a sleep in the event wait: the frame of the time slept, so a timer fires on
    // time and a tween that the waking input starts plays from now.
    void CatchUp(double waited);
    void UpdateScreenFromWindow();
    // The window moved to another display: its density, unless the command line set one.
    void FollowDisplayDensity();
    void RememberWindowedPlacement();
    // The frame's top-left corner from the client area's, by the borders the window
    // manager reports (none without one).
    void ToFramePosition(int& x, int& y) const;
    void SetIcon(const std::string& resource);
    Vector2 ToPixels(int x, int y) const;

    AppHostOptions _options;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<UI::UiSystem> _ui;
    std::unique_ptr<EventSystem> _events;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<PlatformBackend> _previousPlatform;
    float _density = 1.0f;
    bool _fullscreen = false;
    // Client-area coordinates (SDL_SetWindowPosition takes those when leaving full
    // screen); the frame's corner of the same place, for the stored placement.
    WindowPlacement _windowed;
    struct {
        int x = 0, y = 0;
    } _windowedFrame;
    bool _quit = false;
    bool _visible = true;
    bool _forceDraw = true;  // the window's picture was lost, or nothing drawn yet
    bool _settling = false;  // the last frame changed the picture: look once more
    std::uint64_t _framesDrawn = 0;
};

}  // namespace Engine
