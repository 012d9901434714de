#pragma once

// Arranges the game screen for the room the window gives it, at every layout pass, so a
// resize takes effect at once. Stacked (a phone): the top bar, the status bar across the
// screen, the field, the bottom bar and the banner, one above the other. Sides (a
// landscape window): the bars' buttons keep to the corners, the status bar stands as a
// column under the back button, and the field takes the whole height between the side
// columns. Whichever gives the level's cells more room is used. The field is then the
// largest rectangle of the level's shape in its area (square cells), and the field view
// lays its cells out again when their size changes.
//
//     auto* layout = content->AddComponent<UI::Windows::GameScreenLayout>();
//     layout->SetParts(parts);
//     layout->SetFieldShape(9, 12);

#include "engine/render/Vector2.h"
#include "engine/ui/LayoutSelfController.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game::Field {
class FieldView;
}

namespace UI::Windows {

class StatusBarView;

class GameScreenLayout final : public Engine::UI::LayoutSelfController {
public:
    static constexpr float TopBarHeight = 56.0f;
    static constexpr float StatusBarHeight = 32.0f;
    static constexpr float BottomBarHeight = 72.0f;
    static constexpr float BannerHeight = 50.0f;
    static constexpr float FieldMargin = 16.0f;
    // Width of each side column in the Sides arrangement, and of a status row there.
    static constexpr float SideWidth = 140.0f;
    static constexpr float StatusRowHeight = 26.0f;
    // Room the bottom bar's round buttons take with a small gap: undo and redo at the left,
    // the hint at the right (buttons sit 40 in from the edge, 48 wide, 60 apart).
    static constexpr float BottomButtonsLeft = 156.0f;
    static constexpr float BottomButtonsRight = 96.0f;
    // The hint's reason line keeps this far from the bars' edges (the banner below).
    static constexpr float ReasonMargin = 6.0f;

    enum class Arrangement { Stacked, Sides };

    struct Parts {
        Engine::UI::RectTransform* topBar = nullptr;
        Engine::UI::RectTransform* bottomBar = nullptr;
        StatusBarView* statusBar = nullptr;
        Engine::UI::RectTransform* fieldLayout = nullptr;
        Engine::UI::RectTransform* field = nullptr;
        Game::Field::FieldView* fieldView = nullptr;
        // The line that says why a hint is right: between the bottom bar's buttons, or under
        // the status rows when the bars stand beside the field.
        Engine::UI::RectTransform* hintReason = nullptr;
    };

    void SetParts(const Parts& parts);
    // Columns and rows of the level; until set the field is taken as square.
    void SetFieldShape(int columns, int rows);
    // Room under the top bar kept for the tutorial's text panel (0: none). While set the
    // screen stays stacked, so the panel lies above the field, not over it.
    void SetTopReserve(float height);
    Arrangement Current() const { return _arrangement; }

    // The arrangement that gives cells of that shape more room in a screen of that size.
    static Arrangement Choose(Engine::Vector2 screen, int columns, int rows);
    // The field area of an arrangement in a screen of that size.
    static Engine::Vector2 FieldArea(Arrangement arrangement, Engine::Vector2 screen);

    void Apply() override;

private:
    void Arrange(Arrangement arrangement);
    void PlaceStatusBar(Arrangement arrangement);

    Parts _parts;
    int _columns = 1;
    int _rows = 1;
    Arrangement _arrangement = Arrangement::Stacked;
    bool _arranged = false;
    float _topReserve = 0.0f;
};

}  // namespace UI::Windows
