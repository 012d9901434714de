#include "screens/gdpr/GdprWindowController.h"

#include "engine/core/Log.h"
#include "services/native/LegalDocuments.h"

namespace UI::Windows {

void GdprWindowController::OnSubscribe() {
    PopupWindowControllerBase::OnSubscribe();
    auto* v = view();
    if (!v) return;
    const auto* documents = services().documents;
    WhileSubscribed(v->documentClick, [documents](const std::string& id) {
        if (documents) documents->Open(id);
        else Engine::Log::Warning("The document {0} cannot be opened here", id);
    });
}

}  // namespace UI::Windows
