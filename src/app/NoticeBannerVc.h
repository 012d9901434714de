#pragma once

// The notices' view: a card with one line of text near the top of the screen, over the
// windows and under the splash, shown for a few seconds and never in the way of a tap.
// It tells the player when the game or the settings could not be written (INotices):
// once, then again at most once a minute while writes keep failing (a notice that went
// for good left the player believing later games were saved), and afresh after a write
// succeeds; a disk that stays full is not a notice a second.
//
//     auto* banner = GameObject::Create("Notices", overlayCanvas)->AddComponent<NoticeBannerVc>();
//     banner->SetLocalization(&localization);
//     banner->WriteFailed(error);   // "Your progress could not be saved: disk full"

#include <exception>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "ui/framework/notices/INotices.h"

namespace Engine::UI {
class Label;
}
namespace Localization {
class LocalizationManager;
}

namespace App {

class NoticeBannerVc final : public Engine::Component, public Tovera::UI::INotices {
public:
    static constexpr float ShownSeconds = 4.0f;
    // While writes keep failing, the notice comes back after this long (unscaled time).
    static constexpr double RemindSeconds = 60.0;

    void SetLocalization(const Localization::LocalizationManager* localization) { _localization = localization; }

    void WriteFailed(const std::exception& error) override;
    void WriteSucceeded() override { _told = false; }

    // Shows a text now, for ShownSeconds.
    void Show(const std::string& text);
    bool IsShown() const;
    std::string Text() const;

    // The system's reason in a write error: a full disk in the player's words, else the
    // part of the message after its last ": " (SQLite's own words for a database error).
    std::string ReasonOf(const std::exception& error) const;

    // Raised as the banner goes (with its canvas, maybe before the windows that hold it).
    Engine::Event<> destroyed;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::UI::Label* _label = nullptr;
    const Localization::LocalizationManager* _localization = nullptr;
    Engine::SequencePtr _hide;
    bool _told = false;
    double _toldAt = 0;
};

}  // namespace App
