#include "app/LoadingScreenVc.h"

#include <cmath>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace App {

namespace {
using namespace ::Tovera::UI::Views::Names;
}  // namespace

void LoadingScreenVc::Awake() {
    auto& object = GetGameObject();
    RectTransform::Of(object).Set(AnchorPreset::StretchAll);
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Backdrop));
    // Takes every tap while shown.
    object.AddComponent<Engine::UI::Button>();
    // A card under the spinner, so it never sits over the text of the window beneath.
    auto& card = ::Tovera::UI::Views::AddThemedImage(object, "Card", Keys::Surface, 16)->GetGameObject();
    RectTransform::Of(card).Set(AnchorPreset::Center, {112, 112});
    _icon = GameObject::Create("Icon", &object);
    RectTransform::Of(*_icon).Set(AnchorPreset::Center, {64, 64});
    ::Tovera::UI::Views::AddSpinnerDots(*_icon, Keys::Accent);
    object.SetActive(false);
}

void LoadingScreenVc::KillSpinner() {
    if (_spinner) _spinner->Kill();
    _spinner.reset();
}

void LoadingScreenVc::Show() {
    GetGameObject().SetActive(true);
    // Without this, a second Show would leave two timers turning the same icon, at twice the
    // speed.
    KillSpinner();
    RectTransform::Of(*_icon).SetLocalRotation(0.0f);
    // The timer holds a weak reference because the icon may be destroyed before its next step.
    Engine::WeakRef<GameObject> icon(_icon);
    _spinner = Engine::Runtime::Current().GetTweens().RepeatingTimer(
        SpinnerStepSeconds,
        [icon] {
            if (!icon.Get()) return;
            auto& rect = RectTransform::Of(*icon.Get());
            rect.SetLocalRotation(rect.LocalRotation() + SpinnerStepDegrees);
        },
        true);
}

void LoadingScreenVc::Close() {
    KillSpinner();
    GetGameObject().SetActive(false);
}

bool LoadingScreenVc::IsShown() const { return GetGameObject().ActiveSelf(); }

float LoadingScreenVc::IconRotation() const { return RectTransform::Of(*_icon).LocalRotation(); }

void LoadingScreenVc::OnDestroy() { KillSpinner(); }

}  // namespace App
