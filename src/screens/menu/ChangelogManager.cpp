#include "screens/menu/ChangelogManager.h"

#include <algorithm>

#include "data/prefs/QuendaPrefsManager.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/UiManagerExtensions.h"

namespace UI::Windows {

namespace {

ChangelogManager::StepData Step(const char* name, std::function<bool()> getter, std::function<void()> setter) {
    const std::string prefix = std::string("main_menu.on_update.") + name;
    return {Tovera::UI::GenericPopupWindowSettings::Info(ChangelogManager::WindowId, prefix + ".title", prefix + ".message"),
            std::move(getter), std::move(setter)};
}

}  // namespace

ChangelogManager::ChangelogManager(Data::QuendaPrefsManager& prefs, bool systemThemeSwitchShown) : _prefs(prefs) {
    auto* p = &prefs;
    _steps.emplace();
    _steps->push_back(Step(
        "new_settings_explanation", [p] { return p->NewSettingsExplanationShown(); },
        [p] { p->SetNewSettingsExplanationShown(true); }));
    _steps->push_back(Step(
        "hints_explanation", [p] { return p->HintsExplanationShown(); },
        [p] {
            p->SetHintsExplanationShown(true);
            p->SetHintsExplanation2Shown(true);
        }));
    _steps->push_back(Step(
        "hints_explanation_2", [p] { return p->HintsExplanation2Shown(); }, [p] { p->SetHintsExplanation2Shown(true); }));
    _steps->push_back(Step(
        "dark_theme_explanation", [p] { return p->DarkThemeExplanationShown(); },
        [p] { p->SetDarkThemeExplanationShown(true); }));
    // No promise of a switch the options do not show.
    if (!systemThemeSwitchShown) _steps->back().Settings.MessageKey = "main_menu.on_update.dark_theme_explanation.message_own";
}

void ChangelogManager::Initialize(bool isFirstRun) {
    if (!_steps) return;
    if (isFirstRun) {
        for (auto& step : *_steps)
            if (!step.Getter()) step.Setter();
        // What's new is nothing to a new player, but what hints cost is, and how to get
        // more: the game shows those popups at the first hint used and when the free
        // hints run out.
        _prefs.SetHintsExplanationDue(true);
        _prefs.SetHintsExplanation2Due(true);
        _steps.reset();
        return;
    }
    if (std::all_of(_steps->begin(), _steps->end(), [](const StepData& step) { return step.Getter(); })) _steps.reset();
}

bool ChangelogManager::TryShowNext(Tovera::UI::UiManager& uiManager) {
    if (!_steps) return false;
    if (_index >= _steps->size()) {
        _steps.reset();
        return false;
    }
    for (std::size_t i = _index; i < _steps->size(); ++i) {
        auto& step = (*_steps)[i];
        if (step.Getter()) continue;
        // Copied first: the popup may be answered (and this called again) at once.
        const auto settings = step.Settings;
        auto setter = step.Setter;
        _index = i + 1;
        Tovera::UI::UiManagerExtensions::OpenGenericPopup(uiManager, settings, Tovera::UI::Interfaces::WindowTransition::None);
        setter();
        return true;
    }
    // Every remaining step was already seen; the next call drops the sequence.
    _index = _steps->size();
    return true;
}

}  // namespace UI::Windows
