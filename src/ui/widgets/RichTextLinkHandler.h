#pragma once

// Opens the links of a rich-text label when tapped: the link under the press is looked
// up, offered to the LinkClick callback, and opened as an address by the platform unless
// the callback answers false. Without a callback every link opens.
//
//     auto* links = label->GetGameObject().AddComponent<Tovera::UI::RichTextLinkHandler>();
//     links->SetLinkClick([](const std::string& id) { return id != "terms"; });

#include <functional>
#include <string>
#include <utility>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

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

private:
    Engine::UI::Label* _text = nullptr;
    LinkClickCallback _linkClick;
};

}  // namespace Tovera::UI
