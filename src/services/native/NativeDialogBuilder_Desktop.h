#pragma once

// A native dialog on the desktop: a message box with the two buttons, shown through the
// platform hook. The answer is posted to the main thread through the hooks' dispatcher,
// or, without one, the dispatcher of the engine runtime current when the builder was made.

#include <functional>
#include <memory>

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
    std::shared_ptr<Engine::MainThreadDispatcher> _dispatcher;  // null: answer at once
    NativeMessageBox _box;
};

}  // namespace Tovera::NativeUtils
