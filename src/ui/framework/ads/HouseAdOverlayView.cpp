#include "ui/framework/ads/HouseAdOverlayView.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/input/EventSystem.h"
#include "engine/input/Key.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/FmtParam.h"
#include "localization/LocalizationManager.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/safearea/SafeArea.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/TextSizeFitter.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace Tovera::UI {

namespace {

using namespace ::Tovera::UI::Views::Names;
using Tovera::UI::Views::AddThemedLabel;

constexpr float CardWidth = 360.0f;
constexpr float CardHeight = 340.0f;
constexpr float CardMargin = 16.0f;
constexpr float ProgressHeight = 8.0f;
// Wide enough for the longest word for "advert" of the tables ("Реклама", "Anzeige").
constexpr float BadgeWidth = 56.0f;

GameObject* AddImage(GameObject& parent, const char* name, std::string_view key, float radius = 0.0f) {
    return &::Tovera::UI::Views::AddThemedImage(parent, name, key, radius)->GetGameObject();
}

// A glyph that says what the creative promotes, drawn in the accent colour.
std::string_view IconOf(const std::string& creative) {
    if (creative == "house.tutorial") return "?";
    if (creative == "house.statistics") return "\xE2\x96\xA4";  // square with lines
    if (creative == "house.dark_theme") return "\xE2\x97\x90";  // half-filled circle
    return "\xE2\x98\x85";                                      // star
}

// Stretches an object between two anchors. offsetMin is measured from the lower-left anchor and
// offsetMax from the upper-right one, so a positive minimum and a negative maximum both move the
// edges inwards. The anchors are set first because the offsets are relative to them.
void Place(GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Vector2 offsetMin,
           Engine::Vector2 offsetMax) {
    auto& rect = RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(Engine::Vector2::Half());
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}

}  // namespace

void HouseAdOverlayView::Initialize(Localization::LocalizationManager& localization, Hooks hooks) {
    // Kept as a pointer and used on later ticks and adverts, so the manager must outlive this
    // view's use of it.
    _localization = &localization;
    _hooks = std::move(hooks);
    _localization->BindText(_status, "ads.house.label");
    _localization->BindText(_bannerBadge, "ads.house.badge");
    _localization->BindText(_badge, "ads.house.badge");
}

void HouseAdOverlayView::Awake() {
    auto& root = GetGameObject();
    RectTransform::Of(root).Set(AnchorPreset::StretchAll);
    BuildBanner(root);
    BuildFullScreen(root);
    if (auto* events = Engine::EventSystem::CurrentOrNull())
        _keys = events->KeyPressed.Subscribe([this](Engine::KeyEventData& key) { OnKey(key); });
}

void HouseAdOverlayView::OnKey(Engine::KeyEventData& key) {
    if (key.key != Engine::Key::Escape || !IsFullScreenShown()) return;
    key.Use();
    if (IsCloseButtonShown() && _hooks.closeAdvert) _hooks.closeAdvert();
}

void HouseAdOverlayView::BuildBanner(GameObject& root) {
    // The banner keeps to the screen's safe area, in the strip the game screen leaves for
    // it above a phone's gesture bar and between the insets of a notch in landscape.
    auto* area = GameObject::Create("BannerArea", &root);
    RectTransform::Of(*area).Set(AnchorPreset::StretchAll);
    area->AddComponent<Tovera::UI::SafeArea>();
    _bannerRoot = GameObject::Create("Banner", area);
    RectTransform::Of(*_bannerRoot).Set(AnchorPreset::BottomStretch, {0, BannerHeight});
    _bannerRoot->AddComponent<Engine::UI::Image>();
    _bannerRoot->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::BannerBackground));
    auto* button = _bannerRoot->AddComponent<Engine::UI::Button>();
    Engine::WeakRef<HouseAdOverlayView> self(this);
    button->OnClick.Add([self] {
        auto* view = self.Get();
        if (view && view->_hooks.bannerClicked && !view->_banner.creative.empty())
            view->_hooks.bannerClicked(view->_banner.creative);
    });

    auto* border = AddImage(*_bannerRoot, "Border", Keys::BannerBorder);
    RectTransform::Of(*border).Set(AnchorPreset::TopStretch, {0, 1});

    // The banner's strip spans the window; what it says keeps to the centred column.
    auto* content = GameObject::Create("Content", _bannerRoot);
    RectTransform::Of(*content).Set(AnchorPreset::StretchAll);
    ::Tovera::UI::Views::ScreenScaling::KeepInColumn(*content);

    auto* badge = AddImage(*content, "AdBadge", Keys::Badge, 4);
    RectTransform::Of(*badge).Set(AnchorPreset::MiddleLeft, {BadgeWidth, 18}, {12 + BadgeWidth / 2, 0});
    _bannerBadge = AddThemedLabel(*badge, "Label", {.size = 10, .bold = true, .colorKey = Keys::BadgeText});
    _bannerBadge->SetWrap(false);

    auto* iconObject = GameObject::Create("Icon", content);
    RectTransform::Of(*iconObject).Set(AnchorPreset::MiddleLeft, {32, 32}, {12 + BadgeWidth + 8 + 16, 0});
    _bannerIcon = AddThemedLabel(*iconObject, "Glyph", {.size = 24, .bold = true, .colorKey = Keys::Accent});

    auto* texts = GameObject::Create("Texts", content);
    Place(*texts, {0, 0}, {1, 1}, {12 + BadgeWidth + 8 + 32 + 8, 4}, {-40, -4});
    auto* titleObject = GameObject::Create("Title", texts);
    Place(*titleObject, {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
    _bannerTitle = AddThemedLabel(*titleObject, "Label", {.size = 15, .bold = true, .colorKey = Keys::TextPrimary});
    _bannerTitle->SetAlignment(Engine::UI::Alignment::MiddleLeft);
    // Each line shrinks a little to stay whole in a narrow window (half the banner holds one line).
    _bannerTitle->SetOverflow(Engine::UI::TextOverflow::Ellipsis);
    _bannerTitle->GetGameObject().AddComponent<Tovera::UI::TextSizeFitter>()->Set(15, 11);
    auto* messageObject = GameObject::Create("Message", texts);
    Place(*messageObject, {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});
    _bannerMessage = AddThemedLabel(*messageObject, "Label", {.size = 13, .bold = false, .colorKey = Keys::TextSecondary});
    _bannerMessage->SetAlignment(Engine::UI::Alignment::MiddleLeft);
    _bannerMessage->SetOverflow(Engine::UI::TextOverflow::Ellipsis);
    _bannerMessage->GetGameObject().AddComponent<Tovera::UI::TextSizeFitter>()->Set(13, 10.5f);

    auto* chevronObject = GameObject::Create("Open", content);
    RectTransform::Of(*chevronObject).Set(AnchorPreset::MiddleRight, {24, 32}, {-20, 0});
    AddThemedLabel(*chevronObject, "Label", {.size = 22, .bold = true, .colorKey = Keys::Accent, .text = "\xE2\x80\xBA"});

    _bannerRoot->SetActive(false);
}

void HouseAdOverlayView::BuildFullScreen(GameObject& root) {
    _fullScreenRoot = GameObject::Create("FullScreen", &root);
    RectTransform::Of(*_fullScreenRoot).Set(AnchorPreset::StretchAll);
    // The backdrop takes every click, so nothing under the advert reacts; Tab stops at the
    // advert's own buttons only.
    _fullScreenRoot->AddComponent<Engine::UI::Image>();
    _fullScreenRoot->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Backdrop));
    _fullScreenRoot->AddComponent<Engine::UI::Button>()->SetNavigable(false);

    auto* card = AddImage(*_fullScreenRoot, "Card", Keys::Surface, 16);
    auto& cardRect = RectTransform::Of(*card);
    cardRect.Set(AnchorPreset::Center, {CardWidth, CardHeight});

    auto* badge = AddImage(*card, "AdBadge", Keys::Badge, 4);
    RectTransform::Of(*badge).Set(AnchorPreset::TopLeft, {BadgeWidth, 18}, {CardMargin + BadgeWidth / 2, -(CardMargin + 9)});
    _badge = AddThemedLabel(*badge, "Label", {.size = 10, .bold = true, .colorKey = Keys::BadgeText});
    _badge->SetWrap(false);

    auto* countdownObject = GameObject::Create("Countdown", card);
    RectTransform::Of(*countdownObject).Set(AnchorPreset::TopRight, {60, 36}, {-(CardMargin + 30), -(CardMargin + 14)});
    _countdown = AddThemedLabel(*countdownObject, "Label", {.size = 15, .bold = true, .colorKey = Keys::TextSecondary});
    _countdown->SetAlignment(Engine::UI::Alignment::MiddleRight);

    _closeButton = AddImage(*card, "Close", Keys::Separator, 18);
    RectTransform::Of(*_closeButton).Set(AnchorPreset::TopRight, {36, 36}, {-(CardMargin + 14), -(CardMargin + 14)});
    _closeButton->GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    AddThemedLabel(*_closeButton, "Label", {.size = 22, .bold = true, .colorKey = Keys::TextPrimary, .text = "\xC3\x97"});
    Engine::WeakRef<HouseAdOverlayView> self(this);
    _closeButton->AddComponent<Engine::UI::Button>()->OnClick.Add([self] {
        auto* view = self.Get();
        if (view && view->_hooks.closeAdvert) view->_hooks.closeAdvert();
    });

    auto* iconObject = GameObject::Create("Icon", card);
    RectTransform::Of(*iconObject).Set(AnchorPreset::TopCenter, {96, 68}, {0, -56});
    _icon = AddThemedLabel(*iconObject, "Glyph", {.size = 48, .bold = true, .colorKey = Keys::Accent});

    auto* titleObject = GameObject::Create("Title", card);
    Place(*titleObject, {0, 1}, {1, 1}, {CardMargin + 8, -188}, {-(CardMargin + 8), -128});
    _title = AddThemedLabel(*titleObject, "Label", {.size = 22, .bold = true, .colorKey = Keys::TextPrimary});

    auto* messageObject = GameObject::Create("Message", card);
    Place(*messageObject, {0, 0}, {1, 1}, {CardMargin + 8, 64}, {-(CardMargin + 8), -196});
    _message = AddThemedLabel(*messageObject, "Label", {.size = 17, .bold = false, .colorKey = Keys::TextSecondary});
    _message->SetAlignment(Engine::UI::Alignment::UpperCenter);

    _progressTrack = AddImage(*card, "Progress", Keys::Separator, ProgressHeight / 2);
    Place(*_progressTrack, {0, 0}, {1, 0}, {CardMargin + 8, 48}, {-(CardMargin + 8), 48 + ProgressHeight});
    _progressFill = AddImage(*_progressTrack, "Fill", Keys::Accent, ProgressHeight / 2);
    Place(*_progressFill, {0, 0}, {0, 1}, {0, 0}, {0, 0});

    auto* statusObject = GameObject::Create("Status", card);
    Place(*statusObject, {0, 0}, {1, 0}, {CardMargin, 12}, {-CardMargin, 40});
    _status = AddThemedLabel(*statusObject, "Label", {.size = 14, .bold = false, .colorKey = Keys::TextSecondary});

    _fullScreenRoot->SetActive(false);
}

void HouseAdOverlayView::SetCreativeTexts(const std::string& creative, Engine::UI::Label* title, Engine::UI::Label* message) {
    // With no localization yet, or no creative, the labels are emptied. An advert shown before
    // Initialize therefore has no title or message.
    if (!_localization || creative.empty()) {
        title->SetText({});
        message->SetText({});
        return;
    }
    // The creative's id is part of the key: "house.tutorial" gives "ads.house.tutorial.title". The
    // second key ends in ".action" or ".message", chosen by comparing the label pointer with the
    // banner's.
    _localization->BindText(title, "ads." + creative + ".title");
    // The banner's second line is the short call to action; the card has room for the message.
    _localization->BindText(message, "ads." + creative + (message == _bannerMessage ? ".action" : ".message"));
}

void HouseAdOverlayView::ShowAdvert(const Ads::HouseAdvert& advert) {
    if (advert.kind == Ads::AdSdkType::Banner) {
        _banner = advert;
        _bannerIcon->SetText(IconOf(advert.creative));
        SetCreativeTexts(advert.creative, _bannerTitle, _bannerMessage);
        _bannerRoot->SetActive(true);
        return;
    }
    _fullScreen = advert;
    _elapsed = 0.0f;
    _icon->SetText(IconOf(advert.creative));
    SetCreativeTexts(advert.creative, _title, _message);
    _progressTrack->SetActive(advert.kind == Ads::AdSdkType::RewardedVideo);
    _fullScreenRoot->SetActive(true);
    StopTimer();
    Engine::WeakRef<HouseAdOverlayView> self(this);
    _timer = Engine::Runtime::Current().GetTweens().RepeatingTimer(
        TickSeconds,
        [self] {
            if (auto* view = self.Get()) view->Tick();
        },
        true);
    Refresh();
}

void HouseAdOverlayView::HideAdvert(Ads::AdSdkType kind) {
    if (kind == Ads::AdSdkType::Banner) {
        _banner = {};
        _bannerRoot->SetActive(false);
        return;
    }
    StopTimer();
    _fullScreen = {};
    _elapsed = 0.0f;
    _fullScreenRoot->SetActive(false);
}

void HouseAdOverlayView::Tick() {
    // Time is counted in fixed steps, not measured. Nothing here stops at the advert's duration:
    // ticks go on until HideAdvert, and SecondsLeft and Progress limit their results instead.
    _elapsed += TickSeconds;
    Refresh();
}

void HouseAdOverlayView::Refresh() {
    const bool rewarded = _fullScreen.kind == Ads::AdSdkType::RewardedVideo;
    const int left = SecondsLeft();
    _closeButton->SetActive(IsCloseButtonShown());
    // The countdown stands where the close button will appear, until it does.
    _countdown->SetText(_closeButton->ActiveSelf() && !rewarded ? std::string() : std::to_string(left));
    if (rewarded) {
        auto& fill = RectTransform::Of(*_progressFill);
        fill.SetAnchorMax({Progress(), 1});
        fill.SetOffsetMax({0, 0});
    }
    if (!_localization) return;
    if (rewarded) _localization->BindTextFormat(_status, left > 0 ? "ads.house.reward_in" : "ads.house.reward_earned", {left});
    else _localization->BindText(_status, "ads.house.label");
}

void HouseAdOverlayView::StopTimer() {
    // The member is emptied before Kill, so a repeated call finds null and does nothing.
    if (auto timer = std::exchange(_timer, nullptr)) timer->Kill();
}

// A root that is null counts as not shown, here and in the full-screen check.
bool HouseAdOverlayView::IsBannerShown() const { return _bannerRoot && _bannerRoot->ActiveSelf(); }

bool HouseAdOverlayView::IsFullScreenShown() const { return _fullScreenRoot && _fullScreenRoot->ActiveSelf(); }

bool HouseAdOverlayView::IsCloseButtonShown() const {
    if (!IsFullScreenShown()) return false;
    return _fullScreen.kind == Ads::AdSdkType::RewardedVideo || _elapsed + 1e-4f >= InterstitialCloseDelaySeconds;
}

int HouseAdOverlayView::SecondsLeft() const {
    if (!IsFullScreenShown()) return 0;
    // Rounds up, so 4.5 s left shows 5 and 0 appears only at the end. The tolerance stops rounding
    // from adding a second: 30 - 24.99999 is just over 5 and would otherwise show 6. Past the end
    // the negative result becomes 0.
    return std::max(0, static_cast<int>(std::ceil(_fullScreen.durationSeconds - _elapsed - 1e-4f)));
}

float HouseAdOverlayView::Progress() const {
    // A duration of zero or less gives an empty bar and avoids dividing by zero.
    if (!IsFullScreenShown() || _fullScreen.durationSeconds <= 0.0f) return 0.0f;
    return std::clamp(_elapsed / _fullScreen.durationSeconds, 0.0f, 1.0f);
}

void HouseAdOverlayView::OnDestroy() {
    _keys.Reset();
    StopTimer();
}

}  // namespace Tovera::UI
