#include "engine/platform/AppHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowLoop.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/render/SdlVideo.h"
#include "engine/resources/Resources.h"
#include "engine/time/SteadyClock.h"

namespace Engine {

namespace {

// Separate areas a frame redraws at most; more are joined where that adds the least.
constexpr std::size_t ChangedAreasAtMost = 8;

// Turns density-independent units into pixels, rounding to nearest: 301 units at density 1.5 are
// 451.5 and become 452.
int ScaledDefault(int units, float density) { return static_cast<int>(std::lround(units * density)); }

// The Command or Windows key counts as ctrl, so shortcuts work with either.
KeyModifiers ModifiersOf(Uint16 mod) {
    return {(mod & KMOD_SHIFT) != 0, (mod & (KMOD_CTRL | KMOD_GUI)) != 0, (mod & KMOD_ALT) != 0};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD:
            return Key::Period;
        case SDLK_F11:
            return Key::F11;
        case SDLK_F1:
            return Key::F1;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::Minus;
        case SDLK_0:
        case SDLK_KP_0:
            return Key::Zero;
        default:
            return std::nullopt;
    }
}

}  // namespace

AppHost::AppHost(const AppHostOptions& options) : _options(options) {
    if (!(options.fixedStep > 0) || !std::isfinite(options.fixedStep))
        throw ArgumentOutOfRangeException("fixedStep", "The time step must be positive.");
    if (options.density && (!(*options.density > 0) || !std::isfinite(*options.density)))
        throw ArgumentOutOfRangeException("density", "The density must be positive.");
    if (options.headless) {
        _density = options.density.value_or(1.0f);
        int width = options.width.value_or(ScaledDefault(Screen::DefaultWidthUnits, _density));
        int height = options.height.value_or(ScaledDefault(Screen::DefaultHeightUnits, _density));
        Screen::Set(width, height, _density, options.insets);
        _renderer = Renderer::CreateOffscreen(width, height);
        _runtime = std::make_unique<Runtime>();
        _previousPlatform = Platform::SetBackend(std::make_unique<HeadlessPlatform>(_density));
    } else {
        // Read when the window is made; a value set from outside wins.
        if (!options.appId.empty()) {
            ::setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
            ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
        }
        SdlVideo::Acquire();
        _density = options.density.value_or(WindowPlatform::Density(nullptr));
        Log::Information("The window opens at density {0}", _density);
        int width = options.width.value_or(ScaledDefault(Screen::DefaultWidthUnits, _density));
        int height = options.height.value_or(ScaledDefault(Screen::DefaultHeightUnits, _density));
        SDL_Rect usable;
        const bool usableKnown = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
        if (options.fitFirstWindowToDisplay && !options.width && !options.height && usableKnown) {
            const auto size = FirstWindowSize(usable.w, usable.h, ScaledDefault(options.minimumWidthUnits, _density),
                                              ScaledDefault(options.minimumHeightUnits, _density));
            width = size[0];
            height = size[1];
        } else if (!options.height && usableKnown && height > usable.h * 0.92) {
            // A phone-shaped window taller than the desktop would hide its bottom bar.
            float shrink = usable.h * 0.92f / height;
            width = static_cast<int>(width * shrink);
            height = static_cast<int>(height * shrink);
        }
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        bool fullscreen = false;
        if (options.placement && !options.width && !options.height) {
            std::vector<std::array<int, 4>> displays;
            for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
                if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
            if (PlacementFits(*options.placement, displays)) {
                x = options.placement->x;
                y = options.placement->y;
                width = options.placement->width;
                height = options.placement->height;
                fullscreen = options.placement->fullscreen;
            } else {
                Log::Information("The last window placement does not fit the displays now; the window opens at its default size");
            }
        }
        Screen::Set(width, height, _density, options.insets);  // checks the insets first
        _window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            SdlVideo::Release();
            throw InvalidOperationException(std::string("Cannot open the game's window: ") + SDL_GetError());
        }
        SDL_SetWindowMinimumSize(_window, ScaledDefault(options.minimumWidthUnits, _density),
                                 ScaledDefault(options.minimumHeightUnits, _density));
        if (!options.iconResource.empty()) SetIcon(options.iconResource);
        RememberWindowedPlacement();
        _renderer = Renderer::CreateForWindow(_window, options.glProbeCommand, options.appId);
        _runtime = std::make_unique<Runtime>(std::make_unique<SteadyClock>());
        _previousPlatform = Platform::SetBackend(WindowPlatform::Create(_window));
        UpdateScreenFromWindow();
        if (fullscreen) SetFullscreen(true);
    }
    _ui = std::make_unique<UI::UiSystem>(*_runtime);
    _events = std::make_unique<EventSystem>(*_ui);
}

AppHost::~AppHost() {
    // The tree goes before the interface it is drawn by, and the window last.
    _runtime->GetScene().DestroyAll();
    _events.reset();
    _ui.reset();
    _runtime.reset();
    _renderer.reset();
    // Our own backend, which was given the window, goes before the window is destroyed.
    Platform::SetBackend(std::move(_previousPlatform));
    if (_window) {
        SDL_DestroyWindow(_window);
        SdlVideo::Release();
    }
    Screen::Reset();
}

std::array<int, 2> AppHost::FirstWindowSize(int usableWidth, int usableHeight, int minimumWidth, int minimumHeight) {
    int height = static_cast<int>(std::lround(usableHeight * FirstWindowHeightShare));
    int width = static_cast<int>(std::lround(height * FirstWindowAspect));
    // A display turned upright (or a narrow one) keeps a margin at the sides.
    width = std::min(width, static_cast<int>(usableWidth * 0.9f));
    width = std::max(width, std::min(minimumWidth, usableWidth));
    height = std::max(height, std::min(minimumHeight, usableHeight));
    return {width, height};
}

// A placement fits when a single display is at least as large as the window and shows at least a
// third of it. A 400 by 900 window at x -200 on a 1920 by 1080 display shows 200 by 900, and
// 180000 * 3 is more than its area of 360000, so it fits; at x -300 it shows 90000, and 270000 is
// too little.
bool AppHost::PlacementFits(const WindowPlacement& placement, const std::vector<std::array<int, 4>>& displays) {
    if (placement.width <= 0 || placement.height <= 0) return false;
    // Computed in long long, since the product of two int sizes, and its triple below, could
    // exceed an int.
    const long long area = static_cast<long long>(placement.width) * placement.height;
    for (const auto& [dx, dy, dw, dh] : displays) {
        if (placement.width > dw || placement.height > dh) continue;
        const long long w = std::min(placement.x + placement.width, dx + dw) - std::max(placement.x, dx);
        const long long h = std::min(placement.y + placement.height, dy + dh) - std::max(placement.y, dy);
        if (w > 0 && h > 0 && w * h * 3 >= area) return true;
    }
    return false;
}

// A missing or unreadable icon is only logged; the window opens without it.
void AppHost::SetIcon(const std::string& resource) {
    try {
        auto bytes = Resources::LoadBytes(resource);
        // The stream reads straight from bytes without copying them, so bytes has to live until
        // the image is decoded.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_image close the stream, whether or not the decoding succeeds.
        SDL_Surface* icon = stream ? IMG_Load_RW(stream, 1) : nullptr;
        if (!icon) {
            Log::Warning("The window icon {0} is not a readable image: {1}", resource, std::string(IMG_GetError()));
            return;
        }
        SDL_SetWindowIcon(_window, icon);
        // SDL keeps its own copy of the icon, so the surface can go.
        SDL_FreeSurface(icon);
    } catch (const std::exception& e) {
        Log::Warning("The window icon {0} cannot be loaded: {1}", resource, std::string(e.what()));
    }
}

void AppHost::RememberWindowedPlacement() {
    if (!_window || (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
    _windowedFrame = {_windowed.x, _windowed.y};
    ToFramePosition(_windowedFrame.x, _windowedFrame.y);
}

void AppHost::ToFramePosition(int& x, int& y) const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (_window && SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) == 0) {
        x -= left;
        y -= top;
    }
}

std::optional<WindowPlacement> AppHost::CurrentPlacement() const {
    if (!_window) return std::nullopt;
    WindowPlacement placement = _windowed;
    if (!_fullscreen && !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) {
        SDL_GetWindowPosition(_window, &placement.x, &placement.y);
        SDL_GetWindowSize(_window, &placement.width, &placement.height);
        // A new window is placed by its frame, so the frame's corner is what comes back.
        ToFramePosition(placement.x, placement.y);
    } else {
        placement.x = _windowedFrame.x;
        placement.y = _windowedFrame.y;
    }
    placement.fullscreen = _fullscreen;
    return placement;
}

void AppHost::SetFullscreen(bool fullscreen) {
    if (fullscreen == _fullscreen) return;
    // Without a window only the flag changes, so headless callers can still toggle and read it.
    if (!_window) {
        _fullscreen = fullscreen;
        return;
    }
    // Has to come before the switch; afterwards SDL would report the size of the desktop.
    if (fullscreen) RememberWindowedPlacement();
    // Desktop full screen keeps the display's own resolution. If SDL refuses, the flag keeps its
    // old value and still matches the window.
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot switch full screen: {0}", std::string(SDL_GetError()));
        return;
    }
    _fullscreen = fullscreen;
    if (!fullscreen) {
        // Puts back the windowed size and position stored in _windowed.
        SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
        SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
    }
    UpdateScreenFromWindow();
}

// Accepts F11 with no modifiers, or Enter with Alt alone; Ctrl+Alt+Enter, for example, stays an
// ordinary key.
bool AppHost::IsFullscreenKey(Key key, KeyModifiers modifiers) {
    return (key == Key::F11 && modifiers.None()) || (key == Key::Enter && modifiers.alt && !modifiers.ctrl && !modifiers.shift);
}

bool AppHost::IsQuitKey(Key key, KeyModifiers modifiers) {
    return key == Key::Q && modifiers.ctrl && !modifiers.alt && !modifiers.shift;
}

void AppHost::Resize(int width, int height) {
    if (width < 1 || height < 1) throw ArgumentOutOfRangeException("width", "A screen needs at least one pixel each way.");
    if (_window) {
        // Only asks SDL for the new size. The screen follows when the size-changed event comes
        // through HandleEvent, whereas the headless path below changes everything at once.
        SDL_SetWindowSize(_window, width, height);
        return;
    }
    _renderer->Resize(width, height);
    SafeAreaInsets insets = _options.insets;
    // Insets that would leave no room are dropped: 30 on the left and 30 on the right in a width
    // of 60 are already too much.
    if (insets.left + insets.right >= width || insets.top + insets.bottom >= height) insets = {};
    Screen::Set(width, height, _density, insets);
}

void AppHost::SetSafeAreaInsets(SafeAreaInsets insets) {
    const auto bad = [](float v) { return !(v >= 0) || !std::isfinite(v); };
    if (bad(insets.left) || bad(insets.top) || bad(insets.right) || bad(insets.bottom))
        throw ArgumentOutOfRangeException("insets", "Safe-area insets must be finite and not negative.");
    _options.insets = insets;
    if (_window) {
        UpdateScreenFromWindow();
    } else {
        const int w = _renderer->Width(), h = _renderer->Height();
        if (insets.left + insets.right >= w || insets.top + insets.bottom >= h) insets = {};
        Screen::Set(w, h, _density, insets);
    }
    _forceDraw = true;
}

// Starts video briefly to learn which driver SDL picked. The name is compared before the release,
// while the driver is still there.
bool AppHost::DisplayAvailable() {
    SdlVideo::Acquire();
    const char* driver = SDL_GetCurrentVideoDriver();
    bool available = driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    SdlVideo::Release();
    return available;
}

void AppHost::Step() { Step(_options.fixedStep); }

// Draws whether or not anything changed, unlike RunOnDemand, so a call to Step always produces a
// frame.
void AppHost::Step(float seconds) {
    _events->BeginFrame();
    _runtime->Tick(seconds);
    Draw();
}

void AppHost::Draw() {
    _ui->PrepareFrame();
    Present();
}

void AppHost::Present(const std::optional<std::vector<Rect>>& areas) {
    std::vector<std::array<int, 4>> pixels;
    if (areas)
        for (const Rect& a : *areas)
            pixels.push_back(
                {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width), static_cast<int>(a.height)});
    if (_renderer->BeginFrame(_options.background, pixels)) _ui->DrawFrame(*_renderer, *areas);
    else _ui->DrawFrame(*_renderer);
    _renderer->Present();
    _forceDraw = false;
    ++_framesDrawn;
}

// Prepares the interface and presents only if that changed something or a redraw is forced;
// returns whether a frame was drawn.
bool AppHost::DrawIfChanged() {
    if (!_visible) {
        // Cleared so that a hidden window does not keep asking for an immediate next frame. A
        // pending _forceDraw stays set until the window is visible again.
        _settling = false;
        return false;
    }
    bool changed = _ui->PrepareFrame();
    // A frame that changed something asks for another right away; the loop may rest once a
    // prepared frame comes out unchanged.
    _settling = changed;
    if (!changed && !_forceDraw) return false;
    // A window that keeps its picture redraws only where the frame changed.
    // A few separate areas, each with a margin for soft edges, so a clock and a cell far
    // apart do not redraw everything between them.
    if (!_forceDraw && _renderer->KeepsPicture()) Present(_ui->ChangedPixelAreas(2, ChangedAreasAtMost));
    else Present();
    return true;
}

// Zero means a frame is due now. Otherwise the runtime's answer is passed on, which may be
// infinite when nothing is scheduled. A forced redraw does not count while hidden, or the loop
// would spin without drawing.
double AppHost::SecondsUntilNextFrame() const {
    if ((_forceDraw && _visible) || _settling) return 0.0;
    return _runtime->SecondsUntilNextFrame();
}

void AppHost::RunOnDemand(double seconds) {
    if (!_runtime->GetManualClock()) throw InvalidOperationException("RunOnDemand needs the manual clock of a headless host.");
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw ArgumentOutOfRangeException("seconds", "The time must be finite and not negative.");
    double left = seconds;
    while (left > 0) {
        double wait = SecondsUntilNextFrame();
        // The last frame brings the time up to the end, as the window loop catches up
        // when input wakes it: what the caller does next starts from there.
        double step = std::min(wait > 0 ? wait : _options.fixedStep, left);
        left -= step;
        _events->BeginFrame();
        _runtime->Tick(static_cast<float>(step));
        DrawIfChanged();
    }
}

// Ticks the runtime by the time that really passed since the last frame, up to a limit. After a
// planned wait of 2 seconds the limit is at least 2.05, so a machine asleep for 10 minutes does
// not deliver 600. An infinite wait has no planned length, and the runtime's own maximum applies.
void AppHost::CatchUp(double waited) {
    // Bounded: after a suspended machine, timers fire once instead of once per lost round.
    double limit = std::max<double>(_runtime->MaximumDeltaTime(), std::isfinite(waited) ? waited + 0.05 : 0.0);
    _runtime->Tick(static_cast<float>(std::min(_runtime->SecondsSinceLastFrame(), limit)));
}

void AppHost::SaveScreenshot(const std::filesystem::path& file) { _renderer->SavePng(file); }

// SDL reports the mouse in window units, while the engine works in the renderer's pixels. With a
// window 400 units wide and a renderer of 800 pixels, x 100 becomes 200. The lower bound of 1
// prevents a division by zero.
Vector2 AppHost::ToPixels(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    float sx = static_cast<float>(_renderer->Width()) / std::max(ww, 1);
    float sy = static_cast<float>(_renderer->Height()) / std::max(wh, 1);
    return {x * sx, y * sy};
}

void AppHost::FollowDisplayDensity() {
    // A density from the command line is a simulated screen's: it stays.
    if (!_window || _options.density) return;
    const float density = WindowPlatform::Density(_window);
    if (density == _density) return;
    Log::Information("The window is on a display of density {0} now (was {1})", density, _density);
    _density = density;
    SDL_SetWindowMinimumSize(_window, ScaledDefault(_options.minimumWidthUnits, _density),
                             ScaledDefault(_options.minimumHeightUnits, _density));
    UpdateScreenFromWindow();
    _forceDraw = true;
}

// Takes the size from the renderer, not the window, so the screen is measured in real pixels.
void AppHost::UpdateScreenFromWindow() {
    int w = _renderer->Width(), h = _renderer->Height();
    SafeAreaInsets insets = _options.insets;
    // Insets that no longer fit a shrunken window are dropped rather than left invalid.
    if (insets.left + insets.right >= w || insets.top + insets.bottom >= h) insets = {};
    Screen::Set(std::max(w, 0), std::max(h, 0), _density, insets);
}

void AppHost::OnWindowEvent(WindowEvent event) {
    switch (event) {
        case WindowEvent::FocusGained:
            if (!_runtime->HasFocus()) _runtime->RaiseFocus(true);
            break;
        case WindowEvent::FocusLost:
            if (_runtime->HasFocus()) _runtime->RaiseFocus(false);
            break;
        case WindowEvent::Minimized:
            _visible = false;
            if (!_runtime->IsPaused()) _runtime->RaisePause(true);
            break;
        case WindowEvent::Restored:
            _visible = true;
            _forceDraw = true;
            if (_runtime->IsPaused()) _runtime->RaisePause(false);
            break;
        case WindowEvent::Resized:
            if (_window) UpdateScreenFromWindow();
            _forceDraw = true;
            break;
        case WindowEvent::Exposed:
        case WindowEvent::Shown:
            _visible = true;
            _forceDraw = true;
            break;
        case WindowEvent::Hidden:
            _visible = false;
            break;
        case WindowEvent::PointerLeft:
            _events->PointerLeave();
            break;
        case WindowEvent::CloseRequested:
            _quit = true;
            break;
    }
}

void AppHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            OnWindowEvent(WindowEvent::CloseRequested);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RememberWindowedPlacement();
                    OnWindowEvent(WindowEvent::Resized);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    RememberWindowedPlacement();
                    break;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    FollowDisplayDensity();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    OnWindowEvent(WindowEvent::FocusGained);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    OnWindowEvent(WindowEvent::FocusLost);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    OnWindowEvent(WindowEvent::Minimized);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    OnWindowEvent(WindowEvent::Restored);
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    OnWindowEvent(WindowEvent::PointerLeft);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    OnWindowEvent(WindowEvent::Exposed);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    OnWindowEvent(WindowEvent::Shown);
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    OnWindowEvent(WindowEvent::Hidden);
                    break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                    OnWindowEvent(WindowEvent::Restored);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            PointerButton button = e.button.button == SDL_BUTTON_RIGHT    ? PointerButton::Secondary
                                   : e.button.button == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                                                          : PointerButton::Primary;
            Vector2 p = ToPixels(e.button.x, e.button.y);
            _events->SetModifiers(ModifiersOf(static_cast<Uint16>(SDL_GetModState())));
            if (e.type == SDL_MOUSEBUTTONDOWN) _events->PointerDown(p, button);
            else _events->PointerUp(p, button);
            break;
        }
        case SDL_MOUSEMOTION:
            _events->PointerMove(ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN: {
            std::optional<Key> key = KeyOf(e.key.keysym.sym);
            if (key && IsFullscreenKey(*key, ModifiersOf(e.key.keysym.mod))) {
                if (!e.key.repeat) SetFullscreen(!_fullscreen);
                break;
            }
            if (key && IsQuitKey(*key, ModifiersOf(e.key.keysym.mod))) {
                OnWindowEvent(WindowEvent::CloseRequested);
                break;
            }
            // Held arrows and undo repeat; the other keys act once per press.
            const bool repeats = key && (*key == Key::Left || *key == Key::Right || *key == Key::Up || *key == Key::Down ||
                                         *key == Key::W || *key == Key::A || *key == Key::S || *key == Key::D ||
                                         *key == Key::Backspace || *key == Key::Z || *key == Key::Y);
            if (key && (!e.key.repeat || repeats)) _events->KeyDown(*key, ModifiersOf(e.key.keysym.mod));
            break;
        }
        case SDL_KEYUP:
            _events->SetModifiers(ModifiersOf(e.key.keysym.mod));
            break;
        // The dropped name is SDL's allocation and ours to free, whatever it is.
        case SDL_DROPFILE:
            if (e.drop.file) {
                const std::string path = e.drop.file;
                SDL_free(e.drop.file);
                _runtime->RaiseFileDropped(path);
            }
            break;
        case SDL_DROPTEXT:
            SDL_free(e.drop.file);
            break;
        default:
            break;
    }
}

// Handles what is waiting without blocking, for callers that drive the frames themselves; a
// headless host has no queue to read.
void AppHost::PumpEvents() {
    if (!_window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

int AppHost::RunWindowLoop() {
    if (!_window) throw InvalidOperationException("RunWindowLoop needs a window: this host was made headless.");
    // With SDL's offscreen or dummy driver (no display: CI, tests) nobody could see or
    // close the window, so the run ends after drawing one frame.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        Log::Information("No display ({0} video driver): drew one frame and stopped; use --headless for offscreen runs",
                         std::string(driver));
        Draw();
        return 0;
    }
    return WindowLoop::Run(*this);
}

}  // namespace Engine
