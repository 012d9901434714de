#include "services/native/StatusBarUtils_Desktop.h"

namespace Tovera::NativeUtils {

// Before anything is asked, the bar is hidden with the default style, as a desktop
// without a status bar reports.
bool StatusBarUtils_Desktop::Shown() {
    if (!_shown) _shown = false;
    return *_shown;
}

void StatusBarUtils_Desktop::SetShown(bool shown) {
    if (shown) {
        Show(Style());
        return;
    }
    _shown = false;
    StateChanged.Raise();
}

StatusBarStyle StatusBarUtils_Desktop::Style() {
    if (!_style) _style = StatusBarStyle::Default;
    return *_style;
}

void StatusBarUtils_Desktop::SetStyle(StatusBarStyle style) {
    if (Shown()) Show(style);
    else _style = style;
}

bool StatusBarUtils_Desktop::Show(StatusBarStyle style) {
    _shown = true;
    _style = style;
    StateChanged.Raise();
    return true;
}

}  // namespace Tovera::NativeUtils
