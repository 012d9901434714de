#include "themes/ThemedGraphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Image.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"

namespace {

using ColorThemes::QuendaThemeConfig;
using ColorThemes::QuendaThemeKey;

// The two differ from each other and from the white an image starts with, so its colour tells
// which theme painted last.
const Engine::Color kLightText{0.1f, 0.1f, 0.1f, 1.0f};
const Engine::Color kDarkText{0.9f, 0.9f, 0.9f, 1.0f};

// The manager is declared before the runtime, so it outlives every themed component.
class ThemedGraphic : public ::testing::Test {
protected:
    ThemedGraphic()
        : provider({{QuendaThemeKey::Light, QuendaThemeConfig({{"text", kLightText}})},
                    {QuendaThemeKey::Dark, QuendaThemeConfig({{"text", kDarkText}})}}),
          themes(provider) {
        themes.SetTheme(QuendaThemeKey::Light);
        root->AddComponent<Engine::ServiceScope>()->Provide(&themes);
    }
    ~ThemedGraphic() override { runtime.reset(); }

    // An image painted by a themed graphic with the key.
    std::pair<Engine::UI::Image*, ColorThemes::ThemedGraphic*> Painted(const std::string& key, bool keepAlpha = false,
                                                                       Engine::Color start = Engine::Color::White()) {
        auto* object = Engine::GameObject::Create("Element", root);
        auto* image = object->AddComponent<Engine::UI::Image>();
        image->SetColor(start);
        return {image, object->AddComponent<ColorThemes::ThemedGraphic>(key, keepAlpha)};
    }

    ColorThemes::QuendaThemesProvider provider;
    ColorThemes::QuendaThemesManager themes;
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    Engine::GameObject* root = Engine::GameObject::Create("Root");
};

TEST_F(ThemedGraphic, PaintsWhenCreatedAndFollowsThemeChanges) {
    auto [image, themed] = Painted("text");
    // Adding the component has already painted the image, with no tick and no theme change.
    EXPECT_EQ(image->GetColor(), kLightText);
    themes.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(image->GetColor(), kDarkText);
}

TEST_F(ThemedGraphic, IgnoredKeyNeverPaints) {
    const Engine::Color own{0.3f, 0.6f, 0.2f, 1.0f};
    // Neither theme holds "_", yet nothing is thrown: this key means leaving the colour alone,
    // unlike an unknown name, which is an error.
    auto [image, themed] = Painted("_", false, own);
    themes.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(image->GetColor(), own);
}

TEST_F(ThemedGraphic, ADisabledElementCatchesUpWhenEnabledAgain) {
    auto [image, themed] = Painted("text");
    themed->GetGameObject().SetActive(false);
    themes.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(image->GetColor(), kLightText) << "not repainted while disabled";
    themed->GetGameObject().SetActive(true);
    // No theme change happens after enabling, so the component has to fetch the current theme
    // itself at that moment.
    EXPECT_EQ(image->GetColor(), kDarkText);
}

TEST_F(ThemedGraphic, KeepAlphaKeepsTheElementsTransparency) {
    auto [image, themed] = Painted("text", true, Engine::Color(1, 1, 1, 0.5f));
    // Red, green and blue come from the theme, alpha 0.5 from the image, and a later theme change
    // keeps it so. Once the setting is off, the theme's own alpha of 1 applies.
    EXPECT_EQ(image->GetColor(), kLightText.WithAlpha(0.5f));
    themes.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(image->GetColor(), kDarkText.WithAlpha(0.5f));
    themed->SetKeepAlpha(false);
    EXPECT_EQ(image->GetColor(), kDarkText) << "changing the setting repaints at once";
}

TEST_F(ThemedGraphic, ChangingTheKeyRepaintsAndAMissingKeyIsNamed) {
    auto [image, themed] = Painted("_");
    themed->SetKey("text");
    EXPECT_EQ(image->GetColor(), kLightText);
    try {
        themed->SetKey("no_such_colour");
        FAIL();
    } catch (const Engine::KeyNotFoundException& e) {
        // The message is the bare key, so the log shows which colour is missing.
        EXPECT_STREQ(e.what(), "no_such_colour");
    }
}

TEST_F(ThemedGraphic, WithoutAGraphicItWarnsAndSwitchesItselfOff) {
    std::vector<std::string> warnings;
    const auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    auto* object = Engine::GameObject::Create("Bare");
    auto* themed = object->AddComponent<ColorThemes::ThemedGraphic>("text");
    Engine::Log::RemoveSink(sink);
    EXPECT_FALSE(themed->Enabled());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Paintable component is null or not found"), std::string::npos);
    EXPECT_NO_THROW(themes.SetTheme(QuendaThemeKey::Dark));
}

TEST_F(ThemedGraphic, OutsideATreeWithThemesItPaintsNothingUntilEnabledUnderOne) {
    // Built switched off where no scope provides themes, as a ring or an overlay may be.
    auto* object = Engine::GameObject::Create("Loose");
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(Engine::Color::White());
    object->AddComponent<ColorThemes::ThemedGraphic>("text");
    object->SetActive(true);
    EXPECT_EQ(image->GetColor(), Engine::Color::White()) << "no themes above: left as it was";

    object->SetActive(false);
    object->SetParent(root);
    object->SetActive(true);
    EXPECT_EQ(image->GetColor(), kLightText);
    themes.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(image->GetColor(), kDarkText);
}

TEST_F(ThemedGraphic, SameThemeAgainStillReachesEveryListener) {
    auto [image, themed] = Painted("text");
    // Changes the image behind the component's back. Light is already the current theme, so the
    // colour can come back only if setting it again still notifies the listeners.
    image->SetColor(Engine::Color::Black());
    themes.SetTheme(QuendaThemeKey::Light);
    EXPECT_EQ(image->GetColor(), kLightText);
}

}  // namespace
