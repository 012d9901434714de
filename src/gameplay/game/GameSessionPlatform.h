#pragma once

// What the game screen needs of the platform beyond the services registry: the ads
// controller with the loading screen put over the screen while an advert is asked for,
// and the crash reporter that carries the "level_config" key. Start-up installs them
// once with GameWindowController::InstallPlatform; a test installs fakes. Any may be
// null: without ads an interstitial flow goes straight on and a rewarded video fails
// (the ad-error popup opens); without a loading screen the advert is asked for directly;
// without a crash reporter no key is set.

namespace Ads {
class IAdsController;
class ILoadingScreen;
}  // namespace Ads

namespace Tovera::Analytics {
class ICrashReporter;
}

namespace Game {

struct GameSessionPlatform {
    Ads::IAdsController* ads = nullptr;
    Ads::ILoadingScreen* loadingScreen = nullptr;
    Tovera::Analytics::ICrashReporter* crashReporter = nullptr;
};

}  // namespace Game
