#pragma once

// The about page of the options window: the privacy policy and the terms of use open as
// the game's own pages (the services' LegalDocuments) in the system's browser, and
// "More games" the maker's page from the packaged links.json, shown only when there is
// one; the outcome is not checked.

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
