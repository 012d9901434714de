#pragma once

// The crash reporter's keys that describe the session, kept up to date: "window", the
// top window's id ("null" when none is open), and "user_settings", the six settings as
// 1 or 0 in a fixed order, as compact JSON:
//
//     {"vibro":1,"dark_mode":0,"sync_dark_mode":1,"zen_mode":0,"longtap_marking":1,"highlight_mistakes":1}
//
//     CrashReportKeys keys(reporter, uiManager, settings);   // sets both now, and at each change

#include <string>

#include "engine/core/Subscription.h"

namespace Tovera::Analytics {
class ICrashReporter;
}
namespace Tovera::UI {
class UiManager;
}
namespace Data {
class SettingsProvider;
}

namespace App {

class CrashReportKeys {
public:
    static constexpr const char* WindowKey = "window";
    static constexpr const char* UserSettingsKey = "user_settings";

    // Everything passed must outlive the keys object.
    CrashReportKeys(Tovera::Analytics::ICrashReporter& reporter, Tovera::UI::UiManager& uiManager,
                    Data::SettingsProvider& settings);

    // The "user_settings" value for these settings.
    static std::string UserSettings(const Data::SettingsProvider& settings);

private:
    Engine::Subscription _windowChanged;
    Engine::Subscription _settingsChanged;
};

}  // namespace App
