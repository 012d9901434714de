#pragma once

// The game's popup card, built under a popup view's object: a dimming backdrop that
// takes the taps around the card, a centred surface card (radius 16) with the title,
// the message and a row of buttons, Cancel outlined on the left and Ok filled with the
// accent on the right (a single button spans the card), and the popup animation.
// Colours come from theme keys; the themed graphics are returned so a view can switch
// the buttons to the single-button keys.

#include "engine/scene/GameObject.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace ColorThemes {
class ThemedGraphic;
}

namespace Tovera::UI {

class DefaultPopupWindowAnimation;

struct PopupLayout {
    Engine::UI::Image* backdrop = nullptr;
    Engine::UI::RectTransform* card = nullptr;
    Engine::UI::Label* title = nullptr;
    Engine::UI::Label* subtitle = nullptr;
    Engine::UI::Button* okButton = nullptr;
    Engine::UI::Label* okLabel = nullptr;
    Engine::UI::Image* okBackground = nullptr;
    Engine::UI::Button* cancelButton = nullptr;
    Engine::UI::Label* cancelLabel = nullptr;
    Engine::UI::Image* cancelBackground = nullptr;
    ColorThemes::ThemedGraphic* okBackgroundThemed = nullptr;
    ColorThemes::ThemedGraphic* okLabelThemed = nullptr;
    ColorThemes::ThemedGraphic* cancelBackgroundThemed = nullptr;
    ColorThemes::ThemedGraphic* cancelLabelThemed = nullptr;
    DefaultPopupWindowAnimation* animation = nullptr;

    // view: the popup view's object, which already carries its Canvas.
    static PopupLayout Build(Engine::GameObject& view);

    static constexpr float CardWidth = 340.0f;
    static constexpr float OutlineWidth = 2.0f;
};

}  // namespace Tovera::UI
