#include "screens/statistics/StatisticsPageStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace UI::Windows {

void StatisticsPageStrip::Add(Engine::UI::RectTransform& page) {
    auto* group = page.Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = page.Owner().AddComponent<Engine::UI::CanvasGroup>();
    _pages.push_back({&page, group});
}

void StatisticsPageStrip::SetPosition(float pages) {
    _position = pages;
    Apply();
}

float StatisticsPageStrip::PageWidth() const { return Engine::UI::RectTransform::Of(GetGameObject()).Size().x; }

float StatisticsPageStrip::PageX(int index) const { return (static_cast<float>(index) - _position) * PageWidth(); }

void StatisticsPageStrip::Apply() {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        const int index = static_cast<int>(i);
        _pages[i].rect->SetAnchoredPosition({PageX(index), 0});
        const float away = std::fabs(static_cast<float>(index) - _position);
        _pages[i].group->SetAlpha(std::clamp(1.0f - away, 0.0f, 1.0f));
    }
}

}  // namespace UI::Windows
