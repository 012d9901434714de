#include "ui/framework/popups/PopupTextFitter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Tovera::UI {

void PopupTextFitter::AddWrapped(Engine::UI::Label& label, Engine::UI::LayoutElement& element, float width) {
    _wrapped.push_back({&label, &element, width, {}, false});
}

void PopupTextFitter::AddSingleLine(Engine::UI::Label& label, float fontSize) { _singleLine.push_back({&label, fontSize, {}}); }

void PopupTextFitter::Fit() {
    for (Wrapped& w : _wrapped) {
        if (w.fitted && w.fittedText == w.label->Text()) continue;
        w.element->SetPreferredHeight(w.label->Text().empty() ? 0.0f : w.label->PreferredSize(w.width).y);
        w.fittedText = w.label->Text();
        w.fitted = true;
    }
    // The buttons of one row share one size: the largest that fits every label.
    bool changed = false;
    for (const SingleLine& s : _singleLine) {
        if (!s.label->GetGameObject().ActiveInHierarchy()) continue;
        const float available = Engine::UI::RectTransform::Of(s.label->GetGameObject()).Size().x - 2 * ButtonTextPadding;
        if (available > 0 && (s.fittedText != s.label->Text() || s.fittedWidth != available)) changed = true;
    }
    if (!changed) return;
    float shared = -1.0f;
    for (SingleLine& s : _singleLine) {
        s.fittedWidth = -1.0f;
        if (!s.label->GetGameObject().ActiveInHierarchy()) continue;
        const float available = Engine::UI::RectTransform::Of(s.label->GetGameObject()).Size().x - 2 * ButtonTextPadding;
        if (available <= 0) continue;
        s.label->SetFontSize(s.fontSize);
        float size = s.fontSize;
        const float needed = s.label->PreferredSize().x;
        if (needed > available) size = std::max(MinimumButtonFontSize, s.fontSize * available / needed);
        shared = shared < 0 ? size : std::min(shared, size);
        s.fittedText = s.label->Text();
        s.fittedWidth = available;
    }
    if (shared < 0) return;
    for (SingleLine& s : _singleLine)
        if (s.fittedWidth > 0) s.label->SetFontSize(shared);
}

}  // namespace Tovera::UI
