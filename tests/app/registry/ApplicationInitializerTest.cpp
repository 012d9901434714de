#include "app/ApplicationInitializer.h"

#include <gtest/gtest.h>

#include "app/windows/LaunchedGame.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "gameplay/session/GameWindowSettings.h"
#include "screens/game/GameWindowController.h"

namespace {

using App::ApplicationInitializer;

TEST(ApplicationInitializer, IsTheRegistryOnlyWhileItLivesAndHoldsNothingUntilStartUp) {
    Engine::Runtime runtime;
    EXPECT_EQ(ApplicationInitializer::instance(), nullptr);
    auto* object = Engine::GameObject::Create("App");
    auto* app = object->AddComponent<ApplicationInitializer>();
    EXPECT_EQ(ApplicationInitializer::instance(), app);
    EXPECT_EQ(app->localization(), nullptr) << "slots are empty until start-up fills them";
    EXPECT_EQ(app->settings(), nullptr);
    EXPECT_EQ(app->themesManager(), nullptr);
    EXPECT_FALSE(app->isFirstRun());
    EXPECT_FALSE(app->sdkInitialized());
    EXPECT_FALSE(app->isAnyGameStartedThisSession());
    EXPECT_EQ(app->GetStage(), ApplicationInitializer::Stage::Created);

    object->Destroy();
    runtime.Tick(0.0f);
    EXPECT_EQ(ApplicationInitializer::instance(), nullptr);
}

class LaunchedRegistry : public ::testing::Test, protected AppWindowsTest::LaunchedGame {};

// The game screen raises the flag through the record it is handed; leaving the game
// does not lower it.
TEST_F(LaunchedRegistry, TheGameStartedFlagRisesWithTheFirstGameAndStaysUp) {
    Start();
    EXPECT_FALSE(app->isAnyGameStartedThisSession());
    app->uiManager()->Open<UI::Windows::GameWindowController>(
        Game::GameWindowSettings("menu", Game::Levels::GameDifficulty::Easy), Tovera::UI::Interfaces::WindowTransition::None);
    Advance(0.5f);
    EXPECT_TRUE(app->isAnyGameStartedThisSession());
    app->uiManager()->Back(Tovera::UI::Interfaces::WindowTransition::None);
    Advance(0.5f);
    EXPECT_EQ(TopId(), "menu");
    EXPECT_TRUE(app->isAnyGameStartedThisSession());
}

}  // namespace
