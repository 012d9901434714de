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

namespace App {

namespace {
using Engine::GameObject;
using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;
namespace Keys = ::ColorThemes::ColorKeys;
}  // namespace

void LoadingScreenVc::Awake() {
    auto& object = GetGameObject();
    RectTransform::Of(object).Set(AnchorPreset::StretchAll);
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<Tovera::ColorThemes::ThemedGraphic>(std::string(Keys::Backdrop));
    // Takes every tap while shown.
    object.AddComponent<Engine::UI::Button>();
    _icon = GameObject::Create("Icon", &object);
    RectTransform::Of(*_icon).Set(AnchorPreset::Center, {64, 64});
    for (int i = 0; i < 8; ++i) {
        auto* dot = GameObject::Create("Dot", _icon);
        auto& rect = RectTransform::Of(*dot);
        rect.Set(AnchorPreset::Center, {10, 10});
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        rect.SetAnchoredPosition({24.0f * std::cos(angle), 24.0f * std::sin(angle)});
        auto* image = dot->AddComponent<Engine::UI::Image>();
        image->SetRadius(5);
        image->SetRaycastTarget(false);
        dot->AddComponent<Tovera::ColorThemes::ThemedGraphic>(std::string(Keys::Accent));
    }
    object.SetActive(false);
}

void LoadingScreenVc::KillSpinner() {
    if (_spinner) _spinner->Kill();
    _spinner.reset();
}

void LoadingScreenVc::Show() {
    GetGameObject().SetActive(true);
    KillSpinner();
    RectTransform::Of(*_icon).SetLocalRotation(0.0f);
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
