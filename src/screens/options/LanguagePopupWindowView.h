#pragma once

// The language chooser's card: one row per language of the game, each named in its own
// words ("Deutsch", "Русский"), the language in use filled with the accent and ticked,
// and Cancel below. A row's click raises languageClick with its culture.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

namespace UI::Windows {

class LanguagePopupWindowView final : public Tovera::UI::PopupWindowViewBase {
public:
    struct Row {
        std::string culture;
        Engine::UI::Button* button = nullptr;
        Engine::UI::Label* label = nullptr;
    };

    // Marks the language in use.
    void Initialize(const std::string& currentCulture);
    void Dispose() override;

    const std::vector<Row>& Rows() const { return _rows; }

    Engine::Event<std::string> languageClick;

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    std::vector<Row> _rows;
    std::vector<Engine::Subscription> _clicks;
};

}  // namespace UI::Windows
