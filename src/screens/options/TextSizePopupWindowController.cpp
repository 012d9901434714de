#include "screens/options/TextSizePopupWindowController.h"

#include "data/settings/SettingsProvider.h"
#include "data/settings/TextSize.h"

namespace UI::Windows {

void TextSizePopupWindowController::Initialize(const TextSizePopupWindowSettings& data) {
    PopupWindowControllerBase::Initialize(data);
    auto* settings = services().settings;
    if (auto* v = view()) v->Initialize(settings ? settings->TextSize() : Data::TextSize::Normal);
}

void TextSizePopupWindowController::OnSubscribe() {
    PopupWindowControllerBase::OnSubscribe();
    if (auto* v = view()) WhileSubscribed(v->sizeClick, [this](int percent) { OnSizeClick(percent); });
}

void TextSizePopupWindowController::OnSizeClick(int percent) {
    // Taken first: once the popup is gone nothing of this controller may be read.
    auto onChosen = _settings ? _settings->OnChosen : nullptr;
    uiManager().Back(Tovera::UI::Interfaces::WindowTransition::AnimateClosing);
    if (onChosen) onChosen(percent);
}

}  // namespace UI::Windows
