#include "data/settings/SettingsProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/TempPreferences.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/settings/ISettingsAnalytics.h"
#include "data/settings/TextSize.h"
#include "services/native/FakeApplicationUtils.h"

using Data::QuendaPrefsManager;
using Data::SettingsProvider;

namespace {

// Records events and analytics reports in one sequence, so their order is checked too.
class Watcher final : public Data::ISettingsAnalytics {
public:
    explicit Watcher(SettingsProvider& settings) {
        settings.AnySettingChanged.Add([this] { seen.push_back("any"); });
        settings.LongTapMarkingChanged.Add([this](bool v) { seen.push_back(Name("longTap", v)); });
        settings.HighlightMistakesChanged.Add([this](bool v) { seen.push_back(Name("mistakes", v)); });
        settings.ZenModeChanged.Add([this](bool v) { seen.push_back(Name("zen", v)); });
        settings.SyncDarkModeChanged.Add([this](bool v) { seen.push_back(Name("syncDark", v)); });
        settings.DarkModeChanged.Add([this](bool v) { seen.push_back(Name("dark", v)); });
    }
    void SetSettingsVibration(bool v) override { seen.push_back(Name("report vibration", v)); }
    void SetSettingsLongTapMarking(bool v) override { seen.push_back(Name("report longTap", v)); }
    void SetSettingsZenMode(bool v) override { seen.push_back(Name("report zen", v)); }
    void SetSettingsHighlightMistakes(bool v) override { seen.push_back(Name("report mistakes", v)); }

    std::vector<std::string> seen;

private:
    static std::string Name(const char* what, bool v) { return std::string(what) + (v ? " on" : " off"); }
};

class SettingsProviderTest : public ::testing::Test {
protected:
    QuendaTests::TempPreferences prefs;
    QuendaTests::FakeApplicationUtils application;
    SettingsProvider settings{prefs.Prefs(), application};
    Watcher watcher{settings};
};

struct SetterCase {
    const char* name;
    const char* key;
    std::function<void(SettingsProvider&, bool)> set;
    std::function<bool(SettingsProvider&)> get;
    std::vector<std::string> expectedOn;  // events and reports after setting true
};

}  // namespace

TEST_F(SettingsProviderTest, EachSetterWritesThenRaisesThenReports) {
    const SetterCase cases[] = {
        {"vibration",
         "settings.vibration",
         &SettingsProvider::SetVibration,
         &SettingsProvider::Vibration,
         {"any", "report vibration on"}},
        {"long tap",
         "settings.long_press",
         &SettingsProvider::SetLongTapMarking,
         &SettingsProvider::LongTapMarking,
         {"any", "longTap on", "report longTap on"}},
        {"mistakes",
         "settings.highlight_mistakes",
         &SettingsProvider::SetHighlightMistakes,
         &SettingsProvider::HighlightMistakes,
         {"any", "mistakes on", "report mistakes on"}},
        {"zen",
         "settings.zen_mode",
         &SettingsProvider::SetZenMode,
         &SettingsProvider::ZenMode,
         {"any", "zen on", "report zen on"}},
        {"sync dark",
         "settings.sync_dark_mode",
         &SettingsProvider::SetSyncDarkMode,
         &SettingsProvider::SyncDarkMode,
         {"any", "syncDark on"}},
        {"dark", "settings.dark_mode", &SettingsProvider::SetDarkMode, &SettingsProvider::DarkMode, {"any", "dark on"}},
    };
    settings.SetAnalytics(&watcher);
    for (const auto& c : cases) {
        prefs.Store().SetInt(c.key, 0);
        watcher.seen.clear();
        // The preference is already written (and flushed) when the first listener runs.
        const auto handle = settings.AnySettingChanged.Add([&] {
            EXPECT_TRUE(c.get(settings)) << c.name;
            prefs.Reopen();
        });
        c.set(settings, true);
        settings.AnySettingChanged.Remove(handle);
        EXPECT_EQ(watcher.seen, c.expectedOn) << c.name;
        EXPECT_EQ(prefs.Store().GetInt(c.key, 9), 1) << c.name;
    }
}

TEST_F(SettingsProviderTest, SettingTheCurrentValueStillWritesAndRaises) {
    EXPECT_TRUE(settings.LongTapMarking());  // default, nothing stored
    settings.SetLongTapMarking(true);
    EXPECT_TRUE(prefs.Store().HasKey("settings.long_press"));
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"any", "longTap on"}));
}

TEST_F(SettingsProviderTest, WithoutAnalyticsNothingIsReported) {
    settings.SetVibration(false);
    settings.SetZenMode(true);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"any", "any", "zen on"}));
}

TEST_F(SettingsProviderTest, InitializeTurnsVibrationOffWithoutAVibrator) {
    settings.SetAnalytics(&watcher);
    application.hasVibrator = false;
    prefs.Store().SetInt("settings.vibration", 1);
    settings.Initialize();
    EXPECT_FALSE(settings.Vibration());
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"any", "report vibration off"}));

    // Already off, or a device with a vibrator: nothing happens.
    watcher.seen.clear();
    settings.Initialize();
    application.hasVibrator = true;
    settings.SetVibration(true);
    watcher.seen.clear();
    settings.Initialize();
    EXPECT_TRUE(settings.Vibration());
    EXPECT_TRUE(watcher.seen.empty());
}

TEST_F(SettingsProviderTest, SyncDarkModeIsOffWhereThePlatformHasNoDarkTheme) {
    prefs.Store().SetInt("settings.sync_dark_mode", 1);
    EXPECT_TRUE(settings.SyncDarkMode());
    application.darkThemeAvailable = false;
    EXPECT_FALSE(settings.SyncDarkMode());
    EXPECT_EQ(prefs.Store().GetInt("settings.sync_dark_mode"), 1);  // the stored wish is kept
}

TEST_F(SettingsProviderTest, ReadsSeeEveryWriterAtOnce) {
    QuendaPrefsManager(prefs.Storage()).SetSettingsZenMode(true);
    EXPECT_TRUE(settings.ZenMode());
    SettingsProvider other(prefs.Prefs(), application);
    other.SetHighlightMistakes(false);
    EXPECT_FALSE(settings.HighlightMistakes());
    EXPECT_FALSE(settings.Language().has_value());
    prefs.Store().SetString("settings.language", "de");
    EXPECT_EQ(settings.Language(), std::optional<std::string>("de"));
}

TEST_F(SettingsProviderTest, TheTextSizeIsAlwaysOneOfTheStepsAndAHandEditIsKeptStored) {
    EXPECT_EQ(settings.TextSize(), 100) << "nothing stored";
    const struct {
        int stored;
        int read;
    } cases[] = {{85, 85}, {115, 115}, {150, 150}, {120, 115}, {123, 130}, {999, 150}, {-5, 85}, {0, 85}};
    for (const auto& c : cases) {
        prefs.Store().SetInt("settings.text_size", c.stored);
        EXPECT_EQ(settings.TextSize(), c.read) << c.stored;
        EXPECT_EQ(prefs.Store().GetInt("settings.text_size"), c.stored) << "reading changes nothing stored";
    }
    prefs.Store().SetString("settings.text_size", "huge");
    EXPECT_EQ(settings.TextSize(), 100);

    std::vector<int> changes;
    const auto handle = settings.TextSizeChanged.Add([&](int percent) { changes.push_back(percent); });
    settings.SetTextSize(140);
    settings.TextSizeChanged.Remove(handle);
    prefs.Reopen();
    EXPECT_EQ(prefs.Store().GetInt("settings.text_size"), 130);
    EXPECT_EQ(changes, std::vector<int>{130});
    EXPECT_EQ(watcher.seen, std::vector<std::string>{"any"});
}

TEST(TextSize, StepsUpAndDownAndStopsAtEitherEnd) {
    using Data::TextSize;
    const struct {
        int from, larger, smaller;
    } cases[] = {{100, 115, 85}, {85, 100, 85}, {150, 150, 130}, {120, 130, 100}, {-40, 100, 85}, {400, 150, 130}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextSize::Larger(c.from), c.larger) << c.from;
        EXPECT_EQ(TextSize::Smaller(c.from), c.smaller) << c.from;
    }
    EXPECT_FLOAT_EQ(TextSize::Scale(TextSize::Largest), 1.5f);
    EXPECT_STREQ(TextSize::NameKey(100), "options.text_size.normal");
}
