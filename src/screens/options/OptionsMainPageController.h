#pragma once

// The options window's first page: its two entries open the settings and the about
// page on the window's nested stack; its text size row opens the size chooser over the
// whole screen, and the size chosen is stored (every screen follows it). The row follows
// the size however it changes (Ctrl+plus and Ctrl+minus included).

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
    void OnInitialize() override;
    void OnSubscribe() override;

private:
    void ChooseTextSize();
};

}  // namespace UI::Windows
