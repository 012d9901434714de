#include "ui/framework/popups/PopupTextFitter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Tovera::UI {

// Label and element are kept as plain pointers and must live as long as Fit is called.
void PopupTextFitter::AddWrapped(Engine::UI::Label& label, Engine::UI::LayoutElement& element, float width) {
    _wrapped.push_back({&label, &element, width, {}, false});
}

void PopupTextFitter::AddSingleLine(Engine::UI::Label& label, float fontSize) { _singleLine.push_back({&label, fontSize, {}}); }

void PopupTextFitter::SetButtonRow(Engine::UI::RectTransform& row, float spacing) {
    _row = &row;
    _rowSpacing = spacing;
}

std::vector<float> PopupTextFitter::ShareRow() {
    std::vector<SingleLine*> active;
    for (SingleLine& s : _singleLine)
        if (s.label->GetGameObject().ActiveInHierarchy()) active.push_back(&s);
    if (!_row || active.size() < 2) return {};
    const float width = _row->Size().x - _rowSpacing * static_cast<float>(active.size() - 1);
    if (width <= 0) return {};
    std::vector<float> needs;
    float total = 0, widest = 0;
    for (SingleLine* s : active) {
        s->label->SetFontSize(s->fontSize);
        needs.push_back(s->label->PreferredSize().x + 2 * ButtonTextPadding);
        total += needs.back();
        widest = std::max(widest, needs.back());
    }
    const float count = static_cast<float>(active.size());
    std::vector<float> rooms;
    for (std::size_t i = 0; i < active.size(); ++i) {
        float share = width / count;  // every label fits half
        if (widest > width / count && total <= width) share = needs[i] + (width - total) / count;
        else if (total > width) share = needs[i] * width / total;  // all shrink by one ratio
        auto* element = active[i]->label->GetGameObject().Parent()->GetComponent<Engine::UI::LayoutElement>();
        if (element) element->SetPreferredWidth(share);
        rooms.push_back(share - 2 * ButtonTextPadding);
    }
    return rooms;
}

void PopupTextFitter::Fit() {
    for (Wrapped& w : _wrapped) {
        if (w.fitted && w.fittedText == w.label->Text()) continue;
        w.element->SetPreferredHeight(w.label->Text().empty() ? 0.0f : w.label->PreferredSize(w.width).y);
        w.fittedText = w.label->Text();
        w.fitted = true;
    }
    // The buttons of one row share one size: the largest that fits every label.
    const float rowWidth = _row ? _row->Size().x : -1.0f;
    bool changed = rowWidth != _fittedRowWidth;
    int active = 0;
    for (const SingleLine& s : _singleLine) {
        if (!s.label->GetGameObject().ActiveInHierarchy()) continue;
        ++active;
        const float available = Engine::UI::RectTransform::Of(s.label->GetGameObject()).Size().x - 2 * ButtonTextPadding;
        if (available > 0 && (s.fittedText != s.label->Text() || (!_row && s.fittedWidth != available))) changed = true;
        if (s.fittedWidth < 0) changed = true;
    }
    if (!changed && active == _fittedActive) return;
    _fittedRowWidth = rowWidth;
    _fittedActive = active;
    const std::vector<float> rooms = ShareRow();
    float shared = -1.0f;
    std::size_t next = 0;
    for (SingleLine& s : _singleLine) {
        s.fittedWidth = -1.0f;
        if (!s.label->GetGameObject().ActiveInHierarchy()) continue;
        const float available = rooms.empty()
                                    ? Engine::UI::RectTransform::Of(s.label->GetGameObject()).Size().x - 2 * ButtonTextPadding
                                    : rooms[next++];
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
