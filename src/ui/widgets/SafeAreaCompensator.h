#pragma once

// Stretches a full-screen element back over the unsafe screen insets that its parent
// (fitted to the safe area) leaves out: over the top inset (at least the status bar's
// height when IncludeStatusBar) and over the bottom inset. It follows every change of
// the safe area. The element must be stretched over its parent (anchors 0,0 to 1,1);
// otherwise an error is logged and nothing changes. The status bar and the screen's
// density come from the native bridges in the interface root's ServiceScope; without
// them there is no bar and the density is 1.
//
//     auto* back = panel->AddComponent<Tovera::UI::SafeAreaCompensator>();
//     back->SetCompensation(/*top*/ true, /*statusBar*/ true, /*bottom*/ true);

#include "engine/core/Subscription.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace Tovera::UI {

class SafeAreaCompensator : public Engine::Component {
public:
    void SetCompensation(bool top, bool includeStatusBar, bool bottom);
    bool CompensateTop() const { return m_compensateTop; }
    bool IncludeStatusBar() const { return m_includeStatusBar; }
    bool CompensateBottom() const { return m_compensateBottom; }

    // Applies one safe area (screen pixels, origin at the bottom-left).
    void ApplySafeArea(Engine::Rect safeArea);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_compensateTop = false;
    bool m_includeStatusBar = true;
    bool m_compensateBottom = false;
    Engine::Subscription _safeAreaChanged;
    // The screen's density, asked of the native bridges in the interface root's scope at
    // the start (1 without them).
    float _density = -1.0f;
};

}  // namespace Tovera::UI
