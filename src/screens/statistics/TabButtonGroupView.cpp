#include "screens/statistics/TabButtonGroupView.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/PopupTextFitter.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float Inset = 4.0f;

}  // namespace

TabButtonGroupView* TabButtonGroupView::Create(GameObject& parent, int count) {
    auto* bar = GameObject::Create("Tabs", &parent);
    RectTransform::Of(*bar).Set(AnchorPreset::StretchAll);
    auto* view = bar->AddComponent<TabButtonGroupView>();

    auto* highlight = GameObject::Create("Highlight", bar);
    view->m_backingBackground = &RectTransform::Of(*highlight);
    view->m_backingBackground->SetAnchorMin({0, 0});
    view->m_backingBackground->SetAnchorMax({0, 1});
    view->m_backingBackground->SetPivot({0, 0.5f});
    view->m_backingBackground->SetSizeDelta({0, -2 * Inset});
    auto* image = highlight->AddComponent<Engine::UI::Image>();
    image->SetRadius(12);
    image->SetRaycastTarget(false);
    highlight->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::TabHighlight));

    // The tabs' labels share one size, smaller where a long name (Russian) would fill its tab.
    auto* fitter = bar->AddComponent<Tovera::UI::PopupTextFitter>();
    view->m_buttonContainer = GameObject::Create("Buttons", bar);
    RectTransform::Of(*view->m_buttonContainer).Set(AnchorPreset::StretchAll);
    for (int i = 0; i < count; ++i) {
        auto* tab = GameObject::Create("Tab" + std::to_string(i), view->m_buttonContainer);
        // Equal shares of the bar, whatever the labels' lengths.
        auto& tabRect = RectTransform::Of(*tab);
        tabRect.Set(AnchorPreset::StretchAll);
        tabRect.SetAnchorMin({static_cast<float>(i) / static_cast<float>(count), 0});
        tabRect.SetAnchorMax({static_cast<float>(i + 1) / static_cast<float>(count), 1});
        tabRect.SetSizeDelta({0, 0});
        // A clear target so the whole tab takes the tap.
        tab->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
        auto* button = tab->AddComponent<Engine::UI::Button>();
        auto* label = Tovera::UI::Views::AddThemedLabel(*tab, "Label", {.size = 16, .bold = true, .colorKey = Keys::TabText});
        fitter->AddSingleLine(*label, label->FontSize());
        view->_buttons.push_back(button);
        view->_labels.push_back(label);
        view->_clicks.push_back(button->OnClick.Subscribe([view, button] { view->OnClick(button); }));
    }
    view->PaintLabels();
    return view;
}

float TabButtonGroupView::TabWidth() const {
    if (_buttons.empty()) return 0;
    return RectTransform::Of(GetGameObject()).Size().x / static_cast<float>(_buttons.size());
}

float TabButtonGroupView::HighlightX() const { return TabWidth() * _highlightAt + Inset; }

void TabButtonGroupView::PlaceHighlight(float at) {
    _highlightAt = at;
    const float count = static_cast<float>(std::max<std::size_t>(_buttons.size(), 1));
    auto* highlight = m_backingBackground;
    highlight->SetAnchorMin({at / count, highlight->AnchorMin().y});
    highlight->SetAnchorMax({(at + 1) / count, highlight->AnchorMax().y});
    highlight->SetPivot({0.5f, 0.5f});
    highlight->SetSizeDelta({-2 * Inset, highlight->SizeDelta().y});
    highlight->SetAnchoredPosition({0, highlight->AnchoredPosition().y});
}

void TabButtonGroupView::Start() { SetCurrentActiveButton(_currentActiveButtonIndex, false, true); }

void TabButtonGroupView::OnClick(Engine::UI::Button* button) {
    auto at = std::find(_buttons.begin(), _buttons.end(), button);
    if (at == _buttons.end()) return;
    const int index = static_cast<int>(at - _buttons.begin());
    if (index != _currentActiveButtonIndex) SetCurrentActiveButton(index, true, false);
}

void TabButtonGroupView::PaintLabels() {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        if (auto* themed = _labels[i]->GetGameObject().GetComponent<ColorThemes::ThemedGraphic>())
            themed->SetKey(std::string(static_cast<int>(i) == _currentActiveButtonIndex ? Keys::TabTextActive : Keys::TabText));
        _buttons[i]->SetInteractable(static_cast<int>(i) != _currentActiveButtonIndex);
    }
}

void TabButtonGroupView::SetCurrentActiveButton(int index, bool animate, bool silently) {
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
    if (!silently) buttonClick.Raise(index);
    _currentActiveButtonIndex = index;
    PaintLabels();
    StopAnim(false);
    const float target = static_cast<float>(index);
    if (!animate || animationSpeed <= 0) {
        PlaceHighlight(target);
        return;
    }
    _anim = GetRuntime().GetTweens().To<float>([this] { return _highlightAt; }, [this](const float& at) { PlaceHighlight(at); },
                                               target, animationSpeed);
    _anim->SetEase(Engine::Ease::OutCubic).SetLink(&GetGameObject());
}

void TabButtonGroupView::StopAnim(bool complete) {
    if (_anim) _anim->Kill(complete);
    _anim.reset();
}

void TabButtonGroupView::OnDestroy() { StopAnim(false); }

}  // namespace UI::Windows
