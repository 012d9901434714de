#pragma once

// Builds and shows one native message dialog with a positive and a negative button:
//
//     auto dialog = native.Application().CreateNativeDialog();
//     dialog->SetMessage(text).SetPositiveButton(yes).SetNegativeButton(no).SetCanceledOnTouchOutside(false);
//     dialog->Show([](NativeDialogResult result) { ... });   // called on the main thread
//
// The answer always reaches onComplete on the main thread, whichever thread the
// platform answers on. Keep the builder alive until the answer has arrived.

#include <functional>
#include <string>

#include "services/native/NativeDialogResult.h"

namespace Tovera::NativeUtils {

class INativeDialogBuilder {
public:
    using Completion = std::function<void(NativeDialogResult)>;

    virtual ~INativeDialogBuilder() = default;

    virtual INativeDialogBuilder& SetMessage(const std::string& text) = 0;
    virtual INativeDialogBuilder& SetPositiveButton(const std::string& text) = 0;
    virtual INativeDialogBuilder& SetNegativeButton(const std::string& text) = 0;
    // Whether a touch outside the dialog cancels it (allowed unless said otherwise).
    virtual INativeDialogBuilder& SetCanceledOnTouchOutside(bool value) = 0;
    // onComplete may be empty: the dialog is then shown and its answer dropped.
    virtual void Show(Completion onComplete) = 0;
};

}  // namespace Tovera::NativeUtils
