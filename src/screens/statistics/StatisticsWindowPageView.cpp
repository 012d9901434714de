#include "screens/statistics/StatisticsWindowPageView.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float RowHeight = 52.0f;

// One row: the caption on the left, the value on the right, a separator under it.
void AddRow(GameObject& column, const char* name, Engine::UI::Label*& caption, Engine::UI::Label*& value) {
    auto* row = GameObject::Create(name, &column);
    RectTransform::Of(*row);
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight);
    auto* captionObject = GameObject::Create("Caption", row);
    auto& captionRect = RectTransform::Of(*captionObject);
    captionRect.Set(AnchorPreset::StretchAll);
    captionRect.SetOffsetMax({-110, 0});
    caption = Views::AddThemedLabel(*captionObject, "Label", {.size = 18, .bold = false, .colorKey = Keys::TextSecondary});
    caption->SetAlignment(Engine::UI::Alignment::MiddleLeft);
    auto* valueObject = GameObject::Create("Value", row);
    RectTransform::Of(*valueObject).Set(AnchorPreset::MiddleRight, {110, RowHeight});
    value = Views::AddThemedLabel(*valueObject, "Label", {.size = 20, .bold = true, .colorKey = Keys::TextPrimary});
    value->SetAlignment(Engine::UI::Alignment::MiddleRight);
    auto* line = GameObject::Create("Separator", row);
    RectTransform::Of(*line).Set(AnchorPreset::BottomStretch, {0, 1});
    line->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    line->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Separator));
}

std::string Integer(int value) { return std::to_string(value); }

}  // namespace

std::string StatisticsWindowPageView::FormatWinRate(float winRate) {
    // Two decimals, halves away from zero, then the zeros that say nothing go.
    const double percent = std::round(static_cast<double>(winRate) * 100.0 * 100.0) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", percent);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out + "%";
}

std::string StatisticsWindowPageView::FormatDuration(double seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

void StatisticsWindowPageView::Awake() {
    auto& object = GetGameObject();
    auto* group = object.AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetPadding({24, 24, 8, 0});
    group->SetControlChildSize(true, true);
    group->SetChildForceExpand(true, false);
    AddRow(object, "GamesWon", m_gamesWonText, m_gamesWonValueText);
    AddRow(object, "GamesStarted", m_gamesStartedText, m_gamesStartedValueText);
    AddRow(object, "WinRate", m_winRateText, m_winRateValueText);
    AddRow(object, "BestTime", m_bestTimeText, m_bestTimeValueText);
    AddRow(object, "AvgTime", m_avgTimeText, m_avgTimeValueText);
    AddRow(object, "MinClicks", m_minClicksText, m_minClicksValueText);
    AddRow(object, "AvgClicks", m_avgClicksText, m_avgClicksValueText);

    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_gamesWonText, "statistics.games_won");
    localization.BindText(m_gamesStartedText, "statistics.games_started");
    localization.BindText(m_winRateText, "statistics.win_rate");
    localization.BindText(m_bestTimeText, "statistics.time_best");
    localization.BindText(m_avgTimeText, "statistics.time_avg");
    localization.BindText(m_minClicksText, "statistics.clicks_min");
    localization.BindText(m_avgClicksText, "statistics.clicks_avg");
    Reset();
}

void StatisticsWindowPageView::OnDestroy() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject()))
        for (auto* label :
             {m_gamesWonText, m_gamesStartedText, m_winRateText, m_bestTimeText, m_avgTimeText, m_minClicksText, m_avgClicksText})
            localization->UnbindText(label);
}

void StatisticsWindowPageView::Reset() {
    for (auto* label : {m_gamesWonValueText, m_gamesStartedValueText, m_winRateValueText, m_bestTimeValueText, m_avgTimeValueText,
                        m_minClicksValueText, m_avgClicksValueText})
        label->SetText(EMPTY_VALUE_TEXT);
}

void StatisticsWindowPageView::SetData(const Statistics::StatisticsData& data) {
    Reset();
    if (data.GamesStarted == 0) return;
    m_gamesWonValueText->SetText(Integer(data.GamesWon));
    m_gamesStartedValueText->SetText(Integer(data.GamesStarted));
    m_winRateValueText->SetText(FormatWinRate(data.WinRate));
    if (data.GamesWon == 0) return;
    m_bestTimeValueText->SetText(FormatDuration(data.BestTime.count()));
    m_avgTimeValueText->SetText(FormatDuration(data.AvgTime.count()));
    m_minClicksValueText->SetText(Integer(data.MinClicks));
    m_avgClicksValueText->SetText(Integer(data.AvgClicks));
}

}  // namespace UI::Windows
