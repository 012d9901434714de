#pragma once

// A problem found while start-up built the services (a damaged database set aside, a
// saved game that could not be played, settings reset), told in a popup over the menu
// once start-up is through: the popup's window id and its language-table keys.

#include <string>

namespace App {

struct StartupNotice {
    std::string windowId;
    std::string titleKey;
    std::string messageKey;
    // The message's {0}, when it has one (the file concerned).
    std::string argument = {};
};

}  // namespace App
