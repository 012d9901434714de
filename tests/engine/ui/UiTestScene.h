#pragma once

// A fresh interface per test: a runtime with a manual clock, a UiSystem and an
// EventSystem, a screen of a chosen size and one root canvas at scale 1 (layout units
// are pixels, so expected rectangles read directly). Elements are made with Add().

#include <memory>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace EngineTest {

class UiTestScene {
public:
    explicit UiTestScene(int width = 400, int height = 800, float density = 1.0f) : ui(runtime), events(ui) {
        Engine::Screen::Set(width, height, density);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        ui.UpdateLayout();
    }
    ~UiTestScene() { Engine::Screen::Reset(); }

    // A child of parent (the canvas by default) with a rect of the preset and size.
    Engine::GameObject* Add(const std::string& name, Engine::UI::AnchorPreset preset, Engine::Vector2 size,
                            Engine::Vector2 position = {}, Engine::GameObject* parent = nullptr) {
        auto* o = Engine::GameObject::Create(name, parent ? parent : canvasObject);
        Engine::UI::RectTransform::Of(*o).Set(preset, size, position);
        return o;
    }

    // One frame: input flags cleared, components run, layout refreshed.
    void Frame(float dt = 1.0f / 60) {
        events.BeginFrame();
        runtime.Tick(dt);
        ui.UpdateLayout();
    }

    // A tap at a screen point (y down).
    void Tap(Engine::Vector2 p) {
        events.PointerDown(p);
        events.PointerUp(p);
    }

    Engine::Runtime runtime;
    Engine::UI::UiSystem ui;
    Engine::EventSystem events;
    Engine::GameObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace EngineTest
