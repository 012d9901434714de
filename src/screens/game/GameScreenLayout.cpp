#include "screens/game/GameScreenLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/field/FieldView.h"
#include "screens/game/StatusBarView.h"

namespace UI::Windows {

namespace {

using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

float CellFor(Engine::Vector2 area, int columns, int rows) {
    return std::max(0.0f, std::min(area.x / static_cast<float>(columns), area.y / static_cast<float>(rows)));
}

}  // namespace

void GameScreenLayout::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::LayoutVersion::Bump();
}

void GameScreenLayout::SetFieldShape(int columns, int rows) {
    _columns = std::max(columns, 1);
    _rows = std::max(rows, 1);
    Engine::LayoutVersion::Bump();
}

Engine::Vector2 GameScreenLayout::FieldArea(Arrangement arrangement, Engine::Vector2 screen) {
    if (arrangement == Arrangement::Sides)
        return {screen.x - 2 * (SideWidth + FieldMargin), screen.y - BannerHeight - 2 * FieldMargin};
    return {screen.x - 2 * FieldMargin,
            screen.y - TopBarHeight - StatusBarHeight - BottomBarHeight - BannerHeight - 2 * FieldMargin};
}

GameScreenLayout::Arrangement GameScreenLayout::Choose(Engine::Vector2 screen, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const float stacked = CellFor(FieldArea(Arrangement::Stacked, screen), columns, rows);
    const float sides = CellFor(FieldArea(Arrangement::Sides, screen), columns, rows);
    return sides > stacked ? Arrangement::Sides : Arrangement::Stacked;
}

void GameScreenLayout::SetTopReserve(float height) {
    if (height == _topReserve) return;
    _topReserve = height;
    Engine::LayoutVersion::Bump();
    _arranged = false;
}

void GameScreenLayout::Apply() {
    const Engine::Vector2 screen = RectTransform::Of(GetGameObject()).Size();
    const Arrangement arrangement = _topReserve > 0 ? Arrangement::Stacked : Choose(screen, _columns, _rows);
    if (!_arranged || arrangement != _arrangement) Arrange(arrangement);
    if (!_parts.fieldLayout || !_parts.field) return;
    const Engine::Vector2 area = _parts.fieldLayout->Size();
    const float cell = CellFor(area, _columns, _rows);
    const Engine::Vector2 size{cell * static_cast<float>(_columns), cell * static_cast<float>(_rows)};
    // The field view shrinks the size to whole cells; handing it the size instead of
    // writing it first keeps a pass that changes nothing from moving the field twice.
    if (!_parts.fieldView || &RectTransform::Of(_parts.fieldView->GetGameObject()) != _parts.field) {
        _parts.field->Set(AnchorPreset::Center, size);
        if (_parts.fieldView) _parts.fieldView->FitCells();
        return;
    }
    _parts.field->Set(AnchorPreset::Center, _parts.field->SizeDelta());
    _parts.fieldView->FitCells(size);
}

void GameScreenLayout::Arrange(Arrangement arrangement) {
    _arrangement = arrangement;
    _arranged = true;
    if (_parts.topBar) {
        _parts.topBar->Set(AnchorPreset::TopStretch, {0, TopBarHeight});
        _parts.topBar->SetPivot({0.5f, 1.0f});
    }
    if (_parts.bottomBar) {
        _parts.bottomBar->Set(AnchorPreset::BottomStretch, {0, BottomBarHeight}, {0, BannerHeight});
        _parts.bottomBar->SetPivot({0.5f, 0.0f});
    }
    PlaceStatusBar(arrangement);
    if (auto* reason = _parts.hintReason) {
        if (arrangement == Arrangement::Sides) {
            reason->Set(AnchorPreset::TopLeft, {SideWidth, 4 * StatusRowHeight},
                        {FieldMargin, -(TopBarHeight + FieldMargin + 3 * StatusRowHeight)});
            reason->SetPivot({0.0f, 1.0f});
        } else {
            reason->Set(AnchorPreset::BottomStretch, {0, BottomBarHeight}, {0, BannerHeight});
            reason->SetPivot({0.5f, 0.0f});
            reason->SetOffsetMin({BottomButtonsLeft, BannerHeight + ReasonMargin});
            reason->SetOffsetMax({-BottomButtonsRight, BannerHeight + BottomBarHeight - ReasonMargin});
        }
    }
    if (auto* layout = _parts.fieldLayout) {
        layout->Set(AnchorPreset::StretchAll);
        if (arrangement == Arrangement::Sides) {
            layout->SetOffsetMin({SideWidth + FieldMargin, BannerHeight + FieldMargin});
            layout->SetOffsetMax({-(SideWidth + FieldMargin), -FieldMargin});
        } else {
            layout->SetOffsetMin({FieldMargin, BannerHeight + BottomBarHeight + FieldMargin});
            layout->SetOffsetMax(
                {-FieldMargin, -(TopBarHeight + (_topReserve > 0 ? _topReserve : StatusBarHeight) + FieldMargin)});
        }
    }
}

void GameScreenLayout::PlaceStatusBar(Arrangement arrangement) {
    if (!_parts.statusBar) return;
    auto& bar = RectTransform::Of(_parts.statusBar->GetGameObject());
    Engine::UI::Label* labels[] = {_parts.statusBar->m_difficultyText, _parts.statusBar->m_timePlayedText,
                                   _parts.statusBar->m_clicksText};
    if (arrangement == Arrangement::Sides) {
        // A column of rows under the back button.
        bar.Set(AnchorPreset::TopLeft, {SideWidth, 3 * StatusRowHeight}, {FieldMargin, -(TopBarHeight + FieldMargin / 2)});
        bar.SetPivot({0.0f, 1.0f});
        for (int row = 0; row < 3; ++row) {
            if (!labels[row]) continue;
            auto& rect = RectTransform::Of(labels[row]->GetGameObject());
            rect.SetAnchors({0.0f, 1.0f - (row + 1) / 3.0f}, {1.0f, 1.0f - row / 3.0f});
            rect.SetSizeDelta({0, 0});
            rect.SetAnchoredPosition({0, 0});
            labels[row]->SetAlignment(Engine::UI::Alignment::MiddleLeft);
        }
        return;
    }
    bar.Set(AnchorPreset::TopStretch, {-2 * FieldMargin, StatusBarHeight}, {0, -TopBarHeight});
    bar.SetPivot({0.5f, 1.0f});
    const Engine::UI::Alignment alignments[] = {Engine::UI::Alignment::MiddleLeft, Engine::UI::Alignment::MiddleCenter,
                                                Engine::UI::Alignment::MiddleRight};
    for (int column = 0; column < 3; ++column) {
        if (!labels[column]) continue;
        auto& rect = RectTransform::Of(labels[column]->GetGameObject());
        rect.SetAnchors({column / 3.0f, 0.0f}, {(column + 1) / 3.0f, 1.0f});
        rect.SetSizeDelta({-16, 0});
        rect.SetAnchoredPosition({0, 0});
        labels[column]->SetAlignment(alignments[column]);
    }
}

}  // namespace UI::Windows
