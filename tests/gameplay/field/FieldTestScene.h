#pragma once

// A field on screen for the gameplay tests: the game's own themes and field view
// settings, a settings provider over fresh preferences, a recording application bridge
// (vibrations), an interface of 400 x 800 pixels and a field view in a rectangle of the
// chosen size, with its controller.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/TempPreferences.h"
#include "data/settings/SettingsProvider.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTestScene.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldController.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/field/FieldViewSettingsSO.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/LevelConfig.h"
#include "services/native/FakeApplicationUtils.h"
#include "services/native/NativeUtil.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "ui/widgets/LongPressButton.h"

namespace FieldViewTests {

using Game::CellState;
using Game::Field::CellAdditionalState;
using Game::Field::FieldCell;
using Game::Field::FieldController;
using Game::Field::FieldView;
using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;

inline LevelConfig Level(int width, int height, std::vector<int> numbers) {
    return LevelConfig(3, GameDifficulty::Easy, width, height, std::move(numbers));
}

// 3 x 3, unsolved at the start: the two 1s of the top row repeat.
inline LevelConfig Unsolved3x3() { return Level(3, 3, {1, 1, 2, 3, 4, 5, 6, 7, 8}); }

// Solved by shading cell 0 alone.
inline LevelConfig OneMoveToWin() { return Level(2, 2, {1, 1, 2, 3}); }

// Colours that went through a tween land within rounding of their target.
inline ::testing::AssertionResult SameColor(const Engine::Color& actual, const Engine::Color& expected) {
    const float d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b),
                              std::abs(actual.a - expected.a)});
    if (d < 1.0f / 512) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
                                         << expected.a << ")";
}

inline Game::Hints::HintConfig NoHints() { return Game::Hints::HintConfig{}; }

// The native bridges with the recording application bridge, which the scene serves on
// its canvas as start-up does on the interface root.
struct ApplicationScope {
    Tovera::NativeUtils::NativeUtil bridges{std::make_unique<QuendaTests::FakeApplicationUtils>()};
    QuendaTests::FakeApplicationUtils* application = static_cast<QuendaTests::FakeApplicationUtils*>(&bridges.Application());
};

class FieldTestScene {
public:
    explicit FieldTestScene(Engine::Vector2 fieldSize = {300, 300}, bool highlightMistakes = true, bool longTap = true)
        : themesProvider(ColorThemes::QuendaThemesProvider::FromResource()),
          themes(themesProvider),
          viewSettings(Game::Field::FieldViewSettingsSO::FromResource().settings) {
        settings.SetHighlightMistakes(highlightMistakes);
        settings.SetLongTapMarking(longTap);
        settings.SetVibration(true);
        themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
        scene->canvasObject->AddComponent<Engine::ServiceScope>()->Provide(&themes).Provide(&native.bridges);
        fieldObject = scene->Add("Field", Engine::UI::AnchorPreset::Center, fieldSize);
        view = fieldObject->AddComponent<FieldView>();
        view->SetServices(&settings, &themes);
        controller = std::make_unique<FieldController>(*view, viewSettings, settings);
    }
    ~FieldTestScene() {
        controller.reset();
        scene.reset();
    }

    Game::Field::FieldModel& Start(const LevelConfig& level) {
        controller->Initialize(NoHints(), level, 0);
        scene->Frame();
        return *controller->model();
    }
    FieldCell& Cell(int index) const { return *view->Cell(index); }
    void Frames(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) scene->Frame(step);
    }
    // Clicks the cell's button as a player's tap would.
    void Tap(int index) { Cell(index).Button()->onClick().Raise(); }
    void LongPress(int index) { Cell(index).Button()->onLongPress().Raise(); }
    Engine::Color ThemeColor(std::string_view key) const { return themes.GetColor(key); }

    QuendaTests::TempPreferences prefs;
    ApplicationScope native;
    Data::SettingsProvider settings{prefs.Prefs(), *native.application};
    ColorThemes::QuendaThemesProvider themesProvider;
    ColorThemes::QuendaThemesManager themes;
    FieldView::Settings viewSettings;
    std::unique_ptr<EngineTest::UiTestScene> scene = std::make_unique<EngineTest::UiTestScene>(400, 800);
    Engine::GameObject* fieldObject;
    FieldView* view;
    std::unique_ptr<FieldController> controller;
};

}  // namespace FieldViewTests
