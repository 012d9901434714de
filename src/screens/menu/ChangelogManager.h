#pragma once

// The what's-new sequence: up to four information popups that explain features added
// by later versions, each shown once, in a fixed order, over the main menu. A player's
// very first start marks every one as seen, so new players never get them over the menu;
// the two hints explanations are instead left due, for the game screen to show at the
// first hint the new player uses and when the free hints first run out.
//
//     ChangelogManager changelog(prefs);           // where each popup is marked as seen
//     changelog.Initialize(isFirstRun);            // once, at start-up
//     changelog.TryShowNext(uiManager);            // each time the menu is on top again
//
// A popup counts as seen as soon as it opens. Showing the second also marks the third,
// which is therefore shown only to players who saw the second in an earlier version.
// The dark theme's popup speaks of following the system only where the options show
// that switch (a desktop that publishes its colour scheme).

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "ui/framework/popups/GenericPopupWindowSettings.h"

namespace Tovera::UI {
class UiManager;
}
namespace Data {
class QuendaPrefsManager;
}

namespace UI::Windows {

class ChangelogManager {
public:
    static constexpr const char* WindowId = "menu";

    struct StepData {
        Tovera::UI::GenericPopupWindowSettings Settings;
        std::function<bool()> Getter;
        std::function<void()> Setter;
    };

    // The preferences must outlive the manager.
    explicit ChangelogManager(Data::QuendaPrefsManager& prefs, bool systemThemeSwitchShown = true);

    void Initialize(bool isFirstRun);
    // Opens the next unseen popup; false once the sequence is over.
    bool TryShowNext(Tovera::UI::UiManager& uiManager);
    void Dispose() { _steps.reset(); }

    bool IsActive() const { return _steps.has_value(); }

private:
    Data::QuendaPrefsManager& _prefs;
    std::optional<std::vector<StepData>> _steps;
    std::size_t _index = 0;
};

}  // namespace UI::Windows
