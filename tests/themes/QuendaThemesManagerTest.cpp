#include "themes/QuendaThemesManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Exceptions.h"
#include "themes/QuendaThemesProvider.h"

namespace {

using ColorThemes::QuendaThemeConfig;
using ColorThemes::QuendaThemeKey;
using ColorThemes::QuendaThemesManager;
using ColorThemes::QuendaThemesProvider;

QuendaThemesProvider TwoThemes() {
    return QuendaThemesProvider({{QuendaThemeKey::Light, QuendaThemeConfig({{"text", Engine::Color(0, 0, 0)}})},
                                 {QuendaThemeKey::Dark, QuendaThemeConfig({{"text", Engine::Color(1, 1, 1)}})}});
}

TEST(QuendaThemesManager, NotifiesOnEverySetThemeEvenTheCurrentOne) {
    const auto provider = TwoThemes();
    QuendaThemesManager manager(provider);
    std::vector<const QuendaThemeConfig*> seen;
    manager.ThemeChanged().Add([&](const QuendaThemeConfig& theme) { seen.push_back(&theme); });
    const auto& light = provider.GetThemeById(QuendaThemeKey::Light);
    manager.SetTheme(QuendaThemeKey::Light);
    manager.SetTheme(QuendaThemeKey::Light);
    EXPECT_EQ(seen, (std::vector<const QuendaThemeConfig*>{&light, &light}));
    EXPECT_EQ(manager.CurrentTheme(), &light);
    EXPECT_EQ(manager.CurrentKey(), QuendaThemeKey::Light);
    EXPECT_EQ(manager.GetColor("text"), Engine::Color(0, 0, 0));

    manager.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(manager.CurrentTheme(), &provider.GetThemeById(QuendaThemeKey::Dark));
    EXPECT_EQ(manager.CurrentKey(), QuendaThemeKey::Dark);
    EXPECT_EQ(manager.GetColor("text"), Engine::Color(1, 1, 1));
    EXPECT_EQ(seen.size(), 3u);
}

TEST(QuendaThemesManager, ColorBeforeAnyThemeOrForAMissingKeyOrThemeFails) {
    const auto provider = TwoThemes();
    QuendaThemesManager manager(provider);
    EXPECT_EQ(manager.CurrentTheme(), nullptr);
    EXPECT_EQ(manager.CurrentKey(), std::nullopt);
    EXPECT_THROW(manager.GetColor("text"), Engine::InvalidOperationException);
    manager.SetTheme(QuendaThemeKey::Dark);
    try {
        manager.GetColor("no_such_key");
        FAIL();
    } catch (const Engine::KeyNotFoundException& e) {
        EXPECT_EQ(e.Key(), "no_such_key");
    }

    // A key with no theme leaves the current one and tells no listener.
    int changes = 0;
    manager.ThemeChanged().Add([&](const QuendaThemeConfig&) { ++changes; });
    EXPECT_THROW(manager.SetTheme(static_cast<QuendaThemeKey>(7)), Engine::KeyNotFoundException);
    EXPECT_EQ(manager.CurrentKey(), QuendaThemeKey::Dark);
    EXPECT_EQ(changes, 0);
}

TEST(QuendaThemesProvider, FindsThemesByKey) {
    const auto provider = TwoThemes();
    EXPECT_EQ(&provider[QuendaThemeKey::Dark], &provider.GetThemeById(QuendaThemeKey::Dark));
    EXPECT_EQ(provider.TryGetThemeById(QuendaThemeKey::Light), &provider.GetThemeById(QuendaThemeKey::Light));
    EXPECT_EQ(provider.TryGetThemeById(static_cast<QuendaThemeKey>(7)), nullptr);
    try {
        provider.GetThemeById(static_cast<QuendaThemeKey>(7));
        FAIL();
    } catch (const Engine::KeyNotFoundException& e) {
        EXPECT_EQ(e.Key(), "key");
    }
}

TEST(QuendaThemesProvider, MalformedFilesNameWhatIsWrong) {
    struct Case {
        std::string json;
        const char* mentions;
    };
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
        {R"({"Light": {"a": "#000000"}, "Dark": {"a": "#FFFFFF"}, "DarkHighContrast": {"b": "#FFFFFF"}})",
         "DarkHighContrast has \"b\", which its theme lacks"},
        {R"({"Light": {"a": "#000000"}, "Dark": {"a": "#FFFFFF"}, "LightHighContrast": {"a": "black"}})", "LightHighContrast"},
        {R"({"Light": {"a": "#000000"}, "Dark": {"a": "#FFFFFF"}, "LightHighContrast": []})", "LightHighContrast"},
    };
    for (const Case& c : cases) {
        try {
            QuendaThemesProvider::FromJson(c.json, "themes.json");
            ADD_FAILURE() << "accepted a file that " << c.mentions;
        } catch (const Engine::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("themes.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

TEST(QuendaThemesProvider, ReadsBothColourForms) {
    const auto provider = QuendaThemesProvider::FromJson(R"({"Light": {"a": "#FF000080"}, "Dark": {"a": "#00ff00"}})", "t");
    EXPECT_EQ(provider.GetThemeById(QuendaThemeKey::Light).GetColor("a").ToColor32(), (Engine::Color32{255, 0, 0, 128}));
    EXPECT_EQ(provider.GetThemeById(QuendaThemeKey::Dark).GetColor("a").ToColor32(), (Engine::Color32{0, 255, 0, 255}));
}

// The desktop's high contrast: the current theme's look changes (repainted once, its key
// kept), the other theme's follows when switched to, and a theme without such a look
// stays as it is.
TEST(QuendaThemesManager, HighContrastShowsTheThemesHighContrastLook) {
    const auto provider = QuendaThemesProvider::FromJson(
        R"({"Light": {"text": "#333333", "back": "#EEEEEE"}, "Dark": {"text": "#CCCCCC", "back": "#111111"},
            "LightHighContrast": {"text": "#000000"}})",
        "t");
    ASSERT_NE(provider.TryGetHighContrast(QuendaThemeKey::Light), nullptr);
    EXPECT_EQ(provider.TryGetHighContrast(QuendaThemeKey::Dark), nullptr);
    QuendaThemesManager manager(provider);
    int changes = 0;
    manager.ThemeChanged().Add([&](const QuendaThemeConfig&) { ++changes; });
    manager.SetHighContrast(true);
    EXPECT_EQ(changes, 0) << "no theme to repaint yet";
    manager.SetTheme(QuendaThemeKey::Light);
    EXPECT_EQ(manager.GetColor("text").ToColor32(), (Engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(manager.GetColor("back").ToColor32(), (Engine::Color32{0xEE, 0xEE, 0xEE, 255})) << "filled in from Light";
    EXPECT_EQ(manager.CurrentKey(), QuendaThemeKey::Light);
    manager.SetHighContrast(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(manager.GetColor("text").ToColor32(), (Engine::Color32{0x33, 0x33, 0x33, 255}));
    manager.SetHighContrast(false);
    EXPECT_EQ(changes, 2) << "no change, no repaint";
    manager.SetHighContrast(true);
    manager.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(manager.GetColor("text").ToColor32(), (Engine::Color32{0xCC, 0xCC, 0xCC, 255}));
    EXPECT_TRUE(manager.HighContrast());
}

}  // namespace
