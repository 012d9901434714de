#include "screens/game/StatusBarView.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutBoundary.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizationKeys.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/TextSizeFitter.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

// One third of the bar, by column.
Engine::UI::Label* AddColumn(GameObject& parent, const char* name, int column, Engine::UI::Alignment alignment) {
    auto* object = GameObject::Create(name, &parent);
    auto& rect = RectTransform::Of(*object);
    rect.SetAnchors({column / 3.0f, 0.0f}, {(column + 1) / 3.0f, 1.0f});
    rect.SetSizeDelta({-16, 0});
    auto* label = object->AddComponent<Engine::UI::Label>();
    label->SetFontSize(14);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    label->SetWrap(true);
    object->AddComponent<Tovera::UI::TextSizeFitter>()->Set(14, 10);
    // A column is placed by its anchors and fits its text inside itself, so the clock's
    // text changing each second lays out this column alone, not the screen.
    object->AddComponent<Engine::UI::LayoutBoundary>();
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(::ColorThemes::ColorKeys::TextSecondary));
    return label;
}

}  // namespace

std::string StatusBarView::FormatTime(float seconds) {
    const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(static_cast<double>(seconds)) : 0.0;
    const auto total = static_cast<long long>(whole);
    return Engine::Format("{0:00}:{1:00}", total / 60, total % 60);
}

void StatusBarView::Awake() {
    if (!m_difficultyText) Build();
    ReadFormats();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject()))
        _languageChanged = localization->LanguageChanged.Subscribe([this] { ReadFormats(); });
}

void StatusBarView::Build() {
    auto& object = GetGameObject();
    m_difficultyText = AddColumn(object, "Difficulty", 0, Engine::UI::Alignment::MiddleLeft);
    m_timePlayedText = AddColumn(object, "TimePlayed", 1, Engine::UI::Alignment::MiddleCenter);
    m_clicksText = AddColumn(object, "Clicks", 2, Engine::UI::Alignment::MiddleRight);
}

void StatusBarView::ReadFormats() {
    auto* localization = Localization::LocalizationProvider::Find(GetGameObject());
    // Without a localisation the bare values show, which keeps the bar readable.
    _difficultyFormat = localization ? localization->GetText("game.difficulty") : "{0}";
    _timePlayedFormat = localization ? localization->GetText("game.time_played") : "{0}";
    _clicksFormat = localization ? localization->GetText("game.clicks") : "{0}";
    _timeCostFormat = localization ? localization->GetText("game.hint_cost.time") : "+{0} s";
    _clicksCostFormat = localization ? localization->GetText("game.hint_cost.clicks") : "+{0}";
}

void StatusBarView::OnEnable() {
    WriteDifficulty();
    WriteTime();
    WriteClicks();
}

void StatusBarView::OnDestroy() { _languageChanged.Reset(); }

bool StatusBarView::Writable() const { return GetGameObject().ActiveInHierarchy(); }

void StatusBarView::SetDifficulty(Game::Levels::GameDifficulty difficulty) {
    _difficulty = difficulty;
    if (Writable()) WriteDifficulty();
}

void StatusBarView::SetTimePlayed(float seconds) {
    _time = seconds;
    if (Writable()) WriteTime();
}

void StatusBarView::SetClicksCount(int clicks) {
    _clicks = clicks;
    if (Writable()) WriteClicks();
}

void StatusBarView::ShowHintCost(float seconds, int clicks) {
    _timeCost = seconds;
    _clicksCost = clicks;
    if (_costTimer) _costTimer->Kill();
    _costTimer = GetRuntime().GetTweens().DelayedCall(HintCostSeconds, [this] {
        _costTimer.reset();
        _timeCost = 0.0f;
        _clicksCost = 0;
        if (Writable()) {
            WriteTime();
            WriteClicks();
        }
    });
    _costTimer->SetLink(&GetGameObject());
    if (Writable()) {
        WriteTime();
        WriteClicks();
    }
}

void StatusBarView::WriteDifficulty() {
    if (!m_difficultyText) return;
    // The difficulty in the player's language; its enumeration name only without a table.
    std::string name(Game::Levels::ToString(_difficulty));
    const auto& keys = Localization::LocalizationKeys::Difficulty::Keys();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject());
        localization && keys.contains(_difficulty))
        name = localization->GetText(keys.at(_difficulty));
    else if (localization && _difficulty == Game::Levels::GameDifficulty::None)
        name = localization->GetText("difficulty.none");  // an imported puzzle of no difficulty's size
    m_difficultyText->SetText(Engine::Format(_difficultyFormat, name));
}

void StatusBarView::WriteTime() {
    if (!m_timePlayedText) return;
    std::string text = Engine::Format(_timePlayedFormat, FormatTime(_time));
    const long long cost = std::llround(static_cast<double>(_timeCost));
    if (cost > 0) text += " " + Engine::Format(_timeCostFormat, cost);
    m_timePlayedText->SetText(text);
}

void StatusBarView::WriteClicks() {
    if (!m_clicksText) return;
    std::string text = Engine::Format(_clicksFormat, _clicks);
    if (_clicksCost > 0) text += " " + Engine::Format(_clicksCostFormat, _clicksCost);
    m_clicksText->SetText(text);
}

}  // namespace UI::Windows
