#include "screens/game/PauseCardLayout.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/views/TextSizeFitter.h"

namespace UI::Windows {

using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

void PauseCardLayout::SetParts(const Parts& parts) {
    _parts = parts;
    _placedFor = {-1, -1};
    Engine::LayoutVersion::Bump();
}

bool PauseCardLayout::FillTable() {
    static constexpr std::string_view Separator = " \u00B7 ";
    const std::string& list = _parts.keys->Text();
    std::string names, actions;
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t end = list.find(Separator, at);
        if (end == std::string::npos) end = list.size();
        const std::string_view entry = std::string_view(list).substr(at, end - at);
        const std::size_t colon = entry.find(": ");
        if (colon == std::string_view::npos) return false;
        names += (names.empty() ? "" : "\n") + std::string(entry.substr(0, colon));
        actions += (actions.empty() ? "" : "\n") + std::string(entry.substr(colon + 2));
        at = end + Separator.size();
    }
    _parts.keyNames->SetText(names);
    _parts.keyActions->SetText(actions);
    return !names.empty();
}

bool PauseCardLayout::TableFits(float width, float room, Engine::Vector2& size) const {
    for (auto* column : {_parts.keyNames, _parts.keyActions}) column->SetFontSize(KeysSize);
    const Engine::Vector2 names = _parts.keyNames->PreferredSize();
    const Engine::Vector2 actions = _parts.keyActions->PreferredSize();
    size = {names.x + TableGap + actions.x, std::max(names.y, actions.y)};
    if (size.x > width || size.y > room) return false;
    auto& namesRect = RectTransform::Of(_parts.keyNames->GetGameObject());
    namesRect.Set(AnchorPreset::LeftStretch, {names.x, 0});
    namesRect.SetPivot({0.0f, 0.5f});
    auto& actionsRect = RectTransform::Of(_parts.keyActions->GetGameObject());
    actionsRect.Set(AnchorPreset::RightStretch, {actions.x, 0});
    actionsRect.SetPivot({1.0f, 0.5f});
    return true;
}

void PauseCardLayout::Apply() {
    if (!_parts.title || !_parts.continueButton || !_parts.restartButton || !_parts.keys || !_parts.code || !_parts.copyButton ||
        !_parts.keyNames || !_parts.keyActions)
        return;
    const Engine::Vector2 card = RectTransform::Of(GetGameObject()).Size();
    const auto* canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    auto& codeObject = *_parts.code->GetGameObject().Parent();
    const bool withCode = codeObject.ActiveSelf();
    if (card == _placedFor && scale == _placedScale && _parts.keys->Text() == _placedKeys && _parts.code->Text() == _placedCode &&
        withCode == _placedWithCode)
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

    // The keys take what is left: a table, else a paragraph at the largest size that fits.
    auto& keysObject = *_parts.keys->GetGameObject().Parent();
    auto& tableObject = *_parts.keyNames->GetGameObject().Parent();
    const float room = card.y - fixed - 2 * Gap;
    Engine::Vector2 table;
    // The table's lines are short; it may take the card's whole width.
    // No list at all where there are no keys to press (the view leaves it empty).
    const bool anyKeys = room > 0 && !_parts.keys->Text().empty();
    const bool asTable = anyKeys && FillTable() && TableFits(card.x - 2 * Padding, room, table);
    const auto keysSize = anyKeys && !asTable
                              ? Tovera::UI::TextSizeFitter::LargestFitting(*_parts.keys, {inner, room}, KeysSize, KeysMinimumSize)
                              : std::nullopt;
    if (keysObject.ActiveSelf() != keysSize.has_value()) keysObject.SetActive(keysSize.has_value());
    if (tableObject.ActiveSelf() != asTable) tableObject.SetActive(asTable);
    const float keysHeight = asTable ? table.y : keysSize ? _parts.keys->PreferredSize(inner).y : 0.0f;
    const bool withKeys = asTable || keysSize.has_value();

    const float total = fixed + (withKeys ? 2 * Gap + keysHeight : 0.0f);
    float top = std::max(0.0f, (card.y - total) / 2) + Padding;
    auto place = [&](RectTransform& rect, float gapBefore, float width, float height) {
        top += gapBefore;
        rect.Set(AnchorPreset::TopCenter, {width, height}, {0, -top});
        rect.SetPivot({0.5f, 1.0f});
        top += height;
    };
    place(*_parts.title, 0, inner, TitleHeight);
    place(*_parts.continueButton, Gap, std::min(240.0f, inner), ContinueHeight);
    place(*_parts.restartButton, Gap, std::min(240.0f, inner), RestartHeight);
    if (asTable) place(RectTransform::Of(tableObject), 2 * Gap, table.x, keysHeight);
    else if (keysSize) place(RectTransform::Of(keysObject), 2 * Gap, inner, keysHeight);
    if (withCode) {
        place(RectTransform::Of(codeObject), 2 * Gap, inner, codeHeight);
        place(*_parts.copyButton, Gap, std::min(190.0f, inner), CopyHeight);
    }
}

}  // namespace UI::Windows
