#include "engine/ui/demo/ToolkitGallery.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/input/EventHandlers.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/demo/SafeAreaPanel.h"

namespace Engine::UI {

namespace {

// A soft round dot, white, for the rich-text sprite (tinted by the text colour).
std::shared_ptr<Bitmap> DotBitmap(int size) {
    auto bitmap = std::make_shared<Bitmap>(size, size);
    std::uint8_t* p = bitmap->MutablePixels();
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);
            std::uint8_t* px = p + (static_cast<std::ptrdiff_t>(y) * size + x) * 4;
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(a * 255);
        }
    }
    return bitmap;
}

// On a stretched axis the size is a difference from the parent's, so a width of -32 leaves 16
// units free on each side.
GameObject* Child(GameObject* parent, const char* name, AnchorPreset preset, Vector2 size, Vector2 position = {}) {
    auto* o = GameObject::Create(name, parent);
    RectTransform::Of(*o).Set(preset, size, position);
    return o;
}

// The text gets a child object of its own that fills the parent, so the parent can carry an Image
// and a Button.
Label* AddLabel(GameObject* parent, const char* name, const std::string& text, float size, const Color& color,
                bool bold = false) {
    auto* o = Child(parent, name, AnchorPreset::StretchAll, {});
    auto* label = o->AddComponent<Label>(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetColor(color);
    label->SetAlignment(Alignment::MiddleCenter);
    // Lets a tap on the text reach the button behind it.
    label->SetRaycastTarget(false);
    return label;
}

// Tells the status line what was tapped, and opens links.
class LinkReporter : public Component, public IPointerClickHandler {
public:
    explicit LinkReporter(Label* status) : _status(status) {}
    void OnPointerClick(PointerEventData& e) override {
        // The label is looked up on this same object. An empty id means the tap missed every link,
        // or there is no label, and nothing happens. The id is what follows "link=" in the text,
        // here a whole address, so it serves both as message and as target.
        auto* label = GetComponent<Label>();
        std::string id = label ? label->FindLinkAt(e.position) : std::string();
        if (id.empty()) return;
        if (Label* status = _status.Get()) status->SetText("Link: " + id);
        Platform::OpenUrl(id);
    }

private:
    WeakRef<Label> _status;
};

}  // namespace

int ToolkitGallery::CellState(int index) {
    // An index past 24 wraps round, so 26 reads entry 1, a black cell; it must not be negative.
    static constexpr int states[25] = {0, 1, 0, 2, 0, 2, 0, 0, 1, 0, 0, 2, 1, 0, 2, 1, 0, 0, 2, 0, 0, 2, 0, 1, 0};
    return states[index % 25];
}

GameObject* ToolkitGallery::Build(Runtime& runtime) { return Build(runtime, Palette{}); }

GameObject* ToolkitGallery::Build(Runtime& runtime, const Palette& palette) {
    GameObject* root = GameObject::Create(runtime, "gallery");
    RectTransform::Of(*root);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetConstantScaleFactor(Screen::Density());

    auto* background = Child(root, "background", AnchorPreset::StretchAll, {});
    background->AddComponent<Image>()->SetColor(palette.background);

    auto* safe = Child(root, "safe", AnchorPreset::StretchAll, {});
    safe->AddComponent<SafeAreaPanel>();
    auto* edge = safe->AddComponent<Image>();
    edge->SetColor(palette.accent.WithAlpha(0.35f));
    edge->SetOutlineWidth(2);
    edge->SetRaycastTarget(false);

    AddLabel(Child(safe, "title", AnchorPreset::TopStretch, {0, 48}, {0, -16}), "text", "Toolkit", 28, palette.text, true);

    Label* status = nullptr;
    {
        auto* line = Child(safe, "status", AnchorPreset::BottomStretch, {-32, 32}, {0, 16});
        status = line->AddComponent<Label>("Tap a button, a cell or the link");
        status->SetFontSize(14);
        status->SetColor(palette.secondaryText);
        status->SetAlignment(Alignment::MiddleCenter);
        status->SetOverflow(TextOverflow::Ellipsis);
        status->SetWrap(false);
    }
    WeakRef<Label> statusRef(status);
    auto report = [statusRef](const std::string& text) {
        if (Label* s = statusRef.Get()) s->SetText(text);
    };

    auto* buttons = Child(safe, "buttons", AnchorPreset::TopStretch, {-32, 52}, {0, -80});
    auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetControlChildSize(true, true);
    row->SetChildForceExpand(true, true);
    {
        auto* play = Child(buttons, "play", AnchorPreset::Center, {10, 10});
        auto* image = play->AddComponent<Image>();
        image->SetColor(palette.accent);
        image->SetRadius(12);
        play->AddComponent<Button>()->OnClick.Add([report] { report("Play tapped"); });
        AddLabel(play, "label", "Play", 17, Color::White(), true);

        auto* cancel = Child(buttons, "cancel", AnchorPreset::Center, {10, 10});
        auto* outline = cancel->AddComponent<Image>();
        outline->SetColor(palette.accent);
        outline->SetRadius(12);
        outline->SetOutlineWidth(2);
        cancel->AddComponent<Button>()->OnClick.Add([report] { report("Cancel tapped"); });
        AddLabel(cancel, "label", "Cancel", 17, palette.accent);
    }

    {
        auto* card = Child(safe, "card", AnchorPreset::TopStretch, {-32, 92}, {0, -148});
        auto* image = card->AddComponent<Image>();
        image->SetColor(palette.surface);
        image->SetRadius(16);
        auto* textObject = Child(card, "text", AnchorPreset::StretchAll, {-32, -16});
        auto* text = textObject->AddComponent<Label>(
            "Rich text in <color=#E5484DFF>red</color>, <b>bold</b>, a sprite <sprite=0 tint> and a "
            "<link=https://example.org/toolkit><color=#3E63DDFF>link</color></link>.");
        text->SetColor(palette.text);
        text->SetAlignment(Alignment::MiddleLeft);
        text->SetSprites({Sprite{DotBitmap(64)}});
        textObject->AddComponent<LinkReporter>(status);
    }

    {
        auto* grid = Child(safe, "grid", AnchorPreset::Center, {5 * 52 + 4 * 4, 5 * 52 + 4 * 4}, {0, -40});
        auto* layout = grid->AddComponent<GridLayoutGroup>();
        layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
        layout->SetCellSize({52, 52});
        layout->SetSpacing({4, 4});
        for (int i = 0; i < 25; ++i) {
            std::string name = "cell" + std::to_string(i);
            auto* cell = Child(grid, name.c_str(), AnchorPreset::Center, {52, 52});
            int state = CellState(i);
            auto* image = cell->AddComponent<Image>();
            image->SetRadius(8);
            image->SetColor(state == 1 ? palette.blackCell : state == 2 ? palette.grayCell : palette.surface);
            cell->AddComponent<Button>()->OnClick.Add([report, i] { report("Cell " + std::to_string(i) + " tapped"); });
            AddLabel(cell, "number", std::to_string(i % 9 + 1), 52 * 0.55f, state == 1 ? palette.blackNumber : palette.text,
                     true);
        }
    }

    {
        auto* fade = Child(safe, "fade", AnchorPreset::BottomStretch, {-32, 56}, {0, 64});
        auto* image = fade->AddComponent<Image>();
        image->SetColor(palette.star);
        image->SetRadius(16);
        image->SetRaycastTarget(false);
        auto* group = fade->AddComponent<CanvasGroup>();
        AddLabel(fade, "label", "Fading by a tween", 17, palette.text, true);
        WeakRef<CanvasGroup> groupRef(group);
        runtime.GetTweens()
            .To<float>([groupRef] { return groupRef ? groupRef->Alpha() : 0.0f; },
                       [groupRef](const float& a) {
                           if (groupRef) groupRef->SetAlpha(a);
                       },
                       0.2f, 1.2f)
            ->SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetLink(fade);
    }
    return root;
}

}  // namespace Engine::UI
