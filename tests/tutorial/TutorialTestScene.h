#pragma once

// The tutorial on a field without the game screen: the shipped script, the tutorial's
// field controller on a field view of 300 x 300, the highlight layer over it, the overlay
// under the interface's root, a recording analytics facade and a stand-in for the game
// screen's hint button. Taps go to the cells' buttons as a player's would.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ServiceScope.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/field/FieldTestScene.h"
#include "localization/LocalizationManager.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/TutorialLevelConfig.h"
#include "services/analytics/FakeQuendaAnalytics.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/ITutorialGameWindow.h"
#include "tutorial/StepControllerTask.h"
#include "tutorial/TutorialV2Config.h"
#include "tutorial/TutorialV2Controller.h"
#include "tutorial/TutorialV2FieldController.h"
#include "tutorial/TutorialV2View.h"

namespace TutorialTests {

using Game::CellState;
using Game::Tutorial::StepControllerTask;
using Game::Tutorial::TutorialV2Config;
using Game::Tutorial::TutorialV2Controller;

struct FakeGameWindow final : Game::Tutorial::ITutorialGameWindow {
    void HighlightHintButton() override { pulsing = true; }
    void StopHintButtonHighlight() override { pulsing = false; }
    void ShowNote(const std::string& text) override { notes.push_back(text); }
    bool pulsing = false;
    std::vector<std::string> notes;
};

class TutorialScene {
public:
    explicit TutorialScene(TutorialV2Config script = TutorialV2Config::Packaged(), bool longTap = true)
        : config(std::move(script)) {
        field.scene->canvasObject->GetComponent<Engine::ServiceScope>()->Provide(&localization);
        field.settings.SetLongTapMarking(longTap);
        controller = std::make_unique<Game::Tutorial::TutorialV2FieldController>(*field.view, field.viewSettings, field.settings);
        level = config.LevelConfig();
        controller->Initialize(Game::Hints::HintConfig{}, *level, -1);
        field.scene->Frame();
        layer = Game::Tutorial::HighlightedField::Create(*field.fieldObject);
        view = Game::Tutorial::TutorialV2View::Create(*field.fieldObject->Parent());
        view->Init(layer, &config);
        tutorial = std::make_unique<TutorialV2Controller>(
            *view, config, TutorialV2Controller::Services{analytics.get(), &field.settings, &field.prefs.Prefs()});
        tutorial->ShowSkipWarningPopup = [this](std::function<void()> skip) {
            ++warnings;
            answerSkip = std::move(skip);
            return true;
        };
        tutorial->Completed.Add([this] { ++completed; });
    }
    ~TutorialScene() {
        tutorial.reset();
        controller.reset();
    }

    void Start() {
        tutorial->Init(&gameWindow, *controller);
        tutorial->Show(true, {});
        Frames(0.5f);
    }
    Game::Field::FieldModel& Model() const { return *controller->model(); }
    void Frames(float seconds) { field.Frames(seconds); }
    // A button press and the step switch it starts.
    void Press(Engine::UI::Button* button) {
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << button->GetGameObject().Name() << " is hidden";
        button->OnClick.Raise();
        Frames(0.5f);
    }
    void Tap(int cell) { field.Tap(cell); }
    void LongPress(int cell) { field.LongPress(cell); }
    StepControllerTask* Task() const {
        return dynamic_cast<StepControllerTask*>(tutorial->StepController(tutorial->StepIndex()));
    }
    std::string Buttons() const {
        std::string shown;
        auto add = [&](Engine::UI::Button* b, const char* name) {
            if (b->GetGameObject().ActiveSelf()) shown += shown.empty() ? name : std::string(" ") + name;
        };
        add(view->m_prevButton, "prev");
        add(view->m_nextButton, "next");
        add(view->m_skipButton, "skip");
        add(view->m_finishButton, "finish");
        return shown;
    }
    std::vector<CellState> Cells() const { return Model().levelData.cellsColors; }
    // Carries the open task out with the moves its deductions give: a tap for a shaded
    // cell, two for a kept one.
    void SolveTask() {
        auto remaining = Task()->RemainingSteps();
        for (const auto& step : remaining) {
            while (Model().GetCell(step.Index) != step.State) Tap(step.Index);
        }
        Frames(3.0f);
    }

    Localization::LocalizationManager localization{Localization::LocalizationSettings::FromResource(), std::string("en")};
    FieldViewTests::FieldTestScene field;
    TutorialV2Config config;
    std::shared_ptr<const Game::Levels::TutorialLevelConfig> level;
    std::unique_ptr<Game::Tutorial::TutorialV2FieldController> controller;
    Game::Tutorial::HighlightedField* layer = nullptr;
    Game::Tutorial::TutorialV2View* view = nullptr;
    std::shared_ptr<QuendaTests::FakeQuendaAnalytics> analytics = std::make_shared<QuendaTests::FakeQuendaAnalytics>();
    FakeGameWindow gameWindow;
    std::unique_ptr<TutorialV2Controller> tutorial;
    int warnings = 0;
    // The last warning's Skip answer.
    std::function<void()> answerSkip;
    int completed = 0;
};

}  // namespace TutorialTests
