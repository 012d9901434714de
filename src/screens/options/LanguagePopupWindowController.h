#pragma once

// The language chooser ("language_popup"), opened from the settings page's language
// row: a click on a language closes it and hands that culture to the settings'
// OnChosen; Cancel and the back key close it without a change.

#include <string>

#include "screens/options/LanguagePopupWindowSettings.h"
#include "screens/options/LanguagePopupWindowView.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"

namespace UI::Windows {

class LanguagePopupWindowController final
    : public Tovera::UI::PopupWindowControllerBase<LanguagePopupWindowView, LanguagePopupWindowSettings> {
public:
    static constexpr const char* Id = "language_popup";

    std::string WindowId() const override { return Id; }
    void Initialize(const LanguagePopupWindowSettings& data) override;
    using PopupWindowControllerBase::Initialize;

protected:
    void OnSubscribe() override;

private:
    void OnLanguageClick(const std::string& culture);
};

}  // namespace UI::Windows
