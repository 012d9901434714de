/*
 * Turns the safe area from screen pixels into anchor fractions of the screen size.
 */
#include "engine/ui/demo/SafeAreaPanel.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void SafeAreaPanel::Apply() {
    Vector2 screen = Screen::Size();
    // Without a size the divisions below have no meaning, so the anchors stay.
    if (screen.x <= 0 || screen.y <= 0) return;
    Rect safe = Screen::SafeArea();
    RectTransform& rt = RectTransform::Of(GetGameObject());
    rt.SetAnchors({safe.x / screen.x, safe.y / screen.y}, {safe.XMax() / screen.x, safe.YMax() / screen.y});
    rt.SetSizeDelta({});
    rt.SetAnchoredPosition({});
}

}  // namespace Engine::UI
