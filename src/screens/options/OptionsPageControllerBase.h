#pragma once

// Base of the options window's pages: a window of the nested stack with a title key.
// The back key is the options window's to handle, so a page ignores it.

#include "screens/options/IOptionsPageController.h"
#include "ui/framework/windows/AWindowController.h"

namespace UI::Windows {

template <class TView>
class OptionsPageControllerBase : public Tovera::UI::WindowBase::AWindowController<TView>, public IOptionsPageController {
protected:
    void OnEscape() override {}
};

}  // namespace UI::Windows
