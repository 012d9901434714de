#include "data/prefs/QuendaPrefsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/TempPreferences.h"
#include "engine/support/LogRecorder.h"

using Data::DateTime;
using Data::DateTimeKind;
using Data::QuendaPrefsManager;
using Data::RateUsData;

namespace {

class QuendaPrefsManagerTest : public ::testing::Test {
protected:
    QuendaTests::TempPreferences prefs;
    Engine::PreferenceStore& store = prefs.Store();
    QuendaPrefsManager& manager = prefs.Prefs();

    // What the next start would read: memory dropped, the file loaded again.
    void Restart() { prefs.Reopen(); }
};

struct FlagCase {
    const char* key;
    bool (QuendaPrefsManager::*get)() const;
    void (QuendaPrefsManager::*set)(bool);
};

const FlagCase kFlags[] = {
    {"is_not_first_opened", &QuendaPrefsManager::IsNotFirstOpened, &QuendaPrefsManager::SetIsNotFirstOpened},
    {"tutorial_tip_shown", &QuendaPrefsManager::TutorialTipShown, &QuendaPrefsManager::SetTutorialTipShown},
    {"new_settings_explanation_popup_shown", &QuendaPrefsManager::NewSettingsExplanationShown,
     &QuendaPrefsManager::SetNewSettingsExplanationShown},
    {"hints_explanation_popup_shown", &QuendaPrefsManager::HintsExplanationShown, &QuendaPrefsManager::SetHintsExplanationShown},
    {"hints_explanation_2_popup_shown", &QuendaPrefsManager::HintsExplanation2Shown,
     &QuendaPrefsManager::SetHintsExplanation2Shown},
    {"hints_explanation_due", &QuendaPrefsManager::HintsExplanationDue, &QuendaPrefsManager::SetHintsExplanationDue},
    {"hints_explanation_2_due", &QuendaPrefsManager::HintsExplanation2Due, &QuendaPrefsManager::SetHintsExplanation2Due},
    {"dark_theme_explanation_popup_shown", &QuendaPrefsManager::DarkThemeExplanationShown,
     &QuendaPrefsManager::SetDarkThemeExplanationShown},
    {"tutorial_v2_skip_warning_shown", &QuendaPrefsManager::TutorialV2SkipWarningShown,
     &QuendaPrefsManager::SetTutorialV2SkipWarningShown},
};

struct SettingCase {
    const char* key;
    bool defaultValue;
    bool (QuendaPrefsManager::*get)() const;
    void (QuendaPrefsManager::*set)(bool);
};

const SettingCase kSettings[] = {
    {"settings.vibration", true, &QuendaPrefsManager::SettingsVibration, &QuendaPrefsManager::SetSettingsVibration},
    {"settings.long_press", true, &QuendaPrefsManager::SettingsLongTapMarking, &QuendaPrefsManager::SetSettingsLongTapMarking},
    {"settings.highlight_mistakes", true, &QuendaPrefsManager::SettingsHighlightMistakes,
     &QuendaPrefsManager::SetSettingsHighlightMistakes},
    {"settings.zen_mode", false, &QuendaPrefsManager::SettingsZenMode, &QuendaPrefsManager::SetSettingsZenMode},
    {"settings.sync_dark_mode", true, &QuendaPrefsManager::SettingsSyncDarkMode, &QuendaPrefsManager::SetSettingsSyncDarkMode},
    {"settings.dark_mode", false, &QuendaPrefsManager::SettingsDarkMode, &QuendaPrefsManager::SetSettingsDarkMode},
};

}  // namespace

TEST_F(QuendaPrefsManagerTest, FreshInstallReadsTheDefaults) {
    for (const auto& flag : kFlags) EXPECT_FALSE((manager.*flag.get)()) << flag.key;
    for (const auto& setting : kSettings) EXPECT_EQ((manager.*setting.get)(), setting.defaultValue) << setting.key;
    EXPECT_FALSE(manager.GdprAccepted().has_value());
    EXPECT_FALSE(manager.FirstOpenedDate().has_value());
    EXPECT_FALSE(manager.GetRateUsData().has_value());
    EXPECT_FALSE(manager.SettingsLanguage().has_value());
}

// The setters are called through std::invoke: GCC's UBSan build reports a member-pointer
// call to a non-const member through the fixture's reference as a misaligned access (a
// false report; the same call through std::invoke is not flagged).
TEST_F(QuendaPrefsManagerTest, PresenceFlagsWriteOneOrDeleteAndAreFlushed) {
    for (const auto& flag : kFlags) {
        std::invoke(flag.set, manager, true);
        std::invoke(flag.set, manager, true);
        Restart();
        EXPECT_TRUE((manager.*flag.get)()) << flag.key;
        EXPECT_EQ(prefs.Store().KindOf(flag.key), Engine::PreferenceStore::Kind::Int) << flag.key;
        EXPECT_EQ(prefs.Store().GetInt(flag.key), 1) << flag.key;

        std::invoke(flag.set, manager, false);
        Restart();
        EXPECT_FALSE((manager.*flag.get)()) << flag.key;
        EXPECT_FALSE(prefs.Store().HasKey(flag.key)) << flag.key;
    }
    // Any value under the key counts as set.
    prefs.Store().SetString("tutorial_tip_shown", "");
    EXPECT_TRUE(manager.TutorialTipShown());
}

TEST_F(QuendaPrefsManagerTest, BooleanSettingsAreStoredAsOneOrZeroAndFlushed) {
    for (const auto& setting : kSettings) {
        std::invoke(setting.set, manager, !setting.defaultValue);
        Restart();
        EXPECT_EQ((manager.*setting.get)(), !setting.defaultValue) << setting.key;
        EXPECT_EQ(prefs.Store().GetInt(setting.key, 9), setting.defaultValue ? 0 : 1) << setting.key;

        // The default applies only to a missing key: anything but 1 is off.
        prefs.Store().SetInt(setting.key, 2);
        EXPECT_FALSE((manager.*setting.get)()) << setting.key;
    }
}

TEST_F(QuendaPrefsManagerTest, GdprAnswerIsAnOptionalBoolean) {
    manager.SetGdprAccepted(false);
    Restart();
    ASSERT_TRUE(manager.GdprAccepted().has_value());
    EXPECT_FALSE(*manager.GdprAccepted());
    EXPECT_EQ(prefs.Store().GetInt("GDPR_accepted", 9), 0);

    manager.SetGdprAccepted(true);
    EXPECT_EQ(manager.GdprAccepted(), std::optional<bool>(true));
    // Only the stored 1 is consent; another number or kind is asked again.
    for (const int stored : {5, -5, 2}) {
        prefs.Store().SetInt("GDPR_accepted", stored);
        EXPECT_EQ(manager.GdprAccepted(), std::optional<bool>(false)) << stored;
    }
    prefs.Store().SetString("GDPR_accepted", "1");
    EXPECT_EQ(manager.GdprAccepted(), std::optional<bool>(false));

    manager.SetGdprAccepted(std::nullopt);
    Restart();
    EXPECT_FALSE(prefs.Store().HasKey("GDPR_accepted"));
    EXPECT_FALSE(manager.GdprAccepted().has_value());
}

TEST_F(QuendaPrefsManagerTest, RateUsRecordIsStoredWithItsMemberNames) {
    const DateTime when = DateTime::FromParts(2023, 4, 5, 6, 7, 8, DateTimeKind::Utc, 9'000'000);
    manager.SetRateUsData(RateUsData(when, true));
    Restart();
    EXPECT_EQ(prefs.Store().GetString("rate_us_data"), R"({"last_time":"2023-04-05T06:07:08.9Z","last_result":true})");
    const auto read = manager.GetRateUsData();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->LastTime, when);
    EXPECT_EQ(read->LastTime.Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(read->LastResult);
}

TEST_F(QuendaPrefsManagerTest, UnreadableRecordsReadAsEmptyAndAreLogged) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"rate_us_data", "null"},
        {"rate_us_data", "{oops"},
        {"rate_us_data", R"({"last_time":"2023-04-05T06:07:08Z"})"},
        {"rate_us_data", R"({"last_time":12,"last_result":true})"},
        {"first_opened_date", "null"},
        {"first_opened_date", "\"not a date\""},
        {"first_opened_date", "17"},
    };
    for (const auto& c : cases) {
        Tests::LogRecorder log;
        prefs.Store().SetString(c.key, c.text);
        const bool empty =
            std::string(c.key) == "rate_us_data" ? !manager.GetRateUsData().has_value() : !manager.FirstOpenedDate().has_value();
        EXPECT_TRUE(empty) << c.key << " = " << c.text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << c.text;
        EXPECT_TRUE(log.Contains(c.key)) << c.text;
        // The stored text is left for a later version to read.
        EXPECT_EQ(prefs.Store().GetString(c.key), c.text);
    }
}

TEST_F(QuendaPrefsManagerTest, EmptyOptionalRecordsAreStoredAsNull) {
    manager.SetFirstOpenedDate(std::nullopt);
    manager.SetRateUsData(std::nullopt);
    Restart();
    EXPECT_EQ(prefs.Store().GetString("first_opened_date"), "null");
    EXPECT_EQ(prefs.Store().GetString("rate_us_data"), "null");
    Tests::LogRecorder log;
    EXPECT_FALSE(manager.FirstOpenedDate().has_value());
    EXPECT_FALSE(manager.GetRateUsData().has_value());
}

TEST_F(QuendaPrefsManagerTest, FirstOpenedDateRoundTrips) {
    const DateTime now = DateTime::UtcNow();
    manager.SetFirstOpenedDate(now);
    Restart();
    EXPECT_EQ(manager.FirstOpenedDate(), std::optional<DateTime>(now));
    EXPECT_EQ(prefs.Store().GetString("first_opened_date"), "\"" + now.ToRoundTripString() + "\"");
}

TEST_F(QuendaPrefsManagerTest, LanguageIsTheStoredCultureName) {
    prefs.Store().SetString("settings.language", "pt-BR");
    EXPECT_EQ(manager.SettingsLanguage(), std::optional<std::string>("pt-BR"));
}

// Needs no fixture, since the record is built in memory and no preferences are touched.
TEST(RateUsData, KeepsItsTimeInUtc) {
    const DateTime local = DateTime::FromParts(2023, 1, 1, 12, 0, 0, DateTimeKind::Local);
    const RateUsData data(local, false);
    EXPECT_EQ(data.LastTime.Kind(), DateTimeKind::Utc);
    // Compared with the converted time, so the test holds in whatever time zone the machine is set
    // to.
    EXPECT_EQ(data.LastTime, local.ToUniversalTime());

    // Without a date the record takes the current time. Reading the clock before and after gives
    // bounds, so no exact moment has to be known.
    const DateTime before = DateTime::UtcNow();
    const RateUsData now(true);
    EXPECT_GE(now.LastTime, before);
    EXPECT_LE(now.LastTime, DateTime::UtcNow());
    EXPECT_TRUE(now.LastResult);
}
