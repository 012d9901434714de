#pragma once

// Opens the links of a rich-text label when tapped: the link under the press is looked
// up, offered to the LinkClick callback, and opened as an address by the platform unless
// the callback answers false. Without a callback every link opens. Each link is a
// keyboard stop too: a clear button over it ("Link" children of the label, laid again
// when the text or its layout changes) that Tab reaches and Enter follows.
//
//     auto* links = label->GetGameObject().AddComponent<Tovera::UI::RichTextLinkHandler>();
//     links->SetLinkClick([](const std::string& id) { return id != "terms"; });

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {
class Label;
}

namespace Tovera::UI {

class RichTextLinkHandler : public Engine::Component, public Engine::IPointerClickHandler {
public:
    using LinkClickCallback = std::function<bool(const std::string& linkId)>;

    // One callback at a time; an empty one removes it.
    void SetLinkClick(LinkClickCallback callback) { _linkClick = std::move(callback); }
    void ClearLinkClick() { _linkClick = nullptr; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Follow(const std::string& link);

    Engine::UI::Label* _text = nullptr;
    LinkClickCallback _linkClick;
    // The links the keyboard stops stand for, and the stops.
    std::vector<Engine::UI::TextLink> _stopLinks;
    std::vector<Engine::WeakRef<Engine::GameObject>> _stops;
};

}  // namespace Tovera::UI
