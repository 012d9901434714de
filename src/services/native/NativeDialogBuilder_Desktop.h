#pragma once

// A native dialog on the desktop: a message box with the two buttons, shown through the
// platform hook. The answer is posted to the main thread through the dispatcher that
// was current when the builder was made.

#include <functional>

#include "services/native/DesktopNativeHooks.h"
#include "services/native/INativeDialogBuilder.h"

namespace Tovera::NativeUtils {

class NativeDialogBuilder_Desktop final : public INativeDialogBuilder {
public:
    explicit NativeDialogBuilder_Desktop(DesktopNativeHooks hooks);

    INativeDialogBuilder& SetMessage(const std::string& text) override;
    INativeDialogBuilder& SetPositiveButton(const std::string& text) override;
    INativeDialogBuilder& SetNegativeButton(const std::string& text) override;
    INativeDialogBuilder& SetCanceledOnTouchOutside(bool value) override;
    void Show(Completion onComplete) override;

private:
    DesktopNativeHooks _hooks;
    NativeMessageBox _box;
};

}  // namespace Tovera::NativeUtils
