#pragma once

// The ordered steps of start-up once the services are built (ApplicationInitializer
// builds them, owns them and hands them down): the consent question when none is
// stored; after its answer the notifications, analytics and crash reports (with consent
// only), the adverts and the main menu, on the very first run the tutorial game over
// it, a puzzle from the command line, the start-up notices one after the other, and the
// splash hidden after at least 2 s, the storage failure told once it has gone.
//
//     _sequence = std::make_unique<StartupSequence>(*this, options);
//     _sequence->Begin();     // the splash is up; asks for consent or goes on at once
//     ...
//     _sequence->Update();    // each frame: picks up the platform's notification answer
//
// The sequence owns only the state of the steps; everything it starts is built and kept
// by the composition root. Callbacks that come after the sequence has gone (a popup's
// answer, the splash's delay) do nothing.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/StartupNotice.h"
#include "app/StartupOptions.h"
#include "engine/core/Subscription.h"

namespace Tovera::UI::Interfaces {
class IWindowController;
}
namespace UI::Windows {
class MenuWindowController;
}

namespace App {

class ApplicationInitializer;

class StartupSequence {
public:
    // The stages of start-up, in order.
    enum class Stage { Created, WaitingForConsent, Finishing, Running };
    static constexpr double SplashMinimumSeconds = 2.0;

    StartupSequence(ApplicationInitializer& root, StartupOptions options);
    ~StartupSequence();
    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    // Starts with the consent question; with consent already stored it goes on at once.
    void Begin();
    // Once a frame: the platform's answer whether notifications are allowed comes on
    // another thread and is taken here, on the main thread.
    void Update();
    Stage GetStage() const { return _stage; }

private:
    void RequestConsent();
    void OnConsent(bool accepted);
    void FinishWithAnalytics(bool notificationsEnabled);
    void FinishStartUp();
    void OpenAdvertisedPlace(const std::string& creative);
    // The first run's tutorial game over the menu; winning or closing it ends the first
    // run. The tutorial's window, or null when none opened.
    const Tovera::UI::Interfaces::IWindowController* OpenFirstRunTutorial();
    void EndFirstRunTutorial();
    void ShowNextNotice();
    void HideSplash();
    void TellStorageFailure();
    template <class F>
    auto Guarded(F fn) const {
        return [alive = std::weak_ptr<const char>(_lifetime), fn = std::move(fn)](auto&&... args) mutable {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    ApplicationInitializer& _root;
    StartupOptions _options;
    Stage _stage = Stage::Created;
    bool _consent = false;
    std::optional<std::future<bool>> _notificationsAnswer;
    std::vector<StartupNotice> _notices;
    std::weak_ptr<UI::Windows::MenuWindowController> _menu;
    Engine::Subscription _tutorialClosing;
    Engine::Subscription _tutorialWin;
    Engine::Subscription _tutorialRootGoing;
    std::shared_ptr<const char> _lifetime = std::make_shared<const char>('\0');
};

}  // namespace App
