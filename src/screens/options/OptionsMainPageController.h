#pragma once

// The options window's first page: its two entries open the settings and the about
// page on the window's nested stack.

#include <string>

#include "screens/options/OptionsMainPageView.h"
#include "screens/options/OptionsPageControllerBase.h"

namespace UI::Windows {

class OptionsMainPageController final : public OptionsPageControllerBase<OptionsMainPageView> {
public:
    static constexpr const char* Id = "options_page_main";

    std::string WindowId() const override { return Id; }
    std::string TitleKey() const override { return "options.page.main.title"; }

protected:
    void OnSubscribe() override;
};

}  // namespace UI::Windows
