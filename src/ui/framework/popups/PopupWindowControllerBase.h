#pragma once

// Base of popup controllers over a popup view TView and an opening argument TS (a
// PopupWindowBaseSettings or a record derived from it). A button press goes back one
// window (AnimateClosing) and then hands the answer to the settings' OnClose, so the
// callback runs while the popup's close animation plays, after the window below has
// been shown again and before it is subscribed again. The back key answers Cancel when
// the view shows a Cancel button, else Ok when it shows an Ok button, else does the
// default back handling. A popup answers at most once: going back unsubscribes it.

#include <optional>

#include "ui/framework/navigation/IConfigurableWindow.h"
#include "ui/framework/popups/DialogResult.h"
#include "ui/framework/popups/PopupWindowViewBase.h"
#include "ui/framework/windows/AWindowController.h"

namespace Tovera::UI {

template <class TView, class TS>
class PopupWindowControllerBase : public WindowBase::AWindowController<TView>, public Interfaces::IConfigurableWindow<TS> {
public:
    void Initialize(const TS& data) override { _settings = data; }
    using WindowBase::AWindowController<TView>::Initialize;

    void Dispose() override {
        if (TView* v = this->view()) v->Dispose();
    }

protected:
    void OnSubscribe() override {
        if (TView* v = this->view())
            this->WhileSubscribed(v->resultButtonClick, [this](DialogResult result) { OnResultButtonClick(result); });
    }

    void OnEscape() override {
        using Buttons = PopupWindowViewBase::PopupButtons;
        const auto buttons = this->view() ? static_cast<std::int32_t>(this->view()->buttons()) : 0;
        if (buttons & static_cast<std::int32_t>(Buttons::Cancel)) OnResultButtonClick(DialogResult::Cancel);
        else if (buttons & static_cast<std::int32_t>(Buttons::Ok)) OnResultButtonClick(DialogResult::Ok);
        else WindowBase::AWindowController<TView>::OnEscape();
    }

    virtual void OnResultButtonClick(DialogResult result) {
        // Taken first: once the popup is gone nothing of this controller may be read.
        auto onClose = _settings ? _settings->OnClose : nullptr;
        this->uiManager().Back(Interfaces::WindowTransition::AnimateClosing);
        if (onClose) onClose(result);
    }

    std::optional<TS> _settings;
};

}  // namespace Tovera::UI
