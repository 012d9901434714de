#pragma once

// The text size chooser ("text_size_popup"), opened from the settings page's text size
// row: a click on a size closes it and hands that size to the settings' OnChosen; Cancel
// and the back key close it without a change.

#include <string>

#include "screens/options/TextSizePopupWindowSettings.h"
#include "screens/options/TextSizePopupWindowView.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"

namespace UI::Windows {

class TextSizePopupWindowController final
    : public Tovera::UI::PopupWindowControllerBase<TextSizePopupWindowView, TextSizePopupWindowSettings> {
public:
    static constexpr const char* Id = "text_size_popup";

    std::string WindowId() const override { return Id; }
    void Initialize(const TextSizePopupWindowSettings& data) override;
    using PopupWindowControllerBase::Initialize;

protected:
    void OnSubscribe() override;

private:
    void OnSizeClick(int percent);
};

}  // namespace UI::Windows
