// The what's-new popups: a first start marks them all seen without showing any; an
// update shows the unseen ones one after another in their order (the second also marks
// the third); nothing is shown when all were seen; the dark theme's popup speaks of
// following the system only where that switch exists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Label.h"
#include "screens/menu/ChangelogManager.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/PopupServices.h"

namespace {

using Tovera::UI::Interfaces::WindowTransition;
using UI::Windows::ChangelogManager;

class ChangelogScene : protected FrameworkTest::PopupServices, public FrameworkTest::FrameworkTestScene {
public:
    ChangelogScene() : store(temp / "prefs.json") {
        ServeTree(*scene.canvasObject);
        ui->Open<FrameworkTest::TestWindow<1>>(WindowTransition::None);
    }

    // The flags as "1234" for the ones set.
    std::string Seen() const {
        std::string seen;
        if (prefs.NewSettingsExplanationShown()) seen += '1';
        if (prefs.HintsExplanationShown()) seen += '2';
        if (prefs.HintsExplanation2Shown()) seen += '3';
        if (prefs.DarkThemeExplanationShown()) seen += '4';
        return seen;
    }
    // Runs the sequence as the menu does: show, answer the popup, show again.
    std::vector<std::string> Run(ChangelogManager& changelog) {
        std::vector<std::string> seenAfterEach;
        while (changelog.TryShowNext(*ui)) {
            seenAfterEach.push_back(Seen());
            if (ui->WindowsCount() > 1) {
                EXPECT_EQ(ui->CurrentWindow()->WindowId(), ChangelogManager::WindowId);
                ui->Back(WindowTransition::None);
            }
            if (seenAfterEach.size() > 8) break;
        }
        return seenAfterEach;
    }

    Tests::TempFolder temp;
    Engine::PreferenceStore store;
    Data::PrefsStorageProvider_v1 storage{store};
    Data::QuendaPrefsManager prefs{storage};
};

TEST(ChangelogManager, FirstRunMarksEveryPopupSeenAndShowsNone) {
    ChangelogScene s;
    ChangelogManager changelog(s.prefs);
    changelog.Initialize(true);
    EXPECT_EQ(s.Seen(), "1234");
    EXPECT_FALSE(changelog.IsActive());
    EXPECT_FALSE(changelog.TryShowNext(*s.ui));
    EXPECT_EQ(s.ui->WindowsCount(), 1);
}

TEST(ChangelogManager, UpdateShowsTheUnseenPopupsInTurn) {
    struct Case {
        const char* seenBefore;
        std::vector<std::string> seenAfterEachShow;
    };
    const Case cases[] = {
        // The second also marks the third, so the third is skipped.
        {"", {"1", "123", "1234"}},
        {"12", {"123", "1234"}},
        {"123", {"1234"}},
        // After the second nothing unseen is left: one more call says so, then it ends.
        {"4", {"14", "1234", "1234"}},
    };
    for (const Case& c : cases) {
        ChangelogScene s;
        const std::string before = c.seenBefore;
        if (before.find('1') != std::string::npos) s.prefs.SetNewSettingsExplanationShown(true);
        if (before.find('2') != std::string::npos) s.prefs.SetHintsExplanationShown(true);
        if (before.find('3') != std::string::npos) s.prefs.SetHintsExplanation2Shown(true);
        if (before.find('4') != std::string::npos) s.prefs.SetDarkThemeExplanationShown(true);
        ChangelogManager changelog(s.prefs);
        changelog.Initialize(false);
        EXPECT_EQ(s.Run(changelog), c.seenAfterEachShow) << "seen before: " << before;
        EXPECT_FALSE(changelog.IsActive()) << before;
        EXPECT_EQ(s.ui->WindowsCount(), 1) << before;
    }
}

TEST(ChangelogManager, NothingIsShownWhenEveryPopupWasSeen) {
    ChangelogScene s;
    s.prefs.SetNewSettingsExplanationShown(true);
    s.prefs.SetHintsExplanationShown(true);
    s.prefs.SetHintsExplanation2Shown(true);
    s.prefs.SetDarkThemeExplanationShown(true);
    ChangelogManager changelog(s.prefs);
    changelog.Initialize(false);
    EXPECT_FALSE(changelog.IsActive());
    EXPECT_FALSE(changelog.TryShowNext(*s.ui));
    EXPECT_EQ(s.ui->WindowsCount(), 1);
}

}  // namespace

TEST(ChangelogManager, TheDarkThemePopupPromisesTheSystemSwitchOnlyWhereTheOptionsShowIt) {
    for (bool shown : {true, false}) {
        ChangelogScene s;
        s.prefs.SetNewSettingsExplanationShown(true);
        s.prefs.SetHintsExplanationShown(true);
        s.prefs.SetHintsExplanation2Shown(true);
        ChangelogManager changelog(s.prefs, shown);
        changelog.Initialize(false);
        ASSERT_TRUE(changelog.TryShowNext(*s.ui));
        auto* popup = s.root->GetGameObject().GetComponentInChildren<Tovera::UI::GenericPopupWindowView>();
        ASSERT_NE(popup, nullptr);
        const std::string message = popup->m_subtitleText->Text();
        EXPECT_EQ(message.find("follow your system") != std::string::npos, shown) << message;
    }
}
