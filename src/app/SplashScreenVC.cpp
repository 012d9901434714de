#include "app/SplashScreenVC.h"

#include <cmath>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/menu/MenuWindowView.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace App {

namespace {

using namespace ::Tovera::UI::Views::Names;

double RealNow() { return Engine::Runtime::Current().GetTime().RealtimeSinceStartup(); }

}  // namespace

void SplashScreenVC::Awake() { Build(); }

void SplashScreenVC::Build() {
    auto& object = GetGameObject();
    RectTransform::Of(object).Set(AnchorPreset::StretchAll);
    m_canvasGroup = object.AddComponent<Engine::UI::CanvasGroup>();
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Background));
    // Swallows taps, so nothing under the splash can be pressed while it is up.
    object.AddComponent<Engine::UI::Button>();

    // Exactly where and as large as the menu's title, so while the splash fades over the
    // menu the two are seen as one.
    auto* title = GameObject::Create("Title", &object);
    auto& titleRect = RectTransform::Of(*title);
    titleRect.Set(AnchorPreset::StretchAll);
    titleRect.SetAnchorMin({0.0f, UI::Windows::MenuWindowView::TitleAnchorMin});
    titleRect.SetAnchorMax({1.0f, UI::Windows::MenuWindowView::TitleAnchorMax});
    titleRect.SetSizeDelta({0, 0});
    auto* label = title->AddComponent<Engine::UI::Label>();
    label->SetText("Quenda");
    label->SetFontSize(UI::Windows::MenuWindowView::TitleFontSize);
    label->SetBold(true);
    label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    label->SetRaycastTarget(false);
    title->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::TextPrimary));
    m_forDefault.push_back(title);

    // The advert look: a spinner of eight dots turning in steps of 45 degrees.
    auto* loader = GameObject::Create("Loader", &object);
    m_loaderImage = &RectTransform::Of(*loader);
    m_loaderImage->Set(AnchorPreset::Center, {64, 64});
    ::Tovera::UI::Views::AddSpinnerDots(*loader, Keys::Accent);
    _loaderObject = loader;
    m_forAds.push_back(loader);
    loader->SetActive(false);
}

void SplashScreenVC::StopAnimations() {
    if (_spinner) _spinner->Kill();
    _spinner.reset();
    if (_fade) _fade->Kill();
    _fade.reset();
}

// Fades from the present alpha, so a Show that interrupts a Hide at 0.3 goes on from 0.3 without a
// jump. The fade lasts FadeDuration whatever the distance. onComplete runs after the fade and any
// extra wait: for adverts 0.4 + 1.0 = 1.4 seconds.
void SplashScreenVC::FadeTo(float alpha, float extraWait, std::function<void()> onComplete) {
    auto& tweens = Engine::Runtime::Current().GetTweens();
    // The tween system holds these lambdas, so they keep a weak reference and do nothing once the
    // group is destroyed.
    Engine::WeakRef<Engine::UI::CanvasGroup> group(m_canvasGroup);
    auto fade = tweens.To<float>([group] { return group.Get() ? group.Get()->Alpha() : 0.0f; },
                                 [group](const float& a) {
                                     if (auto* g = group.Get()) g->SetAlpha(a);
                                 },
                                 alpha, FadeDuration);
    auto sequence = tweens.CreateSequence();
    sequence->Append(fade);
    if (extraWait > 0) sequence->AppendInterval(extraWait);
    sequence->AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    sequence->SetUpdate(true);
    _fade = sequence;
}

void SplashScreenVC::Show(bool forAds, bool animate, std::function<void()> onComplete) {
    // Taken before any fade, so CurrentShowDuration includes the fade-in.
    _showTime = RealNow();
    StopAnimations();
    for (auto* o : m_forDefault) o->SetActive(!forAds);
    for (auto* o : m_forAds) o->SetActive(forAds);
    auto& object = GetGameObject();
    if (!animate) {
        m_canvasGroup->SetAlpha(1.0f);
        object.SetActive(true);
        if (onComplete) onComplete();
        return;
    }
    object.SetActive(true);
    if (forAds) {
        // Each advert showing starts the spinner from the same angle, wherever the last one
        // stopped.
        m_loaderImage->SetLocalRotation(0.0f);
        Engine::WeakRef<Engine::GameObject> loaderObject(_loaderObject);
        _spinner = Engine::Runtime::Current().GetTweens().RepeatingTimer(
            SpinnerStepSeconds,
            [loaderObject] {
                if (!loaderObject.Get()) return;
                auto& l = Engine::UI::RectTransform::Of(*loaderObject.Get());
                // Eight steps of -45 degrees at 0.125 seconds each make one full turn per second.
                l.SetLocalRotation(l.LocalRotation() + SpinnerStepDegrees);
            },
            true);
    }
    FadeTo(1.0f, forAds ? AdsExtraWait : 0.0f, std::move(onComplete));
}

// The spinner group disappears at once and only the background, with the title if it was showing,
// fades. The object stays active until the fade ends, so it keeps swallowing taps and IsShown
// stays true until then.
void SplashScreenVC::Hide(bool animate, std::function<void()> onComplete) {
    StopAnimations();
    for (auto* o : m_forAds) o->SetActive(false);
    if (!animate) {
        GetGameObject().SetActive(false);
        // Alpha is left at 0, as after an animated Hide, so the next animated Show fades in from
        // nothing.
        m_canvasGroup->SetAlpha(0.0f);
        if (onComplete) onComplete();
        return;
    }
    Engine::WeakRef<Engine::GameObject> object(&GetGameObject());
    FadeTo(0.0f, 0.0f, [object, onComplete = std::move(onComplete)] {
        // Deactivated before the callback, so code run there already sees the splash as not shown.
        if (auto* o = object.Get()) o->SetActive(false);
        if (onComplete) onComplete();
    });
}

double SplashScreenVC::CurrentShowDuration() const { return RealNow() - _showTime; }

bool SplashScreenVC::IsShown() const { return GetGameObject().ActiveSelf(); }

float SplashScreenVC::Alpha() const { return m_canvasGroup->Alpha(); }

void SplashScreenVC::Dispose() {
    // Passing true completes the fade rather than just dropping it, which must happen while the
    // object still exists. The handles are reset afterwards, so OnDestroy finds nothing left to
    // kill.
    if (_fade) _fade->Kill(true);
    _fade.reset();
    if (_spinner) _spinner->Kill();
    _spinner.reset();
    GetGameObject().SetActive(false);
    GetGameObject().Destroy();
}

// Covers destruction without Dispose, for example together with the parent: the tweens are stopped
// so they do not run on for a destroyed splash.
void SplashScreenVC::OnDestroy() {
    if (_spinner) _spinner->Kill();
    if (_fade) _fade->Kill();
}

}  // namespace App
