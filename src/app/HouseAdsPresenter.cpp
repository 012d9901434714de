#include "app/HouseAdsPresenter.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "services/ads/AdsController.h"
#include "services/ads/HouseAdsSdk.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "ui/framework/ads/HouseAdOverlayView.h"
#include "ui/framework/views/ScreenScaling.h"

namespace App {

HouseAdsPresenter::HouseAdsPresenter(Engine::Runtime& runtime, Ads::IAdsController& ads,
                                     Localization::LocalizationManager& localization, ColorThemes::QuendaThemesManager& themes,
                                     Analytics::IQuendaAnalytics* analytics, BannerClicked bannerClicked)
    : _ads(ads) {
    auto* controller = dynamic_cast<Ads::AdsController*>(&ads);
    if (!controller) return;
    if (analytics)
        controller->SetEventLog([analytics](const Ads::AdEvent& event) {
            analytics->LogAdEvent(event.EventName(), event.TypeName(), event.placement.value_or(std::string()), event.watched,
                                  event.reason);
        });
    auto sdk = std::dynamic_pointer_cast<Ads::HouseAdsSdk>(controller->Sdk());
    if (!sdk) return;
    _sdk = sdk;

    auto* canvas = Engine::GameObject::Create(runtime, "HouseAdsCanvas");
    canvas->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(SortingOrder);
    Tovera::UI::Views::ScreenScaling::Apply(*canvas->AddComponent<Engine::UI::CanvasScaler>());
    canvas->AddComponent<Engine::ServiceScope>()->Provide(&themes);
    auto* view = Engine::GameObject::Create("HouseAds", canvas)->AddComponent<Tovera::UI::HouseAdOverlayView>();
    _canvas = Engine::WeakRef<Engine::GameObject>(canvas);
    _overlay = Engine::WeakRef<Tovera::UI::HouseAdOverlayView>(view);
    Ads::HouseAdsSdk* source = sdk.get();
    view->Initialize(localization,
                     {.closeAdvert = [source] { source->CloseAdvert(); }, .bannerClicked = std::move(bannerClicked)});
    Engine::WeakRef<Tovera::UI::HouseAdOverlayView> overlay(view);
    sdk->SetOverlayHooks(
        [overlay](const Ads::HouseAdvert& advert) {
            if (auto* view = overlay.Get()) view->ShowAdvert(advert);
        },
        [overlay](Ads::AdSdkType kind) {
            if (auto* view = overlay.Get()) view->HideAdvert(kind);
        });
}

void HouseAdsPresenter::SetCreativeFilter(std::function<bool(const std::string& creative)> filter) {
    if (_sdk) _sdk->SetCreativeFilter(std::move(filter));
}

HouseAdsPresenter::~HouseAdsPresenter() {
    if (auto* controller = dynamic_cast<Ads::AdsController*>(&_ads)) controller->SetEventLog({});
    if (_sdk) {
        _sdk->SetOverlayHooks({}, {});
        _sdk->SetCreativeFilter({});
    }
    if (auto* canvas = _canvas.Get()) canvas->Destroy();
}

}  // namespace App
