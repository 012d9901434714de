#pragma once

// The crash reporter's custom keys: short texts sent along with a crash report so that it
// says where the player was ("window", "user_settings", "level_config"). Setting a key
// again replaces its text; an empty text clears it. Only set keys once crash reporting
// has started (after consent).

#include <string_view>

namespace Tovera::Analytics {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace Tovera::Analytics
