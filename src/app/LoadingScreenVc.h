#pragma once

// A full-screen blocker with a spinning loading icon, shown while an advert is asked
// for so the player cannot act under it. It builds its own tree on its object (put that
// object over the windows); it starts hidden.
//
//     auto* loading = GameObject::Create("Loading", canvas)->AddComponent<App::LoadingScreenVc>();
//     loading->Show();   // spins: 45 degrees every 0.125 s, one turn a second
//     loading->Close();

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "services/ads/ILoadingScreen.h"

namespace Engine {
class GameObject;
}

namespace App {

class LoadingScreenVc final : public Engine::Component, public Ads::ILoadingScreen {
public:
    static constexpr float SpinnerStepSeconds = 0.125f;
    static constexpr float SpinnerStepDegrees = -45.0f;

    void Show() override;
    void Close() override;

    bool IsShown() const;
    float IconRotation() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillSpinner();

    Engine::GameObject* _icon = nullptr;
    Engine::TweenPtr _spinner;
};

}  // namespace App
