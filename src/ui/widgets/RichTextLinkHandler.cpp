/*
 * Opens a label's links on click: Awake caches the label once, and each click looks up the link at
 * the press position, so a missing label or link ends the click quietly.
 */
#include "ui/widgets/RichTextLinkHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"

namespace Tovera::UI {

void RichTextLinkHandler::Awake() {
    _text = GetComponent<Engine::UI::Label>();
    if (!_text) Engine::Log::Warning("A link handler needs a label on {0}", GetGameObject().Name());
}

void RichTextLinkHandler::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!_text) return;
    const std::string link = _text->FindLinkAt(eventData.pressPosition);
    if (link.empty()) return;
    if (!_linkClick || _linkClick(link)) Engine::Platform::OpenUrl(link);
}

}  // namespace Tovera::UI
