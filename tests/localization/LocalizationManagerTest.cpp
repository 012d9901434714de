#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "localization/LocalizationTestSupport.h"

namespace {

using Localization::FmtParam;
using LocalizationTest::FakeLabel;
using LocalizationTest::MakeSettings;
using LocalizationTest::TableStore;

class LocalizationManager : public ::testing::Test {
protected:
    LocalizationManager() {
        // The trend text uses its arguments in reverse order, so a formatter that ignored the
        // indexes would be caught.
        store.files["en.json"] = R"({"data": {"title": "Statistics", "difficulty.hard": "Hard",
                                              "trend": "{1} wins on {0}", "version": "Version {0}"},
                                     "collections": {"tips": ["one", "two"]}})";
        store.files["de.json"] = R"({"data": {"title": "Statistik", "difficulty.hard": "Schwer",
                                              "trend": "{1} Siege auf {0}", "version": "Version {0}"},
                                     "collections": {"tips": ["eins", "zwei"]}})";
    }

    std::unique_ptr<Localization::LocalizationManager> Make(std::optional<std::string> culture,
                                                            const std::vector<std::string>& cultures = {"en", "de"}) {
        return std::make_unique<Localization::LocalizationManager>(MakeSettings(store, "en", cultures), std::move(culture));
    }

    TableStore store;
};

TEST_F(LocalizationManager, ChoosesTheClosestAvailableLanguage) {
    store.files["pt.json"] = "{}";
    store.files["pt-BR.json"] = "{}";
    store.files["ru.json"] = "{}";
    struct Case {
        std::optional<std::string> stored;
        std::vector<std::string> available;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, {"en", "de"}, "en"},  // no stored language: the default, not the device's
        {"de", {"en", "de"}, "de"},
        {"DE", {"en", "de"}, "de"},
        {"pt-BR", {"en", "pt"}, "pt"},              // only the generic table: same language code
        {"pt-BR", {"en", "pt", "pt-BR"}, "pt-BR"},  // both: the exact one wins
        {"pt-BR", {"en", "pt-BR", "pt"}, "pt-BR"},
        {"pt", {"en", "pt-BR"}, "pt-BR"},
        {"pt-PT", {"en", "pt-BR", "pt"}, "pt-BR"},  // first with the code, in the list's order
        {"fr", {"en", "de"}, "en"},                 // no match at all
        {"", {"en", "de"}, "en"},                   // not a culture name
        {"$$", {"en", "de"}, "en"},
    };
    for (const Case& c : cases) {
        auto manager = Make(c.stored, c.available);
        EXPECT_EQ(manager->CurrentLanguage(), c.expected) << c.stored.value_or("(none)");
    }
}

TEST_F(LocalizationManager, LooksUpTextsAndCollectionsAndNamesMissingKeys) {
    auto manager = Make("de");
    EXPECT_EQ(manager->GetText("title"), "Statistik");
    EXPECT_EQ(manager->GetCollection("tips"), (std::vector<std::string>{"eins", "zwei"}));
    try {
        manager->GetText("missing.key");
        FAIL();
    } catch (const Engine::KeyNotFoundException& e) {
        EXPECT_EQ(e.Key(), "missing.key");
    }
    // Texts and collections are looked up separately: title exists as a text, yet asking for it as
    // a collection fails.
    EXPECT_THROW(manager->GetCollection("title"), Engine::KeyNotFoundException);
}

TEST_F(LocalizationManager, SameLanguageNeitherReloadsNorNotifies) {
    auto manager = Make("de");
    int notified = 0;
    manager->LanguageChanged.Add([&] { ++notified; });
    manager->SetCurrentLanguage("de");
    // The one read comes from building the manager; a second would mean that setting the current
    // language again had reloaded its table.
    EXPECT_EQ(store.reads["de.json"], 1);
    EXPECT_EQ(notified, 0);

    manager->SetCurrentLanguage("en");
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(manager->GetText("title"), "Statistics");
}

TEST_F(LocalizationManager, FailedLanguageSwitchKeepsLanguageAndTable) {
    auto manager = Make("en");
    EXPECT_THROW(manager->SetCurrentLanguage("fr"), Engine::ArgumentOutOfRangeException);
    // The table is broken only now, after the manager was built, so the failure comes from the
    // read made by the switch itself.
    store.files["de.json"] = "{ broken";
    EXPECT_THROW(manager->SetCurrentLanguage("de"), Engine::FormatException);
    EXPECT_EQ(manager->CurrentLanguage(), "en");
    EXPECT_EQ(manager->GetText("title"), "Statistics");
}

TEST_F(LocalizationManager, BoundLabelsFollowLanguageChanges) {
    auto manager = Make("en");
    FakeLabel title, trend;
    manager->BindText(&title, "title");
    // Argument 0 is a key and is looked up as Hard, argument 1 is the plain number 5, so "{1} wins
    // on {0}" becomes "5 wins on Hard".
    manager->BindTextFormat(&trend, "trend", {FmtParam("difficulty.hard", true), 5});
    EXPECT_EQ(title.text, "Statistics");
    EXPECT_EQ(trend.text, "5 wins on Hard");

    manager->SetCurrentLanguage("de");
    EXPECT_EQ(title.text, "Statistik");
    EXPECT_EQ(trend.text, "5 Siege auf Schwer") << "a key parameter is translated again at each fill";
}

TEST_F(LocalizationManager, PlainTextParametersAreNotTranslated) {
    auto manager = Make("de");
    FakeLabel label;
    // The argument is deliberately a word that is also a key: if it were looked up, the label
    // would read "Version Statistik".
    manager->BindTextFormat(&label, "version", {std::string("title")});
    EXPECT_EQ(label.text, "Version title");
    manager->BindTextFormat(&label, "version", {2.5});
    EXPECT_EQ(label.text, "Version 2.5");
}

TEST_F(LocalizationManager, RebindingKeepsOnlyTheLaterKey) {
    auto manager = Make("en");
    FakeLabel label;
    // A label holds at most one bond, so the plain binding that follows must replace both the key
    // and the format arguments of this one.
    manager->BindTextFormat(&label, "trend", {1, 2});
    manager->BindText(&label, "title");
    EXPECT_EQ(manager->BondCount(), 1u);
    ASSERT_NE(manager->FindBond(&label), nullptr);
    EXPECT_EQ(manager->FindBond(&label)->Key(), "title");
    EXPECT_FALSE(manager->FindBond(&label)->IsFormat());
    manager->SetCurrentLanguage("de");
    EXPECT_EQ(label.text, "Statistik");
}

TEST_F(LocalizationManager, UnboundLabelIsLeftAlone) {
    auto manager = Make("en");
    FakeLabel label;
    manager->BindText(&label, "title");
    EXPECT_TRUE(manager->UnbindText(&label));
    // The second call finds no bond left and reports that by returning false.
    EXPECT_FALSE(manager->UnbindText(&label));
    manager->SetCurrentLanguage("de");
    EXPECT_EQ(label.text, "Statistics");
    // The single write is the fill made when the label was bound; the switch added none.
    EXPECT_EQ(label.writes, 1);
}

TEST_F(LocalizationManager, BindingAMissingKeyFailsAndRecordsNothing) {
    auto manager = Make("en");
    FakeLabel label;
    EXPECT_THROW(manager->BindText(&label, "no.such.key"), Engine::KeyNotFoundException);
    // Here the text's own key exists and only the key passed as an argument is missing, so the
    // failure comes while the arguments are resolved and must still leave no bond behind.
    EXPECT_THROW(manager->BindTextFormat(&label, "trend", {FmtParam("no.such.key", true), 1}), Engine::KeyNotFoundException);
    FakeLabel* missing = nullptr;
    EXPECT_THROW(manager->BindText(missing, "title"), Engine::ArgumentNullException);
    EXPECT_THROW(manager->BindTextFormat(missing, "version", {1}), Engine::ArgumentNullException);
    EXPECT_EQ(manager->BondCount(), 0u);
}

TEST_F(LocalizationManager, DestroyedLabelsAreDroppedWithAWarning) {
    auto manager = Make("en");
    std::vector<std::string> warnings;
    const auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    FakeLabel kept;
    manager->BindText(&kept, "title");
    {
        auto gone = std::make_unique<FakeLabel>();
        manager->BindText(gone.get(), "title");
    }
    manager->SetCurrentLanguage("de");
    Engine::Log::RemoveSink(sink);

    EXPECT_EQ(kept.text, "Statistik");
    EXPECT_EQ(manager->BondCount(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("LocalizationManager: Some destroyed texts not unbinded! Automatic cleanup..."),
              std::string::npos);
}

TEST_F(LocalizationManager, ListenersSeeLabelsAlreadyRefilled) {
    auto manager = Make("en");
    FakeLabel label;
    manager->BindText(&label, "title");
    std::string seen;
    // Copies the label's text at the moment of the notification; it would still be "Statistics" if
    // listeners ran before the refill.
    manager->LanguageChanged.Add([&] { seen = label.text; });
    manager->SetCurrentLanguage("de");
    EXPECT_EQ(seen, "Statistik");
}

}  // namespace
