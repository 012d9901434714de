#include "screens/options/OptionsAboutPageController.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "screens/options/OptionsItem.h"
#include "services/native/ExternalLinks.h"
#include "services/native/LegalDocuments.h"

namespace UI::Windows {

void OptionsAboutPageController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    const auto& links = Tovera::NativeUtils::ExternalLinks::Packaged();
    // A row that would open a page that does not exist is not offered.
    v->m_moreGamesOption->GetGameObject().SetActive(!links.developerPage.empty());
    WhileSubscribed(v->moreGamesClick, [&links] { Engine::Platform::OpenUrl(links.developerPage); });
    const auto* documents = services().documents;
    const auto open = [documents](std::string_view id) {
        if (documents) documents->Open(id);
        else Engine::Log::Warning("The document {0} cannot be opened here", id);
    };
    WhileSubscribed(v->privacyClick, [open] { open(Tovera::NativeUtils::LegalDocuments::PrivacyLinkId); });
    WhileSubscribed(v->termsClick, [open] { open(Tovera::NativeUtils::LegalDocuments::TermsLinkId); });
}

}  // namespace UI::Windows
