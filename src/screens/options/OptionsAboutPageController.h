#pragma once

// The about page of the options window: each link opens its page (addresses from the
// packaged links.json) in the system's browser; the outcome is not checked.

#include <string>

#include "screens/options/OptionsAboutPageView.h"
#include "screens/options/OptionsPageControllerBase.h"

namespace UI::Windows {

class OptionsAboutPageController final : public OptionsPageControllerBase<OptionsAboutPageView> {
public:
    static constexpr const char* Id = "options_page_about";

    std::string WindowId() const override { return Id; }
    std::string TitleKey() const override { return "options.page.about.title"; }

protected:
    void OnSubscribe() override;
};

}  // namespace UI::Windows
