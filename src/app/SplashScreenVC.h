#pragma once

// The launch splash: a full-screen cover in the background colour with the game's name,
// shown at once when start-up begins and faded out once the menu is up; before an
// interstitial it comes back in its advert look, with a spinner. It builds its own
// tree on its object (put that object on top of the window canvas).
//
//     auto* splash = GameObject::Create("Splash", canvas)->AddComponent<App::SplashScreenVC>();
//     splash->Show(false, false);              // start-up: at once, default look
//     splash->Hide(true, [] { ... });          // 0.4 s fade
//
// CurrentShowDuration is the real time since the last Show.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "services/ads/ISplashScreen.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace App {

class SplashScreenVC final : public Engine::Component, public Ads::ISplashScreen {
public:
    static constexpr float FadeDuration = 0.4f;
    static constexpr float AdsExtraWait = 1.0f;
    static constexpr float SpinnerStepSeconds = 0.125f;
    static constexpr float SpinnerStepDegrees = -45.0f;

    void Show(bool forAds, bool animate = true, std::function<void()> onComplete = {}) override;
    void Hide(bool animate = true, std::function<void()> onComplete = {}) override;
    // Seconds of real time since the last Show.
    double CurrentShowDuration() const;
    // Completes the fade, then takes the splash down for good.
    void Dispose();

    bool IsShown() const;
    float Alpha() const;

    Engine::UI::CanvasGroup* m_canvasGroup = nullptr;
    Engine::UI::RectTransform* m_loaderImage = nullptr;
    std::vector<Engine::GameObject*> m_forDefault;
    std::vector<Engine::GameObject*> m_forAds;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void StopAnimations();
    void FadeTo(float alpha, float extraWait, std::function<void()> onComplete);

    Engine::TweenPtr _fade;
    Engine::TweenPtr _spinner;
    double _showTime = 0.0;
    Engine::GameObject* _loaderObject = nullptr;
};

}  // namespace App
