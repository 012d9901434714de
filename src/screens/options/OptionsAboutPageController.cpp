#include "screens/options/OptionsAboutPageController.h"

#include "engine/platform/Platform.h"
#include "services/native/ExternalLinks.h"

namespace UI::Windows {

void OptionsAboutPageController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    const auto& links = Tovera::NativeUtils::ExternalLinks::Packaged();
    WhileSubscribed(v->moreGamesClick, [&links] { Engine::Platform::OpenUrl(links.developerPage); });
    WhileSubscribed(v->privacyClick, [&links] { Engine::Platform::OpenUrl(links.privacyPolicy); });
    WhileSubscribed(v->termsClick, [&links] { Engine::Platform::OpenUrl(links.termsOfUse); });
}

}  // namespace UI::Windows
