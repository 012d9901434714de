/*
 * Checks how language settings are built and how they load tables, mostly over JSON held in
 * memory. Constructing settings checks the list of cultures, and Load then replaces the public
 * text and collection maps with those of one language. A load that fails must name its cause and
 * leave the maps of the previous load in place. The last test reads the packaged settings instead.
 */
#include "localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationTestSupport.h"

namespace {

using Localization::LocalizationData;
using Localization::LocalizationSettings;
using LocalizationTest::MakeSettings;
using LocalizationTest::TableStore;

// Returns the message of whatever standard exception the action throws. When nothing is thrown,
// the fallback text contains none of the expected words, so the caller's search fails and prints
// it.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST(LocalizationSettings, LoadsDataAndCollectionsAndTreatsMissingMembersAsEmpty) {
    TableStore store;
    store.files["en.json"] = R"({"data": {"a.b": "A"}, "collections": {"c.d": ["x", "y"]}})";
    store.files["de.json"] = R"({})";
    auto settings = MakeSettings(store, "en", {"en", "de"});
    EXPECT_EQ(settings.AvailableLanguages(), (std::vector<std::string>{"en", "de"}));

    settings.Load("en");
    EXPECT_EQ(settings.localizations.at("a.b"), "A");
    EXPECT_EQ(settings.collections.at("c.d"), (std::vector<std::string>{"x", "y"}));
    // Loading replaces the maps and does not merge into them: the English a.b must be gone
    // although the German table defines nothing.
    settings.Load("de");
    EXPECT_TRUE(settings.localizations.empty());
    EXPECT_TRUE(settings.collections.empty());
}

TEST(LocalizationSettings, UnknownLanguageIsAnArgumentErrorNamingLanguage) {
    TableStore store;
    store.files["en.json"] = R"({"data": {"a": "A"}})";
    auto settings = MakeSettings(store, "en", {"en"});
    settings.Load("en");
    try {
        settings.Load("fr");
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "language");
    }
    EXPECT_EQ(settings.localizations.at("a"), "A");
}

TEST(LocalizationSettings, BrokenTableNamesTheProblemAndKeepsTheLoadedOne) {
    struct Case {
        std::string json;
        const char* mentions;
    };
    // The oversized row holds a string of MaxTableBytes characters, so the JSON around it is what
    // takes the table past the limit.
    const Case cases[] = {
        {R"({"data": {"a": "A")", "not valid JSON"},
        {R"({"data": {"a": 1e400}})", "not valid JSON"},  // a number no double holds
        // Well formed, but no language's table: refused before it is parsed.
        {R"({"data": {"a": ")" + std::string(LocalizationData::MaxTableBytes, 'x') + R"("}})", "larger than 4 MiB"},
        {R"(["a"])", "top level"},
        {R"({"data": ["a"]})", "\"data\" must be an object"},
        {R"({"data": {"k.one": 5}})", "\"k.one\""},
        {R"({"collections": {"k.list": "x"}})", "\"k.list\""},
        {R"({"collections": {"k.list": ["x", 1]}})", "\"k.list\""},
    };
    for (const Case& c : cases) {
        TableStore store;
        store.files["en.json"] = R"({"data": {"a": "A"}, "collections": {"c": ["x"]}})";
        store.files["de.json"] = c.json;
        auto settings = MakeSettings(store, "en", {"en", "de"});
        // Gives the maps known content first, so that the checks after the failed load can tell
        // whether any of it was lost.
        settings.Load("en");
        const std::string message = MessageOf([&] { settings.Load("de"); });
        EXPECT_NE(message.find("de.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        EXPECT_EQ(settings.localizations.at("a"), "A") << c.mentions;
        EXPECT_EQ(settings.collections.at("c").size(), 1u) << c.mentions;
    }
}

TEST(LocalizationSettings, RefusesListsThatCannotWork) {
    // The store stays empty because these lists must be refused on construction, before any table
    // is read.
    TableStore store;
    EXPECT_THROW(MakeSettings(store, "fr", {"en", "de"}), Engine::ArgumentException);
    EXPECT_THROW(MakeSettings(store, "en", {"en", "en"}), Engine::ArgumentException);
    EXPECT_THROW(MakeSettings(store, "en", {"en", "not a culture"}), Engine::ArgumentException);

    // In turn: no default language, no language list, an entry without a path, a default that is
    // not listed, and malformed JSON. Each message must name the source passed in.
    for (const char* json : {R"({"languages": []})", R"({"defaultLanguage": "en"})",
                             R"({"defaultLanguage": "en", "languages": [{"culture": "en"}]})",
                             R"({"defaultLanguage": "de", "languages": [{"culture": "en", "path": "lang/en.json"}]})", "{"}) {
        const std::string message = MessageOf([&] { LocalizationSettings::FromJson(json, "settings.json"); });
        EXPECT_NE(message.find("settings.json"), std::string::npos) << json << " -> " << message;
    }
}

TEST(LocalizationSettings, PackagedSettingsListEveryTableWithEnglishAsDefault) {
    const auto settings = LocalizationSettings::FromResource();
    EXPECT_EQ(settings.DefaultLanguage(), "en");
    // The comparison covers the order as well as the content, so reordering the packaged list
    // fails here too.
    EXPECT_EQ(settings.AvailableLanguages(), (std::vector<std::string>{"en", "de", "es", "ru", "pt"}));
}

}  // namespace
