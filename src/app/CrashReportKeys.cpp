#include "app/CrashReportKeys.h"

#include <nlohmann/json.hpp>

#include "data/settings/SettingsProvider.h"
#include "services/analytics/ICrashReporter.h"
#include "ui/framework/navigation/UiManager.h"

namespace App {

namespace {

// No window gives the text "null", so the key doesn't keep the id of a window that has closed.
std::string WindowId(const Tovera::UI::Interfaces::IWindowController* window) { return window ? window->WindowId() : "null"; }

}  // namespace

CrashReportKeys::CrashReportKeys(Tovera::Analytics::ICrashReporter& reporter, Tovera::UI::UiManager& uiManager,
                                 Data::SettingsProvider& settings) {
    reporter.SetCustomKey(WindowKey, WindowId(uiManager.CurrentWindow().get()));
    _windowChanged = uiManager.WindowChanged.Subscribe(
        [&reporter](Tovera::UI::Interfaces::IWindowController* window) { reporter.SetCustomKey(WindowKey, WindowId(window)); });
    reporter.SetCustomKey(UserSettingsKey, UserSettings(settings));
    _settingsChanged = settings.AnySettingChanged.Subscribe(
        [&reporter, &settings] { reporter.SetCustomKey(UserSettingsKey, UserSettings(settings)); });
}

std::string CrashReportKeys::UserSettings(const Data::SettingsProvider& settings) {
    nlohmann::ordered_json json;
    json["vibro"] = settings.Vibration() ? 1 : 0;
    json["dark_mode"] = settings.DarkMode() ? 1 : 0;
    json["sync_dark_mode"] = settings.SyncDarkMode() ? 1 : 0;
    json["zen_mode"] = settings.ZenMode() ? 1 : 0;
    json["longtap_marking"] = settings.LongTapMarking() ? 1 : 0;
    json["highlight_mistakes"] = settings.HighlightMistakes() ? 1 : 0;
    return json.dump();
}

}  // namespace App
