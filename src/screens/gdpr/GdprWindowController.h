#pragma once

// The consent window ("gdpr"): opened by start-up as a popup until the player has
// accepted. Ok accepts and Cancel declines (the settings' OnClose receives the answer);
// the back key does nothing, so the player must choose. The terms of use and the
// privacy policy open from its text as the game's own pages (the services' documents).

#include <string>

#include "screens/gdpr/GdprWindowView.h"
#include "ui/framework/popups/PopupWindowBaseSettings.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"

namespace UI::Windows {

class GdprWindowController final
    : public Tovera::UI::PopupWindowControllerBase<GdprWindowView, Tovera::UI::PopupWindowBaseSettings> {
public:
    static constexpr const char* Id = "gdpr";
    std::string WindowId() const override { return Id; }

protected:
    void OnSubscribe() override;
    void OnEscape() override {}
};

}  // namespace UI::Windows
