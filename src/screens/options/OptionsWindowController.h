#pragma once

// The options window, opened from the main menu. Its body is a nested window stack
// whose first page has two entries, settings and about. The back button and the back
// key go back one page, or close the window from the first page; done drops to the
// first page at once and closes the window. The title bar shows the current page's
// title, and the crash-report key "window" names the current page.
//
//     uiManager.Open<UI::Windows::OptionsWindowController>(false, WindowTransition::AnimateOpening);
//
// The pages get the window's services (services().settings for the settings page,
// services().crashReporter for the key; both may be null).

#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "screens/options/OptionsWindowView.h"
#include "ui/framework/windows/AWindowController.h"

namespace Tovera::UI {
class UiManager;
}

namespace UI::Windows {

class OptionsWindowController final : public Tovera::UI::WindowBase::AWindowController<OptionsWindowView> {
public:
    static constexpr const char* Id = "options";

    OptionsWindowController();
    ~OptionsWindowController() override;

    std::string WindowId() const override { return Id; }
    void OnOpened() override;
    void Dispose() override;

    // The nested stack of pages (null before the window is initialised).
    Tovera::UI::UiManager* subUiManager() const { return _subUiManager.get(); }

protected:
    void OnInitialize() override;
    void OnSubscribe() override;
    void OnEscape() override;

private:
    void OnDone();
    void OnPageChanged(Tovera::UI::Interfaces::IWindowController* page);
    void ReportWindow(const std::string& id) const;

    std::unique_ptr<Tovera::UI::UiManager> _subUiManager;
    Engine::Subscription _pageChanged;
};

}  // namespace UI::Windows
