#pragma once

// What the tutorial asks of the game screen that hosts it: pulsing the hint button while
// a step points at it, and a short note where the game says why a hint is right.

#include <string>

namespace Game::Tutorial {

class ITutorialGameWindow {
public:
    virtual ~ITutorialGameWindow() = default;
    virtual void HighlightHintButton() = 0;
    virtual void StopHintButtonHighlight() = 0;
    // Shows the text for a few seconds; a newer note replaces it.
    virtual void ShowNote(const std::string& text) = 0;
};

}  // namespace Game::Tutorial
