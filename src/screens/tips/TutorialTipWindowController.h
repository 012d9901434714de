#pragma once

// The tutorial tip tour over the main menu: one tip per step (options, tutorial,
// statistics), OK or the back key moves on, and after the last one the tour closes and
// is not shown again (TutorialTipShown, in the handed-down preferences). Closing the game before the end shows the tour
// again from the first tip at the next visit of the menu.
//
//     uiManager.Open<TutorialTipWindowController, TutorialTipWindowSettings>(settings, true, WindowTransition::None);

#include <string>

#include "screens/tips/TutorialTipWindowSettings.h"
#include "screens/tips/TutorialTipWindowView.h"
#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/windows/AWindowController.h"

namespace UI::Windows {

class TutorialTipWindowController final : public Tovera::UI::WindowBase::AWindowController<TutorialTipWindowView>,
                                          public Tovera::UI::Interfaces::IConfigurableWindow<TutorialTipWindowSettings> {
public:
    static constexpr const char* Id = "tutorial_tip";

    std::string WindowId() const override { return Id; }
    using AWindowController::Initialize;
    void Initialize(const TutorialTipWindowSettings& settings) override;
    void BeforeShow() override;
    int currentStep() const { return _currentStep; }

protected:
    void OnSubscribe() override;
    void OnEscape() override { OnOk(); }

private:
    void OnOk();

    int _currentStep = 0;
};

}  // namespace UI::Windows
