#include "ui/widgets/ThemedSwitch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Image.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "ui/widgets/Switch.h"

namespace {

using ColorThemes::QuendaThemeConfig;
using ColorThemes::QuendaThemeKey;
using Engine::Color;

const Color kLightOn{0.2f, 0.4f, 0.9f, 1}, kLightOff{0.8f, 0.8f, 0.8f, 1};
const Color kDarkOn{0.4f, 0.5f, 1.0f, 1}, kDarkOff{0.3f, 0.3f, 0.3f, 1};

class ThemedSwitchTest : public ::testing::Test {
protected:
    ThemedSwitchTest()
        : provider({{QuendaThemeKey::Light, QuendaThemeConfig({{"on", kLightOn}, {"off", kLightOff}})},
                    {QuendaThemeKey::Dark, QuendaThemeConfig({{"on", kDarkOn}, {"off", kDarkOff}})}}),
          themes(provider) {
        themes.SetTheme(QuendaThemeKey::Light);
        root->AddComponent<Engine::ServiceScope>()->Provide(&themes);
    }
    ~ThemedSwitchTest() override { runtime.reset(); }

    ColorThemes::QuendaThemesProvider provider;
    ColorThemes::QuendaThemesManager themes;
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    Engine::GameObject* root = Engine::GameObject::Create("Root");
};

TEST_F(ThemedSwitchTest, PaintsTheTrackColoursAtCreationAndOnEveryThemeChange) {
    auto* object = Engine::GameObject::Create("Switch", root);
    auto* track = object->AddComponent<Engine::UI::Image>();
    auto* sw = object->AddComponent<Tovera::UI::Switch>();
    sw->SetParts(track, nullptr);
    object->AddComponent<Tovera::UI::ThemedSwitch>("on", "off");
    EXPECT_EQ(sw->ColorOn(), kLightOn);
    EXPECT_EQ(sw->ColorOff(), kLightOff);
    EXPECT_EQ(track->GetColor(), kLightOn);
    themes.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(sw->ColorOn(), kDarkOn);
    EXPECT_EQ(track->GetColor(), kDarkOn);
    sw->Set(false, false, true);
    EXPECT_EQ(track->GetColor(), kDarkOff);
}

TEST_F(ThemedSwitchTest, AMissingKeyIsReportedWithTheKeyAndPaintsNothing) {
    std::vector<std::string> errors;
    const auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto* object = Engine::GameObject::Create("Switch", root);
    auto* sw = object->AddComponent<Tovera::UI::Switch>();
    object->AddComponent<Tovera::UI::ThemedSwitch>("on", "nowhere");
    Engine::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere"), std::string::npos) << errors[0];
    EXPECT_EQ(sw->ColorOn(), Color::White());
}

}  // namespace
