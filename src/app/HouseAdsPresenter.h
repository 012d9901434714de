#pragma once

// Connects the desktop house adverts to the screen and the analytics: it puts the
// advert overlay on a canvas of its own above every window and the splash, hands it to
// the house-advert source's overlay hooks (so an advert is drawn the moment it shows
// and the player can close it), and reports every advert shown, closed or failed to the
// analytics. A controller over another source (a phone SDK, a test double) draws its
// own adverts: then only the analytics is connected.
//
//     _houseAds = std::make_unique<App::HouseAdsPresenter>(runtime, ads, localization, analytics,
//                                                          [this](const std::string& creative) { Open(creative); });

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/WeakRef.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine
namespace Ads {
class IAdsController;
class HouseAdsSdk;
}  // namespace Ads
namespace Tovera::UI {
class HouseAdOverlayView;
}
namespace ColorThemes {
class QuendaThemesManager;
}
namespace Localization {
class LocalizationManager;
}
namespace Analytics {
class IQuendaAnalytics;
}

namespace App {

class HouseAdsPresenter {
public:
    // Above the splash (100), so an advert shown from the splash's advert look is seen.
    static constexpr int SortingOrder = 200;

    using BannerClicked = std::function<void(const std::string& creative)>;

    // analytics may be null (nothing is reported).
    HouseAdsPresenter(Engine::Runtime& runtime, Ads::IAdsController& ads, Localization::LocalizationManager& localization,
                      ColorThemes::QuendaThemesManager& themes, Analytics::IQuendaAnalytics* analytics,
                      BannerClicked bannerClicked);
    ~HouseAdsPresenter();
    HouseAdsPresenter(const HouseAdsPresenter&) = delete;
    HouseAdsPresenter& operator=(const HouseAdsPresenter&) = delete;

    // Null when the controller's adverts are not house adverts.
    Tovera::UI::HouseAdOverlayView* Overlay() const { return _overlay.Get(); }
    // Which house adverts the player is shown (see HouseAdsSdk); nothing without them.
    void SetCreativeFilter(std::function<bool(const std::string& creative)> filter);

private:
    Ads::IAdsController& _ads;
    std::shared_ptr<Ads::HouseAdsSdk> _sdk;  // the hooked source, kept as long as its hooks
    // The scene may destroy them first (at shut-down it destroys everything).
    Engine::WeakRef<Engine::GameObject> _canvas;
    Engine::WeakRef<Tovera::UI::HouseAdOverlayView> _overlay;
};

}  // namespace App
