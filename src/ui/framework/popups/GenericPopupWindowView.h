#pragma once

// The generic message popup's view: its title, message and button labels come from the
// settings' localisation keys, and with one button only that button takes the
// single-button colours (and is filled, not outlined). With OutsideTapCancels a tap on
// the dimmed backdrop is raised as Cancel.

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "localization/FmtParam.h"
#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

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
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    // Shows the label with the key's text (its {0}, {1}... filled from args), or hides it
    // without a key.
    void Bind(Engine::UI::Label* label, const std::string& key, const std::vector<Localization::FmtParam>& args = {});

    Engine::UI::Image* _cancelBackground = nullptr;
    Engine::UI::Image* _okBackground = nullptr;
    Engine::UI::Button* _backdrop = nullptr;
    bool _outsideTapCancels = false;
    Engine::Subscription _outsideTap;
};

}  // namespace Tovera::UI
