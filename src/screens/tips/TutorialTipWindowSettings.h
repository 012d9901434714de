#pragma once

// What the tutorial tip tour points at: the menu's buttons by kind.

#include <map>

#include "screens/menu/MenuWindowView.h"

namespace UI::Windows {

struct TutorialTipWindowSettings {
    std::map<MenuWindowView::TipButton, Engine::UI::Button*> Buttons;
};

}  // namespace UI::Windows
