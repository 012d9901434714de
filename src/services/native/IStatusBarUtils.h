#pragma once

// The system status bar: its height in density-independent units (multiply by the
// density and round up for pixels), whether it is shown, and its icon style. Showing,
// hiding and restyling a shown bar raise StateChanged. Reached through
// NativeUtil::StatusBar() of the bridges handed down; main thread only.
//
//     native.StatusBar().SetStyle(StatusBarStyle::DarkForeground);
//     native.StatusBar().SetShown(true);

#include <cstdint>

#include "engine/core/Event.h"
#include "services/native/StatusBarStyle.h"

namespace Tovera::NativeUtils {

class IStatusBarUtils {
public:
    virtual ~IStatusBarUtils() = default;

    virtual std::int32_t Height() = 0;
    virtual bool Shown() = 0;
    virtual void SetShown(bool shown) = 0;
    virtual StatusBarStyle Style() = 0;
    // While the bar is hidden the style is only remembered for the next show.
    virtual void SetStyle(StatusBarStyle style) = 0;

    Engine::Event<> StateChanged;
};

}  // namespace Tovera::NativeUtils
