#pragma once

// A step that points at the game's hint button: it pulses the button until the step is
// left. Its text is shown as it is in the language table (no colours). Game input stays
// blocked.

#include "tutorial/StepControllerBase.h"
#include "tutorial/TutorialV2Config.h"

namespace Game::Tutorial {

class HighlightedField;
class ITutorialGameWindow;
class TutorialV2FieldController;

class StepControllerHintButton final : public StepControllerBase {
public:
    void Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                    TutorialV2FieldController& fieldController, ITutorialGameWindow* gameWindowController);
    std::string GetText() const override;
    void BeforeShow() override;
    void AfterClose() override;
    void Uninitialize() override;

    bool Pulsing() const { return _pulsing; }

private:
    void Cancel();

    const TutorialV2Config::Step* _step = nullptr;
    HighlightedField* _highlightedField = nullptr;
    TutorialV2FieldController* _fieldController = nullptr;
    ITutorialGameWindow* _gameWindowController = nullptr;
    bool _pulsing = false;
};

}  // namespace Game::Tutorial
