#include "ui/widgets/RichTextLinkHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tovera::UI {

void RichTextLinkHandler::Awake() {
    _text = GetComponent<Engine::UI::Label>();
    if (!_text) Engine::Log::Warning("A link handler needs a label on {0}", GetGameObject().Name());
}

void RichTextLinkHandler::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!_text) return;
    const std::string link = _text->FindLinkAt(eventData.pressPosition);
    if (!link.empty()) Follow(link);
}

void RichTextLinkHandler::Follow(const std::string& link) {
    if (!_linkClick || _linkClick(link)) Engine::Platform::OpenUrl(link);
}

void RichTextLinkHandler::LateUpdate() {
    if (!_text) return;
    const std::vector<Engine::UI::TextLink>& links = _text->Layout().Links();
    const bool same = links.size() == _stopLinks.size() &&
                      std::equal(links.begin(), links.end(), _stopLinks.begin(),
                                 [](const auto& a, const auto& b) { return a.id == b.id && a.rect == b.rect; });
    if (same) return;
    for (auto& stop : _stops)
        if (Engine::GameObject* object = stop.Get()) object->Destroy();
    _stops.clear();
    _stopLinks = links;
    // Placed in the label's own units: anchored at its pivot, where the layout's origin is.
    const Engine::Vector2 pivot = Engine::UI::RectTransform::Of(GetGameObject()).Pivot();
    Engine::WeakRef<RichTextLinkHandler> self(this);
    for (const Engine::UI::TextLink& link : links) {
        auto* stop = Engine::GameObject::Create("Link", &GetGameObject());
        auto& rect = Engine::UI::RectTransform::Of(*stop);
        rect.SetAnchors(pivot, pivot);
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition(link.rect.Center());
        rect.SetSizeDelta({link.rect.width, link.rect.height});
        stop->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
        auto* button = stop->AddComponent<Engine::UI::Button>();
        // The text shows the link; a pressed tint over it would only blur it.
        button->SetTransition(Engine::UI::Selectable::Transition::None);
        button->OnClick.Add([self, id = link.id] {
            if (auto* handler = self.Get()) handler->Follow(id);
        });
        _stops.emplace_back(stop);
    }
}

}  // namespace Tovera::UI
