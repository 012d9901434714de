#include "app/StartupSequence.h"

#include <chrono>
#include <exception>
#include <utility>

#include "app/ApplicationInitializer.h"
#include "app/NoticeBannerVc.h"
#include "app/PuzzleOpener.h"
#include "app/SplashScreenVC.h"
#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/DateTime.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichTextParser.h"
#include "game/field/FieldModel.h"
#include "localization/FmtParam.h"
#include "screens/ScreenServices.h"
#include "screens/game/GameWindowController.h"
#include "screens/gdpr/GdprWindowController.h"
#include "screens/menu/MenuWindowController.h"
#include "services/native/NativeUtil.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/UiManagerExtensions.h"

namespace App {

using Tovera::UI::Interfaces::WindowTransition;

StartupSequence::StartupSequence(ApplicationInitializer& root, StartupOptions options)
    : _root(root), _options(std::move(options)) {}

StartupSequence::~StartupSequence() = default;

void StartupSequence::Begin() {
    if (_stage != Stage::Created) throw Engine::InvalidOperationException("Start-up has already run");
    _notices = _root.TakeStartupNotices();
    _stage = Stage::WaitingForConsent;
    RequestConsent();
}

void StartupSequence::RequestConsent() {
    if (_root.prefs()->GdprAccepted().value_or(false)) {
        OnConsent(true);
        return;
    }
    Tovera::UI::PopupWindowBaseSettings popup;
    popup.OnClose = Guarded([this](Tovera::UI::DialogResult result) {
        const bool accepted = result == Tovera::UI::DialogResult::Ok;
        // A decline is stored too, and asked again at the next start.
        _root.prefs()->SetGdprAccepted(accepted);
        OnConsent(accepted);
    });
    _root.uiManager()->Open<UI::Windows::GdprWindowController, Tovera::UI::PopupWindowBaseSettings>(
        popup, true, WindowTransition::AnimateOpening);
}

void StartupSequence::OnConsent(bool accepted) {
    _stage = Stage::Finishing;
    _consent = accepted;
    if (!_root.prefs()->FirstOpenedDate().has_value()) _root.prefs()->SetFirstOpenedDate(Data::DateTime::UtcNow());
    // Whatever the answer: the weekly reminder is the game's own, not a partner's.
    _root.StartNotifications();
    if (accepted) {
        // The answer comes from a platform thread; Update picks it up on the main thread.
        _notificationsAnswer = _root.native()->Application().GetNotificationsEnabledAsync();
        return;
    }
    FinishStartUp();
}

void StartupSequence::Update() {
    if (!_notificationsAnswer) return;
    if (_notificationsAnswer->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        Engine::Runtime::Current().RequestFrame();  // asked again next frame until answered
        return;
    }
    bool enabled = false;
    try {
        enabled = _notificationsAnswer->get();
    } catch (const std::exception& e) {
        Engine::Log::Warning("Could not learn whether notifications are allowed. Exception: {0}", e.what());
    }
    _notificationsAnswer.reset();
    FinishWithAnalytics(enabled);
}

void StartupSequence::FinishWithAnalytics(bool notificationsEnabled) {
    _root.StartAnalytics(notificationsEnabled);
    FinishStartUp();
}

void StartupSequence::FinishStartUp() {
    _root.StartAdverts(_consent, Guarded([this](const std::string& creative) { OpenAdvertisedPlace(creative); }));
    auto& ui = *_root.uiManager();
    _menu = ui.Open<UI::Windows::MenuWindowController>(false, WindowTransition::AnimateOpening);
    _root.Note("menu");
    const auto* tutorial = _root.prefs()->IsNotFirstOpened() ? nullptr : OpenFirstRunTutorial();
    std::weak_ptr<UI::Windows::MenuWindowController> menu = _menu;
    auto& puzzles =
        _root.StartPuzzles([menu]() -> std::shared_ptr<Tovera::UI::Interfaces::IWindowController> { return menu.lock(); });
    if (_options.puzzle) puzzles.Play(*_options.puzzle, tutorial);
    if (_options.preferencesReset)
        _notices.push_back({"startup_settings_reset", "startup.settings_reset.title", "startup.settings_reset.message"});
    if (_options.preferencesUnreadable)
        _notices.push_back({"startup_settings_unreadable", "startup.settings_unreadable.title",
                            "startup.settings_unreadable.message", _options.preferencesUnreadable->string()});
    ShowNextNotice();
    HideSplash();
    _stage = Stage::Running;
}

// A banner shows under a game: its click leaves the game (saved as always) for the menu,
// which opens the promoted place as its own button does.
void StartupSequence::OpenAdvertisedPlace(const std::string& creative) {
    auto menu = _menu.lock();
    auto* ui = _root.uiManager();
    if (!menu || !ui) return;
    if (ui->CurrentWindow() == menu) {
        menu->OpenAdvertised(creative);
        return;
    }
    std::weak_ptr<UI::Windows::MenuWindowController> weakMenu = menu;
    ui->Close<UI::Windows::GameWindowController>(WindowTransition::AnimateClosing, [weakMenu, creative] {
        if (auto open = weakMenu.lock()) open->OpenAdvertised(creative);
    });
}

const Tovera::UI::Interfaces::IWindowController* StartupSequence::OpenFirstRunTutorial() {
    auto& ui = *_root.uiManager();
    auto settings = UI::Windows::GameWindowController::TutorialSettings(
        Tovera::UI::ServicesAs<UI::Windows::ScreenServices>(ui.Services()).tutorial);
    if (!settings) return nullptr;
    auto game = ui.Open<UI::Windows::GameWindowController>(*settings, WindowTransition::None);
    UI::Windows::GameWindowController* window = game.get();
    _tutorialClosing = ui.WindowClosing.Subscribe([this, window](Tovera::UI::Interfaces::IWindowController& closing) {
        if (&closing == window) EndFirstRunTutorial();
    });
    if (auto* model = game->FieldModel()) _tutorialWin = model->win.Subscribe([this] { EndFirstRunTutorial(); });
    // Quitting takes every window down with the interface: that is not the player
    // leaving the tutorial, so the next start opens it again.
    _tutorialRootGoing = ui.BeforeRootDestroying.Subscribe([this] {
        _tutorialClosing.Reset();
        _tutorialWin.Reset();
    });
    return window;
}

void StartupSequence::EndFirstRunTutorial() {
    _root.prefs()->SetIsNotFirstOpened(true);
    _tutorialClosing.Reset();
    _tutorialWin.Reset();
    _tutorialRootGoing.Reset();
}

// One notice at a time: the next opens when the player closes the one before.
void StartupSequence::ShowNextNotice() {
    auto* ui = _root.uiManager();
    if (_notices.empty() || !ui) return;
    const StartupNotice notice = _notices.front();
    _notices.erase(_notices.begin());
    auto settings = Tovera::UI::GenericPopupWindowSettings::Info(notice.windowId, notice.titleKey, notice.messageKey,
                                                                 Guarded([this](Tovera::UI::DialogResult) { ShowNextNotice(); }));
    if (!notice.argument.empty())
        settings.MessageArgs = {Localization::FmtParam(Engine::UI::RichTextParser::Escape(notice.argument))};
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(*ui, settings);
}

void StartupSequence::HideSplash() {
    auto* splash = _root.splash();
    if (!splash) return;
    // Told once the splash has gone, where the player can read it.
    auto hidden = Guarded([this] { TellStorageFailure(); });
    const double shown = splash->CurrentShowDuration();
    if (shown >= SplashMinimumSeconds) {
        splash->Hide(true, hidden);
        return;
    }
    Engine::WeakRef<SplashScreenVC> ref(splash);
    Engine::Runtime::Current().GetTweens().DelayedCall(static_cast<float>(SplashMinimumSeconds - shown), [ref, hidden] {
        if (auto* s = ref.Get()) s->Hide(true, hidden);
    });
}

// A user database that could only be made in memory, or preferences that could not be
// written before the banner was there: the session plays, nothing is saved.
void StartupSequence::TellStorageFailure() {
    auto failure = _root.StorageFailure();
    auto* notices = _root.notices();
    if (!failure || !notices) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        notices->WriteFailed(e);
    }
}

}  // namespace App
