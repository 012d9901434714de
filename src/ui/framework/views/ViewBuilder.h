#pragma once

// Small builders for the pieces the screens share: a themed label stretched over its
// parent, a rounded themed button with such a label on it and the dots of a spinner.

#include <string_view>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI

namespace Tovera::UI::Views {

// How a themed label looks and is coloured.
struct LabelStyle {
    float size = 20;
    bool bold = true;
    std::string_view colorKey;
    // Set before the label is themed; left empty, the label starts without text.
    std::string_view text = {};
    // Painted with the key's colour but keeping the label's own alpha.
    bool keepAlpha = false;
};

// A centred label, not a raycast target, stretched over its parent and coloured by the theme.
Engine::UI::Label* AddThemedLabel(Engine::GameObject& parent, const char* name, const LabelStyle& style);

// An image named name under parent, filled by the theme's colorKey, with rounded corners
// of radius, not a raycast target.
Engine::UI::Image* AddThemedImage(Engine::GameObject& parent, const char* name, std::string_view colorKey, float radius = 0);

// How a themed button looks: a rounded image filled with fillKey, or drawn as a frame
// (the secondary look) when outline is above zero, with a bold 20 label in textKey.
struct ButtonStyle {
    float height = 56;
    // Zero leaves the preferred width to the layout.
    float width = 0;
    float radius = 14;
    float outline = 0;
    std::string_view fillKey;
    std::string_view textKey;
    // The image and the label keep their own alpha (for screens that animate it).
    bool keepAlpha = false;
};

// The button object gets a layout element with the preferred size, the image, its theme,
// the button and a child "Label".
struct ThemedButton {
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* image = nullptr;
    Engine::UI::Label* label = nullptr;
};

ThemedButton AddThemedButton(Engine::GameObject& parent, const char* name, const ButtonStyle& style);

// A full-screen window's frame: "Frame", painted with the background over the whole
// screen, and its child "SafeArea", which keeps to the safe area; the bars and pages go
// into the latter, which is returned.
Engine::GameObject& AddSafeAreaFrame(Engine::GameObject& window);

// A "TitleBar" of the given height across the top of parent: a round outlined back
// button at the left and a bold title, kept titleInset from both ends.
struct TitleBar {
    Engine::GameObject* bar = nullptr;
    Engine::UI::Button* back = nullptr;
    Engine::UI::Label* title = nullptr;
};

TitleBar AddTitleBar(Engine::GameObject& parent, float height, float titleInset);

// The waiting spinner's look: eight round dots of 10 on a circle of radius 24 around the
// centre of icon, 45 degrees apart, coloured by colorKey and not raycast targets.
void AddSpinnerDots(Engine::GameObject& icon, std::string_view colorKey);

}  // namespace Tovera::UI::Views
