#pragma once

// How the game screen hosts the interactive tutorial, which lives in a layer above it:
// the tutorial makes a field controller maker and an opener, start-up hands them down
// (UI::Windows::ScreenServices::tutorial); on a tutorial level the game screen uses them
// and talks to the open tutorial through ITutorialSession.

#include <functional>
#include <memory>

#include "gameplay/field/FieldView.h"
#include "puzzle/records/TutorialLevelConfig.h"

namespace Data {
class SettingsProvider;
}

namespace Game::Field {
class FieldController;
}

namespace UI::Windows {

class GameWindowController;

class ITutorialSession {
public:
    virtual ~ITutorialSession() = default;
    // The game's hint button while the tutorial runs; ignored where no hint can be given.
    virtual void ShowHint() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // Reports the tutorial as skipped or completed; the session is destroyed after it.
    virtual void BeforeExit() = 0;
};

struct TutorialHosting {
    // The tutorial's level (its script's puzzle).
    std::function<std::shared_ptr<const Game::Levels::TutorialLevelConfig>()> level;
    std::function<std::unique_ptr<Game::Field::FieldController>(Game::Field::FieldView&, const Game::Field::FieldView::Settings&,
                                                                Data::SettingsProvider&)>
        createFieldController;
    // Opens the tutorial over the game screen once it has appeared. onCompleted closes
    // the screen; showSkipWarning opens the warning, whose Skip answer calls the skip it
    // is given, and returns true.
    std::function<std::unique_ptr<ITutorialSession>(GameWindowController&, Game::Field::FieldController&,
                                                    std::function<void()> onCompleted,
                                                    std::function<bool(std::function<void()> skip)> showSkipWarning)>
        open;
};

}  // namespace UI::Windows
