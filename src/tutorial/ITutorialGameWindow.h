#pragma once

// What the tutorial asks of the game screen that hosts it: pulsing the hint button while
// a step points at it.

namespace Game::Tutorial {

class ITutorialGameWindow {
public:
    virtual ~ITutorialGameWindow() = default;
    virtual void HighlightHintButton() = 0;
    virtual void StopHintButtonHighlight() = 0;
};

}  // namespace Game::Tutorial
