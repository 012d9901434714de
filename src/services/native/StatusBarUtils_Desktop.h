#pragma once

// The desktop form of the status bar: a desktop has none, so its height is 0, and
// whether it is shown and its style are kept in memory only. StateChanged is raised as
// on a phone: on every show (including a restyle of a shown bar) and on every hide.

#include <optional>

#include "services/native/IStatusBarUtils.h"

namespace Tovera::NativeUtils {

class StatusBarUtils_Desktop final : public IStatusBarUtils {
public:
    std::int32_t Height() override { return 0; }
    bool Shown() override;
    void SetShown(bool shown) override;
    StatusBarStyle Style() override;
    void SetStyle(StatusBarStyle style) override;

private:
    bool Show(StatusBarStyle style);

    std::optional<bool> _shown;
    std::optional<StatusBarStyle> _style;
};

}  // namespace Tovera::NativeUtils
