/*
 * Turns drag callbacks into events, measuring each distance afresh from the press point instead of
 * summing steps.
 */
#include "ui/widgets/HorizontalSwipeController.h"

#include "engine/ui/RectTransform.h"

namespace Tovera::UI {

void HorizontalSwipeController::Awake() { Engine::UI::RectTransform::Of(GetGameObject()); }

float HorizontalSwipeController::Distance(const Engine::PointerEventData& eventData) const {
    const auto& rect = Engine::UI::RectTransform::Of(GetGameObject());
    // Both points go through the rectangle's current transform, so a page that moves along with
    // the drag does not alter the result. At double scale, 100 units of pointer travel give 50; a
    // move to the left is negative.
    const Engine::Vector2 press = rect.InverseTransformPoint(eventData.pressPosition);
    const Engine::Vector2 now = rect.InverseTransformPoint(eventData.position);
    return now.x - press.x;
}

void HorizontalSwipeController::OnBeginDrag(Engine::PointerEventData&) { swipeBegin.Raise(); }

void HorizontalSwipeController::OnDrag(Engine::PointerEventData& eventData) { drag.Raise(Distance(eventData)); }

void HorizontalSwipeController::OnEndDrag(Engine::PointerEventData& eventData) { released.Raise(Distance(eventData)); }

}  // namespace Tovera::UI
