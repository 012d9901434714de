#pragma once

// Facts about the running application and the few hooks the platform answers: the
// version string, opening a web address, and whether the internet is reachable. The
// platform backend installs its URL opener at start-up; until then (and in tests) a
// request is only logged. Reachability is a setting the platform changes (on the
// desktop from NetworkManager's connectivity, when there is one) and a test sets; until
// then the game is taken to be online.
//
//     Engine::AppInfo::SetOpenUrlHandler([](std::string_view url) { ... });
//     if (Engine::AppInfo::IsInternetReachable()) Engine::AppInfo::OpenURL(pageAddress);

#include <functional>
#include <string_view>

namespace Engine {

class AppInfo {
public:
    using OpenUrlHandler = std::function<void(std::string_view url)>;

    // The game's version, "major.minor.patch".
    static std::string_view Version();

    // Hands the address to the installed opener. An empty address or a failing opener
    // is logged, never thrown: a link that does not open must not stop the game.
    static void OpenURL(std::string_view url);

    // An empty handler puts back the default, which logs the request.
    static void SetOpenUrlHandler(OpenUrlHandler handler);

    static bool IsInternetReachable();
    static void SetInternetReachable(bool reachable);
};

}  // namespace Engine
