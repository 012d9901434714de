#include "app/NoticeBannerVc.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "levels/db/SqliteException.h"
#include "localization/LocalizationManager.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace App {

namespace {
using namespace ::Tovera::UI::Views::Names;
}  // namespace

void NoticeBannerVc::Awake() {
    auto& object = GetGameObject();
    // A strip at the top of the safe screen; the card is the only thing drawn.
    RectTransform::Of(object).Set(AnchorPreset::TopStretch, {0, 64}, {0, -24});
    auto* card = &::Tovera::UI::Views::AddThemedImage(object, "Card", Keys::TextPrimary, 14)->GetGameObject();
    RectTransform::Of(*card).Set(AnchorPreset::StretchAll, {-32, 0});
    auto* text = GameObject::Create("Text", card);
    RectTransform::Of(*text).Set(AnchorPreset::StretchAll, {-24, -8});
    _label = ::Tovera::UI::Views::AddThemedLabel(*text, "Label", {.size = 15, .bold = false, .colorKey = Keys::Background});
    object.SetActive(false);
}

void NoticeBannerVc::OnDestroy() {
    if (_hide) _hide->Kill();
    // The timer is gone before destroyed is raised, so listeners hear from a banner with nothing
    // left pending.
    _hide.reset();
    destroyed.Raise();
}

void NoticeBannerVc::Show(const std::string& text) {
    if (_label) _label->SetText(text);
    GetGameObject().SetActive(true);
    // A new text gets its full time: shown 3 seconds after another, it stays until second 7, where
    // the old timer would have hidden it at second 4.
    if (_hide) _hide->Kill();
    Engine::WeakRef<GameObject> self(&GetGameObject());
    _hide = Engine::Runtime::Current().GetTweens().DelayedCall(ShownSeconds, [self] {
        if (auto* object = self.Get()) object->SetActive(false);
    });
}

bool NoticeBannerVc::IsShown() const { return GetGameObject().ActiveSelf(); }

std::string NoticeBannerVc::Text() const { return _label ? _label->Text() : std::string(); }

std::string NoticeBannerVc::ReasonOf(const std::exception& error) const {
    bool full = false;
    std::string reason;
    if (const auto* sqlite = dynamic_cast<const Data::Sqlite::SqliteException*>(&error)) {
        full = sqlite->IsDiskFull();
        reason = sqlite->CodeDescription();
    } else {
        const std::string message = error.what();
        full = message.find(std::strerror(ENOSPC)) != std::string::npos;
        const auto colon = message.rfind(": ");
        reason = colon == std::string::npos ? message : message.substr(colon + 2);
    }
    if (full && _localization) return _localization->GetText("notice.reason.disk_full");
    return reason;
}

void NoticeBannerVc::WriteFailed(const std::exception& error) {
    Engine::Log::Error("A write failed; the game goes on from memory and tries again later. Exception: {0}", error.what());
    const double now = GetRuntime().GetTime().UnscaledTimeSinceStartup();
    if (_told && now - _toldAt < RemindSeconds) return;
    _told = true;
    _toldAt = now;
    const std::string format = _localization ? _localization->GetText("notice.save_failed") : "{0}";
    Show(Engine::Format(format, ReasonOf(error)));
}

}  // namespace App
