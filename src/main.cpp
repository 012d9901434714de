// The desktop game's entry point: reads the command line, makes sure the data folder is
// usable, then starts the game in a window or offscreen (scripts, screenshots, CI).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ApplicationInitializer.h"
#include "app/LaunchOptions.h"
#include "app/PuzzleSource.h"
#include "app/WindowPlacementStore.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/ChildProcess.h"
#include "engine/platform/desktop/DesktopColorScheme.h"
#include "engine/platform/desktop/DesktopColorSchemeWatch.h"
#include "engine/platform/desktop/InstanceChannel.h"
#include "engine/platform/desktop/NetworkConnectivity.h"
#include "engine/platform/desktop/NetworkConnectivityWatch.h"
#include "engine/platform/desktop/SdlPlatform.h"
#include "engine/render/GlProbe.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/LogFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageException.h"
#include "engine/system/AppInfo.h"
#include "engine/ui/demo/ToolkitGallery.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationSettings.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsController.h"
#include "services/ads/HouseAdsSdk.h"
#include "services/native/ExternalLinks.h"
#include "services/native/NativeUtil.h"

namespace {

// Frames drawn before a --screenshot is taken, so entrance animations have settled.
constexpr int ScreenshotSettleFrames = 30;

Engine::AppHostOptions HostOptions(const App::LaunchOptions& options) {
    Engine::AppHostOptions host;
    host.headless = options.headless;
    host.width = options.windowWidth;
    host.height = options.windowHeight;
    host.density = options.density;
    if (options.safeArea) {
        const auto& a = *options.safeArea;
        host.insets = {a[0], a[1], a[2], a[3]};
    }
    host.title = "Quenda";
    // A first start fills most of the screen's height, so a large puzzle gets room.
    host.fitFirstWindowToDisplay = true;
    host.appId = "com.tovera.Quenda";
    host.glProbeCommand = Engine::GlProbe::SelfCommand();
    host.iconResource = "icon.png";
    // The light theme's background until the game's screens paint their own.
    host.background = Engine::Color::FromBytes(0xF4, 0xF1, 0xEA);
    return host;
}

// The native bridges reach the window and the desktop through the engine's platform.
Tovera::NativeUtils::DesktopNativeHooks NativeHooks(Engine::Runtime& runtime, const Engine::DesktopColorSchemeWatch& scheme) {
    Tovera::NativeUtils::DesktopNativeHooks hooks;
    hooks.dispatcher = runtime.DispatcherHandle();
    hooks.minimizeWindow = [] { Engine::Platform::MinimizeWindow(); };
    hooks.showMessageBox = [](const Tovera::NativeUtils::NativeMessageBox& box,
                              const std::function<void(Tovera::NativeUtils::NativeDialogResult)>& answer) {
        const bool positive = Engine::Platform::ShowMessageBox("Quenda", box.message, box.positiveButton, box.negativeButton);
        answer(positive ? Tovera::NativeUtils::NativeDialogResult::Positive : Tovera::NativeUtils::NativeDialogResult::Negative);
    };
    hooks.displayDensity = [] { return Engine::Platform::DisplayDensity(); };
    hooks.screenSizePixels = [](int& width, int& height) {
        width = Engine::Screen::Width();
        height = Engine::Screen::Height();
    };
    hooks.openUrl = [](const std::string& url) { return Engine::Platform::OpenUrl(url); };
    // The watch's latest scheme, so asking never waits for the bus; it tells the runtime
    // when the desktop switches.
    hooks.systemDarkTheme = [&scheme] { return scheme.Dark(); };
    hooks.systemHighContrast = [&scheme] { return scheme.HighContrast(); };
    hooks.storePageUrl = Tovera::NativeUtils::ExternalLinks::Packaged().storePage;
    return hooks;
}

// The socket through which a later start reaches this game; one per data folder.
constexpr std::string_view ChannelName = "quenda";
constexpr std::string_view RaiseMessage = "raise";
constexpr std::string_view PlayMessage = "play\n";

// A second start hands its puzzle (or only its wish to play) to the running game, whose
// window comes to the front; true when the running game took it.
bool HandOver(const App::LaunchOptions& options, const std::filesystem::path& dataFolder) {
    const auto socket = Engine::InstanceChannel::SocketPath(ChannelName, dataFolder);
    if (!socket) return false;
    std::string message(RaiseMessage);
    if (options.play) {
        // The running game has its own working folder: a file goes as a whole path.
        std::error_code error;
        const std::filesystem::path path(*options.play);
        const bool file = std::filesystem::exists(path, error);
        message = std::string(PlayMessage) + (file ? std::filesystem::absolute(path, error).string() : *options.play);
    }
    return Engine::InstanceChannel::Send(*socket, message);
}

// What a later start asked for, on the main thread.
void OnHandedOver(Engine::Runtime& runtime, const std::string& message) {
    Engine::Platform::RaiseWindow();
    if (message.starts_with(PlayMessage)) runtime.RaiseOpenRequested(message.substr(PlayMessage.size()));
}

// In the player's language (the one the command line names, else the one stored by the
// running game, which is only read), on stderr too for a terminal.
void TellAlreadyRunning(const App::LaunchOptions& options, const std::filesystem::path& dataFolder) {
    std::fprintf(stderr, "quenda: another game is running with the data folder %s\n", dataFolder.c_str());
    std::optional<std::string> language = options.language;
    if (!language)
        language = Engine::PreferenceStore::PeekString(dataFolder / Engine::PreferenceStore::DefaultFileName,
                                                       Data::QuendaPrefsManager::SettingsLanguageKey);
    Localization::LocalizationManager localization(Localization::LocalizationSettings::FromResource(), language);
    const std::string& message = localization.GetText("startup.already_running.message");
    std::fprintf(stderr, "quenda: %s\n", message.c_str());
    if (options.headless || !Engine::AppHost::DisplayAvailable()) return;
    auto previous = Engine::Platform::SetBackend(std::make_unique<Engine::SdlPlatform>(nullptr));
    Engine::Platform::ShowMessageBox("Quenda", message, localization.GetText("common.generic_popup.button_ok"), "");
    Engine::Platform::SetBackend(std::move(previous));
}

int Run(const App::LaunchOptions& options, const std::filesystem::path& dataFolder, Engine::PreferenceStore& preferences,
        const std::optional<Ads::AdsConfig>& adsConfig, const std::optional<Game::Levels::PuzzleImport::Result>& puzzle) {
    const bool preferencesReset = preferences.SetAsidePath().has_value();
    std::optional<std::filesystem::path> preferencesUnreadable;
    if (preferences.AccessRefused()) preferencesUnreadable = preferences.FilePath();
    Engine::AppHostOptions hostOptions = HostOptions(options);
    // The window comes back where the player left it, unless the command line sizes it.
    if (!options.windowWidth && !options.windowHeight) hostOptions.placement = App::WindowPlacementStore::Load(preferences);
    if (!hostOptions.headless && !Engine::AppHost::DisplayAvailable()) {
        // Nobody could see or close a window: draw offscreen instead.
        std::fputs("No display: running headless.\n", stderr);
        hostOptions.headless = true;
    }
    // The rate-us flow and the adverts take their offline branches when the system knows
    // there is no internet. Offscreen runs (scripts, screenshots, CI) stay online, so
    // they play the same on every machine.
    std::optional<Engine::NetworkConnectivityWatch> network;
    if (!hostOptions.headless) network.emplace(Engine::NetworkConnectivity::SystemBusAddress());
    // Outlive the host's scene, whose windows hold on to them until they go.
    std::unique_ptr<Ads::AdsController> ads;
    std::optional<Engine::DesktopColorSchemeWatch> scheme;
    // Over the scheme's watch, which it asks.
    std::optional<Tovera::NativeUtils::NativeUtil> native;
    Engine::AppHost host(hostOptions);
    if (options.seed) host.GetRuntime().GetRandom().Seed(*options.seed);
    if (options.demo == "toolkit") {
        Engine::UI::ToolkitGallery::Build(host.GetRuntime());
    } else {
        Engine::Runtime& runtime = host.GetRuntime();
        // The tweens follow the desktop's wish for less motion from the first window on.
        scheme.emplace(Engine::DesktopColorScheme::SessionBusAddress(), runtime.DispatcherHandle(), [&runtime, &scheme] {
            runtime.GetTweens().SetReducedMotion(scheme->ReducedMotion());
            runtime.RaiseAppearanceChanged();
        });
        runtime.GetTweens().SetReducedMotion(scheme->ReducedMotion());
        native.emplace(NativeHooks(runtime, *scheme));
        App::StartupOptions startup;
        startup.native = &*native;
        if (adsConfig) {
            const Ads::AdsConfig& config = *adsConfig;
            ads = std::make_unique<Ads::AdsController>(
                std::make_shared<Ads::HouseAdsSdk>(config, runtime.GetRandom().CurrentSeed()), config.appKey,
                runtime.DispatcherHandle());
            startup.ads = ads.get();
        }
        startup.dataFolder = dataFolder;
        startup.preferences = &preferences;
        // A player's own window gets the reminder on the desktop; a scripted run never
        // leaves a timer behind.
        if (!host.IsHeadless() && !options.script)
            startup.runCommand = [](const std::vector<std::string>& argv) { return Engine::ChildProcess::Run(argv); };
        startup.preferencesReset = preferencesReset;
        startup.preferencesUnreadable = preferencesUnreadable;
        startup.puzzle = puzzle;
        App::ApplicationInitializer::Launch(host.GetRuntime(), startup);
    }
    // Later starts on this data folder hand their puzzles here (not to a toolkit demo).
    std::optional<Engine::InstanceChannel> channel;
    if (options.demo != "toolkit") {
        if (auto socket = Engine::InstanceChannel::SocketPath(ChannelName, dataFolder)) {
            Engine::Runtime& runtime = host.GetRuntime();
            channel.emplace(*socket, runtime.DispatcherHandle(),
                            [&runtime](const std::string& message) { OnHandedOver(runtime, message); });
        }
    }
    host.Step();
    if (options.script) {
        Engine::ScriptRunner runner(host, std::cout, std::cerr);
        int code = runner.RunFile(*options.script);
        if (code != 0) return code;
    }
    if (options.screenshot) {
        for (int i = 0; i < ScreenshotSettleFrames; ++i) host.Step();
        host.SaveScreenshot(*options.screenshot);
        return 0;
    }
    if (host.IsHeadless() || options.script) return 0;
    const int code = host.RunWindowLoop();
    if (auto placement = host.CurrentPlacement(); placement && !options.windowWidth && !options.windowHeight) {
        try {
            App::WindowPlacementStore::Save(preferences, *placement);
        } catch (const Engine::StorageException& e) {
            Engine::Log::Warning("The window placement was not stored: {0}", std::string(e.what()));
        }
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // A copy of the game started only to tell whether OpenGL draws on the GPU.
    if (auto code = Engine::GlProbe::RunIfAsked(argc, argv)) return *code;
    App::LaunchOptions options;
    try {
        options = App::LaunchOptions::Parse(argc, argv);
    } catch (const Engine::ArgumentException& e) {
        std::fprintf(stderr, "quenda: %s\nRun \"quenda --help\" for the options.\n", e.what());
        return App::LaunchOptions::UsageExitCode;
    }
    // Neither reads nor makes any file, so they work in a build chroot or with an
    // unwritable home (help2man, packaging scripts).
    if (options.showHelp) {
        std::fputs(App::LaunchOptions::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("quenda %s\n", std::string(Engine::AppInfo::Version()).c_str());
        return 0;
    }
    std::optional<Ads::AdsConfig> adsConfig;
    if (options.adsConfig) {
        try {
            adsConfig = Ads::AdsConfig::FromFileOverResource(*options.adsConfig);
        } catch (const Engine::FormatException& e) {
            std::fprintf(stderr, "quenda: %s\n", e.what());
            return App::LaunchOptions::UsageExitCode;
        }
    }
    // Checked before anything starts, so a bad puzzle is told at once and nothing opens.
    std::optional<Game::Levels::PuzzleImport::Result> puzzle;
    if (options.play) {
        puzzle = App::PuzzleSource::FromArgument(*options.play);
        if (!puzzle->Ok()) {
            std::fprintf(stderr, "quenda: --play: %s\n", puzzle->error.c_str());
            return App::LaunchOptions::UsageExitCode;
        }
        if (puzzle->severalSolutions) std::fputs("The puzzle has more than one solution: it plays with hints off.\n", stdout);
    }
    try {
        Engine::DataFolder dataFolder(Engine::DataFolder::Resolve(options.dataDir));
        // Before anything reads or writes the folder: a second game leaves it untouched.
        Engine::InstanceLock instanceLock(dataFolder.File(Engine::InstanceLock::DefaultFileName));
        if (!instanceLock.Held()) {
            if (HandOver(options, dataFolder.Path())) {
                std::puts(options.play ? "quenda: the puzzle went to the game that is already running"
                                       : "quenda: the game is already running; its window comes to the front");
                return 0;
            }
            TellAlreadyRunning(options, dataFolder.Path());
            return 1;
        }
        // The log must never stop the game: without its file it goes to stderr only.
        std::optional<Engine::LogFile> logFile;
        try {
            logFile.emplace(dataFolder.File(Engine::LogFile::DefaultFileName));
        } catch (const Engine::StorageException& e) {
            std::fprintf(stderr, "quenda: %s; logging to standard error only\n", e.what());
        }
        Engine::PreferenceStore preferences(dataFolder.File(Engine::PreferenceStore::DefaultFileName));
        // A language chosen on the command line becomes the player's language before
        // anything reads it, as if it had been picked in the options.
        if (options.language) {
            try {
                Data::PrefsStorageProvider_v1 storage(preferences);
                App::ApplicationInitializer::StoreLaunchLanguage(storage, *options.language);
            } catch (const Engine::StorageException& e) {
                // A full disk: the language still holds for this session, from memory.
                Engine::Log::Warning("The launch language was not stored: {0}", std::string(e.what()));
            }
        }
        std::printf("quenda %s\nData folder: %s\n", std::string(Engine::AppInfo::Version()).c_str(), dataFolder.Path().c_str());
        std::fflush(stdout);
        return Run(options, dataFolder.Path(), preferences, adsConfig, puzzle);
    } catch (const Engine::ArgumentException& e) {
        // A simulated screen that cannot exist (insets wider than the window).
        std::fprintf(stderr, "quenda: %s\n", e.what());
        return App::LaunchOptions::UsageExitCode;
    } catch (const Engine::StorageException& e) {
        std::fprintf(stderr, "quenda: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quenda: %s\n", e.what());
        return 1;
    }
}
