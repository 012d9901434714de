#pragma once

// A step that explains with words and outlined rectangles on the field (set up from the
// step's cell lists). Game input stays blocked.

#include "tutorial/StepControllerBase.h"
#include "tutorial/TutorialV2Config.h"

namespace Game::Tutorial {

class HighlightedField;
class TutorialV2FieldController;

class StepControllerTextAndHighlight final : public StepControllerBase {
public:
    void Initialize(const TutorialV2Config::Step& step, HighlightedField& highlightedField,
                    TutorialV2FieldController& fieldController);
    std::string GetText() const override;
    void BeforeShow() override;
    void Uninitialize() override;

private:
    const TutorialV2Config::Step* _step = nullptr;
    HighlightedField* _highlightedField = nullptr;
    TutorialV2FieldController* _fieldController = nullptr;
};

}  // namespace Game::Tutorial
