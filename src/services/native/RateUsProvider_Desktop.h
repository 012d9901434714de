#pragma once

// The desktop form of the review flow: there is no in-app review, so it opens the
// game's store page in the browser. The result is posted to the main thread: none when
// the page was opened, an error naming the address when it could not be.

#include "services/native/DesktopNativeHooks.h"
#include "services/native/IRateUsProvider.h"

namespace Tovera::RateUs {

class RateUsProvider_Desktop final : public IRateUsProvider {
public:
    explicit RateUsProvider_Desktop(NativeUtils::DesktopNativeHooks hooks);

    // Nothing to fetch ahead of time on a desktop.
    void PrepareDialog() override {}
    void RequestDialog(Completion onComplete) override;

private:
    NativeUtils::DesktopNativeHooks _hooks;
};

}  // namespace Tovera::RateUs
