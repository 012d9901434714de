#include "tutorial/TutorialV2Session.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "screens/game/GameWindowController.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/TutorialV2FieldController.h"
#include "tutorial/TutorialV2View.h"

namespace Game::Tutorial {

TutorialV2Session::TutorialV2Session(UI::Windows::GameWindowController& gameWindow, Field::FieldController& fieldController,
                                     TutorialV2Config& config, TutorialV2Controller::Services services,
                                     std::function<void()> onCompleted,
                                     std::function<bool(std::function<void()> skip)> showSkipWarning)
    : _gameWindow(gameWindow) {
    auto* tutorialField = dynamic_cast<TutorialV2FieldController*>(&fieldController);
    if (!tutorialField)
        throw Engine::InvalidOperationException("_fieldController must be TutorialV2FieldController at this point!");
    auto* gameView = gameWindow.ScreenView();
    auto* fieldView = gameView->fieldView();
    _layer = HighlightedField::Create(fieldView->GetGameObject());
    _layer->SetSpacing(fieldView->GetSpacing());
    // The field keeps below the text panel, so the panel never covers a cell.
    gameView->SetTopReserve(TutorialV2View::PanelHeight);
    auto* view = TutorialV2View::Create(*gameView->TutorialViewParent());
    view->Init(_layer, &config);
    _controller = std::make_unique<TutorialV2Controller>(*view, config, services);
    _controller->Completed.Add(std::move(onCompleted));
    _controller->ShowSkipWarningPopup = std::move(showSkipWarning);
    _controller->Init(this, *tutorialField);
    _controller->Show(true, {});
}

TutorialV2Session::~TutorialV2Session() {
    _controller->Dispose();
    // The layer was created on the field view's object, not on one this session owns, so it has to
    // be destroyed by hand. The controller is disposed first because its view still points at the
    // layer.
    if (_layer) _layer->GetGameObject().Destroy();
    StopHintButtonHighlight();
}

UI::Windows::TutorialHosting TutorialV2Session::Hosting(TutorialV2Config* script, TutorialV2Controller::Services services) {
    auto config = [script]() -> TutorialV2Config& { return script ? *script : TutorialV2Config::Packaged(); };
    UI::Windows::TutorialHosting hosting;
    hosting.level = [config] { return config().LevelConfig(); };
    hosting.createFieldController = [](Field::FieldView& view, const Field::FieldView::Settings& settings,
                                       Data::SettingsProvider& provider) -> std::unique_ptr<Field::FieldController> {
        return std::make_unique<TutorialV2FieldController>(view, settings, provider);
    };
    hosting.open =
        [config, services](
            UI::Windows::GameWindowController& gameWindow, Field::FieldController& field, std::function<void()> onCompleted,
            std::function<bool(std::function<void()> skip)> showSkipWarning) -> std::unique_ptr<UI::Windows::ITutorialSession> {
        return std::make_unique<TutorialV2Session>(gameWindow, field, config(), services, std::move(onCompleted),
                                                   std::move(showSkipWarning));
    };
    return hosting;
}

void TutorialV2Session::ShowHint() {
    // The hint button (or its key) is ignored where the tutorial has nothing to hint at.
    if (_controller->CanShowHint()) _controller->ShowHint();
}

void TutorialV2Session::HighlightHintButton() { _gameWindow.HighlightHintButton(); }
void TutorialV2Session::StopHintButtonHighlight() { _gameWindow.StopHintButtonHighlight(); }

void TutorialV2Session::ShowNote(const std::string& text) {
    if (auto* view = _gameWindow.ScreenView()) view->ShowHintReason(text);
}

}  // namespace Game::Tutorial
