#include "app/ApplicationInitializer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationManager.h"

namespace {

using App::ApplicationInitializer;

// Start-up fills the slots from inside the class; a test does it from a subclass.
class FilledInitializer : public ApplicationInitializer {
public:
    using ApplicationInitializer::MarkSdkInitialized;
    using ApplicationInitializer::SetIsFirstRun;
    using ApplicationInitializer::SetLocalization;
};

TEST(ApplicationInitializer, IsTheRegistryOnlyWhileItLives) {
    Engine::Runtime runtime;
    EXPECT_EQ(ApplicationInitializer::instance(), nullptr);
    auto* object = Engine::GameObject::Create("App");
    auto* app = object->AddComponent<FilledInitializer>();
    EXPECT_EQ(ApplicationInitializer::instance(), app);
    EXPECT_EQ(app->localization(), nullptr) << "slots are empty until start-up fills them";
    EXPECT_EQ(app->settings(), nullptr);
    EXPECT_EQ(app->themesManager(), nullptr);

    object->Destroy();
    runtime.Tick(0.0f);
    EXPECT_EQ(ApplicationInitializer::instance(), nullptr);
}

TEST(ApplicationInitializer, GameStartedFlagOnlyEverRises) {
    Engine::Runtime runtime;
    auto* app = Engine::GameObject::Create("App")->AddComponent<FilledInitializer>();
    EXPECT_FALSE(app->isAnyGameStartedThisSession());
    app->SetIsAnyGameStartedThisSession(false);
    EXPECT_FALSE(app->isAnyGameStartedThisSession());
    app->SetIsAnyGameStartedThisSession(true);
    app->SetIsAnyGameStartedThisSession(false);
    EXPECT_TRUE(app->isAnyGameStartedThisSession());
}

TEST(ApplicationInitializer, FlagsStartFalseAndSlotsHandOutWhatStartUpStored) {
    Engine::Runtime runtime;
    auto* app = Engine::GameObject::Create("App")->AddComponent<FilledInitializer>();
    EXPECT_FALSE(app->isFirstRun());
    EXPECT_FALSE(app->sdkInitialized());
    app->SetIsFirstRun(true);
    app->MarkSdkInitialized();
    EXPECT_TRUE(app->isFirstRun());
    EXPECT_TRUE(app->sdkInitialized());

    auto localization =
        std::make_shared<Localization::LocalizationManager>(Localization::LocalizationSettings::FromResource(), std::nullopt);
    app->SetLocalization(localization);
    EXPECT_EQ(ApplicationInitializer::instance()->localization(), localization.get());
}

}  // namespace
