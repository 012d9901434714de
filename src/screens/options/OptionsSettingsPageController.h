#pragma once

// The settings page of the options window: its switches write the settings at once (the
// running game and every open window follow their events), the language row moves to
// opens the language chooser and the language chosen there is used and stored, and regaining focus while following
// the system shows the system's dark state. Needs services().settings; without it the
// page shows its defaults and changes nothing.

#include <string>

#include "engine/core/Subscription.h"
#include "screens/options/OptionsPageControllerBase.h"
#include "screens/options/OptionsSettingsPageView.h"

namespace UI::Windows {

class OptionsSettingsPageController final : public OptionsPageControllerBase<OptionsSettingsPageView> {
public:
    // The page reports the main page's identifier (crash reports and window changes).
    static constexpr const char* Id = "options_page_main";

    std::string WindowId() const override { return Id; }
    std::string TitleKey() const override { return "options.page.settings.title"; }

protected:
    void OnInitialize() override;
    void OnSubscribe() override;

private:
    void ChooseLanguage();

    Engine::Subscription _focus;
};

}  // namespace UI::Windows
