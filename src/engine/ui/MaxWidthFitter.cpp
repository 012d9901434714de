#include "engine/ui/MaxWidthFitter.h"
#include "engine/scene/LayoutVersion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void MaxWidthFitter::Set(float maxWidth, float margin) {
    if (!(maxWidth > 0)) throw ArgumentOutOfRangeException("maxWidth", "A column needs a positive maximum width.");
    if (!(margin >= 0) || !std::isfinite(margin)) throw ArgumentOutOfRangeException("margin", "A margin cannot be negative.");
    _maxWidth = maxWidth;
    LayoutVersion::Bump();
    _margin = margin;
}

void MaxWidthFitter::Apply() {
    RectTransform& rt = RectTransform::Of(GetGameObject());
    RectTransform* parent = rt.ParentRect();
    const float parentWidth = parent ? parent->Size().x : 0.0f;
    const float width = std::max(0.0f, std::min(parentWidth - 2 * _margin, _maxWidth));
    rt.SetAnchorMin({0.0f, rt.AnchorMin().y});
    rt.SetAnchorMax({1.0f, rt.AnchorMax().y});
    rt.SetPivot({0.5f, rt.Pivot().y});
    // The anchors span the parent, so the delta is the difference: a parent 1000 wide and a
    // maximum of 480 give -520.
    rt.SetSizeDelta({width - parentWidth, rt.SizeDelta().y});
    rt.SetAnchoredPosition({0.0f, rt.AnchoredPosition().y});
}

}  // namespace Engine::UI
