#pragma once

// The text size chooser's card: one row per size a player can choose (Small to Largest,
// in the player's language), the size in use filled with the accent and ticked, and
// Cancel below. A row's click raises sizeClick with its percentage.

#include <vector>

#include "engine/core/Event.h"
#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

namespace UI::Windows {

class TextSizePopupWindowView final : public Tovera::UI::PopupWindowViewBase {
public:
    struct Row {
        int percent = 0;
        Engine::UI::Button* button = nullptr;
        Engine::UI::Label* label = nullptr;
    };

    // Marks the size in use.
    void Initialize(int currentPercent);
    void Dispose() override;

    const std::vector<Row>& Rows() const { return _rows; }

    Engine::Event<int> sizeClick;

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    std::vector<Row> _rows;
    std::vector<Engine::Subscription> _clicks;
};

}  // namespace UI::Windows
