// The --language option: a well-formed code is kept (and spelled the tables' way), a
// malformed one is refused with a message naming it, and start-up stores the choice as
// the player's language, which the localisation then serves (or falls back from).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationInitializer.h"
#include "app/LaunchOptions.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/PreferenceStore.h"
#include "localization/LocalizationManager.h"

namespace {

using App::LaunchOptions;

TEST(LaunchOptions, LanguageCodeIsCheckedAndNormalised) {
    struct Case {
        std::vector<std::string_view> args;
        const char* expected;
    };
    for (const Case& c :
         {Case{{"--language", "de"}, "de"}, Case{{"--language=pt_br"}, "pt-BR"}, Case{{"--language", "FR"}, "fr"}}) {
        EXPECT_EQ(LaunchOptions::Parse(c.args).language, std::string(c.expected)) << c.args.back();
    }
    EXPECT_FALSE(LaunchOptions::Parse(std::vector<std::string_view>{}).language);
    for (std::string_view bad : {"english", "d", "de-", "../de", ""}) {
        try {
            const std::string joined = "--language=" + std::string(bad);
            std::vector<std::string_view> oneArg{joined};
            LaunchOptions::Parse(oneArg);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "--language");
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(bad) + "\""), std::string::npos) << e.what();
        }
    }
    EXPECT_NE(LaunchOptions::HelpText().find("--language CODE"), std::string::npos);
}

class StoredLaunchLanguage : public ::testing::Test {
protected:
    StoredLaunchLanguage()
        : folder(std::filesystem::path(testing::TempDir()) / ("quenda_language_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        store = std::make_unique<Engine::PreferenceStore>(folder / "prefs.json");
        storage = std::make_unique<Data::PrefsStorageProvider_v1>(*store);
    }
    ~StoredLaunchLanguage() override {
        storage.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Data::PrefsStorageProvider_v1> storage;
};

TEST_F(StoredLaunchLanguage, BecomesThePlayersLanguageWithTheUsualFallback) {
    struct Case {
        const char* option;
        const char* served;
    };
    for (const Case& c : {Case{"ru", "ru"}, Case{"pt-BR", "pt"}, Case{"fr", "en"}}) {
        const auto options = LaunchOptions::Parse(std::vector<std::string_view>{"--language", c.option});
        Data::QuendaPrefsManager prefs(*storage);
        App::ApplicationInitializer::StoreLaunchLanguage(prefs.StorageProvider(), *options.language);
        EXPECT_EQ(prefs.SettingsLanguage(), std::string(c.option));
        Localization::LocalizationManager localization(Localization::LocalizationSettings::FromResource(),
                                                       prefs.SettingsLanguage());
        EXPECT_EQ(localization.CurrentLanguage(), c.served) << c.option;
    }
}

}  // namespace
