#pragma once

// Reports a horizontal swipe over its element: swipeBegin when a drag starts, then the
// horizontal distance (in the element's local units) from the press to the pointer on
// every drag step (drag) and at the release (released). The statistics window turns
// pages with it.
//
//     auto* swipe = page->AddComponent<Tovera::UI::HorizontalSwipeController>();
//     Engine::Subscription onSwipe = swipe->released.Subscribe([](float dx) { if (dx < -80) NextPage(); });

#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace Tovera::UI {

class HorizontalSwipeController : public Engine::Component,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IDragHandler,
                                  public Engine::IEndDragHandler {
public:
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::Event<> swipeBegin;
    Engine::Event<float> drag;
    Engine::Event<float> released;

protected:
    void Awake() override;

private:
    float Distance(const Engine::PointerEventData& eventData) const;
};

}  // namespace Tovera::UI
