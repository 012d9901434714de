#pragma once

// The four settings reported as user properties at each start after consent (set once),
// read from the settings provider by whoever starts analytics.

namespace Analytics {

struct SettingsParams {
    bool vibration = true;
    bool longTapMarking = true;
    bool zenMode = false;
    bool highlightMistakes = true;
};

}  // namespace Analytics
