#pragma once

// Base of the options pages' views: a column of rows from the top of the page, padded
// at the sides, on the window's background (the pages cover one another).

#include "ui/framework/windows/AWindowView.h"

namespace Engine {
class GameObject;
}

namespace UI::Windows {

class OptionsPageViewBase : public Tovera::UI::WindowBase::AWindowView {
protected:
    // Builds the page's background and returns the column the rows go in.
    Engine::GameObject& BuildColumn();
};

}  // namespace UI::Windows
