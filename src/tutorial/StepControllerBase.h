#pragma once

// One step of the tutorial on screen. The tutorial controller makes one per script step,
// initialises it each time the step is entered and uninitialises it once the view has
// switched away; the view asks it for its text, calls BeforeShow when it becomes visible
// and AfterClose when its content is replaced, and listens to its notifications.
//
// Text: the step's language-table text is a composite format whose arguments are the
// step's ColorKeysInText as "#RRGGBBAA" colours, for the label's colour tags; task steps
// format once more with {0} progress and {1} goal (written "{{0}}" in the table so the
// first pass keeps them).

#include <string>

#include "engine/core/Event.h"

namespace Game::Tutorial {

class StepControllerBase {
public:
    virtual ~StepControllerBase() = default;
    StepControllerBase() = default;
    StepControllerBase(const StepControllerBase&) = delete;
    StepControllerBase& operator=(const StepControllerBase&) = delete;

    virtual bool BlockGameInput() const { return true; }
    virtual std::string GetText() const = 0;
    virtual void BeforeShow() = 0;
    virtual void BeforeClose() {}
    virtual void AfterClose() {}
    virtual void Uninitialize();
    virtual void Dispose() { Uninitialize(); }

    Engine::Event<bool> BlockGameInputUpdated;
    Engine::Event<bool> BlockNextButtonUpdated;
    Engine::Event<> TextUpdated;

protected:
    void InvokeBlockGameInputUpdated(bool value) { BlockGameInputUpdated.Raise(value); }
    void InvokeBlockNextButtonUpdated(bool value) { BlockNextButtonUpdated.Raise(value); }
    void InvokeTextUpdated() { TextUpdated.Raise(); }
};

}  // namespace Game::Tutorial
