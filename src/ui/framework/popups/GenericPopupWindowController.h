#pragma once

// The generic message popup, filled from GenericPopupWindowSettings; its window id is
// the one the settings name. Open it through UiManagerExtensions::OpenGenericPopup.

#include <string>

#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/GenericPopupWindowView.h"
#include "ui/framework/popups/PopupWindowControllerBase.h"

namespace Tovera::UI {

class GenericPopupWindowController final : public PopupWindowControllerBase<GenericPopupWindowView, GenericPopupWindowSettings> {
public:
    std::string WindowId() const override { return _windowId; }

    void Initialize(const GenericPopupWindowSettings& data) override {
        PopupWindowControllerBase::Initialize(data);
        _windowId = data.WindowId;
        if (auto* v = view()) v->Initialize(data);
    }
    using PopupWindowControllerBase::Initialize;

private:
    std::string _windowId;
};

}  // namespace Tovera::UI
