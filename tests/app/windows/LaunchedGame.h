#pragma once

// The real game started by a test over a fresh data folder, as a returning player has it:
// consent given, the first start's tutorial, the tip tour and the what's-new popups seen
// (a test sets other preferences before Start), recording adverts and a fake device.
// Frames run on the hand-advanced clock; taps land at an element's centre and keys come
// as the platform reports them, each followed by 0.6 s for the windows to settle.

#include <filesystem>
#include <memory>
#include <string>

#include "app/ApplicationInitializer.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "services/ads/RecordingAdsController.h"
#include "services/native/FakeApplicationUtils.h"
#include "services/native/NativeUtil.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/navigation/UiRoot.h"

namespace AppWindowsTest {

class LaunchedGame {
protected:
    LaunchedGame() {
        prefs.SetGdprAccepted(true);
        prefs.SetIsNotFirstOpened(true);  // a returning player: no tutorial game
        prefs.SetTutorialTipShown(true);
        prefs.SetNewSettingsExplanationShown(true);
        prefs.SetHintsExplanationShown(true);
        prefs.SetHintsExplanation2Shown(true);
        prefs.SetDarkThemeExplanationShown(true);
    }
    ~LaunchedGame() { scene.reset(); }

    // Starts the game in a window of that size and runs 3 s of its start-up.
    void Start(int width = 400, int height = 800, float density = 1.0f) {
        scene = std::make_unique<EngineTest::UiTestScene>(width, height, density);
        App::StartupOptions options;
        options.dataFolder = folder;
        options.ads = &ads;
        options.preferences = store.get();
        options.native = &native;
        app = &App::ApplicationInitializer::Launch(scene->runtime, options);
        Advance(3.0f);
    }
    void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) scene->Frame(0.05f);
    }
    std::string TopId() const {
        auto top = app->uiManager()->CurrentWindow();
        return top ? top->WindowId() : "none";
    }
    template <class T>
    T* Find() const {
        return app->uiRoot()->GetGameObject().GetComponentInChildren<T>();
    }
    Engine::Vector2 ScreenPoint(Engine::GameObject& element) {
        scene->ui.UpdateLayout();
        const auto corners = Engine::UI::RectTransform::Of(element).GetWorldCorners();
        const Engine::Vector2 center = (corners[0] + corners[2]) * 0.5f;
        return {center.x, scene->ui.ScreenSize().y - center.y};
    }
    void TapOn(Engine::GameObject& element) {
        const auto point = ScreenPoint(element);
        scene->events.BeginFrame();
        scene->Tap(point);
        scene->runtime.Tick(1.0f / 60);
        Advance(0.6f);
    }
    void TapOn(Engine::Component& component) { TapOn(component.GetGameObject()); }
    void Press(Engine::Key key) {
        scene->events.BeginFrame();
        scene->events.KeyDown(key);
        scene->runtime.Tick(1.0f / 60);
        Advance(0.6f);
    }

    Tests::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    std::unique_ptr<Engine::PreferenceStore> store = std::make_unique<Engine::PreferenceStore>(folder / "prefs.json");
    // The game's keys as the test sets and reads them, over the store the game is handed.
    Data::PrefsStorageProvider_v1 storage{*store};
    Data::QuendaPrefsManager prefs{storage};
    Ads::RecordingAdsController ads;
    // The game's native bridges, with the recording application bridge.
    Tovera::NativeUtils::NativeUtil native{std::make_unique<QuendaTests::FakeApplicationUtils>()};
    QuendaTests::FakeApplicationUtils* application = static_cast<QuendaTests::FakeApplicationUtils*>(&native.Application());
    std::unique_ptr<EngineTest::UiTestScene> scene;
    App::ApplicationInitializer* app = nullptr;
};

}  // namespace AppWindowsTest
