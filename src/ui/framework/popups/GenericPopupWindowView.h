#pragma once

// The generic message popup's view: its title, message and button labels come from the
// settings' localisation keys, and with one button only that button takes the
// single-button colours (and is filled, not outlined).

#include <string>
#include <vector>

#include "localization/FmtParam.h"
#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Engine::UI {
class Image;
}

namespace ColorThemes {
class ThemedGraphic;
}

namespace Tovera::UI {

struct GenericPopupWindowSettings;

class GenericPopupWindowView final : public PopupWindowViewBase {
public:
    void Initialize(const GenericPopupWindowSettings& settings);
    using PopupWindowViewBase::Initialize;
    void Dispose() override;

    ColorThemes::ThemedGraphic* _okButtonBgGraphic = nullptr;
    ColorThemes::ThemedGraphic* _okButtonTextGraphic = nullptr;
    ColorThemes::ThemedGraphic* _cancelButtonBgGraphic = nullptr;
    ColorThemes::ThemedGraphic* _cancelButtonTextGraphic = nullptr;
    std::string _okButtonColor;
    std::string _okButtonTextColor;
    std::string _cancelButtonColor;
    std::string _cancelButtonTextColor;
    std::string _singleButtonColor;
    std::string _singleButtonTextColor;

protected:
    void Awake() override;

private:
    // Shows the label with the key's text (its {0}, {1}... filled from args), or hides it
    // without a key.
    void Bind(Engine::UI::Label* label, const std::string& key, const std::vector<Localization::FmtParam>& args = {});

    Engine::UI::Image* _cancelBackground = nullptr;
    Engine::UI::Image* _okBackground = nullptr;
};

}  // namespace Tovera::UI
