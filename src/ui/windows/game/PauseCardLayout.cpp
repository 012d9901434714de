#include "ui/windows/game/PauseCardLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/TextSizeFitter.h"

namespace Game {

using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

void PauseCardLayout::SetParts(const Parts& parts) {
    _parts = parts;
    // No real card has a negative size, so this forces the next Apply to place the new parts.
    _placedFor = {-1, -1};
}

void PauseCardLayout::Apply() {
    if (!_parts.title || !_parts.continueButton || !_parts.restartButton || !_parts.keys || !_parts.code || !_parts.copyButton)
        return;
    const Engine::Vector2 card = RectTransform::Of(GetGameObject()).Size();
    const auto* canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    auto& codeObject = *_parts.code->GetGameObject().Parent();
    const bool withCode = codeObject.ActiveSelf();
    if (card == _placedFor && scale == _placedScale && _parts.keys->Text() == _placedKeys &&
        _parts.code->Text() == _placedCode && withCode == _placedWithCode)
        return;
    _placedFor = card;
    _placedScale = scale;
    _placedKeys = _parts.keys->Text();
    _placedCode = _parts.code->Text();
    _placedWithCode = withCode;

    const float inner = std::clamp(card.x - 2 * Padding, 0.0f, MaxTextWidth);
    _parts.code->SetFontSize(CodeSize);
    const float codeHeight = withCode ? _parts.code->PreferredSize(inner).y : 0.0f;
    float fixed = 2 * Padding + TitleHeight + Gap + ContinueHeight + Gap + RestartHeight;
    if (withCode) fixed += 2 * Gap + codeHeight + Gap + CopyHeight;

    // The keys take what is left, at the largest size that fits it.
    auto& keysObject = *_parts.keys->GetGameObject().Parent();
    const float room = card.y - fixed - 2 * Gap;
    const auto keysSize = room > 0 ? Tovera::UI::TextSizeFitter::LargestFitting(*_parts.keys, {inner, room}, KeysSize,
                                                                                KeysMinimumSize)
                                   : std::nullopt;
    if (keysObject.ActiveSelf() != keysSize.has_value()) keysObject.SetActive(keysSize.has_value());
    const float keysHeight = keysSize ? _parts.keys->PreferredSize(inner).y : 0.0f;

    const float total = fixed + (keysSize ? 2 * Gap + keysHeight : 0.0f);
    float top = std::max(0.0f, (card.y - total) / 2) + Padding;
    auto place = [&](RectTransform& rect, float gapBefore, float width, float height) {
        top += gapBefore;
        rect.Set(AnchorPreset::TopCenter, {std::min(width, inner), height}, {0, -top});
        rect.SetPivot({0.5f, 1.0f});
        top += height;
    };
    place(*_parts.title, 0, inner, TitleHeight);
    place(*_parts.continueButton, Gap, 240, ContinueHeight);
    place(*_parts.restartButton, Gap, 240, RestartHeight);
    if (keysSize) place(RectTransform::Of(keysObject), 2 * Gap, inner, keysHeight);
    if (withCode) {
        place(RectTransform::Of(codeObject), 2 * Gap, inner, codeHeight);
        place(*_parts.copyButton, Gap, 190, CopyHeight);
    }
}

}  // namespace Game
