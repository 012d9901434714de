#pragma once

// Draws the desktop house adverts over every window: the banner as a card in the strip
// at the bottom of the screen, an interstitial as a full-window card with a countdown
// and a close button that appears after a short delay, and a rewarded video as a card
// with a progress bar, a countdown and a close button that forfeits the reward. Put it
// on the topmost canvas and hand it to the advert source's overlay hooks:
//
//     auto* overlay = GameObject::Create("HouseAds", canvas)->AddComponent<Tovera::UI::HouseAdOverlayView>();
//     overlay->Initialize(localization, {.closeAdvert = [sdk] { sdk->CloseAdvert(); },
//                                        .bannerClicked = [](const std::string& creative) { ... }});
//     sdk->SetOverlayHooks([overlay](const Ads::HouseAdvert& ad) { overlay->ShowAdvert(ad); },
//                          [overlay](Ads::AdSdkType kind) { overlay->HideAdvert(kind); });
//
// A full-screen advert is modal for the keyboard too: Escape closes it once its close
// button shows and never reaches the windows under it; Tab and Enter reach the close button.
//
// The advert source decides how long an advert plays and reports its end; the overlay
// only shows the time left, counted on unscaled time from ShowAdvert. A creative is a
// key such as "house.statistics": its texts are "ads.<creative>.title", ".message" and
// (for the banner's second line) ".action" in the language tables.

#include <functional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "services/ads/HouseAdvert.h"

namespace Engine {
class GameObject;
struct KeyEventData;
}  // namespace Engine
namespace Engine::UI {
class Label;
}
namespace Localization {
class LocalizationManager;
}

namespace Tovera::UI {

class HouseAdOverlayView final : public Engine::Component {
public:
    struct Hooks {
        // The player closes the full-screen advert (before its end: no reward).
        std::function<void()> closeAdvert;
        // The banner was clicked; the creative says which place of the game it promotes.
        std::function<void(const std::string& creative)> bannerClicked;
    };

    static constexpr float BannerHeight = 50.0f;
    // An interstitial's close button shows after this long; a rewarded video's at once,
    // since closing it early costs the player the reward.
    static constexpr float InterstitialCloseDelaySeconds = 2.0f;
    static constexpr float TickSeconds = 0.1f;

    void Initialize(Localization::LocalizationManager& localization, Hooks hooks);

    void ShowAdvert(const Ads::HouseAdvert& advert);
    void HideAdvert(Ads::AdSdkType kind);

    bool IsBannerShown() const;
    bool IsFullScreenShown() const;
    bool IsCloseButtonShown() const;
    // Whole seconds left of the full-screen advert (rounded up), 0 when none plays.
    int SecondsLeft() const;
    // How much of the full-screen advert has played, 0 to 1.
    float Progress() const;
    const std::string& BannerCreative() const { return _banner.creative; }
    const std::string& FullScreenCreative() const { return _fullScreen.creative; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildBanner(Engine::GameObject& root);
    void BuildFullScreen(Engine::GameObject& root);
    void Tick();
    void Refresh();
    void OnKey(Engine::KeyEventData& key);
    void StopTimer();
    void SetCreativeTexts(const std::string& creative, Engine::UI::Label* title, Engine::UI::Label* message);

    Localization::LocalizationManager* _localization = nullptr;
    Hooks _hooks;
    Ads::HouseAdvert _banner;
    Ads::HouseAdvert _fullScreen;
    float _elapsed = 0.0f;
    Engine::SequencePtr _timer;
    Engine::Subscription _keys;

    Engine::GameObject* _bannerRoot = nullptr;
    Engine::UI::Label* _bannerTitle = nullptr;
    Engine::UI::Label* _bannerMessage = nullptr;
    Engine::UI::Label* _bannerIcon = nullptr;
    Engine::UI::Label* _bannerBadge = nullptr;
    Engine::UI::Label* _badge = nullptr;

    Engine::GameObject* _fullScreenRoot = nullptr;
    Engine::UI::Label* _icon = nullptr;
    Engine::UI::Label* _title = nullptr;
    Engine::UI::Label* _message = nullptr;
    Engine::UI::Label* _countdown = nullptr;
    Engine::UI::Label* _status = nullptr;
    Engine::GameObject* _closeButton = nullptr;
    Engine::GameObject* _progressTrack = nullptr;
    Engine::GameObject* _progressFill = nullptr;
};

}  // namespace Tovera::UI
