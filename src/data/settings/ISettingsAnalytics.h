#pragma once

// The analytics calls the settings provider makes when the player changes a setting.
// The analytics facade implements it; until that exists, nothing is reported.

namespace Data {

class ISettingsAnalytics {
public:
    virtual ~ISettingsAnalytics() = default;

    virtual void SetSettingsVibration(bool enabled) = 0;
    virtual void SetSettingsLongTapMarking(bool enabled) = 0;
    virtual void SetSettingsZenMode(bool enabled) = 0;
    virtual void SetSettingsHighlightMistakes(bool enabled) = 0;
};

}  // namespace Data
