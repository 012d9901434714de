#include "screens/options/LanguagePopupWindowController.h"

#include "localization/LocalizationManager.h"

namespace UI::Windows {

void LanguagePopupWindowController::Initialize(const LanguagePopupWindowSettings& data) {
    PopupWindowControllerBase::Initialize(data);
    if (auto* v = view()) v->Initialize(Tovera::UI::RequiredLocalization(services()).CurrentLanguage());
}

void LanguagePopupWindowController::OnSubscribe() {
    PopupWindowControllerBase::OnSubscribe();
    if (auto* v = view()) WhileSubscribed(v->languageClick, [this](const std::string& culture) { OnLanguageClick(culture); });
}

void LanguagePopupWindowController::OnLanguageClick(const std::string& culture) {
    // Taken first: once the popup is gone nothing of this controller may be read.
    auto onChosen = _settings ? _settings->OnChosen : nullptr;
    uiManager().Back(Tovera::UI::Interfaces::WindowTransition::AnimateClosing);
    if (onChosen) onChosen(culture);
}

}  // namespace UI::Windows
