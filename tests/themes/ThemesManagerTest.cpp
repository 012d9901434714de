/*
 * Checks how colour themes are looked up by key, made current and loaded from JSON. The manager
 * tests take a theme by reference from a small provider, hand it to a manager and then expect
 * notifications and colour queries to reflect that very object. Because themes are compared by
 * address, the provider has to stay alive while the manager is in use, so it is declared first.
 * The loader tests pass JSON text straight in and check the decoded colours or the wording of the
 * error.
 */
#include "themes/ThemesManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace {

using ColorThemes::QuendaThemeConfig;
using ColorThemes::QuendaThemeKey;
using ColorThemes::QuendaThemesProvider;
using Tovera::ColorThemes::IThemeConfig;

// The "text" colour is 0, 0, 0 in Light and 1, 1, 1 in Dark, so a single colour lookup shows which
// theme is current.
QuendaThemesProvider TwoThemes() {
    return QuendaThemesProvider({{QuendaThemeKey::Light, QuendaThemeConfig({{"text", Engine::Color(0, 0, 0)}})},
                                 {QuendaThemeKey::Dark, QuendaThemeConfig({{"text", Engine::Color(1, 1, 1)}})}});
}

TEST(ThemesManager, NotifiesOnEverySetThemeEvenTheCurrentOne) {
    const auto provider = TwoThemes();
    Tovera::ColorThemes::ThemesManager manager;
    std::vector<const IThemeConfig*> seen;
    // The handler keeps addresses, which lets the test prove that listeners receive the caller's
    // own theme object.
    manager.ThemeChanged().Add([&](const IThemeConfig& theme) { seen.push_back(&theme); });
    const auto& light = provider.GetThemeById(QuendaThemeKey::Light);
    manager.SetTheme(light);
    // Repeating the current theme must notify again. A manager that skipped unchanged themes would
    // leave one entry in seen instead of two.
    manager.SetTheme(light);
    EXPECT_EQ(seen, (std::vector<const IThemeConfig*>{&light, &light}));
    EXPECT_EQ(manager.CurrentTheme(), &light);
    EXPECT_EQ(manager.GetColor("text"), Engine::Color(0, 0, 0));
}

TEST(ThemesManager, ColorBeforeAnyThemeOrForAMissingKeyFails) {
    const auto provider = TwoThemes();
    Tovera::ColorThemes::ThemesManager manager;
    EXPECT_EQ(manager.CurrentTheme(), nullptr);
    // With no theme set the error is about the manager's state; once Dark is set, an unknown
    // colour raises a key error that carries the key asked for.
    EXPECT_THROW(manager.GetColor("text"), Engine::InvalidOperationException);
    manager.SetTheme(provider.GetThemeById(QuendaThemeKey::Dark));
    try {
        manager.GetColor("no_such_key");
        FAIL();
    } catch (const Engine::KeyNotFoundException& e) {
        EXPECT_EQ(e.Key(), "no_such_key");
    }
}

TEST(ThemesManager, KeyedSwitchNeedsAProvider) {
    // A default-constructed manager has no provider to turn a key into a theme, so switching by
    // key must throw, and the exact message is part of the check.
    Tovera::ColorThemes::TypedThemesManager<QuendaThemeKey> bare;
    try {
        bare.SetTheme(QuendaThemeKey::Dark);
        FAIL();
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "ThemesManager not fully initialized!");
    }

    const auto provider = TwoThemes();
    ColorThemes::QuendaThemesManager themes(provider);
    // Calls go through the interface to show that a keyed switch ends in the same place as a
    // direct one: one notification, and the provider's own Dark object as the current theme.
    ColorThemes::IQuendaThemesManager& service = themes;
    int changes = 0;
    service.ThemeChanged().Add([&](const IThemeConfig&) { ++changes; });
    service.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(service.GetColor("text"), Engine::Color(1, 1, 1));
    EXPECT_EQ(service.CurrentTheme(), &provider.GetThemeById(QuendaThemeKey::Dark));
    EXPECT_EQ(changes, 1);
}

TEST(QuendaThemesProvider, FindsThemesByKeyAndKeysByTheme) {
    const auto provider = TwoThemes();
    const auto& dark = provider.GetThemeById(QuendaThemeKey::Dark);
    EXPECT_EQ(provider.GetIdByTheme(dark), QuendaThemeKey::Dark);
    EXPECT_EQ(provider[dark], QuendaThemeKey::Dark);

    // This theme has a "text" colour like the others but does not belong to the provider, so
    // looking up its key must fail.
    const QuendaThemeConfig stranger({{"text", Engine::Color()}});
    // Starting from Dark makes the reset visible: a failed lookup writes Light to the output, so
    // callers must use the return value and not the key.
    QuendaThemeKey key = QuendaThemeKey::Dark;
    EXPECT_FALSE(provider.TryGetIdByTheme(stranger, key));
    EXPECT_EQ(key, QuendaThemeKey::Light);
    try {
        provider.GetIdByTheme(stranger);
        FAIL();
    } catch (const Engine::KeyNotFoundException& e) {
        EXPECT_EQ(e.Key(), "theme");
    }
    // The value 7 matches neither stored key. The Try form answers with null, the plain form
    // throws.
    EXPECT_EQ(provider.TryGetThemeById(static_cast<QuendaThemeKey>(7)), nullptr);
    EXPECT_THROW(provider.GetThemeById(static_cast<QuendaThemeKey>(7)), Engine::KeyNotFoundException);
}

TEST(QuendaThemesProvider, MalformedFilesNameWhatIsWrong) {
    struct Case {
        std::string json;
        const char* mentions;
    };
    // 1e400 fits the JSON grammar but exceeds the range of a double. The oversized case is
    // well-formed too: the string alone fills MaxFileBytes, and the text around it passes the
    // limit. Colour keys must match both ways, so a and b against a blames Dark, while a against a
    // and c blames Light.
    const Case cases[] = {
        {R"({"Light": {"a": "#000000"}})", "Dark is missing"},
        {R"({"Light": {"a": 1e400}, "Dark": {}})", "not valid JSON"},
        {R"({"Light": {"a": ")" + std::string(QuendaThemesProvider::MaxFileBytes, '#') + R"("}, "Dark": {}})",
         "larger than 1 MiB"},
        {R"({"Light": {"a": "#000000"}, "Dark": {"a": "#FFF"}})", "\"a\""},
        {R"({"Light": {"a": "#000000"}, "Dark": {"a": 12}})", "\"a\""},
        {R"({"Light": {"a": "#000000", "b": "#000000"}, "Dark": {"a": "#FFFFFF"}})", "Dark lacks \"b\""},
        {R"({"Light": {"a": "#000000"}, "Dark": {"a": "#FFFFFF", "c": "#FFFFFF"}})", "Light lacks \"c\""},
        {R"({"Light": {}, "Dark": {}, "Sepia": {}})", "unknown theme Sepia"},
        {R"({"Light": [], "Dark": {}})", "Light"},
        {R"({"Light": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            QuendaThemesProvider::FromJson(c.json, "themes.json");
            // This does not return, so one wrongly accepted text still lets the remaining cases
            // run.
            ADD_FAILURE() << "accepted a file that " << c.mentions;
        } catch (const Engine::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("themes.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

TEST(QuendaThemesProvider, ReadsBothColourForms) {
    // Eight hex digits carry alpha last, so 80 becomes 128; six digits mean fully opaque, 255.
    // Lower-case digits are read as well.
    const auto provider = QuendaThemesProvider::FromJson(R"({"Light": {"a": "#FF000080"}, "Dark": {"a": "#00ff00"}})", "t");
    EXPECT_EQ(provider.GetThemeById(QuendaThemeKey::Light).GetColor("a").ToColor32(), (Engine::Color32{255, 0, 0, 128}));
    EXPECT_EQ(provider.GetThemeById(QuendaThemeKey::Dark).GetColor("a").ToColor32(), (Engine::Color32{0, 255, 0, 255}));
}

}  // namespace
