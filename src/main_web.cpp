// The browser build's entry point. The page (packaging/web) has mounted the data folder on
// IndexedDB and loaded what it holds before this runs; the game then starts in the page's
// canvas and the browser drives its frames. What runs on threads on the desktop (the
// advert SDK's callbacks) runs on the main loop here.
#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/ApplicationInitializer.h"
#include "app/NoticeBannerVc.h"
#include "app/StartupOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/web/BrowserColorScheme.h"
#include "engine/platform/web/BrowserPhone.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/script/ScriptRunner.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/LogFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageException.h"
#include "engine/system/AppInfo.h"
#include "puzzle/records/PuzzleImport.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsController.h"
#include "services/ads/HouseAdsSdk.h"
#include "services/native/ExternalLinks.h"
#include "services/native/NativeUtil.h"

namespace {

Engine::AppHostOptions HostOptions() {
    Engine::AppHostOptions host;
    host.title = "Quenda";
    // The light theme's background until the game's screens paint their own.
    host.background = Engine::Color::FromBytes(0xF4, 0xF1, 0xEA);
    return host;
}

Tovera::NativeUtils::DesktopNativeHooks NativeHooks(Engine::Runtime& runtime) {
    Tovera::NativeUtils::DesktopNativeHooks hooks;
    hooks.dispatcher = runtime.DispatcherHandle();
    hooks.minimizeWindow = [] { Engine::Platform::MinimizeWindow(); };
    hooks.showMessageBox = [](const Tovera::NativeUtils::NativeMessageBox& box,
                              std::function<void(Tovera::NativeUtils::NativeDialogResult)> answer) {
        const bool positive = Engine::Platform::ShowMessageBox("Quenda", box.message, box.positiveButton, box.negativeButton);
        answer(positive ? Tovera::NativeUtils::NativeDialogResult::Positive : Tovera::NativeUtils::NativeDialogResult::Negative);
    };
    hooks.displayDensity = [] { return Engine::Platform::DisplayDensity(); };
    hooks.screenSizePixels = [](int& width, int& height) {
        width = Engine::Screen::Width();
        height = Engine::Screen::Height();
    };
    hooks.openUrl = [](const std::string& url) { return Engine::Platform::OpenUrl(url); };
    hooks.systemDarkTheme = [] { return Engine::BrowserColorScheme::ReadDark(); };
    // A phone's browser vibrates; the setting shows only where it does.
    hooks.hasVibrator = [] { return Engine::BrowserPhone::CanVibrate(); };
    hooks.vibrate = [](std::int64_t milliseconds) { Engine::BrowserPhone::Vibrate(static_cast<int>(milliseconds)); };
    hooks.storePageUrl = Tovera::NativeUtils::ExternalLinks::Packaged().storePage;
    return hooks;
}

// The advert settings as packaged; a broken one leaves the game without adverts.
Ads::AdsConfig PackagedAdsConfig() {
    Ads::AdsConfig config;
    try {
        config = Ads::AdsConfig::FromResource();
    } catch (const std::exception& e) {
        Engine::Log::Error("Cannot read the advert settings, adverts are off. Exception: {0}", e.what());
        config.fillRate = 0.0;
    }
    return config;
}

// The same line a full disk or an unwritable file gives on the desktop.
void TellStorageProblem(const std::string& problem, bool full) {
    auto* app = App::ApplicationInitializer::instance();
    if (!app || !app->notices()) return;
    app->notices()->WriteFailed(Engine::StorageException("Cannot store the data folder in the browser",
                                                         Engine::BrowserStorage::Folder, full ? std::strerror(ENOSPC) : problem));
}

Engine::AppHost* runningHost = nullptr;

}  // namespace

// The object tree as the desktop's `--script` dump prints it (names, screen rectangles in
// pixels, label texts), for a test that drives the page by coordinates. The text lives
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* QuendaDump() {
    static std::string text;
    if (!runningHost) return "";
    std::ostringstream out;
    Engine::ScriptRunner(*runningHost, out, out).Dump(out);
    text = out.str();
    return text.c_str();
}

int main() {
    try {
        // Kept for the whole page's life: the frame loop below never returns to here.
        static Engine::DataFolder dataFolder(Engine::BrowserStorage::Folder);
        static std::optional<Engine::LogFile> logFile;
        try {
            logFile.emplace(dataFolder.File(Engine::LogFile::DefaultFileName));
        } catch (const Engine::StorageException& e) {
            std::fprintf(stderr, "quenda: %s; logging to the console only\n", e.what());
        }
        static Engine::PreferenceStore preferences(dataFolder.File(Engine::PreferenceStore::DefaultFileName));
        std::printf("quenda %s\nData folder: %s (IndexedDB)\n", std::string(Engine::AppInfo::Version()).c_str(),
                    dataFolder.Path().c_str());

        static Engine::AppHost host(HostOptions());
        runningHost = &host;
        Engine::Runtime& runtime = host.GetRuntime();
        static Tovera::NativeUtils::NativeUtil native(NativeHooks(runtime));
        const Ads::AdsConfig adsConfig = PackagedAdsConfig();
        auto dispatcher = runtime.DispatcherHandle();
        static Ads::AdsController ads(
            std::make_shared<Ads::HouseAdsSdk>(adsConfig, runtime.GetRandom().CurrentSeed(),
                                               [dispatcher](std::function<void()> work) { dispatcher->Post(std::move(work)); }),
            adsConfig.appKey, dispatcher);

        App::StartupOptions startup;
        startup.dataFolder = dataFolder.Path();
        startup.preferences = &preferences;
        startup.preferencesReset = preferences.SetAsidePath().has_value();
        startup.ads = &ads;
        startup.native = &native;
        // The page's address plays a puzzle as --play does (#play=CODE); a code that does
        // not decode is told in the game's popup once the game is up.
        std::optional<std::string> badStartCode;
        if (auto code = Engine::BrowserPhone::TakeStartCode()) {
            auto puzzle = Game::Levels::PuzzleImport::FromCode(*code);
            if (puzzle.Ok()) startup.puzzle = std::move(puzzle);
            else badStartCode = std::move(code);
        }
        App::ApplicationInitializer::Launch(runtime, startup);
        // Codes put in the address later, and a bad first one, go where a second start's
        // puzzle goes on the desktop.
        Engine::BrowserPhone::Install(host, [&runtime](const std::string& code) { runtime.RaiseOpenRequested(code); });
        if (badStartCode) dispatcher->Post([&runtime, code = *badStartCode] { runtime.RaiseOpenRequested(code); });

        // The page reports outside the frames; the game hears it on its main loop.
        Engine::BrowserStorage::SetProblemHandler([dispatcher](const std::string* problem, bool full) {
            if (!problem) {
                dispatcher->Post([] {
                    auto* app = App::ApplicationInitializer::instance();
                    if (app && app->notices()) app->notices()->WriteSucceeded();
                });
                return;
            }
            dispatcher->Post([text = *problem, full] { TellStorageProblem(text, full); });
        });
        if (auto refused = Engine::BrowserStorage::LoadProblem()) {
            Engine::Log::Error("The browser's storage could not be opened; the game runs from memory: {0}", *refused);
            dispatcher->Post([text = *refused] { TellStorageProblem(text, false); });
        }
        Engine::BrowserColorScheme::OnChange([dispatcher] {
            dispatcher->Post([] {
                if (auto* app = App::ApplicationInitializer::instance()) app->SystemColorSchemeChanged();
            });
        });

        host.Step();
        // The first picture (the splash) is on the canvas: a mark for the page's timeline.
        EM_ASM({
            if (self.performance && performance.mark) performance.mark('quenda-first-frame');
        });
        return host.RunWindowLoop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quenda: %s\n", e.what());
        return 1;
    }
}
