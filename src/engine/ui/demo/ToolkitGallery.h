#pragma once

// A page that shows the interface toolkit at work: buttons (filled and outlined), rounded
// images, rich text with a colour tag, an inline sprite and a link, a grid of numbered
// cells, an opacity fade driven by a tween and a panel fitted to the safe area. It is
// the toolkit's demo (`quenda --demo toolkit`) and its visual test; its colours are its
// own constants (the engine knows no game theme).
//
//     Engine::GameObject* root = Engine::UI::ToolkitGallery::Build(runtime);
//
// Object names are stable for scripts and tests: "gallery/safe/buttons/play",
// "gallery/safe/card/text", "gallery/safe/grid/cell12", "gallery/safe/fade",
// "gallery/safe/status".

#include "engine/render/Color.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Engine::UI {

class ToolkitGallery {
public:
    struct Palette {
        Color background = Color::FromBytes(0xF4, 0xF1, 0xEA);
        Color surface = Color::FromBytes(0xFF, 0xFF, 0xFF);
        Color text = Color::FromBytes(0x1F, 0x29, 0x33);
        Color secondaryText = Color::FromBytes(0x61, 0x6E, 0x7C);
        Color accent = Color::FromBytes(0x3E, 0x63, 0xDD);
        Color blackCell = Color::FromBytes(0x2B, 0x2D, 0x42);
        Color blackNumber = Color::FromBytes(0x8D, 0x93, 0xA5);
        Color grayCell = Color::FromBytes(0xC9, 0xCE, 0xD6);
        Color error = Color::FromBytes(0xE5, 0x48, 0x4D);
        Color star = Color::FromBytes(0xF5, 0xA5, 0x24);
    };

    // Builds the page as a new root canvas of the runtime.
    static GameObject* Build(Runtime& runtime);
    static GameObject* Build(Runtime& runtime, const Palette& palette);
    // The state of cell i of the 5 x 5 grid: 0 white, 1 black, 2 gray.
    static int CellState(int index);
};

}  // namespace Engine::UI
