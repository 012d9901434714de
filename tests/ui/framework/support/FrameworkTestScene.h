#pragma once

// A fresh window framework per test: the engine's test interface (manual clock, screen,
// root canvas) with a UiRoot on the canvas, a UiManager over it and test windows that
// record every hook into one log ("W1.BeforeShow", "W1.view.OnSubscribe"). The full
// windows slide with the real DefaultWindowAnimation, so their animations finish when
// the test advances the clock (Frame / Advance).

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/navigation/UiRoot.h"
#include "ui/framework/popups/ExitPopupWindowView.h"
#include "ui/framework/popups/GenericPopupWindowView.h"
#include "ui/framework/popups/StatisticsResetPopupView.h"
#include "ui/framework/windows/AWindowController.h"
#include "ui/framework/windows/AWindowView.h"
#include "ui/framework/windows/DefaultWindowAnimation.h"

namespace FrameworkTest {

using Log = std::vector<std::string>;

// The log the test windows write to; the scene points it at its own.
inline Log*& CurrentLog() {
    static Log* log = nullptr;
    return log;
}

inline void Note(const std::string& line) {
    if (CurrentLog()) CurrentLog()->push_back(line);
}

// A full-screen view: a frame that slides over a backdrop, animated by the default
// window animation unless built without one.
template <int N>
class TestView : public Tovera::UI::WindowBase::AWindowView {
public:
    static std::string Tag() { return "W" + std::to_string(N); }

    Tovera::UI::WindowBase::DefaultWindowAnimation* animation = nullptr;
    Engine::UI::RectTransform* frame = nullptr;
    Engine::UI::Image* backdrop = nullptr;

protected:
    void Awake() override {
        auto& object = GetGameObject();
        auto* backdropObject = Engine::GameObject::Create("Backdrop", &object);
        Engine::UI::RectTransform::Of(*backdropObject).Set(Engine::UI::AnchorPreset::StretchAll);
        backdrop = backdropObject->AddComponent<Engine::UI::Image>();
        auto* frameObject = Engine::GameObject::Create("Frame", &object);
        frame = &Engine::UI::RectTransform::Of(*frameObject);
        frame->Set(Engine::UI::AnchorPreset::StretchAll);
        frameObject->AddComponent<Engine::UI::Image>();
        if (N < 100) {
            animation = object.AddComponent<Tovera::UI::WindowBase::DefaultWindowAnimation>();
            animation->m_canvas = object.GetComponent<Engine::UI::Canvas>();
            animation->m_frame = frame;
            animation->m_backingBackground = backdrop;
        }
    }
    void OnInitialized() override { Note(Tag() + ".view.OnInitialized"); }
    void OnSubscribe() override { Note(Tag() + ".view.OnSubscribe"); }
    void OnUnSubscribe() override { Note(Tag() + ".view.OnUnSubscribe"); }
};

template <int N>
class TestWindow : public Tovera::UI::WindowBase::AWindowController<TestView<N>> {
    using Base = Tovera::UI::WindowBase::AWindowController<TestView<N>>;

public:
    TestWindow() { Note(Tag() + ".constructed"); }
    static std::string Tag() { return TestView<N>::Tag(); }

    std::string WindowId() const override { return "window_" + std::to_string(N); }
    void OnOpened() override { Note(Tag() + ".OnOpened"); }
    void Dispose() override {
        Note(Tag() + ".Dispose");
        disposed = true;
    }
    void BeforeShow() override { Note(Tag() + ".BeforeShow"); }
    void Show(bool push, bool animation, typename Base::Callback finished) override {
        Note(Tag() + ".Show(" + (push ? "t" : "f") + "," + (animation ? "anim" : "now") + ")");
        Base::Show(push, animation, [finished] {
            if (finished) finished();
        });
    }
    void Close(bool pop, bool animation, typename Base::Callback finished) override {
        Note(Tag() + ".Close(" + (pop ? "t" : "f") + "," + (animation ? "anim" : "now") + ")");
        Base::Close(pop, animation, [finished] {
            if (finished) finished();
        });
    }

    bool subscribed = false;
    bool disposed = false;
    int escapes = 0;
    TestView<N>* View() const { return this->view(); }

protected:
    void OnInitialize() override { Note(Tag() + ".OnInitialize"); }
    void OnSubscribe() override {
        subscribed = true;
        Note(Tag() + ".OnSubscribe");
    }
    void OnUnSubscribe() override {
        subscribed = false;
        Note(Tag() + ".OnUnSubscribe");
    }
    void OnEscape() override {
        ++escapes;
        Note(Tag() + ".OnEscape");
        Base::OnEscape();
    }
};

// A window whose class is derived from a test window, for closing by exact type.
class DerivedWindow : public TestWindow<3> {};

class FrameworkTestScene {
public:
    FrameworkTestScene() {
        CurrentLog() = &log;
        root = scene.canvasObject->AddComponent<Tovera::UI::UiRoot>();
        settings.Add<TestView<1>>("View1");
        settings.Add<TestView<2>>("View2");
        settings.Add<TestView<3>>("View3");
        settings.Add<TestView<100>>("StillView");
        settings.Add<Tovera::UI::GenericPopupWindowView>("GenericPopup");
        settings.Add<Tovera::UI::ExitPopupWindowView>("ExitPopup");
        settings.Add<Tovera::UI::StatisticsResetPopupView>("StatisticsResetPopup");
        ui = std::make_unique<Tovera::UI::UiManager>(*root, settings);
        scene.Frame();
    }
    ~FrameworkTestScene() {
        ui.reset();
        CurrentLog() = nullptr;
    }

    // The log since the last call.
    Log Take() {
        Log taken;
        taken.swap(log);
        return taken;
    }
    // Frames of 0.1 s until seconds have passed.
    void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) scene.Frame(0.1f);
    }
    // A tap at the centre of an element, through the event system.
    void TapOn(Engine::GameObject& element) {
        scene.ui.UpdateLayout();
        const auto corners = Engine::UI::RectTransform::Of(element).GetWorldCorners();
        const Engine::Vector2 center = (corners[0] + corners[2]) * 0.5f;
        const Engine::Vector2 screen{center.x, scene.ui.ScreenSize().y - center.y};
        scene.events.BeginFrame();
        scene.Tap(screen);
        scene.runtime.Tick(1.0f / 60);
    }
    void PressBack() {
        scene.events.BeginFrame();
        scene.events.KeyDown(Engine::Key::Escape);
        scene.runtime.Tick(1.0f / 60);
        scene.ui.UpdateLayout();
    }

    Log log;
    EngineTest::UiTestScene scene;
    Tovera::UI::UiRoot* root = nullptr;
    Tovera::UI::UiManagerSettings settings;
    std::unique_ptr<Tovera::UI::UiManager> ui;
};

}  // namespace FrameworkTest
