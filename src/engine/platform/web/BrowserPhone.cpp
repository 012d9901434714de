#include "engine/platform/web/BrowserPhone.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Screen.h"
#include "engine/system/AppInfo.h"

namespace Engine {

namespace {

AppHost* phoneHost = nullptr;
std::function<void(const std::string&)> playHandler;

// A string the page's script made with its own allocation; taken and freed here.
std::optional<std::string> TakePageString(char* text) {
    if (!text) return std::nullopt;
    std::string value(text);
    std::free(text);
    return value;
}

void PushBackKey() {
    // As a real key comes, so the frame's input sees it in its place among the others.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_ESCAPE;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&event);
    }
}

}  // namespace

}  // namespace Engine

// Called by the page's script (quenda-phone.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void QuendaSafeAreaChanged(float left, float top, float right, float bottom) {
    if (!Engine::phoneHost) return;
    try {
        Engine::phoneHost->SetSafeAreaInsets({left, top, right, bottom});
    } catch (const std::exception& e) {
        Engine::Log::Warning("The page's safe area is not used: {0}", e.what());
    }
    // Wakes a sleeping loop, so the next frame lays the screens out again.
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

EMSCRIPTEN_KEEPALIVE void QuendaBackPressed() { Engine::PushBackKey(); }

// navigator.onLine at start and at every online or offline event: what the desktop asks
// NetworkManager for. The browser's answer is "no network" or "some network": a captive
// portal passes for online, as it does for the desktop's first look.
EMSCRIPTEN_KEEPALIVE void QuendaReachabilityChanged(int reachable) { Engine::AppInfo::SetInternetReachable(reachable != 0); }

// What the game holds now, for a test that drives the page.
EMSCRIPTEN_KEEPALIVE int QuendaInternetReachable() { return Engine::AppInfo::IsInternetReachable() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void QuendaPlayRequested(const char* code) {
    if (!code || !Engine::phoneHost || !Engine::playHandler) return;
    std::string text(code);
    if (!Engine::BrowserPhone::IsCode(text)) {
        Engine::Log::Warning("The address's play= holds no puzzle code; nothing is opened");
        return;
    }
    Engine::phoneHost->GetRuntime().GetDispatcher().Post([text] {
        if (Engine::playHandler) Engine::playHandler(text);
    });
}
}

namespace Engine {

void BrowserPhone::Install(AppHost& host, std::function<void(const std::string& code)> playRequested) {
    phoneHost = &host;
    playHandler = std::move(playRequested);
    EM_ASM({
        if (Module.quendaPhone) Module.quendaPhone.start();
    });
}

bool BrowserPhone::IsCode(const std::string& text) {
    return !text.empty() && text.size() <= MaxCodeLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::optional<std::string> BrowserPhone::TakeStartCode() {
    // A pointer into the module's memory fits an int in 32-bit WebAssembly.
    auto code = TakePageString(reinterpret_cast<char*>(static_cast<std::intptr_t>(EM_ASM_INT({
        var code = Module.quendaPhone ? Module.quendaPhone.takeStartCode() : null;
        if (code == null) return 0;
        var size = lengthBytesUTF8(code) + 1;
        var pointer = _malloc(size);
        stringToUTF8(code, pointer, size);
        return pointer;
    }))));
    if (code && !IsCode(*code)) {
        Log::Warning("The address's play= holds no puzzle code; the game starts as usual");
        return std::nullopt;
    }
    return code;
}

bool BrowserPhone::CanVibrate() {
    return EM_ASM_INT({ return (typeof navigator.vibrate == 'function') ? 1 : 0; }) == 1;
}

void BrowserPhone::Vibrate(int milliseconds) {
    EM_ASM(
        {
            try {
                if (typeof navigator.vibrate == 'function') navigator.vibrate($0);
            } catch (e) {
            }
        },
        std::max(milliseconds, 0));
}

bool BrowserPhone::Share(const std::string& text) {
    return EM_ASM_INT(
               {
                   if (!Module.quendaPhone) return 0;
                   return Module.quendaPhone.share(UTF8ToString($0)) ? 1 : 0;
               },
               text.c_str()) == 1;
}

bool BrowserPhone::CanShare() {
    return EM_ASM_INT({ return (typeof navigator.share == 'function') ? 1 : 0; }) == 1;
}

BrowserPhone::NotificationPermission BrowserPhone::NotificationState() {
    switch (EM_ASM_INT({
        if (typeof Notification == 'undefined') return 0;
        if (Notification.permission == 'granted') return 2;
        if (Notification.permission == 'denied') return 3;
        return 1;
    })) {
        case 1:
            return NotificationPermission::Ask;
        case 2:
            return NotificationPermission::Granted;
        case 3:
            return NotificationPermission::Denied;
        default:
            return NotificationPermission::Unsupported;
    }
}

void BrowserPhone::ScheduleNotification(const std::string& title, const std::string& text, std::chrono::local_seconds fireTime,
                                        std::chrono::seconds period) {
    using namespace std::chrono;
    // The page turns the wall-clock time into its own moment (its Date knows the zone).
    const auto days = floor<std::chrono::days>(fireTime);
    const year_month_day date{days};
    const hh_mm_ss clock{fireTime - days};
    EM_ASM(
        {
            if (Module.quendaPhone)
                Module.quendaPhone.scheduleReminder(UTF8ToString($0), UTF8ToString($1), $2, $3, $4, $5, $6, $7, $8);
        },
        title.c_str(), text.c_str(), static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
        static_cast<int>(clock.seconds().count()), static_cast<double>(period.count()));
}

void BrowserPhone::CancelNotifications() {
    EM_ASM({
        if (Module.quendaPhone) Module.quendaPhone.cancelReminders();
    });
}

}  // namespace Engine
