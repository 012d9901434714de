#include "screens/tips/TutorialTipWindowController.h"

#include "data/prefs/QuendaPrefsManager.h"

namespace UI::Windows {

void TutorialTipWindowController::Initialize(const TutorialTipWindowSettings& settings) {
    if (auto* v = view()) v->Initialize(settings);
}

void TutorialTipWindowController::BeforeShow() {
    _currentStep = 0;
    // The menu's buttons have their places only once the frame is laid out.
    if (auto* v = view())
        v->NextFrame(Guarded([this] {
            if (auto* shown = view()) shown->ShowStep(0, false);
        }));
}

void TutorialTipWindowController::OnSubscribe() {
    if (auto* v = view()) WhileSubscribed(v->okButtonClick, [this] { OnOk(); });
}

void TutorialTipWindowController::OnOk() {
    auto* v = view();
    if (v && _currentStep + 1 < v->stepsCount()) {
        ++_currentStep;
        v->ShowStep(_currentStep, true);
        return;
    }
    if (auto* prefs = services().prefs) prefs->SetTutorialTipShown(true);
    uiManager().Back(Tovera::UI::Interfaces::WindowTransition::AnimateClosing);
}

}  // namespace UI::Windows
