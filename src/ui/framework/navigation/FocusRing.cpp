#include "ui/framework/navigation/FocusRing.h"

#include <string>

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"

namespace Tovera::UI {

namespace {

// Walks up from the topmost hit at the element's centre, so a hit on a child, such as a label on a
// button, still counts.
bool Reachable(Engine::GameObject& object) {
    auto* ui = Engine::UI::UiSystem::CurrentOrNull();
    auto* rect = Engine::UI::RectTransform::Find(object);
    if (!ui || !rect) return false;
    for (Engine::GameObject* o = ui->RaycastTop(ui->ScreenRectOf(*rect).Center()); o; o = o->Parent())
        if (o == &object) return true;
    return false;
}

}  // namespace

FocusRing& FocusRing::On(Engine::GameObject& object) {
    if (auto* ring = object.GetComponentInParent<FocusRing>(); ring && !ring->IsDestroyRequested()) return *ring;
    return *object.AddComponent<FocusRing>();
}

Engine::UI::Image* FocusRing::Ring() const {
    Engine::UI::Image* ring = _ring.Get();
    return ring && ring->GetGameObject().ActiveInHierarchy() ? ring : nullptr;
}

Engine::UI::Image* FocusRing::EnsureRing() {
    if (Engine::UI::Image* ring = _ring.Get(); ring && !ring->GetGameObject().IsDestroyRequested()) return ring;
    // Under the interface root, where its theme is found.
    auto* object = Engine::GameObject::Create("FocusRingShape", &GetGameObject());
    Engine::UI::RectTransform::Of(*object);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    image->SetOutlineWidth(Width);
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(::ColorThemes::ColorKeys::FocusRing));
    _ring = image;
    return image;
}

void FocusRing::Update() {
    const auto* events = Engine::EventSystem::CurrentOrNull();
    Engine::GameObject* target = events && events->FocusVisible() ? events->CurrentSelected() : nullptr;
    if (target && !Reachable(*target)) target = nullptr;
    Engine::UI::Image* ring = _ring.Get();
    if (!target) {
        // Parked on this object, so it does not go down with the element it framed.
        if (ring && ring->GetGameObject().Parent() != &GetGameObject()) ring->GetGameObject().SetParent(&GetGameObject());
        if (ring) ring->GetGameObject().SetActive(false);
        _target.Reset();
        return;
    }
    // The stretched anchors follow a resize of the same target by themselves; the corner radius is
    // read only when the ring attaches.
    if (_target.Get() == target && ring && ring->GetGameObject().ActiveSelf()) return;
    ring = EnsureRing();
    auto& object = ring->GetGameObject();
    object.SetParent(target);
    object.SetAsLastSibling();
    object.SetActive(true);
    auto& rect = Engine::UI::RectTransform::Of(object);
    rect.Set(Engine::UI::AnchorPreset::StretchAll);
    // Gap + Width is 6, so the ring reaches 6 units past each edge, and a corner radius of 8
    // becomes 14 to run parallel.
    rect.SetOffsetMin({-(Gap + Width), -(Gap + Width)});
    rect.SetOffsetMax({Gap + Width, Gap + Width});
    auto* shape = target->GetComponent<Engine::UI::Image>();
    ring->SetRadius((shape ? shape->Radius() : 0.0f) + Gap + Width);
    _target = target;
}

void FocusRing::OnDestroy() {
    // The ring may be parented to a focused element now, so destroying this object alone would
    // leave it behind.
    if (Engine::UI::Image* ring = _ring.Get()) ring->GetGameObject().Destroy();
}

}  // namespace Tovera::UI
