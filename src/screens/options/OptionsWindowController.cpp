#include "screens/options/OptionsWindowController.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "localization/LocalizationManager.h"
#include "screens/options/IOptionsPageController.h"
#include "screens/options/OptionsMainPageController.h"
#include "services/analytics/ICrashReporter.h"
#include "ui/framework/navigation/UiManager.h"

namespace UI::Windows {

using Tovera::UI::Interfaces::WindowTransition;

namespace {
constexpr const char* WindowKey = "window";
}

OptionsWindowController::OptionsWindowController() = default;
OptionsWindowController::~OptionsWindowController() = default;

void OptionsWindowController::OnInitialize() {
    auto* v = view();
    if (!v) return;
    _subUiManager = std::make_unique<Tovera::UI::UiManager>(*v->m_subUiRoot, v->m_subUiSettings);
    _subUiManager->ShareServices(uiManager());
    _pageChanged = _subUiManager->WindowChanged.Subscribe(
        Guarded([this](Tovera::UI::Interfaces::IWindowController* page) { OnPageChanged(page); }));
}

void OptionsWindowController::OnOpened() {
    if (_subUiManager) _subUiManager->Open<OptionsMainPageController>(false, WindowTransition::None);
}

void OptionsWindowController::OnSubscribe() {
    auto* v = view();
    if (!v) return;
    WhileSubscribed(v->backButtonClick, [this] { OnEscape(); });
    WhileSubscribed(v->doneButtonClick, [this] { OnDone(); });
}

void OptionsWindowController::OnEscape() {
    if (_subUiManager && _subUiManager->WindowsCount() > 1) {
        _subUiManager->Back(WindowTransition::AnimateClosing);
        return;
    }
    uiManager().Back(WindowTransition::AnimateClosing);
}

void OptionsWindowController::OnDone() {
    if (_subUiManager && _subUiManager->WindowsCount() > 1) {
        _pageChanged.Reset();
        while (_subUiManager->WindowsCount() > 1) _subUiManager->Back(WindowTransition::None);
        auto page = _subUiManager->CurrentWindow();
        ReportWindow(page ? page->WindowId() : "null");
    }
    uiManager().Back(WindowTransition::AnimateClosing);
}

void OptionsWindowController::OnPageChanged(Tovera::UI::Interfaces::IWindowController* page) {
    if (!page) {
        Engine::Log::Warning("window is null");
        ReportWindow(Id);
        return;
    }
    if (auto* v = view()) {
        if (auto* titled = dynamic_cast<IOptionsPageController*>(page))
            RequiredLocalization(services()).BindText(v->m_titleText, titled->TitleKey());
        // Shown only on a sub-page; hidden, it takes neither taps nor the keyboard's focus.
        const bool done = _subUiManager && _subUiManager->WindowsCount() > 1;
        v->m_doneButtonText->SetEnabled(done);
        v->m_doneButton->SetInteractable(done);
    }
    ReportWindow(page->WindowId());
}

void OptionsWindowController::ReportWindow(const std::string& id) const {
    if (auto* reporter = services().crashReporter) reporter->SetCustomKey(WindowKey, id);
}

void OptionsWindowController::Dispose() {
    _pageChanged.Reset();
    if (auto* localization = services().localization)
        if (auto* v = view()) localization->UnbindText(v->m_titleText);
}

}  // namespace UI::Windows
